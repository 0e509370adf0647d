#pragma once

#include "devices/device.h"

#include <QMetaEnum>
#include <QObject>

#include <string>
#include <vector>

namespace kivo::test {

// Writes down every signal of a device as a short line ("executed 2 ok", "descriptor 6",
// "transient 13", "action 1 text", "error", "open false", "features 2"), so a test can check
// what came and in which order.
class DeviceSignalLog {
public:
    explicit DeviceSignalLog(osr::devices::Device& device)
    {
        using osr::devices::Device;
        QObject::connect(&device, &Device::executed, &context_, [this](Device::DeviceFeature f, bool ok, QVariant const&) {
            lines_.push_back("executed " + std::to_string(f) + (ok ? " ok" : " failed"));
        });
        QObject::connect(&device, &Device::descriptorChanged, &context_,
                         [this](Device::DeviceFeature f) { lines_.push_back("descriptor " + std::to_string(f)); });
        QObject::connect(&device, &Device::transientValue, &context_,
                         [this](Device::DeviceFeature f, QVariant const&) { lines_.push_back("transient " + std::to_string(f)); });
        QObject::connect(&device, &Device::featuresChanged, &context_,
                         [this](Device::DeviceFeature f) { lines_.push_back("features " + std::to_string(f)); });
        QObject::connect(&device, &Device::actionRequired, &context_, [this](int id, QString const& text) {
            lines_.push_back("action " + std::to_string(id) + " " + text.toStdString());
        });
        QObject::connect(&device, &Device::errorChanged, &context_, [this] { lines_.push_back("error"); });
        QObject::connect(&device, &Device::isOpenChanged, &context_,
                         [this, &device] { lines_.push_back(device.isOpen() ? "open true" : "open false"); });
    }

    [[nodiscard]] std::vector<std::string> const& lines() const { return lines_; }
    // The lines that start with `prefix`, in order.
    [[nodiscard]] std::vector<std::string> starting_with(std::string const& prefix) const
    {
        std::vector<std::string> found;
        for (auto const& line : lines_)
            if (line.starts_with(prefix))
                found.push_back(line);
        return found;
    }
    void clear() { lines_.clear(); }
    // Lets the test add its own marks (a model signal) into the same order.
    void mark(std::string line) { lines_.push_back(std::move(line)); }

private:
    QObject context_;
    std::vector<std::string> lines_;
};

} // namespace kivo::test
