#pragma once

// Assays for the tests of the assay base: a single-position assay over a Pelquin protocol and a
// plate assay over a Miravex protocol of 8 x 12 wells.

#include "test_assay.h"

#include "data/protocol/miravex/miravex_protocol.h"
#include "data/protocol/pelquin/pelquin_protocol.h"

#include <QCoreApplication>

#include <memory>

namespace kivo::test::assay {

inline std::shared_ptr<TestCuvetteAssay> cuvette_assay()
{
    return std::make_shared<TestCuvetteAssay>(std::make_shared<data::protocol::pelquin::PelquinProtocol>());
}

inline std::shared_ptr<TestPlateAssay> plate_assay(
    std::shared_ptr<data::protocol::miravex::MiravexProtocol> protocol =
        std::make_shared<data::protocol::miravex::MiravexProtocol>())
{
    return std::make_shared<TestPlateAssay>(std::move(protocol));
}

// Runs what the assays queued on this thread (the meta-data refreshes).
inline void run_queued()
{
    QCoreApplication::sendPostedEvents();
}

inline data::assay::LabelledMeasurements labelled(data::well_data::Label label, std::vector<double> values = {1.0})
{
    data::assay::LabelledMeasurements entry{std::move(label), {}, false};
    for (auto const value : values)
        entry.measurements.push_back({value, {}, "OD"});
    return entry;
}

inline data::well_data::KnownLabel standard(std::string name, std::optional<boost::uuids::uuid> id,
                                            std::optional<std::uint64_t> row)
{
    return {.name = std::move(name), .short_name = {}, .component_id = id, .component_row = row};
}

inline data::well_data::UnknownLabel sample(std::string name, std::optional<boost::uuids::uuid> id,
                                            std::optional<std::uint64_t> row)
{
    return {.name = std::move(name), .short_name = {}, .component_id = id, .component_row = row};
}

} // namespace kivo::test::assay
