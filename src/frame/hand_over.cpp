#include "frame/hand_over.h"

#include "controllers/local_file.h"
#include "data/database/application_database.h"
#include "frame/later_start_socket.h"
#include "log/log_categories.h"
#include "utility/cli_parser.h"

#include "foundation/logging/logger.h"
#include "highlight/qml/user_text.h"

#include <QFileInfo>
#include <QLocalSocket>
#include <QStringList>
#include <QUrl>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <thread>
#include <utility>

#include <unistd.h>

namespace frame {

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto retry_pause = std::chrono::milliseconds(100);

QString absolute(QString const& path)
{
    return path.isEmpty() ? path : QFileInfo(path).absoluteFilePath();
}

// How a text names a path: printed as it is, so that a copy from the terminal names the file; in a
// window set apart from the words around it, so that a name with direction controls reorders
// nothing.
using PathText = QString (*)(QString const& path);

QString as_printed(QString const& path)
{
    return path;
}

QString as_shown(QString const& path)
{
    return osr::highlight::qml::shown_user_text(controllers::detail::shown_path(QUrl::fromLocalFile(path)));
}

// Lines that name paths, made for the terminal and for a window.
using Told = std::function<QStringList(PathText path)>;

int remaining_ms(Clock::time_point until)
{
    return static_cast<int>(
        std::max<std::int64_t>(0, std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count()));
}

void print(std::FILE* stream, QStringList const& lines)
{
    for (auto const& line : lines)
        std::fputs((line.trimmed() + QLatin1Char('\n')).toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

int tell_failure(Told const& told, ShowStartFailure const& show)
{
    print(stderr, told(&as_printed));
    show(told(&as_shown).join(QLatin1Char('\n')));
    return 1;
}

Told no_answer(StartRequest const& request)
{
    return [request](PathText path) -> QStringList {
        if (!request.file.isEmpty())
            //% "Kivo is already running, but it does not answer, so '%1' was not opened. Wait until Kivo answers, then open the file again."
            return {qtTrId("second-start-no-answer-file").arg(path(request.file))};
        //% "Kivo is already running, but it does not answer. Wait until it does, or end it and start Kivo again."
        return {qtTrId("second-start-no-answer")};
    };
}

Told cannot_take(StartRequest const& request)
{
    return [request](PathText path) {
        QStringList lines;
        if (!request.file.isEmpty())
            //% "Kivo is already running, but it cannot take files from other starts now, so '%1' was not opened. Open the file from Kivo's window, or quit Kivo and open the file again."
            lines.append(qtTrId("second-start-cannot-take-file").arg(path(request.file)));
        if (!request.import_database.isEmpty())
            //% "Kivo is already running, but it cannot take files from other starts now, so the documents of the database '%1' were not imported. Quit Kivo, then start it again with the database."
            lines.append(qtTrId("second-start-cannot-take-database").arg(path(request.import_database)));
        if (lines.isEmpty())
            //% "Kivo is already running, but other starts cannot reach it now. Use its window, or quit Kivo and start it again."
            lines.append(qtTrId("second-start-cannot-reach"));
        return lines;
    };
}

Told ended_first(StartRequest const& request)
{
    return [request](PathText path) {
        QStringList lines;
        if (!request.file.isEmpty())
            //% "Kivo ended before it opened '%1'. Start Kivo, then open the file again."
            lines.append(qtTrId("second-start-ended-file").arg(path(request.file)));
        if (!request.import_database.isEmpty())
            //% "Kivo ended before it imported the documents of the database '%1'. Start Kivo again with the database."
            lines.append(qtTrId("second-start-ended-database").arg(path(request.import_database)));
        return lines;
    };
}

Told refused()
{
    return [](PathText) -> QStringList {
        //% "Kivo is already running, but it did not take what this start handed it. Kivo's log names the reason."
        return {qtTrId("second-start-refused")};
    };
}

// While the running Kivo repairs its database, what it does with the request once it is done.
QStringList repairing_texts(StartRequest const& request)
{
    QStringList lines;
    if (!request.file.isEmpty())
        //% "Kivo is already running and is repairing its database. It opens '%1' once the repair is done."
        lines.append(qtTrId("second-start-repairing-file").arg(request.file));
    if (!request.import_database.isEmpty())
        //% "Kivo is already running and is repairing its database. It imports the documents of the database '%1' once the repair is done."
        lines.append(qtTrId("second-start-repairing-database").arg(request.import_database));
    if (lines.isEmpty())
        //% "Kivo is already running and is repairing its database. Its window comes up once the repair is done."
        lines.append(qtTrId("second-start-repairing"));
    return lines;
}

QString file_told(QString const& file, Outcome const& outcome)
{
    if (outcome.result == Outcome::Result::Done)
        //% "Kivo is already running. It opened '%1' in its window."
        return qtTrId("second-start-opened-file").arg(file);
    //% "Kivo is already running, but '%1' was not opened. %2"
    return qtTrId("second-start-file-not-opened").arg(file, outcome.reason);
}

QString database_told(QString const& database, Outcome const& outcome)
{
    switch (outcome.result) {
    case Outcome::Result::Done:
        //% "Kivo is already running. It imported the documents of the database '%1'."
        return qtTrId("second-start-imported-database").arg(database);
    case Outcome::Result::Partly:
        //% "Kivo is already running, but not every document of the database '%1' was imported. %2"
        return qtTrId("second-start-database-partly-imported").arg(database, outcome.reason);
    case Outcome::Result::NotDone:
        break;
    }
    //% "Kivo is already running, but the documents of the database '%1' were not imported. %2"
    return qtTrId("second-start-database-not-imported").arg(database, outcome.reason);
}

// What became of what the request named: printed, the failures on stderr, as the running Kivo's
// window shows them too.
int tell_done(StartRequest const& request, StartAnswer const& done)
{
    if (!request.opens_anything()) {
        //% "Kivo is already running. Its window is brought to the front."
        print(stdout, {qtTrId("second-start-window-to-front")});
        return 0;
    }
    int code = 0;
    auto const told = [&code](QString const& text, Outcome const& outcome) {
        bool const done_whole = outcome.result == Outcome::Result::Done;
        print(done_whole ? stdout : stderr, {text});
        if (!done_whole)
            code = 1;
    };
    if (!request.file.isEmpty()) {
        auto const outcome = done.file.value_or(Outcome{.result = Outcome::Result::NotDone});
        told(file_told(request.file, outcome), outcome);
    }
    if (!request.import_database.isEmpty()) {
        auto const outcome = done.import_database.value_or(Outcome{.result = Outcome::Result::NotDone});
        told(database_told(request.import_database, outcome), outcome);
    }
    app_log()->info("The Kivo that holds the data folder carried out the command line of this start");
    return code;
}

// Why the connection gave no next line.
enum class Silence {
    // The running Kivo closed it: it ended.
    Ended,
    // Nothing came in time.
    Late,
};

// The connection's next line, its newline left off; without `until` as long as it takes.
std::expected<QByteArray, Silence> next_line(QLocalSocket& connection, std::optional<Clock::time_point> until)
{
    while (!connection.canReadLine()) {
        if (connection.state() != QLocalSocket::ConnectedState)
            return std::unexpected(Silence::Ended);
        if (until && Clock::now() >= *until)
            return std::unexpected(Silence::Late);
        connection.waitForReadyRead(until ? std::max(1, remaining_ms(*until)) : -1);
    }
    return connection.readLine().chopped(1);
}

// The conversation with the running Kivo at `socket` (start_request.h): its last answer, or
// nothing when its next word did not come within answer_time before this start said go. Nothing
// at all while no Kivo of this user listens there.
std::optional<std::optional<StartAnswer>> hand_over_at(StartRequest const& request, std::filesystem::path const& socket)
{
    QLocalSocket connection;
    connection.connectToServer(QString::fromStdString(socket.string()));
    if (!connection.waitForConnected(1000))
        return std::nullopt;
    // What listens in the user's folders is the user's, unless something that is no Kivo stands there.
    if (peer_user(connection) != ::geteuid()) {
        app_log()->error("What listens at '{}' is another user's; nothing is handed to it", socket.string());
        return std::nullopt;
    }
    connection.write(encoded_request(request));
    bool said_go = false;
    bool told_repairing = false;
    for (;;) {
        // Once it said go, the request is carried out, and this start waits for what became of it.
        auto const line = next_line(connection, said_go ? std::nullopt : std::optional(Clock::now() + answer_time));
        if (!line) {
            if (line.error() == Silence::Late)
                return std::optional<StartAnswer>();
            return std::optional(StartAnswer{.kind = StartAnswer::Kind::Ended});
        }
        auto const answer = decoded_answer(*line);
        switch (answer.kind) {
        case StartAnswer::Kind::Waiting:
        case StartAnswer::Kind::Repairing:
            if (!request.opens_anything())
                return std::optional(answer);
            if (answer.kind == StartAnswer::Kind::Repairing && !std::exchange(told_repairing, true))
                print(stdout, repairing_texts(request));
            continue;
        case StartAnswer::Kind::Ready:
            connection.write(encoded_go());
            connection.flush();
            said_go = true;
            continue;
        case StartAnswer::Kind::Refused:
        case StartAnswer::Kind::Done:
        case StartAnswer::Kind::Ended:
            return std::optional(answer);
        }
    }
}

// What became of the request; the code the start ends with.
int tell(StartRequest const& request, std::optional<StartAnswer> const& answer, ShowStartFailure const& show)
{
    if (!answer) {
        app_log()->error("The Kivo that holds the data folder gave no answer within {} s", answer_time.count());
        return tell_failure(no_answer(request), show);
    }
    switch (answer->kind) {
    case StartAnswer::Kind::Refused:
        app_log()->error("The Kivo that holds the data folder refused the command line of this start");
        return tell_failure(refused(), show);
    case StartAnswer::Kind::Ended:
        app_log()->error("The Kivo that holds the data folder ended before it carried out the command line of this start");
        return tell_failure(request.opens_anything() ? ended_first(request) : no_answer(request), show);
    case StartAnswer::Kind::Waiting:
        //% "Kivo is already running and is still opening its database. Its window comes up once the database is open."
        print(stdout, {qtTrId("second-start-still-opening")});
        return 0;
    case StartAnswer::Kind::Repairing:
        print(stdout, repairing_texts(request));
        return 0;
    case StartAnswer::Kind::Ready:
    case StartAnswer::Kind::Done:
        break;
    }
    return tell_done(request, *answer);
}

} // namespace

StartRequest start_request_of(utility::CLIParser const& command_line, QString const& activation_token)
{
    return {.file = absolute(command_line.filename_arg()),
            .import_database = absolute(command_line.import_database_arg()),
            .activation_token = activation_token};
}

std::expected<data::database::DatabaseLock, int> hold_or_hand_over(StartRequest const& request,
                                                                  data::database::DataFolder const& folder,
                                                                  ShowStartFailure const& show)
{
    auto const until = Clock::now() + reach_time;
    bool told = false;
    for (;;) {
        auto lock = data::database::lock_data_folder(folder);
        if (!lock) {
            auto const text = QString::fromStdString(lock.error());
            return std::unexpected(tell_failure([text](PathText) { return QStringList{text}; }, show));
        }
        if (*lock)
            return std::move(**lock);
        if (!std::exchange(told, true))
            app_log()->info("Another Kivo holds the data folder '{}'; this start hands it its command line and ends",
                            folder.directory().string());
        // The running Kivo notes where it listens a moment after it took the lock.
        if (auto const noted = reached_at(folder)) {
            if (!noted->socket) {
                app_log()->error("The Kivo that holds the data folder could make no socket for later starts");
                return std::unexpected(tell_failure(cannot_take(request), show));
            }
            if (auto const answer = hand_over_at(request, *noted->socket))
                return std::unexpected(tell(request, *answer, show));
        }
        if (Clock::now() >= until) {
            app_log()->error("The Kivo that holds the data folder could not be reached within {} s", reach_time.count());
            return std::unexpected(tell_failure(no_answer(request), show));
        }
        std::this_thread::sleep_for(retry_pause);
    }
}

} // namespace frame
