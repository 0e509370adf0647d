// The validation sub-graph: every enabled criterion of the protocol, a boolean formula over the
// replicate means of the labels, evaluated into one row of the assay's validation table, with the
// reason of a formula that gave no outcome.

#include "data/assay/assay_log.h"
#include "data/assay/base_assay.h"
#include "data/assay/formula_failure.h"
#include "data/assay/evaluation/base_evaluation_graph.h"
#include "data/assay/label_identity.h"
#include "data/assay/evaluation/replicate_reduction.h"
#include "data/protocol/base_protocol.h"
#include "foundation/flow/batch_evaluator.h"
#include "foundation/flow/sink.h"
#include "foundation/flow/source.h"
#include "foundation/flow/transform.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace data::assay::evaluation {

namespace {

using Criterion = protocol::BaseProtocol::Criterion;
using Criteria = std::vector<Criterion>;
using TextRows = std::vector<std::vector<std::string>>;
using Results = osr::foundation::flow::FormulaResults<bool>;

bool is_validation_blank(LabelledMeasurements const& entry)
{
    // get_if gives null for a label of another kind, so the control's fields are read only after
    // the null check.
    auto const* control = std::get_if<well_data::ControlLabel>(&entry.label);
    return control != nullptr && control->control_type == well_data::ControlLabelType::Subtraction && control->enabled
        && !entry.measurements.empty() && !entry.excluded;
}

// The blanks summed position by position in single precision; none without a blank to subtract.
std::optional<std::vector<float>> summed_blank(LabelledList const& entries)
{
    // Stays disengaged until a blank turns up, which lets blank_corrected() tell "no blank" from a
    // blank that sums to zero.
    std::optional<std::vector<float>> blank;
    for (auto const& entry : entries) {
        if (!is_validation_blank(entry))
            continue;
        if (!blank)
            blank.emplace();
        // Grows to the longest blank, and a shorter one adds nothing to the positions it lacks:
        // {1.0, 2.0} and {0.5} sum to {1.5, 2.0}.
        if (blank->size() < entry.measurements.size())
            blank->resize(entry.measurements.size(), 0.0F);
        // Each addition is done in double and rounded to float at once, so the order of the
        // entries can affect the last digits. A NaN measurement makes the sum at its position NaN.
        for (std::size_t i = 0; i < entry.measurements.size(); ++i)
            (*blank)[i] = static_cast<float>(static_cast<double>((*blank)[i]) + entry.measurements[i].value);
    }
    return blank;
}

// Works on its own copy of the entries, so the caller can still build the uncorrected environment
// from the same list.
LabelledList blank_corrected(LabelledList entries, bool single_blank)
{
    // Without a blank the entries come back unchanged, so a criterion that asks for correction is
    // then evaluated on the raw values.
    auto const blank = summed_blank(entries);
    if (!blank)
        return entries;
    // Blanks keep their measured values; subtracting the sum from them too would change what a
    // formula that names a blank sees.
    for (auto& entry : entries) {
        if (label_type_of(entry.label) == well_data::LabelType::Blanks)
            continue;
        for (std::size_t i = 0; i < entry.measurements.size(); ++i) {
            auto& value = entry.measurements[i].value;
            // With the blank {0.5, 0.75} and the values {1.5, 2.0}, a single blank gives {1.0,
            // 1.5}, and going position by position gives {1.0, 1.25}.
            auto const position = single_blank ? 0 : i;
            // A position the blank does not cover, or where its sum is NaN, becomes NaN rather
            // than passing on an uncorrected value as if it were corrected.
            if (position >= blank->size() || std::isnan((*blank)[position]))
                value = std::numeric_limits<double>::quiet_NaN();
            else
                value -= static_cast<double>((*blank)[position]);
        }
    }
    return entries;
}

// A criterion whose formula gave no outcome fails with the reason beside it, logged once.
TextRows validation_rows(Criteria const& criteria, Results const& results)
{
    TextRows rows;
    // Criteria and results are paired by index, so both must come from the same filtered list; the
    // shorter one sets the number of rows.
    auto const count = std::min(criteria.size(), results.size());
    for (std::size_t i = 0; i < count; ++i) {
        auto const& result = results[i];
        auto const& criterion = criteria[i];
        std::string reason;
        // A formula that was decided as false also fails, but its reason stays empty; that is how
        // the two kinds of failure differ in the table.
        if (!result) {
            reason = criterion_failure_id(result.error());
            app_log()->warn("The validation criterion '{}' cannot be decided: {}", criterion.name,
                            formula_failure_message(result.error()));
        }
        // The order of the cells must match the column names given to set_validation_result() in
        // the results sink.
        rows.push_back({result && *result ? "pass" : "fail", criterion.name, criterion.formula.text,
                        criterion.formula.use_blank_correction ? "on" : "off", std::move(reason)});
    }
    return rows;
}

} // namespace

