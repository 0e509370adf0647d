/*
 * Connects the single-cuvette reader to the application by registering its assay kind and a
 * readout kind. The registered callbacks both ask pelquin_run() which run a protocol needs: one
 * creates the matching workflow, the other tells whether timer steps apply. Keeping that choice in
 * one function keeps the two answers consistent.
 */
#include "readout/pelquin/pelquin_reader.h"

#include "data/assay/pelquin/pelquin_assay.h"
#include "data/assay/pelquin/pelquin_assay_kind.h"
#include "data/protocol/pelquin/default_modules.h"
#include "data/protocol/pelquin/pelquin_protocol.h"
#include "readout/pelquin/pelquin_direct_workflow.h"
#include "readout/pelquin/pelquin_kinetic_workflow.h"
#include "readout/pelquin/pelquin_regression_workflow.h"
#include "readout/readout_kinds.h"

#include <optional>

namespace readout::pelquin {

namespace {

using data::protocol::Analysis;
using data::protocol::MeasurementMethod;

// Lets the choice be examined without creating a workflow, which runs_timer_steps() depends on.
enum class PelquinRun { Kinetic, Direct, Regression };

// The single-cuvette workflow a protocol asks for: kinetic whatever the analysis, else by the
// analysis.
std::optional<PelquinRun> pelquin_run(data::protocol::pelquin::PelquinProtocol const& protocol)
{
    if (protocol.measurement_method() == MeasurementMethod::Kinetic)
        return PelquinRun::Kinetic;
    // Without a default case, compilers can warn when a new analysis is not handled; such a value
    // falls through to the empty result.
    switch (protocol.analysis()) {
    case Analysis::NoAnalysis:
    case Analysis::Direct: return PelquinRun::Direct;
    case Analysis::Regression: return PelquinRun::Regression;
    }
    return std::nullopt;
}

// The workflow the single-cuvette assay's protocol copy asks for.
std::shared_ptr<BaseWorkflow> pelquin_workflow(osr::devices::Device& device,
                                               std::shared_ptr<data::assay::BaseAssay> const& base,
                                               std::shared_ptr<readout::PlateWarningService> const&)
{
    // The cast is not checked at run time: base has to be a PelquinAssay.
    auto const assay = std::static_pointer_cast<data::assay::pelquin::PelquinAssay>(base);
    auto const run = pelquin_run(*assay->protocol());
    // A null result means that no workflow fits the protocol, so the caller has to expect it.
    if (!run)
        return nullptr;
    switch (*run) {
    case PelquinRun::Kinetic: return std::make_shared<PelquinKineticWorkflow>(device, assay);
    case PelquinRun::Direct: return std::make_shared<PelquinDirectWorkflow>(device, assay);
    case PelquinRun::Regression: return std::make_shared<PelquinRegressionWorkflow>(device, assay);
    }
    return nullptr;
}

// Only the direct workflow waits in timer steps.
bool runs_timer_steps(data::protocol::BaseProtocol const& protocol)
{
    // The lookup hands over only protocols of this class.
    return pelquin_run(static_cast<data::protocol::pelquin::PelquinProtocol const&>(protocol)) == PelquinRun::Direct;
}

} // namespace

void register_reader()
{
    // Registers the assay kind along with the readout kind, so a single call covers both.
    data::assay::pelquin::register_assay_kind();
    register_readout_kind(ReadoutKind{
        .type_id = data::protocol::pelquin::pelquin_type_id,
        .make_workflow = &pelquin_workflow,
        .capabilities = {TimerSteps{.run = &runs_timer_steps}, ListedReaders{.driver = "com.ostrel.pelquin"}},
    });
}

} // namespace readout::pelquin
