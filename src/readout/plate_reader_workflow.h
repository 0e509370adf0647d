#pragma once

// The workflow of a plate reader model's assay: kinetic or endpoint, as the assay's protocol copy
// measures. Included by the plate models' readout folders only.

#include "readout/readout_kinds.h"

#include "data/protocol/protocol_enums.h"

#include <memory>

namespace readout {

template<class Assay, class Endpoint, class Kinetic>
std::shared_ptr<BaseWorkflow> plate_reader_workflow(osr::devices::Device& device,
                                                    std::shared_ptr<data::assay::BaseAssay> const& base,
                                                    std::shared_ptr<readout::PlateWarningService> const& plate_warnings)
{
    auto const assay = std::static_pointer_cast<Assay>(base);
    if (assay->plate_protocol()->measurement_method() == data::protocol::MeasurementMethod::Kinetic)
        return std::make_shared<Kinetic>(device, assay, plate_warnings);
    return std::make_shared<Endpoint>(device, assay, plate_warnings);
}

} // namespace readout
