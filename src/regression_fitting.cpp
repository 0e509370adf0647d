/*
 * Gives an unlocked regression protocol without a fitting method the four-parameter curve; null is
 * tested first because the other tests dereference the pointer.
 */
#include "regression_fitting.h"

#include "data/protocol/plate_protocol.h"

namespace detail {

void choose_regression_fitting(std::shared_ptr<data::protocol::PlateProtocol> const& protocol)
{
    using osr::foundation::math::FittingAlgorithm;
    if (!protocol || protocol->locked() || protocol->analysis() != data::protocol::Analysis::Regression
        || protocol->fitting_algorithm() != FittingAlgorithm::None)
        return;
    protocol->set_fitting_algorithm(FittingAlgorithm::FourPL);
}

} // namespace detail