// Builds the nodes and connects them without computing anything; the values flow when update()
// settles the graph. From the enabled criteria one branch makes the formula texts and another the
// environments, and the evaluator joins them again before the rows are written.
void BaseEvaluationGraph::add_assay_validation_to_graph(osr::foundation::flow::Source<LabelledList>& measurements)
{
    namespace flow = osr::foundation::flow;
    // This copy of the shared pointer is captured by the node functions below, so the assay lives
    // at least as long as they do.
    auto const subject = assay();
    if (!subject)
        return;
    // Counts disabled criteria too. When all of them are disabled the nodes are still made, and
    // validation_rows() then yields no rows.
    if (subject->protocol_base()->validation_criteria_count() == 0)
        return;

    auto& reduction = add_reduce_duplicates_node(measurements.output<0>(), "Validation duplicate reduction");
    auto& reduced = add_reduced_to_label_node(reduction.output<0>(), "Validation reduced to label");
    auto& criteria = add_node<flow::Source<Criteria>>("Validation Criterion");
    criteria.set_function([subject] { return subject->protocol_base()->validation_criteria(); });
    auto& enabled = add_node<flow::Transform<Criteria, Criteria>>("Filter Enabled Criterion", [](Criteria all) {
        std::erase_if(all, [](auto const& criterion) { return !criterion.enabled; });
        return all;
    });
    // Makes one environment per criterion, in the order of the criteria, so that entry i of the
    // batch belongs to formula i.
    auto& environments = add_node<flow::Transform<std::vector<FormulaEnvironment>, Criteria, LabelledList>>(
        "Build Validation Environment Batch", [this, subject](Criteria const& all, LabelledList const& entries) {
            auto const single_blank = subject->is_kinetic() && validation_use_single_blank_for_kinetic();
            // Both environments are built once and copied for each criterion, because the criteria
            // differ just in whether they want the blank correction.
            auto const uncorrected = make_base_environment(entries);
            auto const corrected = make_base_environment(blank_corrected(entries, single_blank));
            std::vector<FormulaEnvironment> batch;
            batch.reserve(all.size());
            for (auto const& criterion : all)
                batch.push_back(criterion.formula.use_blank_correction ? corrected : uncorrected);
            return batch;
        });
    auto& formulas = add_node<flow::Transform<std::vector<std::string>, Criteria>>("Build Formula Batch", [](Criteria const& all) {
        std::vector<std::string> texts;
        texts.reserve(all.size());
        for (auto const& criterion : all)
            texts.push_back(criterion.formula.text);
        return texts;
    });
    auto& evaluator = add_node<flow::BatchEvaluator<bool>>("Evaluator");
    auto& results = add_node<flow::Transform<TextRows, Criteria, Results>>("Results", validation_rows);
    auto& sink = add_node<flow::Sink<TextRows>>(
        [subject](TextRows rows) {
            // The reason comes last, so that a reader of the columns before it finds them where
            // they always were.
            subject->set_validation_result({"status", "name", "formula", "blank_correction", "reason"}, std::move(rows));
        },
        "Results Sink");

    reduced.input<0>().do_set_source(reduction.output<0>());
    enabled.input<0>().do_set_source(criteria.output<0>());
    // The port numbers follow the input types in the node's template arguments: criteria on port
    // 0, labelled measurements on port 1.
    environments.input<0>().do_set_source(enabled.output<0>());
    environments.input<1>().do_set_source(reduced.output<0>());
    formulas.input<0>().do_set_source(enabled.output<0>());
    evaluator.input<0>().do_set_source(formulas.output<0>());
    evaluator.input<1>().do_set_source(environments.output<0>());
    // Reads the filtered criteria, not the source's full list: with a disabled criterion in
    // between, each later result would land beside the wrong name and formula.
    results.input<0>().do_set_source(enabled.output<0>());
    results.input<1>().do_set_source(evaluator.output<0>());
    sink.input<0>().do_set_source(results.output<0>());
}

} // namespace data::assay::evaluation
