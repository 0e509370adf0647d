/*
 * Builds the category on first use, so code running during static initialisation can log.
 */
#include "highlight/qml/log_category.h"

namespace osr::highlight::qml {

foundation::logging::Category const& log_c_highlight()
{
    static foundation::logging::Category const category{"highlight"};
    return category;
}

} // namespace osr::highlight::qml
