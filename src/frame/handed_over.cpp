/*
 * Brings the running application's window to the front and starts the imports one request names,
 * then sends a single answer once they have ended. Both imports share one Outcomes record, which
 * their callbacks keep alive after carry_out has returned. Each callback stores its own outcome
 * and counts down, and the last one sends the record through the reply.
 */
#include "frame/handed_over.h"

#include "controllers/app_controller.h"
#include "controllers/protocol/protocol_controller.h"
#include "controllers/result/result_controller.h"
#include "data/database/database_migration.h"
#include "frame/activation_token.h"
#include "frame/database_import_notices.h"
#include "frame/migration_progress.h"
#include "frame/startup_file.h"

#include <QQmlApplicationEngine>
#include <QWindow>

#include <optional>

namespace frame {

namespace {

Outcome outcome_of(data::database::DatabaseImport const& imported, QString const& reason)
{
    // No failure gives the default Outcome, the same value the file's callback uses for success.
    // With a failure, `begun` decides between Partly and NotDone.
    if (!imported.failure)
        return {};
    return {.result = imported.begun ? Outcome::Result::Partly : Outcome::Result::NotDone, .reason = reason};
}

// What became of the things a request named, told once each has ended.
struct Outcomes {
    StartAnswer done{.kind = StartAnswer::Kind::Done};
    int waiting = 0;
    LaterStarts::Reply reply;

    void one_ended()
    {
        // With a file and a database the count goes 2, 1, 0, and only the second end replies. The
        // outcome must be stored before this call, since the reply sends `done` as it stands.
        if (--waiting == 0)
            reply(done);
    }
};

} // namespace

void carry_out(StartRequest const& request, HandedOverTo const& to, LaterStarts::Reply const& reply)
{
    // Without a root object value(0) is null and the cast gives null, so the imports still go
    // ahead.
    if (auto* window = qobject_cast<QWindow*>(to.engine.rootObjects().value(0)))
        bring_to_front(*window, request.activation_token);
    // The count is complete before either import starts, so one that ended at once could not reply
    // before the other is counted.
    auto const outcomes = std::make_shared<Outcomes>(
        Outcomes{.waiting = int(!request.file.isEmpty()) + int(!request.import_database.isEmpty()), .reply = reply});
    if (!request.import_database.isEmpty())
        data::database::import_database_from_path(
            &to.context, migration_progress(to.app), to.database, to.folder, request.import_database,
            show_import_failures(*to.app, request.import_database,
                                 [outcomes](data::database::DatabaseImport const& imported, QString const& reason) {
                                     outcomes->done.import_database = outcome_of(imported, reason);
                                     outcomes->one_ended();
                                 }));
    if (!request.file.isEmpty())
        load_file(handed_over_file(request.file), to.protocols, to.results, *to.app,
                  [outcomes](std::optional<QString> const& failure) {
                      outcomes->done.file = failure ? Outcome{.result = Outcome::Result::NotDone, .reason = *failure}
                                                    : Outcome{};
                      outcomes->one_ended();
                  });
}

} // namespace frame
