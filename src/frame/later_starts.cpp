#include "frame/later_starts.h"

#include "log/log_categories.h"

#include "foundation/logging/logger.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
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

// Takes the requests at the socket on the listener's thread, answers them there, and hands each
// one taken to `took`.
class LaterStarts::Listener : public QObject {
public:
    using Took = std::function<void(StartRequest const&)>;

    Listener(uid_t user, std::atomic<bool> const& window_up, Took took)
        : server_(new QLocalServer(this)), user_(user), window_up_(window_up), took_(std::move(took))
    {
    }

    // Whether later starts can reach this Kivo at `socket`.
    bool listen(std::filesystem::path const& socket)
    {
        auto const name = QString::fromStdString(socket.string());
        QLocalServer::removeServer(name);
        server_->setSocketOptions(QLocalServer::UserAccessOption);
        if (!server_->listen(name)) {
            app_log()->error("Later starts cannot reach this Kivo: the socket '{}' cannot be made: {}", socket.string(),
                             server_->errorString().toStdString());
            return false;
        }
        connect(server_, &QLocalServer::newConnection, this, &Listener::on_new_connection);
        return true;
    }

    // On the listener's thread: with the connections that wait, whose deadlines only that thread
    // may stop.
    void close()
    {
        server_->close();
        qDeleteAll(server_->findChildren<QLocalSocket*>(Qt::FindDirectChildrenOnly));
    }

private:
    void on_new_connection()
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

    void on_ready_read(QLocalSocket& connection)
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
        bool const window_up = window_up_;
        app_log()->info("A later start handed over its command line: {}{}", shown(*request),
                        window_up ? "" : "; it is taken once the window is up");
        // Handed on before it is answered: once the later start hears that it was taken, it is.
        took_(*request);
        answer(connection, window_up ? StartAnswer::Done : StartAnswer::Waiting);
    }

    void refuse(QLocalSocket& connection, std::string const& why)
    {
        app_log()->warn("A request of a later start was refused: {}", why);
        answer(connection, StartAnswer::Refused);
    }

    void answer(QLocalSocket& connection, StartAnswer answer)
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

    QLocalServer* server_;
    uid_t user_;
    std::atomic<bool> const& window_up_;
    Took took_;
};

LaterStarts::LaterStarts(std::filesystem::path const& socket, uid_t user)
    : thread_(std::make_unique<QThread>()),
      listener_(std::make_unique<Listener>(user, window_up_, [this](StartRequest const& request) {
          QMetaObject::invokeMethod(this, [this, request] { taken(request); }, Qt::QueuedConnection);
      }))
{
    if (!listener_->listen(socket))
        return;
    thread_->setObjectName(QStringLiteral("later starts"));
    listener_->moveToThread(thread_.get());
    thread_->start();
    app_log()->info("Later starts over this data folder reach this Kivo at '{}'", socket.string());
}

LaterStarts::~LaterStarts()
{
    close();
}

void LaterStarts::window_shown(Take take)
{
    take_ = std::move(take);
    window_up_ = true;
    for (auto const& request : std::exchange(waiting_, {}))
        take_(request);
}

void LaterStarts::close()
{
    if (!thread_->isRunning()) {
        listener_->close();
        return;
    }
    QMetaObject::invokeMethod(listener_.get(), [this] { listener_->close(); }, Qt::BlockingQueuedConnection);
    thread_->quit();
    thread_->wait();
}

void LaterStarts::taken(StartRequest const& request)
{
    if (take_) {
        take_(request);
        return;
    }
    waiting_.push_back(request);
    Q_EMIT request_waits();
}

} // namespace frame
