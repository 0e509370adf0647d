#pragma once

#include "foundation/data/templates/serializer.h"

#include "foundation/data/persistence/protocol_signature.h"
#include "foundation/data/persistence/zip_base_persistor.h"
#include "foundation/json/bounded_tree.h"

#include <QtGlobal>

#include <cstdint>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

namespace osr::foundation::data::persistence {

// A document read from a file: its data at the latest version, whether the file's signature holds
// (false without one) and the verification colour of the file's meta record.
template<class DocData>
struct ReadResult {
    DocData data;
    bool verified = false;
    std::optional<std::string> verification_color;
};

namespace detail {
// Reports one difference of a file (another type, or another format version): logged, and the error
// text set with `argument` (the creator name for a type, the creator version for a version).
// Reading goes on.
void report_incompatibility(ZipBasePersistor& persistor, DocumentMeta const& meta, std::string const& argument);
// The content text: the bytes up to the first NUL, which no JSON text holds.
std::string content_text(std::string const& bytes);
// A content file that is missing: the invalid-content error (its reason is logged where it failed).
void report_missing_content(ZipBasePersistor& persistor);
// Content that does not read as the document type: logged, and the invalid-content error set.
void report_unreadable_content(ZipBasePersistor& persistor, char const* reason);
// Content of a version above the latest this build reads: logged, and the newer-version error set.
void report_newer_content(ZipBasePersistor& persistor, char const* reason);
// The limits of the trees a file's content is read into: no deeper than any, and no more values
// than the most a real document of `content_limit` bytes holds, so that content which is only
// values (`[{},{},...]`) is refused long before its tree outgrows the file's own size many times.
json::TreeLimits file_tree_limits(std::uint64_t content_limit);
// A document that cannot be written as text: logged, and the io-write error set.
void report_unwritable_content(ZipBasePersistor& persistor, char const* reason);
} // namespace detail

// Writes and reads the content file of one document type: the stored-document text of its latest
// data record, the same text the database holds.
template<StoredRecord DocData>
class SerializableDataPersistor : public ZipBasePersistor {
public:
    SerializableDataPersistor(std::string file_type, std::int32_t version, std::string filename_extension,
                              ProtocolSignature signature = {})
        : ZipBasePersistor(std::move(file_type), version, std::move(filename_extension))
        , signature_(std::move(signature))
    {
    }

    // Reads the content file of an unpacked document file. A file of another type or version is
    // reported and still read; content that is missing or unreadable sets the invalid-content
    // error, content of a newer version the newer-version error.
    virtual std::optional<ReadResult<DocData>> read(DocumentMeta const& meta, std::filesystem::path const& directory)
    {
        if (meta.type != file_type())
            detail::report_incompatibility(*this, meta, meta.creator_name);
        if (meta.format_version != version())
            detail::report_incompatibility(*this, meta, meta.creator_version);
        auto const bytes = read_file(directory / CONTENT_FILE);
        if (!bytes) {
            detail::report_missing_content(*this);
            return std::nullopt;
        }
        auto const verified = meta.signature.has_value() && signature_.verify(*bytes, *meta.signature);
        json::TreeLimitsScope const bounded(detail::file_tree_limits(content_limit()));
        try {
            return ReadResult<DocData>{Serializer<DocData>::deserialize(detail::content_text(*bytes)), verified,
                                       meta.verification_color};
        } catch (FutureVersionError const& e) {
            detail::report_newer_content(*this, e.what());
            return std::nullopt;
        } catch (std::exception const& e) {
            detail::report_unreadable_content(*this, e.what());
            return std::nullopt;
        }
    }

    // Writes the content file into `directory`; a document that cannot be written as text sets
    // the io-write error.
    virtual bool write(DocData const& data, std::filesystem::path const& directory)
    {
        std::string text;
        try {
            text = Serializer<DocData>::serialize(data);
        } catch (std::exception const& e) {
            detail::report_unwritable_content(*this, e.what());
            return false;
        }
        return write_file(text, directory / CONTENT_FILE);
    }

private:
    ProtocolSignature signature_;
};

} // namespace osr::foundation::data::persistence
