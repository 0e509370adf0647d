#pragma once

// Which result list a run's assay goes into and which workflow runs it, from the records the
// protocol's device model registered (assay_kinds.h, readout_kinds.h). A plan is made, and
// checked, before anything changes: a protocol of no device model, a type whose result list is not
// registered, or steps its workflow cannot run give no plan, so a running readout on the reader
// goes on.

#include <functional>
#include <memory>
#include <optional>

namespace data::assay {
class BaseAssay;
}
namespace data::protocol {
class BaseProtocol;
}
namespace osr::devices {
class Device;
}
namespace osr::foundation::data {
class DataManagerRegistry;
}

namespace readout {
class PlateWarningService;
}

namespace readout {

class BaseWorkflow;

namespace detail {

struct JobPlan {
    // A new assay for a run of the protocol, at the top of its result list.
    std::function<std::shared_ptr<data::assay::BaseAssay>()> make_assay;
    // The workflow the assay's protocol copy asks for, started on the reader; null (logged) when its
    // settings ask for none. Throws std::runtime_error for steps the workflow cannot run.
    std::function<std::shared_ptr<BaseWorkflow>(osr::devices::Device& device,
                                                 std::shared_ptr<data::assay::BaseAssay> const& assay)>
        make_workflow;
};

// The plan of a run of `protocol`, whose assay goes into a list of `assays`; nothing (logged) when
// there can be none. The protocol must outlive the plan. The plate workflows report their measuring
// to `plate_warnings` (none when null).
[[nodiscard]] std::optional<JobPlan> plan_job(data::protocol::BaseProtocol const& protocol,
                                              osr::foundation::data::DataManagerRegistry const& assays,
                                              std::shared_ptr<readout::PlateWarningService> const& plate_warnings);

// Takes the assay out of its result list (and so out of the database).
void remove_assay(data::assay::BaseAssay const& assay, osr::foundation::data::DataManagerRegistry const& assays);

} // namespace detail

} // namespace readout
