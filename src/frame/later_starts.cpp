#include "frame/later_starts.h"

#include "log/log_categories.h"

#include "foundation/logging/logger.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>

#include <optional>
#include <string>
#include <utility>

#include <sys/socket.h>

namespace frame {

namespace {

std::optional<uid_t> peer_user(QLocalSocket const& connection)
{
    ucred credentials{};
    socklen_t size = sizeof credentials;
    if (::getsockopt(static_cast<int>(connection.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0)
        return std::nullopt;
    return credentials.uid;
}

std::string shown(StartRequest const& request)
{
    return "file '" + request.file.toStdString() + "', database to import '" + request.import_database.toStdString() + "'";
}

} // namespace

LaterStarts::LaterStarts(std::filesystem::path const& socket, uid_t user)
    : server_(std::make_unique<QLocalServer>()), user_(user)
{
    auto const name = QString::fromStdString(socket.string());
    QLocalServer::removeServer(name);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_->listen(name)) {
        app_log()->error("Later starts cannot reach this Kivo: the socket '{}' cannot be made: {}", socket.string(),
                         server_->errorString().toStdString());
        return;
    }
    connect(server_.get(), &QLocalServer::newConnection, this, &LaterStarts::on_new_connection);
    app_log()->info("Later starts over this data folder reach this Kivo at '{}'", socket.string());
}

LaterStarts::~LaterStarts() = default;

void LaterStarts::window_shown(Take take)
{
    take_ = std::move(take);
    for (auto const& request : std::exchange(waiting_, {}))
        take_(request);
}

void LaterStarts::close()
{
    server_->close();
}

void LaterStarts::on_new_connection()
{
    while (auto* connection = server_->nextPendingConnection()) {
        connect(connection, &QLocalSocket::disconnected, connection, &QObject::deleteLater);
        if (auto const peer = peer_user(*connection); peer != user_) {
            refuse(*connection, peer ? "it comes from the user " + std::to_string(*peer) : "its user is unknown");
            continue;
        }
        auto* deadline = new QTimer(connection);
        deadline->setSingleShot(true);
        connect(deadline, &QTimer::timeout, this, [this, connection] {
            refuse(*connection, "it was not whole within " + std::to_string(request_time_ms) + " ms");
        });
        deadline->start(request_time_ms);
        connect(connection, &QLocalSocket::readyRead, this, [this, connection] { on_ready_read(*connection); });
        on_ready_read(*connection);
    }
}

void LaterStarts::on_ready_read(QLocalSocket& connection)
{
    if (connection.bytesAvailable() > start_request_limit) {
        refuse(connection, "it is longer than " + std::to_string(start_request_limit) + " bytes");
        return;
    }
    if (!connection.canReadLine())
        return;
    auto line = connection.readLine();
    // One request a connection: bytes beyond it are no part of a well-formed one.
    if (connection.bytesAvailable() > 0) {
        refuse(connection, "it goes on after its line");
        return;
    }
    line.chop(1);
    auto const request = decoded_request(line);
    if (!request) {
        refuse(connection, request.error());
        return;
    }
    app_log()->info("A later start handed over its command line: {}{}", shown(*request),
                    take_ ? "" : "; it is taken once the window is up");
    if (take_) {
        answer(connection, StartAnswer::Done);
        take_(*request);
        return;
    }
    answer(connection, StartAnswer::Waiting);
    waiting_.push_back(*request);
    Q_EMIT request_waits();
}

void LaterStarts::refuse(QLocalSocket& connection, std::string const& why)
{
    app_log()->warn("A request of a later start was refused: {}", why);
    answer(connection, StartAnswer::Refused);
}

void LaterStarts::answer(QLocalSocket& connection, StartAnswer answer)
{
    disconnect(&connection, nullptr, this, nullptr);
    // The deadline may be what is answered: it goes once its signal has returned.
    if (auto* deadline = connection.findChild<QTimer*>()) {
        deadline->stop();
        deadline->deleteLater();
    }
    connection.write(encoded_answer(answer));
    connection.disconnectFromServer();
}

} // namespace frame
