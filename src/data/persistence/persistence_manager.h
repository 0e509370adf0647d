#pragma once

#include "data/persistence/document_export.h"
#include "data/persistence/document_import.h"
#include "data/persistence/import_mode.h"

#include "foundation/data/persistence/protocol_signature.h"
#include "foundation/util/zip_helper.h"

#include <QString>

#include <cstdint>
#include <expected>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace osr::foundation::data {
class DataManagerRegistry;
}

namespace data::persistence {

namespace detail {
// The document type id in a file's meta record, or (warned) the user's reason why it cannot be
// read: the file cannot be read at all, is too large, or is no document file.
std::expected<std::string, QString> peek_document_type(std::filesystem::path const& file, std::uint64_t content_limit);
void log_unsupported_import(std::string const& type);
// The user's reason for a document file of a type this list does not hold.
QString unsupported_type_error();
void log_failed_import(QString const& error);
void log_failed_export(QString const& error);
void log_unsupported_export();
} // namespace detail

// Imports and exports the documents of one family (T is its base class: the protocols or the
// assays) as document files. Each registered document type brings one import and one export
// function; the type id in a file's meta record chooses the import function, the document's class
// the export function. The text of the last failure is kept for the user interface.
//
// An import reads the file (read, on any thread: it keeps nothing of the file but what it gives
// back) and then puts the document into its list (the adoption it gives back, on the thread of
// the lists); import does both at once.
template<class T>
class PersistenceManager {
public:
    // Puts a document read from a file into its list under the rule of the mode: the document,
    // or an empty pointer (see import).
    using Adoption = std::function<std::shared_ptr<T>(ImportMode)>;
    // What reading a file gives: the adoption of its document, or the user's reason (empty
    // when nothing was at fault with the file).
    using Read = std::expected<Adoption, QString>;
    // Reads a file of one type, on any thread (see read).
    using Importer = std::function<Read(std::filesystem::path const&)>;
    using Exporter = std::function<std::optional<bool>(T const&, std::filesystem::path const&)>;

    // Files that declare more than `content_limit` bytes of content are refused unread.
    explicit PersistenceManager(std::shared_ptr<osr::foundation::data::DataManagerRegistry> registry,
                                std::uint64_t content_limit = osr::foundation::util::ZipHelper::max_content_size)
        : registry_(std::move(registry))
        , content_limit_(content_limit)
    {
    }
    PersistenceManager(PersistenceManager const&) = delete;
    PersistenceManager& operator=(PersistenceManager const&) = delete;

    // Registers the document type of the data manager type M (found in the registry at import)
    // under the type id, the file format version and the file extension. `signature` decides
    // which signed files are verified; the built-in key unless a test or deployment gives another.
    // Registration ends before the first import or export.
    template<class M>
    void register_type(std::string const& type, std::int32_t version, std::string const& extension,
                       osr::foundation::data::persistence::ProtocolSignature signature = {})
    {
        using Persistor = osr::foundation::data::persistence::SerializableDataPersistor<typename M::DocData>;
        auto const persistor = std::make_shared<Persistor>(type, version, normalized_extension(extension), signature);
        persistor->set_content_limit(content_limit_);
        // Each read has a persistor of its own: reads may run on several threads at once.
        register_import(type, [this, type, version, extension = normalized_extension(extension),
                               signature](std::filesystem::path const& file) -> Read {
            Persistor reader(type, version, extension, signature);
            reader.set_content_limit(content_limit_);
            auto data = detail::read_document<M>(reader, file);
            if (!data)
                return std::unexpected(data.error());
            auto const read = std::make_shared<typename M::DocData>(std::move(*data));
            return [registry = registry_, type, read](ImportMode mode) {
                return std::shared_ptr<T>(detail::adopt_document<M>(*registry, type, std::move(*read), mode));
            };
        });
        exporters_.push_back([this, persistor](T const& document, std::filesystem::path const& target) {
            return detail::export_document<typename M::Doc>(*persistor, document, target, last_error_);
        });
    }

    // Registers how the files of the type id `type` are read, in place of what was registered for
    // it before (register_type registers the read of a data manager type's record). Registration
    // ends before the first import or export.
    void register_import(std::string const& type, Importer importer)
    {
        importers_.insert_or_assign(type, std::move(importer));
    }

    // Reads a document file of any registered type; the reason of a failure is logged. Changes
    // nothing of the manager's: safe on any thread, also beside an import or export.
    Read read(std::filesystem::path const& file) const
    {
        auto const type = detail::peek_document_type(file, content_limit_);
        if (!type)
            return std::unexpected(type.error());
        auto const importer = importers_.find(*type);
        if (importer == importers_.end()) {
            detail::log_unsupported_import(*type);
            return std::unexpected(detail::unsupported_type_error());
        }
        auto read = importer->second(file);
        if (!read && !read.error().isEmpty())
            detail::log_failed_import(read.error());
        return read;
    }

    // The imported document, or an empty pointer when nothing was imported (the reason is logged
    // and, when the file was at fault, kept as the last error).
    std::shared_ptr<T> import(std::filesystem::path const& file, ImportMode mode)
    {
        last_error_.clear();
        auto const read = this->read(file);
        if (!read) {
            last_error_ = read.error();
            return {};
        }
        return (*read)(mode);
    }

    // True when the document was written to `target` (with the type's extension added when the
    // name lacks it).
    bool export_entity(T const& document, std::filesystem::path const& target)
    {
        last_error_.clear();
        for (auto const& exporter : exporters_) {
            if (auto const written = exporter(document, target)) {
                if (!*written)
                    detail::log_failed_export(last_error_);
                return *written;
            }
        }
        detail::log_unsupported_export();
        return false;
    }

    [[nodiscard]] QString last_error() const { return last_error_; }

    // An extension with its leading dot: "kvp" gives ".kvp"; empty and dotted texts stay as they are.
    static std::string normalized_extension(std::string extension)
    {
        if (extension.empty() || extension.starts_with('.'))
            return extension;
        return "." + extension;
    }

private:
    std::shared_ptr<osr::foundation::data::DataManagerRegistry> registry_;
    std::uint64_t content_limit_;
    std::unordered_map<std::string, Importer> importers_;
    std::vector<Exporter> exporters_;
    QString last_error_;
};

} // namespace data::persistence
