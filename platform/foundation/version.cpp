/*
 * Keeps the version text as a literal compiled into the library.
 */
#include "foundation/version.h"

namespace osr::foundation {

std::string version()
{
    return "1.0.0";
}

} // namespace osr::foundation
