#pragma once

#include "devices/device_source.h"
#include "devices/simulation/scenario.h"
#include "devices/simulation/timing.h"

#include <QString>

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace osr::devices::simulation {

class SimulatedReader;

enum class Model { Pelquin, Zorvane, ZorvaneAuto, Miravex };

// The model named "pelquin", "zorvane", "zorvane-auto" or "miravex" (any case); none otherwise.
std::optional<Model> model_from_name(QString const& name);

// The table the simulated readers stand on: readers are plugged in and unplugged here, and the
// device manager lists the plugged ones. The bench keeps every reader it ever had, so that an
// unplugged reader can be plugged in again.
class Bench : public DeviceSource {
    Q_OBJECT

public:
    using DeviceSource::DeviceSource;
    ~Bench() override;

    [[nodiscard]] std::vector<std::shared_ptr<Device>> attached() const override;

    // Makes a reader of the model with the bench's scenario, numbered after those already there,
    // and plugs it in.
    std::shared_ptr<SimulatedReader> add(Model model);
    // Plugs a reader in (again): it opens and is attached.
    void plug(std::shared_ptr<SimulatedReader> const& reader);
    // Unplugs a reader: its pending executions fail, it closes, then it is detached.
    void unplug(SimulatedReader& reader);

    [[nodiscard]] Scenario const& scenario() const { return scenario_; }
    // The scenario of the readers added from now on.
    void set_scenario(Scenario scenario) { scenario_ = std::move(scenario); }
    // The timing of the readers added from now on.
    void set_timing(Timing timing) { timing_ = timing; }

private:
    std::vector<std::shared_ptr<SimulatedReader>> readers_;
    std::vector<std::shared_ptr<SimulatedReader>> attached_;
    std::map<Model, int> made_;
    Scenario scenario_;
    Timing timing_;
};

// A bench with a reader per name of a comma-separated list ("pelquin,miravex"); "none" or an
// empty list gives an empty bench, unknown names are logged and skipped.
std::shared_ptr<Bench> bench_from_list(QString const& list, Scenario scenario = {});

} // namespace osr::devices::simulation
