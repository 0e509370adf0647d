#pragma once

// What the single-cuvette evaluation needs of its assay beyond the assay base: the typed protocol
// copy and the store of the kinetic result. The single-cuvette assay implements it beside
// BaseAssay (PelquinAssay, and test assays); the evaluation graph factory recognises such an
// assay by it.

#include "foundation/math/point2d.h"

#include <memory>
#include <vector>

namespace data::protocol::pelquin {
class PelquinProtocol;
}

namespace data::assay::pelquin {

class PelquinEvaluable {
public:
    virtual ~PelquinEvaluable() = default;

    // The assay's protocol copy; throws std::runtime_error when it holds none or one of another
    // type.
    [[nodiscard]] virtual std::shared_ptr<protocol::pelquin::PelquinProtocol> protocol() const = 0;
    // Replaces the kinetic result with `points`.
    virtual void set_kinetic_result(std::vector<osr::foundation::math::Point2D> const& points) = 0;

protected:
    PelquinEvaluable() = default;
    PelquinEvaluable(PelquinEvaluable const&) = default;
    PelquinEvaluable& operator=(PelquinEvaluable const&) = default;
};

} // namespace data::assay::pelquin
