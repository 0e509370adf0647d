#include "frame/later_starts.h"

#include "log/log_categories.h"

#include "foundation/logging/logger.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <QTimer>

#include <expected>
#include <map>
#include <string>
#include <utility>


namespace frame {

namespace {

std::string described(StartRequest const& request)
{
    return "file '" + request.file.toStdString() + "', database to import '" + request.import_database.toStdString()
         + "'" + (request.activation_token.isEmpty() ? "" : ", with an activation token");
}

} // namespace

// Takes the requests at the socket on the listener's thread and holds a conversation with each
// later start there (start_request.h).
class LaterStarts::Listener : public QObject {
public:
    // What the listener hands on, from its thread.
    struct Heard {
        // A request that opens nothing, answered.
        std::function<void(StartRequest const&)> took;
        // A request that came before the window is up.
        std::function<void()> waits;
        // The later start of conversation `id` said go; its reply comes back through `reply`.
        std::function<void(std::uint64_t id, StartRequest const&)> went;
        // The later start of conversation `id` went after it said go.
        std::function<void(std::uint64_t id)> gone;
    };

    enum class RunState { Opening, Repairing, WindowUp };

    Listener(uid_t user, Heard heard)
        : server_(new QLocalServer(this)), heartbeat_(new QTimer(this)), user_(user), heard_(std::move(heard))
    {
        heartbeat_->setInterval(heartbeat_ms);
        connect(heartbeat_, &QTimer::timeout, this, [this] { tell_those_waiting(state_answer()); });
    }

    // Whether later starts can reach this Kivo at `socket`, whose place is clear.
    bool listen(std::filesystem::path const& socket)
    {
        auto const name = QString::fromStdString(socket.string());
        server_->setSocketOptions(QLocalServer::UserAccessOption);
        if (!server_->listen(name)) {
            app_log()->error("Later starts cannot reach this Kivo: the socket '{}' cannot be made: {}", socket.string(),
                             server_->errorString().toStdString());
            return false;
        }
        connect(server_, &QLocalServer::newConnection, this, &Listener::on_new_connection);
        return true;
    }

    // On the listener's thread, as the rest below.
    void set_state(RunState state)
    {
        if (state == state_)
            return;
        state_ = state;
        if (state_ == RunState::WindowUp) {
            heartbeat_->stop();
            for (auto& [connection, talk] : talks_)
                if (talk.stage == Stage::Waiting)
                    ask_whether_it_waits(*connection, talk);
            return;
        }
        tell_those_waiting(state_answer());
    }

    // What became of the request of conversation `id`, which said go.
    void reply(std::uint64_t id, StartAnswer const& done)
    {
        for (auto& [connection, talk] : talks_)
            if (talk.id == id) {
                finish(*connection, done);
                return;
            }
    }

    // With the connections that wait, whose deadlines only this thread may stop: what waits for
    // the window, or was not carried out yet, is told that Kivo ends. A later start that went
    // meanwhile is heard to go while it is told (its socket ends the write), and that ends its
    // conversation: the conversations are taken out before they are told.
    void close()
    {
        for (auto const& [connection, talk] : std::exchange(talks_, {}))
            if (talk.stage != Stage::Reading) {
                app_log()->info("Kivo ends before it carried out the request of a later start: {}", described(talk.request));
                connection->write(encoded_answer({.kind = StartAnswer::Kind::Ended}));
                connection->flush();
            }
        heartbeat_->stop();
        server_->close();
        qDeleteAll(server_->findChildren<QLocalSocket*>(Qt::FindDirectChildrenOnly));
    }

private:
    enum class Stage {
        // The request is not whole yet.
        Reading,
        // It waits for the window.
        Waiting,
        // Ready was asked: does the later start still wait?
        Ready,
        // It said go; the window's thread carries the request out.
        Going,
    };

