#pragma once

#include <QObject>
#include <QVariantList>
#include <QVariantMap>

#include <filesystem>
#include <memory>
#include <vector>

namespace data::protocol {
class BaseProtocol;
}
namespace osr::foundation::data {
class Database;
class DataManagerRegistry;
} // namespace osr::foundation::data

namespace kivo::test {

// The protocols as the database holds them, for the QML tests: a protocol read back from its
// stored text (after every write asked for before), apart from the listed document.
class StoredProtocols : public QObject {
    Q_OBJECT

public:
    // `database_file` is the database's SQLite file.
    StoredProtocols(std::shared_ptr<osr::foundation::data::DataManagerRegistry> registry,
                    std::shared_ptr<osr::foundation::data::Database> database, std::filesystem::path database_file);
    ~StoredProtocols() override;

    // A new protocol object read from the stored text of `protocol`; null when the database does
    // not hold it. The object lives as long as this helper.
    Q_INVOKABLE QObject* read_back(QObject* protocol);
    // The workflow steps of a protocol `read_back` answered, one map per step by role name.
    Q_INVOKABLE QVariantList workflow_steps(QObject* stored) const;
    // The numeric fitting parameters of a protocol, by name (those without a number are left out).
    Q_INVOKABLE QVariantMap fitting_parameter_values(QObject* stored) const;
    // The validation criteria of a protocol in order, each a map of "name", "enabled", "formula"
    // (the text) and "blank" (blank processing).
    Q_INVOKABLE QVariantList validation_criteria(QObject* stored) const;
    // The disk is full for the stored documents from now on, as the storages' writes feel it, or
    // has room again; false when that could not be done.
    Q_INVOKABLE bool set_disk_full(bool full) const;
    // Removes the protocol's stored document through a database handle of its own, as another
    // Kivo on the same database removes it: the list lets its row go, while a page may still show
    // it. False when it could not be removed.
    Q_INVOKABLE bool remove_elsewhere(QObject* protocol) const;
    // Removes the protocol's stored document as another program (a shell on the file) removes it:
    // no Kivo hears of it, so the list keeps its row. False when it could not be removed.
    Q_INVOKABLE bool remove_behind(QObject* protocol) const;

private:
    std::shared_ptr<osr::foundation::data::DataManagerRegistry> registry_;
    std::shared_ptr<osr::foundation::data::Database> database_;
    std::filesystem::path database_file_;
    std::vector<std::shared_ptr<data::protocol::BaseProtocol>> read_;
};

} // namespace kivo::test
