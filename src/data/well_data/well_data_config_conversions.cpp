/*
 * Turns an optional configuration variant into values QML can read. Both public functions follow
 * the same path: an empty optional is answered at once, and otherwise std::visit hands the stored
 * alternative to a function object with one overload per kind. The two function objects must cover
 * the same kinds, since std::visit compiles only when each alternative has a matching overload.
 */
#include "data/well_data/well_data_config_conversions.h"

#include <QString>

namespace data::well_data {

namespace {

namespace v1 = osr::foundation::data::module::v1;
using ConfigType = WellDataComponentConfigObject::ConfigType;

// A Sample configuration with allow_override true becomes {"allow_override": true}. The keys are
// plain strings, so a change here goes unnoticed by the compiler.
struct OptionEntry {
    QVariantMap operator()(v1::StandardDataTableConfig const& config) const
    {
        return {{QStringLiteral("unit"), QString::fromStdString(config.unit)}};
    }
    QVariantMap operator()(v1::SampleWellDataTableConfig const& config) const
    {
        return {{QStringLiteral("allow_override"), config.allow_override}};
    }
    QVariantMap operator()(v1::SubtractionWellDataTableConfig const& config) const
    {
        return {{QStringLiteral("subtract"), config.subtract}};
    }
    QVariantMap operator()(v1::B0WellDataTableConfig const& config) const
    {
        return {{QStringLiteral("apply_b0"), config.apply_b0}};
    }
};

struct Kind {
    ConfigType operator()(v1::StandardDataTableConfig const&) const { return ConfigType::Standard; }
    ConfigType operator()(v1::SampleWellDataTableConfig const&) const { return ConfigType::Sample; }
    ConfigType operator()(v1::SubtractionWellDataTableConfig const&) const { return ConfigType::Subtraction; }
    ConfigType operator()(v1::B0WellDataTableConfig const&) const { return ConfigType::B0; }
};

} // namespace

QVariantMap to_qvariantmap(std::optional<v1::WellDataTableConfig> const& config)
{
    return config ? std::visit(OptionEntry{}, config->as_variant()) : QVariantMap();
}

ConfigType type_of(std::optional<v1::WellDataTableConfig> const& config)
{
    return config ? std::visit(Kind{}, config->as_variant()) : ConfigType::None;
}

} // namespace data::well_data
