#pragma once

// The checks the device models share, each the plain test without its message, for the models'
// own checks (ProtocolChecks) to build on. The plate checks that add findings (emplace_...) take
// the findings and the protocol.

#include "data/protocol/errors/protocol_error.h"

#include "foundation/data/module/v3/table.h"

#include <QList>

#include <cstddef>
#include <memory>

namespace osr::devices {
class Device;
}
namespace osr::foundation::math {
struct FittingParameter;
}

namespace data::protocol {
class BaseProtocol;
}
namespace data::protocol::plate {
class PlateProtocol;
}

namespace data::protocol::errors {

using DevicePtr = std::shared_ptr<osr::devices::Device>;

// Base and Limit parameters without a value, or whose number is NaN; a value of another kind is
// defined, and Derived and Internal parameters are never undefined.
[[nodiscard]] bool fitting_parameter_undefined(osr::foundation::math::FittingParameter const& parameter);
// The protocol's fitting parameters in order, up to the first undefined one; an empty list has none.
[[nodiscard]] bool any_fitting_parameter_undefined(BaseProtocol const& protocol);
// Regression without a fitting method.
[[nodiscard]] bool fitting_method_undefined(BaseProtocol const& protocol);
void emplace_fitting_method_error(ProtocolErrors& errors, BaseProtocol const& protocol);
// The findings more than one model reports, each with its one message; the model's own check
// decides whether it holds.
void insert_no_wavelength_error(ProtocolErrors& errors);
void insert_wavelength_mismatch_error(ProtocolErrors& errors);
void insert_standards_undefined_error(ProtocolErrors& errors);
void insert_standards_missing_error(ProtocolErrors& errors);
void insert_fitting_parameter_error(ProtocolErrors& errors);
// The wavelengths the reader's absorbance measurement offers; empty when it offers none or the
// descriptor is no list of numbers.
[[nodiscard]] QList<int> supported_wavelengths(osr::devices::Device const& device);

namespace plate {
using Table = osr::foundation::data::module::v3::Table;
using PlateProtocol = protocol::plate::PlateProtocol;

// A row's concentration is defined only as a present double cell that is not NaN in the
// "concentration" column; anything else, a failed lookup included, is undefined.
[[nodiscard]] bool standard_concentration_undefined(Table const& table, std::size_t row);
[[nodiscard]] bool is_zero_concentration_row(Table const& table, std::size_t row);

[[nodiscard]] bool check_no_plate_assignment_error(PlateProtocol const& protocol);
// Regression without a predefined curve and a standard row not placed on the plate.
[[nodiscard]] bool check_standards_not_assigned_error(PlateProtocol const& protocol);
// Regression without a predefined curve and a standard row without concentration.
[[nodiscard]] bool check_fitting_standards_undefined_error(PlateProtocol const& protocol);
// Regression without a predefined curve and no standard component with a row.
[[nodiscard]] bool check_fitting_standards_empty_error(PlateProtocol const& protocol);
// Regression over a predefined curve with an undefined parameter.
[[nodiscard]] bool check_fitting_parameter_error(PlateProtocol const& protocol);
// A standard series that corrects the blank holds no zero-concentration row; any analysis.
[[nodiscard]] bool check_standard_blank_undefined_error(PlateProtocol const& protocol);
// Both a subtracting blank control and a standard series correct the blank.
[[nodiscard]] bool check_blank_reference_conflict_error(PlateProtocol const& protocol);

void emplace_plate_assignment_error(ProtocolErrors& errors, PlateProtocol const& protocol);
void emplace_standards_not_assigned_error(ProtocolErrors& errors, PlateProtocol const& protocol);
void emplace_fitting_standards_errors(ProtocolErrors& errors, PlateProtocol const& protocol);
void emplace_fitting_parameter_error(ProtocolErrors& errors, PlateProtocol const& protocol);
void emplace_standard_blank_errors(ProtocolErrors& errors, PlateProtocol const& protocol);
void emplace_blank_reference_conflict_error(ProtocolErrors& errors, PlateProtocol const& protocol);
// All of the above, in that order.
void emplace_plate_errors(ProtocolErrors& errors, PlateProtocol const& protocol);
} // namespace plate

} // namespace data::protocol::errors
