#pragma once

#include <QObject>
#include <QString>

#include <memory>

namespace osr::foundation::data {
class Database;
class DataManagerRegistry;
} // namespace osr::foundation::data

namespace kivo::test {

// The documents of the pages' field walk: a listed protocol filled in every part a user can fill
// and left open to every edit, the text the database holds for a protocol or a result once every
// write asked for before is done, a listed result whose stored text no longer reads, a long
// kinetic result, and the results read again.
class FullDocuments : public QObject {
    Q_OBJECT

public:
    FullDocuments(std::shared_ptr<osr::foundation::data::DataManagerRegistry> protocols,
                  std::shared_ptr<osr::foundation::data::DataManagerRegistry> assays,
                  std::shared_ptr<osr::foundation::data::Database> database);
    ~FullDocuments() override;

    // Fills the listed single-cuvette protocol (a regression) or plate protocol (an end-point
    // regression on a predefined curve), then unlocks it and clears every hidden and read-only
    // flag; false for anything else.
    Q_INVOKABLE bool fill(QObject* protocol) const;
    // The stored text of the protocol or result; empty when the database does not hold it.
    Q_INVOKABLE QString stored_text(QObject* document) const;
    // Lists the results again, as a start or another program's writing of them makes the lists
    // read them: the lists are loading until every result is read.
    Q_INVOKABLE void reload_results() const;
    // Stores a copy of the plate result under a new id and the name `name`, lists the plate
    // results again as a start lists them (as their summaries), then leaves in the database, in
    // place of the copy's text, one that no result reads. The copy's row, or null; the list keeps it.
    Q_INVOKABLE QObject* unreadable_listed_copy(QObject* result, QString const& name) const;
    // A copy of the kinetic plate result (read whole) under a new id and the name `name`, its
    // readings read on to `cycles` cycles (the plates of its run over again), listed and stored as
    // a new result is. Its evaluation is the run's until it is evaluated again. The copy's row, or
    // null; the list keeps it.
    Q_INVOKABLE QObject* read_on_copy(QObject* kinetic, int cycles, QString const& name) const;
    // The plate results listed anew from the database, as the next start lists them: each a
    // summary until it is read whole. The documents listed before go. False when the results were
    // not stored and listed again as summaries within the wait.
    Q_INVOKABLE bool relist_plate_results() const;

private:
    std::shared_ptr<osr::foundation::data::DataManagerRegistry> protocols_;
    std::shared_ptr<osr::foundation::data::DataManagerRegistry> assays_;
    std::shared_ptr<osr::foundation::data::Database> database_;
};

} // namespace kivo::test
