// The protocol controller's document actions: create, duplicate, delete, import, export, run, and
// the device model of an undecided protocol. Each action that produces a protocol for the user
// ends by making it current; failures are logged and change nothing.

#include "data/assay/base_assay.h"
#include "data/fitting/fitting_parameters_accessor.h"
#include "data/settings/application_settings.h"
#include "data/persistence/persistence_manager.h"
#include "data/protocol/duplicate_protocol.h"
#include "data/protocol/miravex/miravex_defaults.h"
#include "data/protocol/miravex/miravex_protocol_manager.h"
#include "data/protocol/pelquin/pelquin_protocol_manager.h"
#include "data/protocol/protocol_readers.h"
#include "data/protocol/undecided/undecided_protocol_manager.h"
#include "data/protocol/zorvane/zorvane_protocol_manager.h"
#include "controllers/document_files.h"
#include "controllers/protocol/detail/protocol_controller_p.h"
#include "log/log_categories.h"
#include "controllers/protocol/protocol_components.h"
#include "controllers/protocol/protocol_controller.h"
#include "controllers/protocol/protocol_typing.h"

#include "devices/device.h"
#include "foundation/data/registry/data_manager_registry.h"
#include "foundation/logging/logger.h"

#include <boost/uuid/uuid_io.hpp>

#include <expected>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <type_traits>

namespace {

namespace protocol = data::protocol;
using Type = ProtocolController::Type;

int number(Type type)
{
    return static_cast<int>(type);
}

// A protocol type with a document class, and its data manager.
template<class Document, class Manager>
struct Kind {
    using Protocol = Document;
    using DataManager = Manager;
    static constexpr bool plate = std::is_base_of_v<protocol::PlateProtocol, Document>;
};
using PelquinKind = Kind<protocol::pelquin::PelquinProtocol, protocol::pelquin::PelquinProtocolManager>;
using ZorvaneKind = Kind<protocol::zorvane::ZorvaneProtocol, protocol::zorvane::ZorvaneProtocolManager>;
using MiravexKind = Kind<protocol::miravex::MiravexProtocol, protocol::miravex::MiravexProtocolManager>;
using UndecidedKind = Kind<protocol::undecided::UndecidedProtocol, protocol::undecided::UndecidedProtocolManager>;

// Calls `action` with the kind of a typed protocol type; false for another type.
template<class Action>
bool with_typed_kind(Type type, Action&& action)
{
    switch (type) {
    case Type::Pelquin:
        action(PelquinKind{});
        return true;
    case Type::Zorvane:
        action(ZorvaneKind{});
        return true;
    case Type::Miravex:
        action(MiravexKind{});
        return true;
    default:
        return false;
    }
}

// The kind of a protocol object: `action` gets it with the object cast to its class; false for a
// protocol of no known class.
template<class Action>
bool with_protocol_kind(protocol::BaseProtocol& document, Action&& action)
{
    auto const visit = [&document, &action]<class K>(K kind) {
        auto* typed = qobject_cast<typename K::Protocol*>(&document);
        if (typed != nullptr)
            action(kind, *typed);
        return typed != nullptr;
    };
    return visit(PelquinKind{}) || visit(ZorvaneKind{}) || visit(MiravexKind{}) || visit(UndecidedKind{});
}

// The registered data manager of the kind; throws when there is none (no Zorvane manager is).
template<class K>
std::shared_ptr<typename K::DataManager> manager_of(osr::foundation::data::DataManagerRegistry const& registry, Type type)
{
    auto manager = registry.manager<typename K::DataManager>();
    if (!manager)
        throw std::runtime_error(fmt::format("no data manager is registered for protocols of type {}", number(type)));
    return manager;
}

// What a protocol the user makes starts with, however it is made (new, or typed from an
// undecided one): a plate's sample group and blank, and a fluorescence protocol's filter set, so
// that it runs as made.
template<class K>
void give_default_components(std::shared_ptr<typename K::Protocol> const& created)
{
    if constexpr (K::plate)
        detail::ensure_default_plate_components(created);
    if constexpr (std::is_same_v<typename K::Protocol, protocol::miravex::MiravexProtocol>)
        if (created->filter_sets().empty())
            created->set_filter_sets({protocol::miravex::default_filter_set()});
}

// The type of a new protocol: the one device model the user registered, else undecided; none for
// a registered number that names no type.
std::optional<Type> new_protocol_type(data::settings::ApplicationSettings const* settings)
{
    if (settings == nullptr || settings->known_protocol_types().size() != 1)
        return Type::Undecided;
    switch (auto const type = static_cast<Type>(settings->known_protocol_types().front())) {
    case Type::Pelquin:
    case Type::Zorvane:
    case Type::Miravex:
        return type;
    case Type::Sorbeth:
    case Type::Dravik:
    case Type::Undecided:
        return Type::Undecided;
    }
    return std::nullopt;
}

// Whether the password opens the protocol's lock; tried on a copy, so the protocol stays locked.
bool opens_lock(protocol::BaseProtocol const& locked, QString const& password)
{
    return locked.clone()->unlock(password.toStdString());
}


} // namespace

