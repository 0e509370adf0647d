#pragma once

// Typed, signalled access to a list of stored curve-fitting parameters that someone else owns (a
// protocol's, an assay's, a working copy). The list is reached through the source on every call,
// so the accessor never holds a stale copy; a source that yields nothing means "no list now".

#include "foundation/data/module/v2/fitting_parameter.h"
#include "foundation/math/fitting_parameter.h"

#include <QObject>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace data::fitting {

class FittingsParametersAccessor : public QObject {
    Q_OBJECT

public:
    using Parameters = std::vector<osr::foundation::data::module::v2::FittingParameter>;
    using Source = std::function<std::optional<std::reference_wrapper<Parameters>>()>;

    // Whether the owner of the list takes a write now (a locked protocol may refuse); the guard
    // tells why it refuses.
    using WriteGuard = std::function<bool()>;

    FittingsParametersAccessor(Source source, std::string measurement_unit, std::string concentration_unit);

    // Every write asks the guard first; one it refuses changes and emits nothing. Without a guard
    // every write is taken.
    void set_write_guard(WriteGuard guard);

    [[nodiscard]] std::size_t count() const;
    // Nothing when there is no list or no parameter at `index`.
    [[nodiscard]] std::optional<osr::foundation::math::FittingParameter> parameter(std::size_t index) const;
    // Both write one parameter and emit parameter_changed(index); nothing happens for a missing list
    // or index. An empty value or bound clears it. The value's writer says whether it was taken.
    bool set_parameter_value(std::size_t index, std::optional<double> value);
    void set_parameter_bounds(std::size_t index, std::optional<double> lower, std::optional<double> upper);

    [[nodiscard]] std::vector<osr::foundation::math::FittingParameter> parameters() const;
    // Both replace the whole list and emit parameters_reset(), also when there is no list to write
    // (but not when the guard refuses).
    void set_parameters(std::vector<osr::foundation::math::FittingParameter> const& parameters);
    [[nodiscard]] Parameters module_parameters() const;
    void set_module_parameters(Parameters const& parameters);

    [[nodiscard]] std::string measurement_unit() const { return measurement_unit_; }
    [[nodiscard]] std::string concentration_unit() const { return concentration_unit_; }

Q_SIGNALS:
    void parameters_reset();
    void parameter_changed(std::size_t index);

private:
    // The list when it exists and holds `index`.
    [[nodiscard]] osr::foundation::data::module::v2::FittingParameter* at(std::size_t index) const;
    // The list, or nothing after logging why a whole-list read fails.
    [[nodiscard]] std::optional<std::reference_wrapper<Parameters>> list_for_read() const;

    [[nodiscard]] bool writable() const;

    Source source_;
    WriteGuard write_guard_;
    std::string measurement_unit_;
    std::string concentration_unit_;
};

} // namespace data::fitting