    struct Talk {
        std::uint64_t id = 0;
        Stage stage = Stage::Reading;
        StartRequest request;
    };

    StartAnswer state_answer() const
    {
        return {.kind = state_ == RunState::Repairing ? StartAnswer::Kind::Repairing : StartAnswer::Kind::Waiting};
    }

    void on_new_connection()
    {
        while (auto* connection = server_->nextPendingConnection()) {
            connect(connection, &QLocalSocket::disconnected, connection, &QObject::deleteLater);
            if (auto const peer = peer_user(*connection); peer != user_) {
                refuse(*connection, peer ? "it comes from the user " + std::to_string(*peer) : "its user is unknown");
                continue;
            }
            talks_[connection] = Talk{.id = ++last_id_};
            connect(connection, &QLocalSocket::disconnected, this, [this, connection] { on_gone(connection); });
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
        auto const talk = talks_.find(&connection);
        if (talk == talks_.end())
            return;
        if (connection.bytesAvailable() > start_request_limit) {
            refuse(connection, "it is longer than " + std::to_string(start_request_limit) + " bytes");
            return;
        }
        if (!connection.canReadLine())
            return;
        auto line = connection.readLine();
        // One line at a time: bytes beyond it are no part of a well-formed conversation.
        if (connection.bytesAvailable() > 0) {
            refuse(connection, "it goes on after its line");
            return;
        }
        line.chop(1);
        switch (talk->second.stage) {
        case Stage::Reading:
            on_request(connection, talk->second, line);
            return;
        case Stage::Ready:
            if (is_go(line)) {
                talk->second.stage = Stage::Going;
                heard_.went(talk->second.id, talk->second.request);
                return;
            }
            break;
        case Stage::Waiting:
        case Stage::Going:
            break;
        }
        refuse(connection, "it says what no later start says while it waits");
    }

    void on_request(QLocalSocket& connection, Talk& talk, QByteArray const& line)
    {
        auto request = decoded_request(line);
        if (!request) {
            refuse(connection, request.error());
            return;
        }
        if (auto* deadline = connection.findChild<QTimer*>()) {
            deadline->stop();
            deadline->deleteLater();
        }
        bool const window_up = state_ == RunState::WindowUp;
        app_log()->info("A later start handed over its command line: {}{}", described(*request),
                        window_up ? "" : "; it is taken once the window is up");
        talk.request = std::move(*request);
        if (!talk.request.opens_anything()) {
            // Handed on before it is answered: once the later start hears that it was taken, it is.
            heard_.took(talk.request);
            if (!window_up)
                heard_.waits();
            finish(connection, window_up ? StartAnswer{.kind = StartAnswer::Kind::Done} : state_answer());
            return;
        }
        if (window_up) {
            ask_whether_it_waits(connection, talk);
            return;
        }
        talk.stage = Stage::Waiting;
        connection.write(encoded_answer(state_answer()));
        heartbeat_->start();
        heard_.waits();
    }

    void ask_whether_it_waits(QLocalSocket& connection, Talk& talk)
    {
        talk.stage = Stage::Ready;
        connection.write(encoded_answer({.kind = StartAnswer::Kind::Ready}));
    }

    void tell_those_waiting(StartAnswer const& answer)
    {
        for (auto& [connection, talk] : talks_)
            if (talk.stage == Stage::Waiting)
                connection->write(encoded_answer(answer));
    }

    // The later start went: what it handed over and has not said go for is not carried out, also a
    // request whole in the socket that was not read yet (this Kivo was stopped meanwhile).
    void on_gone(QLocalSocket* connection)
    {
        auto const talk = talks_.find(connection);
        if (talk == talks_.end())
            return;
        auto const request = talk->second.stage == Stage::Reading && connection->canReadLine()
                               ? decoded_request(connection->readLine().chopped(1))
                               : std::expected<StartRequest, std::string>(talk->second.request);
        if (talk->second.stage == Stage::Going)
            heard_.gone(talk->second.id);
        else if (request && (talk->second.stage != Stage::Reading || request->opens_anything()))
            app_log()->warn("A later start gave up before its request was carried out; it is not carried out: {}",
                            described(*request));
        talks_.erase(talk);
    }

    void refuse(QLocalSocket& connection, std::string const& why)
    {
        app_log()->warn("A request of a later start was refused: {}", why);
        finish(connection, {.kind = StartAnswer::Kind::Refused});
    }

    void finish(QLocalSocket& connection, StartAnswer const& answer)
    {
        talks_.erase(&connection);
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
    QTimer* heartbeat_;
    uid_t user_;
    Heard heard_;
    RunState state_ = RunState::Opening;
    std::map<QLocalSocket*, Talk> talks_;
    std::uint64_t last_id_ = 0;
};

LaterStarts::LaterStarts(data::database::DataFolder folder, SocketFolders const& folders, uid_t user)
    : folder_(std::move(folder)),
      thread_(std::make_unique<QThread>()),
      listener_(std::make_unique<Listener>(
          user, Listener::Heard{
                    .took =
                        [this](StartRequest const& request) {
                            QMetaObject::invokeMethod(this, [this, request] { taken(request); }, Qt::QueuedConnection);
                        },
                    .waits = [this] { QMetaObject::invokeMethod(this, &LaterStarts::request_waits, Qt::QueuedConnection); },
                    .went =
                        [this](std::uint64_t id, StartRequest const& request) {
                            QMetaObject::invokeMethod(this, [this, id, request] { go(id, request); }, Qt::QueuedConnection);
                        },
                    .gone =
                        [this](std::uint64_t id) {
                            std::scoped_lock const lock(gone_mutex_);
                            gone_.insert(id);
                        }}))
{
    auto const socket = prepare_later_start_socket(folder_, folders);
    if (!socket)
        app_log()->error("Later starts cannot reach this Kivo: no socket can be made for them: {}", socket.error());
    else if (listener_->listen(*socket))
        socket_ = *socket;
    note_reached_at(folder_, socket_);
    if (!socket_)
        return;
    thread_->setObjectName(QStringLiteral("later starts"));
    listener_->moveToThread(thread_.get());
    thread_->start();
    app_log()->info("Later starts over this data folder reach this Kivo at '{}'", socket_->string());
}

LaterStarts::~LaterStarts()
{
    close();
}

void LaterStarts::repairing()
{
    if (repairing_.exchange(true))
        return;
    QMetaObject::invokeMethod(listener_.get(), [this] { listener_->set_state(Listener::RunState::Repairing); },
                              Qt::QueuedConnection);
}

void LaterStarts::window_shown(Take take)
{
    take_ = std::move(take);
    for (auto const& request : std::exchange(waiting_, {}))
        take_(request, [](StartAnswer const&) {});
    QMetaObject::invokeMethod(listener_.get(), [this] { listener_->set_state(Listener::RunState::WindowUp); },
                              Qt::QueuedConnection);
}

void LaterStarts::close()
{
    if (std::exchange(closed_, true))
        return;
    forget_reached_at(folder_);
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
    if (take_)
        take_(request, [](StartAnswer const&) {});
    else
        waiting_.push_back(request);
}

void LaterStarts::go(std::uint64_t id, StartRequest const& request)
{
    if (sender_gone(id)) {
        app_log()->warn("A later start went before its request was carried out; it is not carried out: {}",
                        described(request));
        return;
    }
    take_(request, [this, id](StartAnswer const& done) {
        QMetaObject::invokeMethod(listener_.get(), [this, id, done] { listener_->reply(id, done); }, Qt::QueuedConnection);
    });
}

bool LaterStarts::sender_gone(std::uint64_t id)
{
    std::scoped_lock const lock(gone_mutex_);
    return gone_.erase(id) > 0;
}

} // namespace frame
