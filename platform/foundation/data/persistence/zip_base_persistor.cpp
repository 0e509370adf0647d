/*
 * Writes and reads the meta file of a document archive and unpacks such archives through
 * ZipHelper. Writing uses the type and version given at construction, and a failure there sets the
 * persistor's error. The reading side is static: it touches no persistor state and reports through
 * its return value. A caller can peek at the meta record first, extract afterwards, and turn a
 * failure from either into user text.
 */
#include "foundation/data/persistence/zip_base_persistor.h"

#include "foundation/util/zip_helper.h"

#include <QCoreApplication>

#include <utility>
#include <vector>

namespace osr::foundation::data::persistence {

ZipBasePersistor::ZipBasePersistor(std::string file_type, std::int32_t version, std::string filename_extension)
    : file_type_(std::move(file_type))
    , version_(version)
    , filename_extension_(std::move(filename_extension))
{
}

bool ZipBasePersistor::write_meta(std::filesystem::path const& path)
{
    DocumentMeta const meta{
        .format_version = version_,
        .type = file_type_,
        .creator_name = QCoreApplication::applicationName().toStdString(),
        .creator_version = QCoreApplication::applicationVersion().toStdString(),
        .signature = std::nullopt,
        .verification_color = std::nullopt,
    };
    return write_file(write_meta_text(meta), path);
}

std::optional<DocumentMeta> ZipBasePersistor::read_meta(std::filesystem::path const& path)
{
    // Read through the detail function, since a static method has no persistor whose error text
    // `read_file` could set; a failure is only logged.
    auto const text = detail::read_bytes(path);
    if (!text)
        return std::nullopt;
    return read_meta_text(*text);
}

namespace {

std::vector<std::string> const& document_file_entries()
{
    // Built once on first use and shared by `extract` and `peek`, so both hold an archive to the
    // same two names.
    static std::vector<std::string> const entries{std::string(ZipBasePersistor::META_FILE),
                                                  std::string(ZipBasePersistor::CONTENT_FILE)};
    return entries;
}

} // namespace

util::Unpacked ZipBasePersistor::extract(std::filesystem::path const& archive, std::filesystem::path const& directory,
                                         std::uint64_t content_limit)
{
    return util::ZipHelper(directory, content_limit).inflate(archive, document_file_entries());
}

std::expected<DocumentMeta, util::UnpackFailure> ZipBasePersistor::peek(std::filesystem::path const& archive,
                                                                        std::uint64_t content_limit)
{
    // Only the meta file is unpacked, into memory: the content is unpacked once, by the read.
    auto const text = util::ZipHelper::read_entry(archive, document_file_entries(), std::string(META_FILE), content_limit);
    if (!text)
        return std::unexpected(text.error());
    auto meta = read_meta_text(*text);
    if (!meta)
        return std::unexpected(util::UnpackFailure::Invalid);
    return std::move(*meta);
}

QString ZipBasePersistor::failure_text(util::UnpackFailure failure, std::uint64_t content_limit)
{
    switch (failure) {
    case util::UnpackFailure::Invalid:
        return qtTrId(error_id::not_a_document);
    case util::UnpackFailure::TooLarge:
        // Integer division drops the remainder: a limit of 10485760 bytes is shown as 10, and one
        // of 1572864 as 1.
        return qtTrId(error_id::too_large).arg(content_limit / (1024 * 1024));
    case util::UnpackFailure::Unreadable:
    case util::UnpackFailure::Unwritable:
        // Both kinds share the general read error below, so a target folder that cannot be written
        // is also shown as a read failure.
        break;
    }
    return qtTrId(error_id::io_read);
}

} // namespace osr::foundation::data::persistence
