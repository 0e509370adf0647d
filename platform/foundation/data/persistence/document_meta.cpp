/*
 * Turns a meta record into JSON text and back, with the reader giving an empty result for bad text
 * where the parser would throw.
 */
#include "foundation/data/persistence/document_meta.h"

#include "foundation/json/bounded_tree.h"
#include "foundation/logging/logger.h"

#include <exception>

namespace osr::foundation::data::persistence {

std::string write_meta_text(DocumentMeta const& meta)
{
    return json::write(meta);
}

std::optional<DocumentMeta> read_meta_text(std::string_view text)
{
    try {
        return json::read_bounded<DocumentMeta>(text);
    } catch (std::exception const& e) {
        // The parser's reason survives only in this log line.
        logging::detail::logger(log_c_foundation())->warn("Unreadable document meta data: {}", e.what());
        return std::nullopt;
    }
}

} // namespace osr::foundation::data::persistence
