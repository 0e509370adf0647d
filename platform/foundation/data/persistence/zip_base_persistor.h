#pragma once

#include "foundation/data/persistence/document_meta.h"
#include "foundation/data/persistence/persistor.h"
#include "foundation/util/zip_helper.h"

#include <cstdint>
#include <expected>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace osr::foundation::data::persistence {

// A document file: a ZIP archive holding exactly the meta file and the content file at its root.
// A persistor of this kind knows the document type it writes, the file format version and the
// file name extension (with its dot).
class ZipBasePersistor : public Persistor {
public:
    static constexpr std::string_view META_FILE = "meta.json";
    static constexpr std::string_view CONTENT_FILE = "content.json";

    ZipBasePersistor(std::string file_type, std::int32_t version, std::string filename_extension);

    [[nodiscard]] std::string const& file_type() const { return file_type_; }
    [[nodiscard]] std::int32_t version() const { return version_; }
    [[nodiscard]] std::string const& filename_extension() const { return filename_extension_; }

    // Writes this persistor's meta record (type, version, this application as creator, no
    // signature) to `path`; false (and the io-write error) when that fails.
    [[nodiscard]] bool write_meta(std::filesystem::path const& path);

    // The meta record in the meta file at `path`; nothing when it is missing or unreadable.
    [[nodiscard]] static std::optional<DocumentMeta> read_meta(std::filesystem::path const& path);
    // Unpacks a document file into an existing folder. Archives from outside are refused whole
    // when they hold anything but the meta and content files (see util::ZipHelper for the rest).
    // Archives declaring more than `content_limit` bytes are refused before anything is written.
    [[nodiscard]] static util::Unpacked extract(std::filesystem::path const& archive,
                                                std::filesystem::path const& directory,
                                                std::uint64_t content_limit = util::ZipHelper::max_content_size);
    // The meta record of a document file, or why there is none: a file without a readable meta
    // record is `Invalid`, no document file.
    [[nodiscard]] static std::expected<DocumentMeta, util::UnpackFailure>
    peek(std::filesystem::path const& archive, std::uint64_t content_limit = util::ZipHelper::max_content_size);
    // The user's reason (translated) for a file that was not unpacked.
    [[nodiscard]] static QString failure_text(util::UnpackFailure failure,
                                              std::uint64_t content_limit = util::ZipHelper::max_content_size);

    // The most content a file of this type may declare; a file that declares more is refused
    // before it is unpacked.
    [[nodiscard]] std::uint64_t content_limit() const { return content_limit_; }
    void set_content_limit(std::uint64_t limit) { content_limit_ = limit; }

private:
    std::string file_type_;
    std::int32_t version_;
    std::string filename_extension_;
    std::uint64_t content_limit_ = util::ZipHelper::max_content_size;
};

} // namespace osr::foundation::data::persistence
