#pragma once

// The fitting method the protocol controller gives a plate regression the user has just chosen:
// the four-parameter curve of the immunoassays a plate reader measures, so that a new protocol's
// Fitting Method is not left empty. The document itself starts its regression without a method.

#include <memory>

namespace data::protocol {
class PlateProtocol;
}

namespace detail {

// A regression without a fitting method gets the four-parameter curve; one with a method, another
// analysis, a locked protocol or null are left as they are.
void choose_regression_fitting(std::shared_ptr<data::protocol::PlateProtocol> const& protocol);

} // namespace detail
