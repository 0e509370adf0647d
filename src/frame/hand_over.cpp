#include "frame/hand_over.h"

#include "controllers/local_file.h"
#include "data/database/application_database.h"
#include "log/log_categories.h"
#include "utility/cli_parser.h"

#include "foundation/logging/logger.h"
#include "highlight/qml/user_text.h"

#include <QFileInfo>
#include <QLocalSocket>
#include <QUrl>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <thread>
#include <utility>

namespace frame {

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto retry_pause = std::chrono::milliseconds(100);

QString absolute(QString const& path)
{
    return path.isEmpty() ? path : QFileInfo(path).absoluteFilePath();
}

// A path as the user reads it, set apart from the text around it.
QString shown(QString const& path)
{
    return osr::highlight::qml::shown_user_text(controllers::detail::shown_path(QUrl::fromLocalFile(path)));
}

int remaining_ms(Clock::time_point until)
{
    return static_cast<int>(
        std::max<std::int64_t>(0, std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count()));
}

// A Kivo that listens at the socket, and its answer unless it gave none in time.
struct Reached {
    std::optional<StartAnswer> answer;
};

// Nothing while no Kivo listens at `socket`.
std::optional<Reached> ask(QByteArray const& request, std::filesystem::path const& socket)
{
    QLocalSocket connection;
    connection.connectToServer(QString::fromStdString(socket.string()));
    if (!connection.waitForConnected(1000))
        return std::nullopt;
    connection.write(request);
    auto const until = Clock::now() + answer_time;
    while (!connection.canReadLine() && connection.waitForReadyRead(remaining_ms(until))) {
    }
    if (!connection.canReadLine())
        return Reached{};
    return Reached{decoded_answer(connection.readLine().chopped(1))};
}

void print(std::FILE* stream, QString const& text)
{
    std::fputs((text + QLatin1Char('\n')).toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

int tell_failure(QString const& text, ShowStartFailure const& show)
{
    print(stderr, text);
    show(text);
    return 1;
}

// What became of the request; the code the start ends with.
int tell_hand_over(StartRequest const& request, std::optional<Reached> const& reached, ShowStartFailure const& show)
{
    if (!reached) {
        app_log()->error("The Kivo that holds the data folder could not be reached within {} s", reach_time.count());
        return tell_failure(no_answer_text(request), show);
    }
    if (!reached->answer) {
        app_log()->error("The Kivo that holds the data folder gave no answer within {} s", answer_time.count());
        return tell_failure(no_answer_text(request), show);
    }
    if (*reached->answer == StartAnswer::Refused) {
        app_log()->error("The Kivo that holds the data folder refused the command line of this start");
        //% "Kivo is already running, but it did not take what this start handed it. Kivo's log names the reason."
        return tell_failure(qtTrId("second-start-refused"), show);
    }
    app_log()->info("The Kivo that holds the data folder took the command line of this start");
    for (auto const& text : handed_over_texts(request, *reached->answer))
        print(stdout, text);
    return 0;
}

} // namespace

StartRequest start_request_of(utility::CLIParser const& command_line)
{
    return {.file = absolute(command_line.filename_arg()), .import_database = absolute(command_line.import_database_arg())};
}

QStringList handed_over_texts(StartRequest const& request, StartAnswer answer)
{
    QStringList texts;
    if (!request.file.isEmpty())
        //% "Kivo is already running. It opens '%1' in its window."
        texts.append(qtTrId("second-start-opens-file").arg(shown(request.file)));
    if (!request.import_database.isEmpty())
        //% "Kivo is already running. It imports the documents of the database '%1'."
        texts.append(qtTrId("second-start-imports-database").arg(shown(request.import_database)));
    if (!texts.isEmpty())
        return texts;
    if (answer == StartAnswer::Waiting)
        //% "Kivo is already running and is still opening its database. Its window comes up once the database is open."
        return {qtTrId("second-start-still-opening")};
    //% "Kivo is already running. Its window is brought to the front."
    return {qtTrId("second-start-window-to-front")};
}

QString no_answer_text(StartRequest const& request)
{
    if (!request.file.isEmpty())
        //% "Kivo is already running, but it does not answer, so '%1' was not opened. Wait until Kivo answers, then open the file again."
        return qtTrId("second-start-no-answer-file").arg(shown(request.file));
    //% "Kivo is already running, but it does not answer. Wait until it does, or end it and start Kivo again."
    return qtTrId("second-start-no-answer");
}

std::expected<data::database::DatabaseLock, int> hold_or_hand_over(utility::CLIParser const& command_line,
                                                                  data::database::DataFolder const& folder,
                                                                  ShowStartFailure const& show)
{
    auto const request = start_request_of(command_line);
    auto const socket = later_starts_socket(folder.directory());
    auto const until = Clock::now() + reach_time;
    bool told = false;
    for (;;) {
        auto lock = data::database::lock_data_folder(folder);
        if (!lock)
            return std::unexpected(tell_failure(QString::fromStdString(lock.error()), show));
        if (*lock)
            return std::move(**lock);
        if (!std::exchange(told, true))
            app_log()->info("Another Kivo holds the data folder '{}'; this start hands it its command line and ends",
                            folder.directory().string());
        auto const reached = ask(encoded_request(request), socket);
        if (reached || Clock::now() >= until)
            return std::unexpected(tell_hand_over(request, reached, show));
        std::this_thread::sleep_for(retry_pause);
    }
}

} // namespace frame
