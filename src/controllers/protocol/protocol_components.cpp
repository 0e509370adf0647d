/*
 * Builds the components a plate protocol starts with and adds the standard series that a
 * regression needs. component() makes each one with new ids and its table's columns, and the
 * functions below it decide whether the protocol still lacks it. The series is found by one fixed
 * id, so the adding functions can run again without making duplicates.
 */
#include "controllers/protocol/protocol_components.h"

#include "data/protocol/plate/plate_protocol.h"

#include "foundation/data/common/detail/record_defaults.h"
#include "highlight/color_hex.h"
#include "highlight/theme_color.h"

#include <boost/uuid/string_generator.hpp>

#include <algorithm>
#include <string>
#include <vector>

namespace controllers::protocol {

namespace detail {

namespace {

namespace module = osr::foundation::data::module;
using data::protocol::PlateProtocol;
using osr::foundation::data::common::detail::new_document_id;
using osr::highlight::ThemeColor;

PlateProtocol::Component component(std::string name, std::string label, ThemeColor color,
                                   module::v1::WellDataTableConfig config, std::vector<std::string> columns)
{
    return {
        .id = new_document_id(),
        .name = std::move(name),
        .label = std::move(label),
        .color_hex = osr::highlight::color_hex(osr::highlight::theme_color(color)).toStdString(),
        .config = std::move(config),
        .table = {.id = new_document_id(), .urn = {}, .column_names = std::move(columns), .rows = {}},
    };
}

// Searches by id and passes over null entries; no value means that the protocol lacks the series.
std::optional<std::size_t> regression_standard_index(PlateProtocol const& protocol)
{
    auto const& known = protocol.known_components();
    auto const found = std::ranges::find_if(
        known, [id = regression_standard_id()](auto const& standard) { return standard && standard->id == id; });
    if (found == known.end())
        return std::nullopt;
    return static_cast<std::size_t>(found - known.begin());
}

} // namespace

boost::uuids::uuid regression_standard_id()
{
    // Protocols carry this id with their series. With another value here, an existing series would
    // no longer be found and a second one would be added.
    static auto const id = boost::uuids::string_generator()("6f1d3c2a-8e4b-4f7a-9c15-2b7e0d9a4c61");
    return id;
}

PlateProtocol::Component sample_component()
{
    return component("Sample", "SP", ThemeColor::ComponentUnknown,
                     module::v1::SampleWellDataTableConfig{.allow_override = false}, {"id", "dilution"});
}

void ensure_default_plate_components(std::shared_ptr<PlateProtocol> const& protocol)
{
    // One sample or one control is enough to stop both additions: a protocol with samples but no
    // blank does not get a blank here.
    if (!protocol || !protocol->unknown_components().empty() || !protocol->control_components().empty())
        return;
    protocol->add_unknown_component(sample_component());
    auto blank = component("Blank", "BK", ThemeColor::ComponentControlBlank,
                           module::v1::SubtractionWellDataTableConfig{.subtract = true}, {});
    // The blank's table has no columns but starts with one row, while the sample group's table
    // starts without rows.
    blank.table.rows.emplace_back();
    protocol->add_control_component(blank);
}

void add_regression_components(std::shared_ptr<PlateProtocol> const& protocol)
{
    // The pointer must not be null here; sync_regression_components tests it before it calls.
    if (regression_standard_index(*protocol))
        return;
    auto standard = component("Standard", "ST", ThemeColor::ComponentKnown,
                              module::v1::StandardDataTableConfig{.unit = {}, .use_as_blank = false}, {"concentration"});
    // Replaces the new id that component() gave, so that the next call finds this series and adds
    // no second one.
    standard.id = regression_standard_id();
    protocol->add_known_component(standard);
}

void sync_regression_components(std::shared_ptr<PlateProtocol> const& protocol)
{
    // Null is an ordinary input: the controller passes what a weak pointer yields, which is null
    // for a protocol that is gone or is no plate protocol.
    if (!protocol || protocol->locked())
        return;
    // The series is only ever added: going to a predefined curve or to no evaluation and back
    // must find the user's standards and their wells as they left them.
    if (protocol->analysis() == data::protocol::Analysis::Regression && !protocol->predefined_parameters())
        add_regression_components(protocol);
}

} // namespace detail

} // namespace controllers::protocol
