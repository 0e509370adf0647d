#pragma once

// A well-data component's configuration for QML: its kind and its one option.

#include "data/well_data/well_data_component_config_object.h"
#include "foundation/data/module/v1/well_data_table_component.h"

#include <QVariantMap>

#include <optional>

namespace data::well_data {

// One entry: "unit" (standard), "allow_override" (sample), "subtract" or "apply_b0"; empty when
// there is no configuration.
QVariantMap to_qvariantmap(std::optional<osr::foundation::data::module::v1::WellDataTableConfig> const& config);

// None when there is no configuration, else the kind of the stored alternative.
WellDataComponentConfigObject::ConfigType
type_of(std::optional<osr::foundation::data::module::v1::WellDataTableConfig> const& config);

} // namespace data::well_data
