/*
 * Copies typed modules out of the older list into one record per document type, and reports which
 * modules would be lost on the way. The extract functions name only the record members to fill;
 * each member's type selects the matching module. The report works on its own, by variant
 * position, so the positions a caller passes must match the members its extract function fills.
 */
#include "data/modules/module_extraction.h"

#include <algorithm>
#include <type_traits>
#include <utility>
#include <variant>

namespace data::modules {

namespace {

namespace module = osr::foundation::data::module;
using osr::foundation::data::common::commondata::v8::CommonData;

// `Field` is deduced from the member pointer, and `std::get_if` compiles only if that type occurs
// exactly once among the variant's alternatives.
template<class Field, class Record, class Module>
void take_if_held(Record& record, std::optional<Field> Record::*field, Module const& module)
{
    if (auto const* held = std::get_if<Field>(&module.as_variant()))
        record.*field = *held;
}

// Walks the list once, copying every module held as one of the record's field types into that
// field; a later module of a kind overwrites an earlier one.
template<class Record, class... Fields>
Record extract(CommonData const& data, std::optional<Fields> Record::*... fields)
{
    // Starts with every field empty, so a kind that the list does not hold stays nullopt.
    Record record;
    for (auto const& module : data.modules)
        (take_if_held(record, fields, module), ...);
    return record;
}

// The kinds the current common protocol record takes over from the older module list.
template<class Held>
constexpr bool kept_by_common_record = std::is_same_v<Held, module::v1::WorkflowSteps>
                                       || std::is_same_v<Held, module::v1::AssayValidation>
                                       || std::is_same_v<Held, module::v1::RestrictionPolicy>
                                       || std::is_same_v<Held, module::v1::Blob>
                                       || std::is_same_v<Held, module::v4::Table>;

} // namespace

PelquinProtocolModules extract_pelquin_protocol_modules(CommonData const& data)
{
    return extract(data, &PelquinProtocolModules::kinetic_config, &PelquinProtocolModules::readout_config,
                   &PelquinProtocolModules::simple_workflow, &PelquinProtocolModules::cuvette_multi_readout_workflow,
                   &PelquinProtocolModules::cuvette_regression_workflow);
}

ZorvaneProtocolModules extract_zorvane_protocol_modules(CommonData const& data)
{
    return extract(data, &ZorvaneProtocolModules::kinetic_config, &ZorvaneProtocolModules::readout_config);
}

BaseProtocolModules extract_base_protocol_modules(CommonData const& data)
{
    return extract(data, &BaseProtocolModules::kinetic_config);
}

AssayModules extract_assay_modules(CommonData const& data)
{
    return extract(data, &AssayModules::fitting_parameters);
}

std::vector<std::string_view> protocol_modules_left_behind(CommonData const& data,
                                                           std::initializer_list<std::size_t> extracted)
{
    std::vector<std::string_view> left;
    auto const& modules = data.modules;
    for (auto it = modules.begin(); it != modules.end(); ++it) {
        // Both values depend only on the held type, so a new kind counts as not kept until
        // `kept_by_common_record` names it.
        auto const [kind, in_common_record] = std::visit(
            []<class Held>(Held const&) { return std::pair{Held::json_tag, kept_by_common_record<Held>}; },
            it->as_variant());
        auto const same_position = [&](auto const& later) { return later.index() == it->index(); };
        // With modules at positions 2, 5, 2, none of them kept by the common record, and only 2
        // extracted, the first 2 and the 5 are listed; the last 2 has no later twin and survives.
        bool const extracted_here = std::ranges::find(extracted, it->index()) != extracted.end()
                                    && std::none_of(std::next(it), modules.end(), same_position);
        if (!in_common_record && !extracted_here)
            left.push_back(kind);
    }
    return left;
}

} // namespace data::modules
