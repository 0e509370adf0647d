/*
 * Builds simulated readers from model names and tracks which of them are attached. A list is split
 * into names, each known name becomes a model, and add makes the reader, configures it and plugs
 * it in. Scenario and timing are handed over when a reader is made, so they have to be set on the
 * bench before add is called.
 */
#include "devices/simulation/bench.h"

#include "devices/devices.h"
#include "devices/simulation/miravex_reader.h"
#include "devices/simulation/pelquin_reader.h"
#include "devices/simulation/zorvane_reader.h"
#include "foundation/logging/logger.h"

#include <algorithm>

namespace osr::devices::simulation {

std::optional<Model> model_from_name(QString const& name)
{
    auto const key = name.trimmed().toLower();
    if (key == QLatin1String("pelquin"))
        return Model::Pelquin;
    if (key == QLatin1String("zorvane"))
        return Model::Zorvane;
    if (key == QLatin1String("zorvane-auto"))
        return Model::ZorvaneAuto;
    if (key == QLatin1String("miravex"))
        return Model::Miravex;
    return std::nullopt;
}

Bench::~Bench() = default;

std::vector<std::shared_ptr<Device>> Bench::attached() const
{
    return {attached_.begin(), attached_.end()};
}

std::shared_ptr<SimulatedReader> Bench::add(Model model)
{
    // A missing count starts at 0, so the first reader of a model is number 1 and the second
    // number 2. Unplugging never lowers the count, so numbers are not reused.
    auto const number = ++made_[model];
    std::shared_ptr<SimulatedReader> reader;
    switch (model) {
    case Model::Pelquin:
        reader = std::make_shared<PelquinReader>(number);
        break;
    case Model::Zorvane:
    case Model::ZorvaneAuto:
        reader = std::make_shared<ZorvaneReader>(number, model == Model::ZorvaneAuto);
        break;
    case Model::Miravex:
        reader = std::make_shared<MiravexReader>(number);
        break;
    }
    // Configured before plugging in, so listeners to attached_changed never meet a reader without
    // its scenario and timing.
    reader->set_scenario(scenario_);
    reader->set_timing(timing_);
    plug(reader);
    return reader;
}

void Bench::plug(std::shared_ptr<SimulatedReader> const& reader)
{
    // A reader that was unplugged is still in this list and must not be added twice.
    if (std::ranges::find(readers_, reader) == readers_.end())
        readers_.push_back(reader);
    if (std::ranges::find(attached_, reader) != attached_.end())
        return;
    // Opened before it is listed and announced; plugging in an attached reader has already
    // returned above, without a signal.
    reader->open_connection();
    attached_.push_back(reader);
    Q_EMIT attached_changed();
}

void Bench::unplug(SimulatedReader& reader)
{
    auto const found = std::ranges::find_if(attached_, [&reader](auto const& r) { return r.get() == &reader; });
    if (found == attached_.end())
        return;
    // Closed while still attached. After the erase, readers_ still holds a shared pointer, so the
    // reference stays valid.
    reader.close_connection();
    attached_.erase(found);
    Q_EMIT attached_changed();
}

std::shared_ptr<Bench> bench_from_list(QString const& list, Scenario scenario)
{
    auto bench = std::make_shared<Bench>();
    bench->set_scenario(std::move(scenario));
    // A reader on the user's desk reads a plate in some seconds: the running readout can be watched.
    bench->set_timing({.shortest = std::chrono::milliseconds(100), .longest = std::chrono::milliseconds(300),
                       .per_well = std::chrono::milliseconds(80)});
    if (list.trimmed().compare(QLatin1String("none"), Qt::CaseInsensitive) == 0)
        return bench;
    // "none" counts only as the whole list: "none,pelquin" logs a warning for "none" and adds one
    // Pelquin. Empty parts are dropped, so "pelquin,,miravex" gives two readers.
    for (auto const& name : list.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        if (auto const model = model_from_name(name))
            bench->add(*model);
        else
            foundation::logging::detail::logger(log_c_devices())->warn("Unknown simulated reader model: {}", name.trimmed().toStdString());
    }
    return bench;
}

} // namespace osr::devices::simulation
