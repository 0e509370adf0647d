#pragma once

#include "data/persistence/document_file.h"

#include <QString>

#include <filesystem>
#include <optional>

namespace data::persistence::detail {

// Writes a document of class Doc to a document file. No answer when the document is of another
// class; false, with `last_error` set to the reason, when writing failed.
template<class Doc, class T, class DocData>
std::optional<bool> export_document(SerializableDataPersistor<DocData>& persistor,
                                    T const& document, std::filesystem::path const& target, QString& last_error)
{
    auto const* typed = dynamic_cast<Doc const*>(&document);
    if (typed == nullptr)
        return std::nullopt;
    if (write_document_file(persistor, typed->data(), target))
        return true;
    last_error = persistor.error();
    return false;
}

} // namespace data::persistence::detail
