#pragma once

// The components the protocol controller gives a plate protocol: a sample group and a blank for a
// new protocol, and the standard series a regression needs. The standard series the controller
// adds carries one fixed id in every protocol, so that it is found again by id: renaming it, or
// naming another component "Standard", changes nothing about it.

#include <boost/uuid/uuid.hpp>

#include <memory>

namespace data::protocol {
class PlateProtocol;
}
namespace osr::foundation::data::module::v1 {
struct WellDataTableComponent;
}

namespace controllers::protocol {

namespace detail {

// The id of the regression standard series.
[[nodiscard]] boost::uuids::uuid regression_standard_id();

// A sample group "Sample" ("SP") with a fresh id and an empty table of the columns "id" and
// "dilution".
[[nodiscard]] osr::foundation::data::module::v1::WellDataTableComponent sample_component();
// Adds the "Sample" group and then the "Blank" control to a plate protocol that has neither
// samples nor controls; a protocol with either keeps its components. Nothing for null.
void ensure_default_plate_components(std::shared_ptr<data::protocol::PlateProtocol> const& protocol);
// Adds the "Standard" series unless the protocol has the one of regression_standard_id().
void add_regression_components(std::shared_ptr<data::protocol::PlateProtocol> const& protocol);
// A regression with measured (not predefined) curve parameters gets the standard series when it
// lacks it; another analysis keeps the series it has, with its wells. A locked protocol is left as
// it is.
void sync_regression_components(std::shared_ptr<data::protocol::PlateProtocol> const& protocol);

} // namespace detail

} // namespace controllers::protocol
