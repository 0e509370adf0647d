/*
 * Turns load and lookup failures of document collections into error lines in the foundation log.
 */
#include "data/templates/data_manager.h"

#include "foundation/logging/category.h"
#include "foundation/logging/logger.h"

namespace osr::foundation::data::detail {

// An exception_ptr can only be inspected by throwing it again, so the type is sorted out in the
// handlers; the pointer must not be null.
std::string describe(std::exception_ptr const& error)
{
    try {
        std::rethrow_exception(error);
    } catch (std::exception const& standard) {
        return standard.what();
    } catch (...) {
        return "an exception outside the standard family";
    }
}

void log_load_failure(std::string const& scope, std::string const& type, std::string const& reason)
{
    logging::detail::logger(log_c_foundation())
        ->error("Loading the documents of collection {}/{} failed: {}", scope, type, reason);
}

void log_contains_failure(char const* reason)
{
    logging::detail::logger(log_c_foundation())
        ->error("Could not tell whether an inserted document is stored, storing it: {}", reason);
}

} // namespace osr::foundation::data::detail
