#pragma once

#include "readout/pelquin/pelquin_workflow.h"

#include <QVariant>

namespace readout::pelquin::detail {

// Whether a reader's measurement result holds an absorbance.
inline bool is_absorbance_reading(QVariant const& value)
{
    return PelquinWorkflow::absorbance_of(value).has_value();
}

} // namespace readout::pelquin::detail