void ProtocolController::create_protocol()
{
    auto const type = new_protocol_type(d_->settings);
    if (!type)
        return;
    auto const create = [this](auto kind, Type of_type) {
        using K = decltype(kind);
        auto const created = manager_of<K>(*d_->protocol_registry, of_type)->list_model().emplace(0);
        give_default_components<K>(created);
        set_current_protocol(created);
    };
    try {
        if (!with_typed_kind(*type, [&](auto kind) { create(kind, *type); }))
            create(UndecidedKind{}, Type::Undecided);
        return;
    } catch (std::exception const& error) {
        app_log()->error("Failed to create protocol of type {}, falling back to Undecided: {}", number(*type), error.what());
    }
    try {
        create(UndecidedKind{}, Type::Undecided);
    } catch (std::exception const& error) {
        app_log()->error("No manager found to create a new protocol for: {}", error.what());
    }
}

// The published models let go of the document before it is removed.
void ProtocolController::delete_current_protocol()
{
    auto const deleted = d_->current_protocol;
    if (!deleted)
        return;
    auto const id = deleted->id();
    auto const type = deleted->type();
    set_current_protocol(std::shared_ptr<protocol::BaseProtocol>());
    d_->run_requested_switches();
    try {
        auto const remove = [&](auto kind) { manager_of<decltype(kind)>(*d_->protocol_registry, type)->list_model().remove_by_id(id); };
        if (!with_typed_kind(type, remove))
            remove(UndecidedKind{});
    } catch (std::exception const& error) {
        app_log()->error("Now manager found to delete protocol from.");
        app_log()->debug("Deleting protocol failed: {}", error.what());
    }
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
    try {
        std::shared_ptr<protocol::BaseProtocol> copy;
        auto const duplicate = [&](auto kind, auto const& typed) {
            using K = decltype(kind);
            copy = manager_of<K>(*d_->protocol_registry, typed.type())
                       ->list_model()
                       .emplace(0, protocol::duplicate_data(typed, unlock));
        };
        if (!with_protocol_kind(*original, duplicate)) {
            app_log()->warn("Unsupported protocol type for duplication.");
            return false;
        }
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
    if (protocol::is_undecided(d_->current_protocol.get())) {
        //% "Choose the protocol's measurement type before exporting it."
        d_->last_file_error = qtTrId("protocol-export-error-undecided");
        return false;
    }
    auto const written = detail::export_document_file(*d_->protocol_files, *d_->current_protocol, filename,
                                                      QLatin1Char('.') + protocol_file_extension());
    if (!written)
        d_->last_file_error = written.error();
    return written.has_value();
}

void ProtocolController::import_protocol(QUrl const& filename)
{
    import_protocol(filename,
                    [this, filename](QString const& reason) { Q_EMIT protocol_import_failed(filename, reason); });
}

void ProtocolController::import_protocol(QUrl const& filename, std::function<void(QString const& reason)> failed)
{
    d_->last_file_error.clear();
    if (!d_->protocol_files) {
        app_log()->error("Protocol files cannot be read: there is no persistence manager.");
        failed({});
        return;
    }
    detail::import_document_file_in_background(
        this, d_->protocol_files, filename,
        [this, failed = std::move(failed)](std::expected<std::shared_ptr<data::protocol::BaseProtocol>, QString> imported) {
            if (!imported) {
                d_->last_file_error = imported.error();
                failed(imported.error());
                return;
            }
            set_current_protocol(std::move(*imported));
            Q_EMIT protocol_imported();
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
    auto const undecided = std::dynamic_pointer_cast<protocol::undecided::UndecidedProtocol>(d_->current_protocol);
    if (!undecided) {
        app_log()->info("Current protocol is not an UndecidedProtocol, skipping migration to type {}", number(type));
        return;
    }
    if (type == Type::Sorbeth || type == Type::Dravik || type == Type::Undecided) {
        app_log()->warn("No migration from Undecided to type {}", number(type));
        return;
    }
    auto const migrate = [&](auto kind) {
        using K = decltype(kind);
        auto const manager = d_->protocol_registry->manager<typename K::DataManager>();
        if (!manager) {
            app_log()->warn("No manager available for protocol of type {}", number(type));
            return;
        }
        app_log()->info("Migrating undecided protocol {} to target protocol type", boost::uuids::to_string(undecided->id()));
        auto const typed = manager->list_model().emplace(0, detail::typed_record<typename K::Protocol>(undecided->data()));
        give_default_components<K>(typed);
        if (!manager->stored(typed->id())) {
            app_log()->error("Failed to migrate protocol to type {}: the new protocol could not be stored, the undecided "
                         "protocol is kept",
                         number(type));
            manager->list_model().remove_by_id(typed->id());
            return;
        }
        manager_of<UndecidedKind>(*d_->protocol_registry, Type::Undecided)->list_model().remove_by_id(undecided->id());
        set_current_protocol(typed);
    };
    try {
        with_typed_kind(type, migrate);
    } catch (std::exception const& error) {
        app_log()->error("Failed to migrate protocol to type {}: {}", number(type), error.what());
    }
}
