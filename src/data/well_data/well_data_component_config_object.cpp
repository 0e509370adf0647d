/*
 * Reads and writes a component's single option by taking a copy of the row's configuration,
 * looking at or changing the copy, and handing it back to the list model. A read yields false when
 * the row holds no configuration of the expected kind, and a write is then dropped. The changed
 * signal follows only after the model reports that it stored the value, so an unchanged or refused
 * write stays silent.
 */
#include "data/well_data/well_data_component_config_object.h"

#include "data/well_data/well_data_component_model.h"

#include <variant>

namespace data::well_data {

namespace {

namespace v1 = osr::foundation::data::module::v1;
using Config = WellDataComponentModel::Config;

// The configuration of the object's row when it is of kind `Kind`.
template<class Kind>
std::optional<Config> config_of_kind(WellDataComponentConfigObject const& object)
{
    // Checked first because the lookup below goes through this pointer.
    if (!object.model())
        return std::nullopt;
    // This is a copy: editing it alters nothing in the component until set_config_at stores it.
    auto config = object.model()->config_at(object.row());
    // The row may have none, or another kind than the object was made for. Testing here is what
    // lets the callers use std::get, which would throw on a different kind.
    if (!config || !std::holds_alternative<Kind>(config->as_variant()))
        return std::nullopt;
    return config;
}

// The member pointer picks the option, so one helper serves each kind whose flag is a plain bool.
template<class Kind>
bool read_flag(WellDataComponentConfigObject const& object, bool Kind::*flag)
{
    auto const config = config_of_kind<Kind>(object);
    return config && std::get<Kind>(config->as_variant()).*flag;
}

// Writes the flag into a configuration of the same kind; true when the model stored a change.
template<class Kind>
bool write_flag(WellDataComponentConfigObject& object, bool Kind::*flag, bool value)
{
    auto config = config_of_kind<Kind>(object);
    // Writing true over true ends here, before the model is asked, and the caller emits nothing.
    if (!config || std::get<Kind>(config->as_variant()).*flag == value)
        return false;
    std::get<Kind>(config->as_variant()).*flag = value;
    // The model can still refuse through its edit guard; its answer decides whether the setter
    // emits.
    return object.editable_model()->set_config_at(object.row(), config);
}

} // namespace

WellDataComponentConfigObject::WellDataComponentConfigObject(WellDataComponentModel* model, int row, ConfigType type)
    : QObject(model), model_(model), row_(row), type_(type)
{
}

StandardWellDataComponentConfigObject::StandardWellDataComponentConfigObject(WellDataComponentModel* model, int row)
    : WellDataComponentConfigObject(model, row, ConfigType::Standard)
{
}

bool StandardWellDataComponentConfigObject::use_as_blank() const
{
    auto const config = config_of_kind<v1::StandardDataTableConfig>(*this);
    // This option is an optional, so the plain bool helpers do not fit; an absent value reads as
    // false.
    return config && std::get<v1::StandardDataTableConfig>(config->as_variant()).use_as_blank.value_or(false);
}

void StandardWellDataComponentConfigObject::set_use_as_blank(bool use_as_blank)
{
    auto config = config_of_kind<v1::StandardDataTableConfig>(*this);
    // The comparison uses the value as read: setting false where the option is absent returns here
    // and leaves it absent, while setting true goes on to store it.
    if (!config || this->use_as_blank() == use_as_blank)
        return;
    std::get<v1::StandardDataTableConfig>(config->as_variant()).use_as_blank = use_as_blank;
    if (editable_model()->set_config_at(row(), config))
        Q_EMIT use_as_blank_changed(use_as_blank);
}

SampleWellDataComponentConfigObject::SampleWellDataComponentConfigObject(WellDataComponentModel* model, int row)
    : WellDataComponentConfigObject(model, row, ConfigType::Sample)
{
}

bool SampleWellDataComponentConfigObject::allow_override() const
{
    return read_flag(*this, &v1::SampleWellDataTableConfig::allow_override);
}

void SampleWellDataComponentConfigObject::set_allow_override(bool allow_override)
{
    if (write_flag(*this, &v1::SampleWellDataTableConfig::allow_override, allow_override))
        Q_EMIT allow_override_changed(allow_override);
}

SubtractionWellDataComponentConfigObject::SubtractionWellDataComponentConfigObject(WellDataComponentModel* model,
                                                                                   int row)
    : WellDataComponentConfigObject(model, row, ConfigType::Subtraction)
{
}

bool SubtractionWellDataComponentConfigObject::subtract() const
{
    return read_flag(*this, &v1::SubtractionWellDataTableConfig::subtract);
}

void SubtractionWellDataComponentConfigObject::set_subtract(bool subtract)
{
    if (write_flag(*this, &v1::SubtractionWellDataTableConfig::subtract, subtract))
        Q_EMIT subtract_changed(subtract);
}

B0WellDataComponentConfigObject::B0WellDataComponentConfigObject(WellDataComponentModel* model, int row)
    : WellDataComponentConfigObject(model, row, ConfigType::B0)
{
}

bool B0WellDataComponentConfigObject::apply_b0() const
{
    return read_flag(*this, &v1::B0WellDataTableConfig::apply_b0);
}

void B0WellDataComponentConfigObject::set_apply_b0(bool apply_b0)
{
    if (write_flag(*this, &v1::B0WellDataTableConfig::apply_b0, apply_b0))
        Q_EMIT apply_b0_changed(apply_b0);
}

} // namespace data::well_data
