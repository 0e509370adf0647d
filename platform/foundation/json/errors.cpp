/*
 * Fills ReadError for the codecs' readers and throws for their writers. The located flag decides
 * whether locate() may still wrap a message in a field name.
 */
#include "foundation/json/codec_fwd.h"

#include <fmt/format.h>

#include <stdexcept>

namespace osr::foundation::json {

bool fail(ReadError& error, std::string message)
{
    error.message = std::move(message);
    // Resets the flag in case the same error object is used again after a located failure;
    // otherwise locate() would skip the new message.
    error.located = false;
    return false;
}

bool wrong_type(ReadError& error, std::string_view expected, std::string_view got)
{
    return fail(error, fmt::format("Expected {}, got {}.", expected, got));
}

bool missing_field(ReadError& error, std::string_view name)
{
    return fail_exactly(error, fmt::format("Field named '{}' not found.", name));
}

bool fail_exactly(ReadError& error, std::string message)
{
    error.message = std::move(message);
    error.located = true;
    return false;
}

void locate(ReadError& error, std::string_view name)
{
    // The first name given wins, so outer callers do not wrap the message again.
    if (error.located)
        return;
    error.message = fmt::format("Failed to read field '{}': {}", name, error.message);
    error.located = true;
}

void write_error(std::string_view reason)
{
    throw std::runtime_error(fmt::format("An error occured while writing to JSON: {}", reason));
}

} // namespace osr::foundation::json
