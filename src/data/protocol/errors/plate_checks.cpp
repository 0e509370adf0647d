// The findings every plate protocol shares: wells without assignment, standard series that are
// missing, undefined or not on the plate, an undefined predefined curve, and the blank sources.

#include "data/protocol/errors/common_checks.h"
#include "data/protocol/plate/plate_protocol.h"

#include <boost/uuid/uuid.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <set>
#include <utility>
#include <variant>
#include <vector>

namespace data::protocol::errors::plate {

namespace {

namespace v1 = osr::foundation::data::module::v1;

// The options of a standard series; null for every other component.
v1::StandardDataTableConfig const* standard_config(PlateProtocol::Component const& component)
{
    // get_if on the variant's address yields null for another alternative instead of throwing, so
    // callers test the pointer to tell a standard series from the rest.
    return component.config ? std::get_if<v1::StandardDataTableConfig>(&component.config->as_variant()) : nullptr;
}

// The known components that are standard series, in list order.
std::vector<PlateProtocol::Component const*> standard_components(PlateProtocol const& protocol)
{
    // The pointers own nothing: they are for use within one check, while the protocol still holds
    // its components.
    std::vector<PlateProtocol::Component const*> standards;
    for (auto const& component : protocol.known_components())
        if (component && standard_config(*component) != nullptr)
            standards.push_back(component.get());
    return standards;
}

bool corrects_blank(PlateProtocol::Component const& component)
{
    auto const* config = standard_config(component);
    // An unset flag counts as off, so a series corrects the blank only when it says so explicitly.
    return config != nullptr && config->use_as_blank.value_or(false);
}

// Regression whose curve comes from standards on the plate.
bool regression_with_standards(PlateProtocol const& protocol)
{
    // The checks on standards rows build on this condition. check_fitting_parameter_error covers
    // the opposite case, a regression with predefined parameters, so the two groups never report
    // together.
    return protocol.analysis() == Analysis::Regression && !protocol.predefined_parameters();
}

// The concentration of a row, when it is a present double cell; NaN included.
std::optional<double> concentration_of(Table const& table, std::size_t row)
{
    auto const column = table.find_col("concentration");
    // A table without the column and a row past the end both give no value, so callers may pass
    // any row number.
    if (!column || row >= table.rows.size())
        return std::nullopt;
    auto const& cells = table.rows[row];
    // A row may hold fewer cells than the table has columns, and a cell may be empty; both must be
    // ruled out before the cell is read.
    if (*column >= cells.size() || !cells[*column])
        return std::nullopt;
    auto const* value = std::get_if<double>(&*cells[*column]);
    return value != nullptr ? std::optional(*value) : std::nullopt;
}

// True as soon as one row of one series lacks a concentration. A series without rows adds nothing
// here; no_standard_rows covers the case where all are empty.
bool any_row_undefined(std::vector<PlateProtocol::Component const*> const& standards)
{
    return std::ranges::any_of(standards, [](auto const* component) {
        for (std::size_t row = 0; row < component->table.rows.size(); ++row)
            if (standard_concentration_undefined(component->table, row))
                return true;
        return false;
    });
}

bool no_standard_rows(std::vector<PlateProtocol::Component const*> const& standards)
{
    // Also true for an empty list, so a protocol without any standard series counts as having no
    // standards. One series with a single row is enough to make it false.
    return std::ranges::none_of(standards, [](auto const* component) { return !component->table.rows.empty(); });
}

} // namespace

bool standard_concentration_undefined(Table const& table, std::size_t row)
{
    auto const concentration = concentration_of(table, row);
    return !concentration || std::isnan(*concentration);
}

bool is_zero_concentration_row(Table const& table, std::size_t row)
{
    auto const concentration = concentration_of(table, row);
    // A missing concentration is not zero, and NaN compares unequal to 0.0, so an undefined row
    // never passes as the blank.
    return concentration && *concentration == 0.0;
}

bool check_no_plate_assignment_error(PlateProtocol const& protocol)
{
    // A label of any kind counts as an assignment, not only known components. An empty label list
    // is reported as well.
    return std::ranges::none_of(protocol.assigned_labels(), [](auto const& label) { return label.has_value(); });
}

bool check_standards_not_assigned_error(PlateProtocol const& protocol)
{
    if (!regression_with_standards(protocol))
        return false;
    // Collects the placed rows as pairs of component id and row number, since row numbers repeat
    // between series. With rows 0, 1 and 2 in a series and wells labelled for 0 and 2, the pair
    // for row 1 is missing and the check returns true. Replicate wells of one row collapse into a
    // single entry.
    std::set<std::pair<boost::uuids::uuid, std::uint64_t>> assigned;
    for (auto const& label : protocol.assigned_labels()) {
        auto const* known = label ? std::get_if<well_data::KnownLabel>(&*label) : nullptr;
        // A label lacking either the component or the row cannot be tied to one standard, so it
        // places none.
        if (known != nullptr && known->component_id && known->component_row)
            assigned.emplace(*known->component_id, *known->component_row);
    }
    return std::ranges::any_of(standard_components(protocol), [&assigned](auto const* component) {
        // A series without rows has nothing to place and passes; the missing rows are a finding of
        // check_fitting_standards_empty_error.
        for (std::uint64_t row = 0; row < component->table.rows.size(); ++row)
            if (!assigned.contains({component->id, row}))
                return true;
        return false;
    });
}

bool check_fitting_standards_undefined_error(PlateProtocol const& protocol)
{
    return regression_with_standards(protocol) && any_row_undefined(standard_components(protocol));
}

bool check_fitting_standards_empty_error(PlateProtocol const& protocol)
{
    return regression_with_standards(protocol) && no_standard_rows(standard_components(protocol));
}

bool check_fitting_parameter_error(PlateProtocol const& protocol)
{
    // The parameters are searched only when they are predefined; otherwise the curve comes from
    // the standards and undefined values are no finding here.
    return protocol.analysis() == Analysis::Regression && protocol.predefined_parameters()
           && any_fitting_parameter_undefined(protocol);
}

bool check_standard_blank_undefined_error(PlateProtocol const& protocol)
{
    // Each series that corrects the blank is judged alone: a zero row in one does not excuse
    // another. With concentrations 0, 5 and 10 a series passes, with 5 and 10 it is reported, and
    // so is one without rows.
    return std::ranges::any_of(protocol.known_components(), [](auto const& component) {
        if (!component || !corrects_blank(*component))
            return false;
        for (std::size_t row = 0; row < component->table.rows.size(); ++row)
            if (is_zero_concentration_row(component->table, row))
                return false;
        return true;
    });
}

bool check_blank_reference_conflict_error(PlateProtocol const& protocol)
{
    // One series that corrects the blank is enough for the conflict, whether or not it has a
    // zero-concentration row.
    return protocol.use_blank_correction()
           && std::ranges::any_of(protocol.known_components(),
                                  [](auto const& component) { return component && corrects_blank(*component); });
}

void emplace_plate_assignment_error(ProtocolErrors& errors, PlateProtocol const& protocol)
{
    if (check_no_plate_assignment_error(protocol))
        //% "No wells are assigned."
        errors.insert(ProtocolError::Type::NoPlateAssignment, qtTrId("protocol-error-no-plate-assignment"));
}

void emplace_standards_not_assigned_error(ProtocolErrors& errors, PlateProtocol const& protocol)
{
    if (check_standards_not_assigned_error(protocol))
        //% "Not all standards are assigned to wells."
        errors.insert(ProtocolError::Type::StandardNotAssigned, qtTrId("protocol-error-standard-not-assigned"));
}

void emplace_fitting_standards_errors(ProtocolErrors& errors, PlateProtocol const& protocol)
{
    if (!regression_with_standards(protocol))
        return;
    // Gathered once for both tests, which is why the two single checks are not called here.
    auto const standards = standard_components(protocol);
    // Both findings use the type FittingStandardUndefined, and the hash keeps one message per
    // type. The branches lose nothing, because an undefined row requires a row to exist, so both
    // conditions never hold together.
    if (any_row_undefined(standards))
        insert_standards_undefined_error(errors);
    else if (no_standard_rows(standards))
        insert_standards_missing_error(errors);
}

void emplace_fitting_parameter_error(ProtocolErrors& errors, PlateProtocol const& protocol)
{
    if (check_fitting_parameter_error(protocol))
        insert_fitting_parameter_error(errors);
}

void emplace_standard_blank_errors(ProtocolErrors& errors, PlateProtocol const& protocol)
{
    if (check_standard_blank_undefined_error(protocol))
        //% "No zero-concentration standard is defined to use for blank correction."
        errors.insert(ProtocolError::Type::StandardBlankUndefined, qtTrId("protocol-error-standard-blank-undefined"));
}

void emplace_blank_reference_conflict_error(ProtocolErrors& errors, PlateProtocol const& protocol)
{
    if (check_blank_reference_conflict_error(protocol))
        //% "Only one blank correction source can be active: disable either the blank control subtraction or the zero-concentration standard subtraction."
        errors.insert(ProtocolError::Type::BlankReferenceConflict, qtTrId("protocol-error-blank-reference-conflict"));
}

void emplace_plate_errors(ProtocolErrors& errors, PlateProtocol const& protocol)
{
    // Each call inserts under an error type no other call here uses, so none overwrites another's
    // message and several findings can stand side by side.
    emplace_plate_assignment_error(errors, protocol);
    emplace_standards_not_assigned_error(errors, protocol);
    emplace_fitting_standards_errors(errors, protocol);
    emplace_fitting_parameter_error(errors, protocol);
    emplace_standard_blank_errors(errors, protocol);
    emplace_blank_reference_conflict_error(errors, protocol);
}

} // namespace data::protocol::errors::plate
