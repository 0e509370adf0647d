#include "full_documents.h"

#include "full_protocols.h"
#include "kinetic_read_on.h"

#include "data/assay/miravex/miravex_assay_manager.h"
#include "data/assay/pelquin/pelquin_assay_manager.h"
#include "data/protocol/miravex/miravex_protocol_manager.h"
#include "data/protocol/pelquin/pelquin_protocol_manager.h"
#include "foundation/data/templates/data_storage.h"

#include "foundation/data/database/database.h"
#include "foundation/data/registry/data_manager_registry.h"
#include "wait_for.h"

#include <boost/uuid/random_generator.hpp>
#include <boost/uuid/uuid_io.hpp>

#include <QQmlEngine>

#include <algorithm>

namespace kivo::test {

namespace {

using data::protocol::RestrictionKey;

// The stored text of the document of that id in the manager's collection, after its pending writes.
template<class Manager>
QString text_in(osr::foundation::data::DataManagerRegistry& registry, osr::foundation::data::Database const& database,
                char const* scope, char const* type, boost::uuids::uuid const& id)
{
    auto const manager = registry.manager<Manager>();
    if (!manager || !manager->stored(id))
        return {};
    auto const texts = database.load({boost::uuids::to_string(id)}, scope, type);
    return texts.empty() ? QString() : QString::fromStdString(texts.front());
}

// The plate results listed again as a start lists them, as their summaries; false when that took
// longer than the wait.
// Reads of the list on a loaded machine take long: the waits end well before the test programs'
// watchdog, which names a hang.
constexpr int relist_wait_ms = 240000;

bool listed_again(data::assay::miravex::MiravexAssayManager& manager)
{
    manager.load();
    return wait_for([&manager] { return !manager.loading(); }, relist_wait_ms);
}

void open_to_edits(data::protocol::BaseProtocol& protocol)
{
    protocol.unlock(full::password);
    for (int key = static_cast<int>(RestrictionKey::ProtocolName);
         key <= static_cast<int>(RestrictionKey::AssayControlComponents); ++key) {
        protocol.set_hidden_restriction(static_cast<RestrictionKey>(key), false);
        protocol.set_read_only_restriction(static_cast<RestrictionKey>(key), false);
    }
}

} // namespace

FullDocuments::FullDocuments(std::shared_ptr<osr::foundation::data::DataManagerRegistry> protocols,
                             std::shared_ptr<osr::foundation::data::DataManagerRegistry> assays,
                             std::shared_ptr<osr::foundation::data::Database> database)
    : protocols_(std::move(protocols)), assays_(std::move(assays)), database_(std::move(database))
{
}

FullDocuments::~FullDocuments() = default;

bool FullDocuments::fill(QObject* protocol) const
{
    if (auto* const cuvette = qobject_cast<data::protocol::pelquin::PelquinProtocol*>(protocol)) {
        full::fill_pelquin_regression(*cuvette);
        open_to_edits(*cuvette);
        return true;
    }
    if (auto* const plate = qobject_cast<data::protocol::miravex::MiravexProtocol*>(protocol)) {
        full::fill_miravex(*plate);
        open_to_edits(*plate);
        // An end-point regression on a predefined curve shows the analysis card with its parameters.
        plate->set_measurement_method(data::protocol::MeasurementMethod::Endpoint);
        plate->set_analysis(data::protocol::Analysis::Regression);
        plate->set_predefined_parameters(true);
        return true;
    }
    return false;
}

void FullDocuments::reload_results() const
{
    for (auto const& manager : assays_->managers())
        manager->load();
}

QObject* FullDocuments::unreadable_listed_copy(QObject* result, QString const& name) const
{
    auto const* plate = qobject_cast<data::assay::miravex::MiravexAssay const*>(result);
    auto const manager = assays_->manager<data::assay::miravex::MiravexAssayManager>();
    if (plate == nullptr || !manager)
        return nullptr;
    data::assay::miravex::MiravexAssay copy(plate->data());
    copy.common_data().id = boost::uuids::random_generator()();
    copy.set_name(name.toStdString());
    osr::foundation::data::DataStorage<data::assay::miravex::MiravexAssay>(database_, {"assay", "mvx"}).store(copy);
    listed_again(*manager);
    auto const id = boost::uuids::to_string(copy.id());
    database_->store_text(R"({"id":")" + id + R"(","derived_version":"none"})", "assay", "mvx");
    auto const row = manager->list_model().row_of(copy.id());
    if (row < 0)
        return nullptr;
    // The list owns its rows: a row returned to QML without this would go with the script's garbage.
    auto* listed = manager->list_model().rows().at(row).get();
    QQmlEngine::setObjectOwnership(listed, QQmlEngine::CppOwnership);
    return listed;
}

QObject* FullDocuments::read_on_copy(QObject* kinetic, int cycles, QString const& name) const
{
    auto const* plate = qobject_cast<data::assay::miravex::MiravexAssay const*>(kinetic);
    auto const manager = assays_->manager<data::assay::miravex::MiravexAssayManager>();
    if (plate == nullptr || !plate->is_whole() || !plate->is_kinetic() || cycles < 1 || !manager)
        return nullptr;
    auto const copy = manager->list_model().emplace(0, read_on(plate->data(), static_cast<std::size_t>(cycles)));
    copy->set_name(name.toStdString());
    // The list owns its rows: a row returned to QML without this would go with the script's garbage.
    QQmlEngine::setObjectOwnership(copy.get(), QQmlEngine::CppOwnership);
    return copy.get();
}

QString FullDocuments::stored_text(QObject* document) const
{
    namespace protocol = data::protocol;
    namespace assay = data::assay;
    if (auto const* cuvette = qobject_cast<protocol::pelquin::PelquinProtocol const*>(document))
        return text_in<protocol::pelquin::PelquinProtocolManager>(*protocols_, *database_, "protocol", "plq", cuvette->id());
    if (auto const* plate = qobject_cast<protocol::miravex::MiravexProtocol const*>(document))
        return text_in<protocol::miravex::MiravexProtocolManager>(*protocols_, *database_, "protocol", "mvx", plate->id());
    if (auto const* cuvette = qobject_cast<assay::pelquin::PelquinAssay const*>(document))
        return text_in<assay::pelquin::PelquinAssayManager>(*assays_, *database_, "assay", "plq", cuvette->id());
    if (auto const* plate = qobject_cast<assay::miravex::MiravexAssay const*>(document))
        return text_in<assay::miravex::MiravexAssayManager>(*assays_, *database_, "assay", "mvx", plate->id());
    return {};
}

bool FullDocuments::relist_plate_results() const
{
    auto& manager = *assays_->manager<data::assay::miravex::MiravexAssayManager>();
    auto const rows = [&manager](auto const& test) { return std::ranges::all_of(manager.list_model().rows(), test); };
    // A result opened last may still be being stored, and its stored change then read back whole:
    // once every row is stored the list is read again, until it holds only summaries. Each read is
    // waited out before the next begins: on a loaded machine a read started anew over an unfinished
    // one never ends.
    bool read = false;
    return wait_for(
        [&] {
            if (manager.loading() || !rows([&manager](auto const& row) { return manager.stored(row->id()); }))
                return false;
            if (read && rows([](auto const& row) { return !row->is_whole(); }))
                return true;
            manager.load();
            read = true;
            return false;
        },
        relist_wait_ms);
}

} // namespace kivo::test
