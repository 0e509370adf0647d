/*
 * Turns a document file into a folder of plain files and back. Reading extracts the archive into
 * the caller's folder and then parses the meta file found there; writing deflates a filled folder
 * into one archive. A failure gives an empty or false result and leaves its reason in the
 * persistor's error.
 */
#include "data/persistence/document_file.h"

#include "foundation/logging/logger.h"
#include "foundation/util/zip_helper.h"

#include <QtGlobal>

namespace data::persistence::detail {

namespace {

auto foundation_log()
{
    return osr::foundation::logging::detail::logger(osr::foundation::log_c_foundation());
}

} // namespace

std::optional<DocumentMeta> unpack_document_file(ZipBasePersistor& persistor, std::filesystem::path const& file,
                                                 std::filesystem::path const& folder)
{
    if (auto const unpacked = ZipBasePersistor::extract(file, folder, persistor.content_limit()); !unpacked) {
        foundation_log()->error("Could not extract file: {}", file.string());
        persistor.set_error(ZipBasePersistor::failure_text(unpacked.error(), persistor.content_limit()));
        return std::nullopt;
    }
    auto meta = ZipBasePersistor::read_meta(folder / ZipBasePersistor::META_FILE);
    if (!meta) {
        foundation_log()->error("File '{}' does not contain a valid meta file.", file.string());
        persistor.set_error(qtTrId(foundation_persistence::error_id::not_a_document));
    }
    return meta;
}

std::filesystem::path document_file_name(std::filesystem::path target, std::string const& extension)
{
    // Only the last suffix is compared, dot and case included: with ".kvr", "run.kvr" stays as it
    // is and "run.KVR" becomes "run.KVR.kvr". An extension given without its dot would never
    // match.
    if (target.extension() != std::filesystem::path(extension))
        target += extension;
    return target;
}

bool pack_document_file(ZipBasePersistor& persistor, std::filesystem::path const& folder,
                        std::filesystem::path const& target)
{
    if (osr::foundation::util::ZipHelper(folder).deflate(document_file_name(target, persistor.filename_extension())))
        return true;
    persistor.set_error(qtTrId(foundation_persistence::error_id::io_write));
    return false;
}

} // namespace data::persistence::detail
