#pragma once

// The simulated readers a controller test plugs in, listed by a device manager as start-up makes
// it, and a settings store that starts empty.

#include "devices/devices.h"
#include "devices/simulation/bench.h"
#include "devices/simulation/simulated_reader.h"
#include "foundation/device/device_manager.h"

#include <QCoreApplication>
#include <QSettings>

#include <memory>
#include <string>
#include <vector>

namespace kivo::test {

struct SimulatedReaders {
    explicit SimulatedReaders(std::vector<std::string> device_types = {"com.ostrel.pelquin", "com.ostrel.miravex"})
        : manager(std::make_shared<osr::foundation::device::DeviceManager>(
              osr::foundation::device::DeviceManager::Configuration{2, std::move(device_types), bench}))
    {
        osr::devices::init();
        bench->set_timing({std::chrono::milliseconds(0), std::chrono::milliseconds(0)});
        manager->start_polling();
    }

    std::shared_ptr<osr::devices::simulation::Bench> bench = std::make_shared<osr::devices::simulation::Bench>();
    std::shared_ptr<osr::foundation::device::DeviceManager> manager;
};

// The application's identity as start-up sets it, and an empty settings store for it.
inline void start_with_empty_settings()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Ostrel"));
    QCoreApplication::setApplicationName(QStringLiteral("Kivo"));
    QCoreApplication::setApplicationVersion(QStringLiteral("2026.9.3"));
    QSettings().clear();
}

} // namespace kivo::test
