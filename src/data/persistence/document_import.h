#pragma once

#include "data/persistence/document_file.h"
#include "data/persistence/import_mode.h"
#include "data/protocol/workflow_step_limits.h"

#include "foundation/data/registry/data_manager_registry.h"

#include <QString>

#include <expected>

#include <filesystem>
#include <memory>
#include <utility>

namespace data::persistence::detail {

void log_missing_data_manager(std::string const& type);
// The user's reason for a file whose workflow holds more steps than a protocol may (logged).
QString too_many_steps_error();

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

// Reads a document file of the data manager type M with its verification taken over; the
// persistor's reason when the file could not be read, and a reason of its own for a document
// that holds more workflow steps than a protocol made here can, as a file too large is refused.
template<class M>
std::expected<typename M::DocData, QString> read_document(SerializableDataPersistor<typename M::DocData>& persistor,
                                                          std::filesystem::path const& file)
{
    auto result = read_document_file(persistor, file);
    if (!result)
        return std::unexpected(persistor.error());
    if constexpr (requires { result->data.common.workflow_steps.value(); }) {
        auto const& workflows = result->data.common.workflow_steps;
        if (workflows && protocol::exceeds_workflow_step_limits(*workflows))
            return std::unexpected(too_many_steps_error());
    }
    auto data = std::move(result->data);
    take_verification(data, *result);
    return data;
}

// Puts a document of the file type `type` read from a file into the list of the data manager type M
// under the rule of the mode. Returns the document, or an empty pointer when M has no manager or a KeepId file is
// not newer than the listed document.
template<class M>
std::shared_ptr<typename M::Doc> adopt_document(osr::foundation::data::DataManagerRegistry const& registry,
                                                std::string const& type, typename M::DocData data, ImportMode mode)
{
    auto const manager = registry.manager<M>();
    if (!manager) {
        log_missing_data_manager(type);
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
