#pragma once

#include "data/persistence/serializable_data_persistor.h"

#include "foundation/data/persistence/temporary_folder.h"

#include <QtGlobal>

#include <filesystem>
#include <optional>

namespace data::persistence::detail {

namespace foundation_persistence = osr::foundation::data::persistence;
using foundation_persistence::DocumentMeta;
using foundation_persistence::ReadResult;
using foundation_persistence::SerializableDataPersistor;
using foundation_persistence::ZipBasePersistor;

// Unpacks a document file (only its meta and content files) into `folder` and reads its meta
// record; nothing, logged and with the persistor's error set, when that fails.
std::optional<DocumentMeta> unpack_document_file(ZipBasePersistor& persistor, std::filesystem::path const& file,
                                                 std::filesystem::path const& folder);
// The name a document file is written under: the target with the persistor's extension appended
// unless it ends in exactly that extension already ("results.csv" becomes "results.csv.kvr").
std::filesystem::path document_file_name(std::filesystem::path target, std::string const& extension);
// Packs the meta and content files of `folder` into the document file at `target` (named by
// document_file_name); false, with the io-write error, when that fails.
bool pack_document_file(ZipBasePersistor& persistor, std::filesystem::path const& folder,
                        std::filesystem::path const& target);

// Reads a document file. The persistor's error is cleared first and tells why when nothing is read.
template<class DocData>
std::optional<ReadResult<DocData>> read_document_file(SerializableDataPersistor<DocData>& persistor,
                                                      std::filesystem::path const& file)
{
    persistor.clear_error();
    auto const folder = foundation_persistence::TemporaryFolder::make();
    if (!folder) {
        persistor.set_error(qtTrId(foundation_persistence::error_id::io_read));
        return std::nullopt;
    }
    auto const meta = unpack_document_file(persistor, file, folder->path());
    if (!meta)
        return std::nullopt;
    return persistor.read(*meta, folder->path());
}

// Writes `data` as a document file at `target` (see document_file_name). The persistor's error is
// cleared first and tells why when the result is false.
template<class DocData>
bool write_document_file(SerializableDataPersistor<DocData>& persistor, DocData const& data,
                         std::filesystem::path const& target)
{
    persistor.clear_error();
    auto const folder = foundation_persistence::TemporaryFolder::make();
    if (!folder) {
        persistor.set_error(qtTrId(foundation_persistence::error_id::io_write));
        return false;
    }
    return persistor.write_meta(folder->path() / ZipBasePersistor::META_FILE)
           && persistor.write(data, folder->path()) && pack_document_file(persistor, folder->path(), target);
}

} // namespace data::persistence::detail
