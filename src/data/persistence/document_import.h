#pragma once

#include "data/persistence/document_file.h"
#include "data/persistence/import_mode.h"

#include "foundation/data/registry/data_manager_registry.h"

#include <QString>

#include <filesystem>
#include <memory>
#include <utility>

namespace data::persistence::detail {

void log_missing_data_manager(std::string const& type);

// A signed protocol file whose signature holds is verified, with the file's colour; every other
// protocol file is not, whatever its content says. Result documents have no such flag: what their
// content says stays.
template<class DocData>
void take_verification(DocData& data, ReadResult<DocData> const& result)
{
    if constexpr (requires { data.common.verified = true; data.common.verification_color = std::nullopt; }) {
        data.common.verified = result.verified ? std::optional(true) : std::nullopt;
        data.common.verification_color = result.verified ? result.verification_color : std::nullopt;
    }
}

// Reads a document file of the data manager type M and puts the document into M's list under the
// rule of the mode. Returns the document, or an empty pointer when the file could not be read
// (`last_error` then holds the reason) or a KeepId file is not newer than the listed document.
template<class M>
std::shared_ptr<typename M::Doc> import_document(osr::foundation::data::DataManagerRegistry const& registry,
                                                 SerializableDataPersistor<typename M::DocData>& persistor,
                                                 std::filesystem::path const& file, ImportMode mode,
                                                 QString& last_error)
{
    auto result = read_document_file(persistor, file);
    if (!result) {
        last_error = persistor.error();
        return {};
    }
    auto data = std::move(result->data);
    take_verification(data, *result);
    auto const manager = registry.manager<M>();
    if (!manager) {
        log_missing_data_manager(persistor.file_type());
        return {};
    }
    auto& model = manager->list_model();
    if (mode == ImportMode::NewId) {
        data.common.set_new_id();
        return model.emplace(0, std::move(data));
    }
    auto const id = data.common.id;
    auto const row = model.row_of(id);
    if (row < 0)
        return model.emplace(0, std::move(data));
    if (!(model.rows().at(row)->data().common.last_user_modified < data.common.last_user_modified))
        return {};
    model.add_item(typename M::Doc(std::move(data)), 0);
    return model.rows().at(model.row_of(id));
}

} // namespace data::persistence::detail
