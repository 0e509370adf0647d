// The protocol controller's document actions: create, duplicate, delete, import, export, run, and
// the device model of an undecided protocol. Each action that produces a protocol for the user
// ends by making it current; failures are logged and change nothing.

#include "data/assay/base_assay.h"
#include "data/fitting/fitting_parameters_accessor.h"
#include "data/settings/application_settings.h"
#include "data/persistence/persistence_manager.h"
#include "data/protocol/plate/plate_protocol.h"
#include "data/protocol/protocol_list_actions.h"
#include "data/protocol/protocol_kinds.h"
#include "controllers/document_files.h"
#include "controllers/protocol/detail/protocol_controller_p.h"
#include "log/log_categories.h"
#include "controllers/protocol/protocol_components.h"
#include "controllers/protocol/protocol_controller.h"

#include "devices/device.h"
#include "foundation/data/registry/data_manager_registry.h"
#include "foundation/logging/logger.h"

#include <boost/uuid/uuid_io.hpp>

#include <expected>
#include <filesystem>
#include <optional>
#include <stdexcept>

namespace controllers::protocol {

namespace {

using Type = ProtocolController::Type;
using data::protocol::ProtocolKind;

int number(Type type)
{
    return static_cast<int>(type);
}

using Registry = osr::foundation::data::DataManagerRegistry;
using osr::foundation::data::Removal;

// The record, of the type numbered `type`, when a registered data manager lists the type's
// protocols; throws when none does.
ProtocolKind const& listed(ProtocolKind const* kind, Type type, Registry const& registry)
{
    if (kind == nullptr || kind->list->list_model(registry) == nullptr)
        throw std::runtime_error(fmt::format("no data manager is registered for protocols of type {}", number(type)));
    return *kind;
}

ProtocolKind const& listed_type(Type type, Registry const& registry)
{
    return listed(data::protocol::protocol_kind_of(type), type, registry);
}

// What a protocol the user makes starts with, however it is made (new, or typed from an
// undecided one): a plate's sample group and blank, and what its type adds (a fluorescence
// protocol's filter set), so that it runs as made.
void give_default_components(ProtocolKind const& kind, std::shared_ptr<data::protocol::BaseProtocol> const& created)
{
    if (auto const plate = std::dynamic_pointer_cast<data::protocol::plate::PlateProtocol>(created))
        detail::ensure_default_plate_components(plate);
    if (auto const* start = kind.capabilities.find<data::protocol::NewProtocolStart>())
        start->complete(*created);
}

// The type of a new protocol: the one device model the user registered, else undecided; none for
// a registered number that names no type.
std::optional<Type> new_protocol_type(data::settings::ApplicationSettings const* settings)
{
    if (settings == nullptr || settings->known_protocol_types().size() != 1)
        return Type::Undecided;
    auto const type = static_cast<Type>(settings->known_protocol_types().front());
    if (auto const* kind = data::protocol::protocol_kind_of(type);
        kind != nullptr && kind->capabilities.find<data::protocol::ReaderModel>() != nullptr)
        return type;
    if (osr::foundation::data::common::v1::to_string(type).empty())
        return std::nullopt;
    return Type::Undecided;
}

// Whether the password opens the protocol's lock; tried on a copy, so the protocol stays locked.
bool opens_lock(data::protocol::BaseProtocol const& locked, QString const& password)
{
    return locked.clone()->unlock(password.toStdString());
}

} // namespace

void ProtocolController::create_protocol()
{
    auto const type = new_protocol_type(d_->settings);
    if (!type)
        return;
    auto const create = [this](Type of_type) {
        auto const& kind = listed_type(of_type, *d_->protocol_registry);
        auto const created = kind.list->add_new(*d_->protocol_registry);
        give_default_components(kind, created);
        set_current_protocol(created);
    };
    try {
        create(*type);
        return;
    } catch (std::exception const& error) {
        app_log()->error("Failed to create protocol of type {}, falling back to Undecided: {}", number(*type), error.what());
    }
    try {
        create(Type::Undecided);
    } catch (std::exception const& error) {
        app_log()->error("No manager found to create a new protocol for: {}", error.what());
    }
}

// The published models let go of the document before it is removed. It is looked for in the list
// of its class, the one it was loaded from: the type number it stores may name another (a
// document another tool wrote), where it is not. A delete that takes nothing from the database is
// told, since the details have closed: its list does not hold it, or another program removed it
// from the database while it was shown.
void ProtocolController::delete_current_protocol()
{
    auto const deleted = d_->current_protocol;
    if (!deleted)
        return;
    set_current_protocol(std::shared_ptr<data::protocol::BaseProtocol>());
    d_->run_requested_switches();
    auto const& registry = *d_->protocol_registry;
    try {
        auto const& list = *listed(data::protocol::protocol_kind(deleted.get()), deleted->type(), registry).list;
        switch (list.remove(registry, deleted->id())) {
        case Removal::Removed:
            return;
        case Removal::NotListed:
            app_log()->error("The protocol {} was not deleted: its list does not hold it.", *deleted);
            break;
        case Removal::NotStored:
            app_log()->error("The protocol {} was not deleted: the database no longer held it; another program "
                             "removed it.",
                             *deleted);
            break;
        }
    } catch (std::exception const& error) {
        app_log()->error("Now manager found to delete protocol from.");
        app_log()->error("The protocol {} was not deleted: {}", *deleted, error.what());
    }
    Q_EMIT protocol_not_deleted(deleted->q_name());
}

bool ProtocolController::duplicate_current_protocol(bool unlock, QString const& password)
{
    auto const original = d_->current_protocol;
    if (!original)
        return false;
    if (unlock && original->locked()) {
        if (password.isEmpty()) {
            app_log()->info("The copy of the locked protocol {} stays locked: no password was given.", *original);
            unlock = false;
        } else if (!opens_lock(*original, password)) {
            app_log()->warn("Duplicating the protocol {} unlocked was refused: the password is wrong.", *original);
            return false;
        }
    }
    auto const* kind = data::protocol::protocol_kind(original.get());
    if (kind == nullptr) {
        app_log()->warn("Unsupported protocol type for duplication.");
        return false;
    }
    try {
        auto const& registry = *d_->protocol_registry;
        auto const copy = listed(kind, original->type(), registry).list->add_copy(registry, *original, unlock);
        set_current_protocol(copy);
        return true;
    } catch (std::exception const& error) {
        app_log()->error("Failed to duplicate protocol: {}", error.what());
        return false;
    }
}

bool ProtocolController::export_current_protocol(QUrl const& filename)
{
    d_->last_file_error.clear();
    if (!d_->current_protocol)
        return false;
    if (!d_->protocol_files) {
        app_log()->error("Protocol files cannot be written: there is no persistence manager.");
        return false;
    }
    // A protocol without its measurement type has no file format.
    if (data::protocol::is_undecided(d_->current_protocol.get())) {
        //% "Choose the protocol's measurement type before exporting it."
        d_->last_file_error = qtTrId("protocol-export-error-undecided");
        return false;
    }
    auto const written = controllers::detail::export_document_file(*d_->protocol_files, *d_->current_protocol, filename,
                                                      QLatin1Char('.') + protocol_file_extension());
    if (!written)
        d_->last_file_error = written.error();
    return written.has_value();
}

void ProtocolController::import_protocol(QUrl const& filename)
{
    import_protocol(filename, [this, filename](std::optional<QString> const& failure) {
        if (failure)
            Q_EMIT protocol_import_failed(filename, *failure);
    });
}

void ProtocolController::import_protocol(QUrl const& filename, std::function<void(std::optional<QString> const& failure)> told)
{
    d_->last_file_error.clear();
    if (!d_->protocol_files) {
        app_log()->error("Protocol files cannot be read: there is no persistence manager.");
        told(QString());
        return;
    }
    controllers::detail::import_document_file_in_background(
        this, d_->protocol_files, filename,
        [this, told = std::move(told)](std::expected<std::shared_ptr<data::protocol::BaseProtocol>, QString> imported) {
            if (!imported) {
                d_->last_file_error = imported.error();
                told(imported.error());
                return;
            }
            set_current_protocol(std::move(*imported));
            Q_EMIT protocol_imported();
            told(std::nullopt);
        });
}

QString ProtocolController::last_file_error() const
{
    return d_->last_file_error;
}

void ProtocolController::run_current_protocol(osr::devices::Device* device)
{
    if (device == nullptr) {
        app_log()->error("ProtocolController::run_current_protocol was called with a nullptr device");
        return;
    }
    auto const current = d_->current_protocol;
    if (!current) {
        app_log()->error("A request to run the current protocol failed because there is no current protocol.");
        return;
    }
    current->q_set_new(false);
    app_log()->info("Requesting to run {} on {}", *current, device->serial().toStdString());
    auto reader = device->weak_from_this().lock();
    if (!reader) {
        app_log()->error("The reader {} is not held by the device manager and cannot run a readout.", device->serial().toStdString());
        return;
    }
    if (!d_->readout_jobs.start) {
        app_log()->error("No readout can start: there is no readout job manager.");
        return;
    }
    if (auto* job = d_->readout_jobs.start(*current, std::move(reader)))
        Q_EMIT job_started(job);
}

// The assay is one the user picked from the results whose fitting matches the current protocol.
void ProtocolController::load_fitting_parameters_into_current_protocol(data::assay::BaseAssay* assay)
{
    auto const current = d_->current_protocol;
    if (assay == nullptr || !current) {
        app_log()->warn("Cannot set fitting parameters in protocol, because assay or protocol is null.");
        return;
    }
    auto const target = current->fitting_parameters_ptr();
    auto const* source = assay->fitting_parameters();
    if (!target || source == nullptr)
        return;
    target->set_module_parameters(source->module_parameters());
}

void ProtocolController::set_current_protocol_type(int protocol_type)
{
    set_current_protocol_type(static_cast<Type>(protocol_type));
}

// The typed protocol is stored before the undecided one is removed: a failure in between leaves
// the user's protocol where it was.
void ProtocolController::set_current_protocol_type(Type type)
{
    auto const undecided = d_->current_protocol;
    if (!data::protocol::is_undecided(undecided.get())) {
        app_log()->info("Current protocol is not an UndecidedProtocol, skipping migration to type {}", number(type));
        return;
    }
    auto const* target = data::protocol::protocol_kind_of(type);
    auto const* selectable = target == nullptr ? nullptr : target->capabilities.find<data::protocol::SelectableType>();
    if (selectable == nullptr) {
        app_log()->warn("No migration from Undecided to type {}", number(type));
        return;
    }
    try {
        auto const& registry = *d_->protocol_registry;
        if (target->list->list_model(registry) == nullptr) {
            app_log()->warn("No manager available for protocol of type {}", number(type));
            return;
        }
        app_log()->info("Migrating undecided protocol {} to target protocol type", boost::uuids::to_string(undecided->id()));
        auto const typed = selectable->add_from_undecided(registry, undecided->common_data());
        give_default_components(*target, typed);
        if (!target->list->stored(registry, typed->id())) {
            app_log()->error("Failed to migrate protocol to type {}: the new protocol could not be stored, the undecided "
                             "protocol is kept",
                             number(type));
            target->list->remove(registry, typed->id());
            return;
        }
        listed_type(Type::Undecided, registry).list->remove(registry, undecided->id());
        set_current_protocol(typed);
    } catch (std::exception const& error) {
        app_log()->error("Failed to migrate protocol to type {}: {}", number(type), error.what());
    }
}

} // namespace controllers::protocol
