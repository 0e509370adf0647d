#pragma once

// The curve-fitting settings of a protocol over the values its concrete class stores, and the
// fitting-parameter accessor the protocol hands out.

#include "data/protocol/protocol_enums.h"
#include "foundation/math/fitting_algorithm.h"
#include "foundation/math/fitting_weight_mode.h"

#include <QString>

#include <memory>

class QThread;

namespace data::fitting {
class FittingsParametersAccessor;
}

namespace data::protocol {
class BaseProtocol;
}

namespace data::protocol::detail {

class ProtocolFitting {
public:
    explicit ProtocolFitting(BaseProtocol& owner);

    // Made on first use and kept.
    [[nodiscard]] std::shared_ptr<fitting::FittingsParametersAccessor> const& parameters() const;
    void set_algorithm(osr::foundation::math::FittingAlgorithm algorithm);
    [[nodiscard]] FittingMode mode() const;
    [[nodiscard]] QString formula_source() const;
    void set_weight_mode(osr::foundation::math::FittingWeightMode mode);
    [[nodiscard]] WeightMode shown_weight_mode() const;
    void set_shown_weight_mode(WeightMode mode);
    [[nodiscard]] bool force_zero_intercept() const;
    void set_force_zero_intercept(bool enabled);
    void clear_curve_options();
    void move_to_thread(QThread* thread);

private:
    BaseProtocol& owner_;
    mutable std::shared_ptr<fitting::FittingsParametersAccessor> parameters_;
};

} // namespace data::protocol::detail
