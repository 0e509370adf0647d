// The running Kivo's side of a later start: what it takes over its socket, from whom and when, what
// it answers, and where the socket lies.

#include "frame/later_start_socket.h"
#include "frame/later_starts.h"
#include "frame/start_request.h"

#include "log_capture.h"
#include "wait_for.h"

#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using frame::LaterStarts;
using frame::Outcome;
using frame::StartAnswer;
using frame::StartRequest;
using Kind = frame::StartAnswer::Kind;

struct WellFormed {
    char const* name;
    StartRequest request;
    friend void PrintTo(WellFormed const& c, std::ostream* os) { *os << c.name; }
};

class WellFormedRequest : public testing::TestWithParam<WellFormed> {};

TEST_P(WellFormedRequest, ReadsAsItWasWritten)
{
    auto line = frame::encoded_request(GetParam().request);
    ASSERT_TRUE(line.endsWith('\n'));
    line.chop(1);
    EXPECT_FALSE(line.contains('\n'));
    auto const read = frame::decoded_request(line);
    ASSERT_TRUE(read.has_value()) << read.error();
    EXPECT_EQ(*read, GetParam().request);
}

INSTANTIATE_TEST_SUITE_P(
    Requests, WellFormedRequest,
    testing::Values(WellFormed{"nothing", {}}, WellFormed{"file", {.file = QStringLiteral("/data/a.kvp")}},
                    WellFormed{"database", {.import_database = QStringLiteral("/data/old.cblite2")}},
                    WellFormed{"both_with_a_newline_in_a_name",
                               {.file = QStringLiteral("/data/two\nlines.kvr"), .import_database = QStringLiteral("/old")}},
                    WellFormed{"activation_token",
                               {.file = QStringLiteral("/data/a.kvp"), .activation_token = QStringLiteral("kwin-7_TIME123")}}),
    [](auto const& info) { return std::string(info.param.name); });

struct IllFormed {
    char const* name;
    QByteArray line;
    char const* why;
    friend void PrintTo(IllFormed const& c, std::ostream* os) { *os << c.name; }
};

class IllFormedRequest : public testing::TestWithParam<IllFormed> {};

TEST_P(IllFormedRequest, IsRefusedWithWhy)
{
    auto const read = frame::decoded_request(GetParam().line);
    ASSERT_FALSE(read.has_value());
    EXPECT_NE(read.error().find(GetParam().why), std::string::npos) << read.error();
}

INSTANTIATE_TEST_SUITE_P(
    Requests, IllFormedRequest,
    testing::Values(IllFormed{"no_json", "open /data/a.kvp", "it is no JSON"}, IllFormed{"array", "[]", "no JSON object"},
                    IllFormed{"no_request", R"({"file":"/data/a.kvp"})", "asks for nothing"},
                    IllFormed{"another_request", R"({"request":"delete"})", "asks for nothing"},
                    IllFormed{"a_go_first", R"({"request":"go"})", "asks for nothing"},
                    IllFormed{"unknown_name", R"({"request":"open","run":"/bin/sh"})", "'run', which Kivo does not know"},
                    IllFormed{"file_no_text", R"({"request":"open","file":3})", "'file' is no text"},
                    IllFormed{"relative_file", R"({"request":"open","file":"a.kvp"})", "'file' is no absolute path"},
                    IllFormed{"empty_file", R"({"request":"open","file":""})", "'file' is no absolute path"},
                    IllFormed{"nul_in_database", R"({"request":"open","import-database":"/a\u0000b"})",
                              "'import-database' is no absolute path"},
                    IllFormed{"control_in_token", R"({"request":"open","activation-token":"a\nb"})",
                              "'activation-token' is no token"},
                    IllFormed{"long_token",
                              R"({"request":"open","activation-token":")" + QByteArray(frame::activation_token_limit + 1, 't')
                                  + R"("})",
                              "'activation-token' is no token"}),
    [](auto const& info) { return std::string(info.param.name); });

TEST(StartAnswers, ReadAsTheyWereWrittenAndAnythingElseAsARefusal)
{
    for (auto const& answer :
         {StartAnswer{.kind = Kind::Waiting}, StartAnswer{.kind = Kind::Repairing}, StartAnswer{.kind = Kind::Ready},
          StartAnswer{.kind = Kind::Ended}, StartAnswer{.kind = Kind::Refused}, StartAnswer{.kind = Kind::Done},
          StartAnswer{.kind = Kind::Done,
                      .file = Outcome{.result = Outcome::Result::NotDone, .reason = QStringLiteral("Why not.")},
                      .import_database = Outcome{.result = Outcome::Result::Partly, .reason = QStringLiteral("Damage.")}},
          StartAnswer{.kind = Kind::Done, .file = Outcome{}}}) {
        auto line = frame::encoded_answer(answer);
        ASSERT_TRUE(line.endsWith('\n'));
        line.chop(1);
        EXPECT_EQ(frame::decoded_answer(line), answer) << line.toStdString();
    }
    for (auto const* line : {"", "{}", R"({"answer":"opened"})", "[\"done\"]"})
        EXPECT_EQ(frame::decoded_answer(line), StartAnswer{}) << line;
    // A result no Kivo writes is a thing not done.
    EXPECT_EQ(frame::decoded_answer(R"({"answer":"done","file":{"result":"maybe"}})").file,
              Outcome{.result = Outcome::Result::NotDone});
    EXPECT_TRUE(frame::is_go(frame::encoded_go().chopped(1)));
    EXPECT_FALSE(frame::is_go(R"({"request":"go","file":"/data/a.kvp"})"));
}

// The user's folders of a test: a data folder, and a runtime folder only the user may enter.
struct UsersFolders {
    UsersFolders()
    {
        fs::create_directories(data());
        fs::create_directories(runtime());
        fs::permissions(runtime(), fs::perms::owner_all);
    }
    [[nodiscard]] fs::path data() const { return home.filePath(QStringLiteral("data")).toStdString(); }
    [[nodiscard]] fs::path runtime() const { return home.filePath(QStringLiteral("run")).toStdString(); }
    [[nodiscard]] frame::SocketFolders folders() const
    {
        return {.runtime = runtime(), .temporary = home.filePath(QStringLiteral("tmp")).toStdString(), .user = ::geteuid()};
    }
    QTemporaryDir home;
};

// A later start over the socket, as the test drives it.
class LaterStart {
public:
    explicit LaterStart(QString const& socket) { connection_.connectToServer(socket); }
    void send(QByteArray const& bytes)
    {
        connection_.write(bytes);
        connection_.flush();
    }
    // Its next answer, or nothing when none came.
    std::optional<StartAnswer> answer()
    {
        if (!kivo::test::wait_for([this] { return connection_.canReadLine(); }, 10000))
            return std::nullopt;
        return frame::decoded_answer(connection_.readLine().chopped(1));
    }
    std::optional<StartAnswer> send_and_hear(QByteArray const& bytes)
    {
        send(bytes);
        return answer();
    }
    void leave() { connection_.disconnectFromServer(); }

private:
    QLocalSocket connection_;
};

struct Listening {
    // Listens for `user`'s processes, in this user's folders.
    explicit Listening(uid_t user = ::geteuid()) : starts(data::database::DataFolder(own.data()), own.folders(), user) {}
    QString socket() const { return QString::fromStdString(starts.socket().value_or("").string()); }
    UsersFolders own;
    LaterStarts starts;
};

// A Take that keeps what it is handed, and the replies to give.
struct Taken {
    LaterStarts::Take take()
    {
        return [this](StartRequest const& request, LaterStarts::Reply const& reply) {
            requests.push_back(request);
            replies.push_back(reply);
        };
    }
    std::vector<StartRequest> requests;
    std::vector<LaterStarts::Reply> replies;
};

StartAnswer::Kind kind_of(std::optional<StartAnswer> const& answer)
{
    return answer ? answer->kind : static_cast<Kind>(-1);
}

// A request that opens nothing before the window waits for it, and the run shows what it has
// meanwhile; once the window is up, it is taken, and every one after is taken at once.
TEST(LaterStarts, ARequestThatOpensNothingBeforeTheWindowWaitsForIt)
{
    Listening listening;
    Taken taken;
    int waits = 0;
    QObject::connect(&listening.starts, &LaterStarts::request_waits, [&waits] { ++waits; });
    StartRequest const early{.activation_token = QStringLiteral("early")};
    StartRequest const late{.activation_token = QStringLiteral("late")};

    EXPECT_EQ(kind_of(LaterStart(listening.socket()).send_and_hear(frame::encoded_request(early))), Kind::Waiting);
    EXPECT_TRUE(kivo::test::wait_for([&waits] { return waits == 1; }));
    EXPECT_TRUE(taken.requests.empty());

    listening.starts.window_shown(taken.take());
    EXPECT_EQ(taken.requests, std::vector<StartRequest>{early});
    EXPECT_EQ(kind_of(LaterStart(listening.socket()).send_and_hear(frame::encoded_request(late))), Kind::Done);
    EXPECT_TRUE(kivo::test::wait_for([&taken] { return taken.requests.size() == 2; }));
    EXPECT_EQ(taken.requests, (std::vector<StartRequest>{early, late}));
    EXPECT_EQ(waits, 1);
}

// A request that opens a file waits for the window, told so every few seconds, and told when the
// run repairs its database; once the window is up it is carried out only after the later start
// said go, and the later start hears what became of the file.
TEST(LaterStarts, AFileIsOpenedOnceItsLaterStartSaysItStillWaits)
{
    Listening listening;
    Taken taken;
    StartRequest const handed{.file = QStringLiteral("/data/handed.kvp")};
    LaterStart later(listening.socket());

    EXPECT_EQ(kind_of(later.send_and_hear(frame::encoded_request(handed))), Kind::Waiting);
    listening.starts.repairing();
    EXPECT_EQ(kind_of(later.answer()), Kind::Repairing);
    listening.starts.window_shown(taken.take());
    EXPECT_EQ(kind_of(later.answer()), Kind::Ready);
    EXPECT_TRUE(taken.requests.empty());

    later.send(frame::encoded_go());
    ASSERT_TRUE(kivo::test::wait_for([&taken] { return taken.requests.size() == 1; }));
    EXPECT_EQ(taken.requests.front(), handed);
    StartAnswer const done{.kind = Kind::Done,
                           .file = Outcome{.result = Outcome::Result::NotDone, .reason = QStringLiteral("Not a file.")}};
    taken.replies.front()(done);

    EXPECT_EQ(later.answer(), done);
}

// What a later start gave up on before it said go, or before its request was read, is never
// carried out: a user who opens the file again would import it twice.
TEST(LaterStarts, ARequestWhoseLaterStartGaveUpIsNeverCarriedOut)
{
    kivo::test::LogCapture const log;
    Listening listening;
    Taken taken;
    StartRequest const given_up{.file = QStringLiteral("/data/given up.kvp")};
    {
        LaterStart later(listening.socket());
        EXPECT_EQ(kind_of(later.send_and_hear(frame::encoded_request(given_up))), Kind::Waiting);
        later.leave();
    }
    EXPECT_TRUE(kivo::test::wait_for([&log] {
        return log.contains("A later start gave up before its request was carried out; it is not carried out: file "
                            "'/data/given up.kvp', database to import ''");
    }));
    listening.starts.window_shown(taken.take());
    // The next later start is carried out, and the one that gave up never is.
    LaterStart next(listening.socket());
    EXPECT_EQ(kind_of(next.send_and_hear(frame::encoded_request({.file = QStringLiteral("/data/next.kvp")}))), Kind::Ready);
    next.send(frame::encoded_go());
    ASSERT_TRUE(kivo::test::wait_for([&taken] { return !taken.requests.empty(); }));
    EXPECT_EQ(taken.requests, std::vector<StartRequest>{{.file = QStringLiteral("/data/next.kvp")}});
}

// A run that ends before the window tells every later start that waits for it that it ended.
TEST(LaterStarts, ARunThatEndsTellsThoseThatWaitThatItEnded)
{
    Listening listening;
    LaterStart later(listening.socket());
    EXPECT_EQ(kind_of(later.send_and_hear(frame::encoded_request({.file = QStringLiteral("/data/a.kvp")}))), Kind::Waiting);

    listening.starts.close();

    EXPECT_EQ(kind_of(later.answer()), Kind::Ended);
}

// A run that ends just as the later starts that wait for it go: the farewell to one that went may
// be what tells the run it went, and the rest are still told.
TEST(LaterStarts, ARunThatEndsAsItsLaterStartsGoTellsTheRest)
{
    for (int round = 0; round < 20; ++round) {
        Listening listening;
        std::vector<std::unique_ptr<LaterStart>> later;
        for (int index = 0; index < 8; ++index) {
            later.push_back(std::make_unique<LaterStart>(listening.socket()));
            ASSERT_EQ(kind_of(later.back()->send_and_hear(frame::encoded_request({.file = QStringLiteral("/data/a.kvp")}))),
                      Kind::Waiting);
        }
        for (std::size_t index = 0; index < later.size(); index += 2)
            later[index].reset();
        listening.starts.close();
        for (std::size_t index = 1; index < later.size(); index += 2)
            EXPECT_EQ(kind_of(later[index]->answer()), Kind::Ended);
    }
}

struct Refusal {
    char const* name;
    QByteArray bytes;
    char const* logged;
    friend void PrintTo(Refusal const& c, std::ostream* os) { *os << c.name; }
};

class RefusedRequest : public testing::TestWithParam<Refusal> {};

// What is not one whole, well-formed request is answered as refused, logged, and not taken; the
// next well-formed one still is.
TEST_P(RefusedRequest, IsLoggedAndNotTaken)
{
    kivo::test::LogCapture const log;
    Listening listening;
    Taken taken;
    listening.starts.window_shown(taken.take());

    EXPECT_EQ(kind_of(LaterStart(listening.socket()).send_and_hear(GetParam().bytes)), Kind::Refused);

    EXPECT_TRUE(taken.requests.empty());
    EXPECT_TRUE(log.contains(std::string("A request of a later start was refused: ") + GetParam().logged));
    EXPECT_EQ(kind_of(LaterStart(listening.socket()).send_and_hear(frame::encoded_request({}))), Kind::Done);
    EXPECT_TRUE(kivo::test::wait_for([&taken] { return taken.requests.size() == 1; }));
}

INSTANTIATE_TEST_SUITE_P(
    Requests, RefusedRequest,
    testing::Values(Refusal{"ill_formed", "{\"request\":\"open\",\"file\":\"a.kvp\"}\n", "its 'file' is no absolute path"},
                    Refusal{"two_lines", frame::encoded_request({}) + frame::encoded_request({}), "it goes on after its line"},
                    Refusal{"a_go_with_its_request", frame::encoded_request({.file = QStringLiteral("/data/a.kvp")}) + frame::encoded_go(),
                            "it goes on after its line"},
                    Refusal{"longer_than_the_limit", QByteArray(frame::start_request_limit + 1, 'x'),
                            "it is longer than 65536 bytes"}),
    [](auto const& info) { return std::string(info.param.name); });

// Once asked whether it still waits, a later start says go or nothing.
TEST(LaterStarts, AnythingButGoAfterReadyIsRefused)
{
    kivo::test::LogCapture const log;
    Listening listening;
    Taken taken;
    listening.starts.window_shown(taken.take());
    LaterStart later(listening.socket());
    EXPECT_EQ(kind_of(later.send_and_hear(frame::encoded_request({.file = QStringLiteral("/data/a.kvp")}))), Kind::Ready);

    EXPECT_EQ(kind_of(later.send_and_hear(frame::encoded_request({.file = QStringLiteral("/data/b.kvp")}))), Kind::Refused);

    EXPECT_TRUE(log.contains("A request of a later start was refused: it says what no later start says while it waits"));
    EXPECT_TRUE(taken.requests.empty());
}

// The window's thread busy (building a page, an import) keeps no later start waiting for its
// answer: it is answered at once, and what it handed over is taken once that thread is free.
TEST(LaterStarts, ARequestIsAnsweredWhileTheWindowsThreadIsBusy)
{
    Listening listening;
    Taken taken;
    listening.starts.window_shown(taken.take());
    StartRequest const handed{.activation_token = QStringLiteral("busy")};

    // This thread is the window's: it turns no event loop until the later start has its answer.
    std::optional<StartAnswer> answer;
    std::thread later([&] {
        QLocalSocket connection;
        connection.connectToServer(listening.socket());
        if (!connection.waitForConnected(10000))
            return;
        connection.write(frame::encoded_request(handed));
        while (!connection.canReadLine() && connection.waitForReadyRead(10000)) {
        }
        if (connection.canReadLine())
            answer = frame::decoded_answer(connection.readLine().chopped(1));
    });
    later.join();

    EXPECT_EQ(kind_of(answer), Kind::Done);
    EXPECT_TRUE(taken.requests.empty());
    EXPECT_TRUE(kivo::test::wait_for([&taken] { return !taken.requests.empty(); }));
    EXPECT_EQ(taken.requests, std::vector<StartRequest>{handed});
}

// A process of another user (root, say, in a data folder the user shares) is refused whatever it
// asks.
TEST(LaterStarts, ARequestOfAnotherUserIsRefused)
{
    kivo::test::LogCapture const log;
    Listening listening(::geteuid() + 1);
    Taken taken;
    listening.starts.window_shown(taken.take());

    EXPECT_EQ(kind_of(LaterStart(listening.socket()).send_and_hear(frame::encoded_request({}))), Kind::Refused);

    EXPECT_TRUE(taken.requests.empty());
    EXPECT_TRUE(log.contains("A request of a later start was refused: it comes from the user " + std::to_string(::geteuid())));
}

// A socket a killed run left is replaced; once closed, the socket is gone, and so is the note of
// where it was.
TEST(LaterStarts, ASocketAKilledRunLeftIsReplaced)
{
    UsersFolders const own;
    data::database::DataFolder const data_folder(own.data());
    auto const place = frame::prepare_later_start_socket(data_folder, own.folders());
    ASSERT_TRUE(place.has_value()) << place.error();
    {
        QFile left(QString::fromStdString(place->string()));
        ASSERT_TRUE(left.open(QIODevice::WriteOnly));
    }
    LaterStarts starts(data_folder, own.folders(), ::geteuid());
    Taken taken;
    starts.window_shown(taken.take());
    ASSERT_EQ(starts.socket(), place);
    EXPECT_EQ(frame::reached_at(data_folder)->socket, place);

    EXPECT_EQ(kind_of(LaterStart(QString::fromStdString(place->string())).send_and_hear(frame::encoded_request({}))),
              Kind::Done);
    starts.close();
    EXPECT_FALSE(fs::exists(fs::symlink_status(*place)));
    EXPECT_FALSE(frame::reached_at(data_folder).has_value());
    EXPECT_FALSE(fs::exists(data_folder.later_starts_note()));
}

// The socket lies in the runtime folder under a name of the data folder's own, the same for every
// path to the folder, another for another folder, and short whatever the data folder's path.
TEST(LaterStartSocket, LiesInTheRuntimeFolderUnderANameOfTheDataFoldersOwn)
{
    UsersFolders const own;
    auto const deep = own.data() / std::string(150, 'd');
    fs::create_directories(deep);
    fs::create_directory_symlink(deep, own.data() / "link");
    fs::create_directories(own.data() / "other");

    auto const socket = frame::prepare_later_start_socket(data::database::DataFolder(deep), own.folders());

    ASSERT_TRUE(socket.has_value()) << socket.error();
    EXPECT_EQ(socket->parent_path(), own.runtime());
    EXPECT_LE(socket->string().size(), frame::socket_name_limit);
    EXPECT_EQ(frame::prepare_later_start_socket(data::database::DataFolder(own.data() / "link"), own.folders()), socket);
    EXPECT_NE(frame::prepare_later_start_socket(data::database::DataFolder(own.data() / "other"), own.folders()), socket);
}

struct RuntimeFolder {
    char const* what;
    std::function<fs::path(UsersFolders const&)> make;
    friend void PrintTo(RuntimeFolder const& c, std::ostream* os) { *os << c.what; }
};

class RuntimeFolderThatDoesNotServe : public testing::TestWithParam<RuntimeFolder> {};

// Where the runtime folder does not serve, the socket lies in the user's own folder in the
// temporary folder, which only the user may enter.
TEST_P(RuntimeFolderThatDoesNotServe, LeavesTheSocketToTheUsersOwnTemporaryFolder)
{
    UsersFolders const own;
    auto folders = own.folders();
    folders.runtime = GetParam().make(own);
    fs::create_directories(folders.temporary);

    auto const socket = frame::prepare_later_start_socket(data::database::DataFolder(own.data()), folders);

    ASSERT_TRUE(socket.has_value()) << socket.error();
    auto const users_own = folders.temporary / ("kivo-" + std::to_string(::geteuid()));
    EXPECT_EQ(socket->parent_path(), users_own);
    EXPECT_EQ(fs::status(users_own).permissions() & fs::perms::all, fs::perms::owner_all);
}

INSTANTIATE_TEST_SUITE_P(
    Folders, RuntimeFolderThatDoesNotServe,
    testing::Values(RuntimeFolder{"none", [](UsersFolders const&) { return fs::path(); }},
                    RuntimeFolder{"relative", [](UsersFolders const&) { return fs::path("run"); }},
                    RuntimeFolder{"missing", [](UsersFolders const& own) { return own.runtime() / "missing"; }},
                    RuntimeFolder{"a_file",
                                  [](UsersFolders const& own) {
                                      std::ofstream(own.runtime() / "a file") << "no folder";
                                      return own.runtime() / "a file";
                                  }},
                    RuntimeFolder{"others_may_enter",
                                  [](UsersFolders const& own) {
                                      fs::permissions(own.runtime(), fs::perms::owner_all | fs::perms::group_exec
                                                                         | fs::perms::others_exec);
                                      return own.runtime();
                                  }},
                    RuntimeFolder{"too_deep",
                                  [](UsersFolders const& own) {
                                      auto const deep = own.runtime() / std::string(100, 'r');
                                      fs::create_directories(deep);
                                      fs::permissions(deep, fs::perms::owner_all);
                                      return deep;
                                  }}),
    [](auto const& info) { return std::string(info.param.what); });

// A link in the place of the user's own temporary folder is not followed: the folder is made.
TEST(LaterStartSocket, ALinkInThePlaceOfTheUsersTemporaryFolderIsNotFollowed)
{
    UsersFolders const own;
    auto folders = own.folders();
    folders.runtime.clear();
    fs::create_directories(folders.temporary);
    auto const elsewhere = own.data() / "elsewhere";
    fs::create_directories(elsewhere);
    fs::create_directory_symlink(elsewhere, folders.temporary / ("kivo-" + std::to_string(::geteuid())));

    auto const socket = frame::prepare_later_start_socket(data::database::DataFolder(own.data()), folders);

    ASSERT_TRUE(socket.has_value()) << socket.error();
    EXPECT_TRUE(fs::is_directory(fs::symlink_status(socket->parent_path())));
    EXPECT_TRUE(fs::is_empty(elsewhere));
}

// Nowhere a socket's name fits: why is told, for the log.
TEST(LaterStartSocket, WhereNoFolderServesTheReasonsAreTold)
{
    UsersFolders const own;
    auto folders = own.folders();
    folders.runtime.clear();
    folders.temporary = own.data() / std::string(110, 't');
    fs::create_directories(folders.temporary);

    auto const socket = frame::prepare_later_start_socket(data::database::DataFolder(own.data()), folders);

    ASSERT_FALSE(socket.has_value());
    EXPECT_NE(socket.error().find("the session names no runtime folder"), std::string::npos) << socket.error();
    EXPECT_NE(socket.error().find("is longer than a local socket's may be"), std::string::npos) << socket.error();
}

// Whatever stands in the socket's place goes; what a link there points to stays.
TEST(LaterStartSocket, WhateverStandsInItsPlaceIsCleared)
{
    UsersFolders const own;
    data::database::DataFolder const folder(own.data());
    auto const place = frame::prepare_later_start_socket(folder, own.folders());
    ASSERT_TRUE(place.has_value()) << place.error();
    auto const pointed_at = own.data() / "pointed at";
    std::ofstream(pointed_at) << "stays";
    for (auto const& put : std::vector<std::function<void()>>{
             [&] {
                 fs::create_directories(*place / "inside");
                 std::ofstream(*place / "inside" / "a file") << "in the way";
             },
             [&] { std::ofstream(*place) << "in the way"; }, [&] { fs::create_symlink(pointed_at, *place); }}) {
        put();
        EXPECT_EQ(frame::prepare_later_start_socket(folder, own.folders()), place);
        EXPECT_FALSE(fs::exists(fs::symlink_status(*place)));
    }
    EXPECT_TRUE(fs::exists(pointed_at));
}

// The note of where later starts reach a run is read only whole, and only while its process runs.
TEST(LaterStartSocket, TheNoteIsReadWholeAndOnlyWhileItsProcessRuns)
{
    UsersFolders const own;
    data::database::DataFolder const folder(own.data());
    EXPECT_FALSE(frame::reached_at(folder).has_value());

    frame::note_reached_at(folder, fs::path("/run/user/kivo-0123.socket"));
    ASSERT_TRUE(frame::reached_at(folder).has_value());
    EXPECT_EQ(frame::reached_at(folder)->process, ::getpid());
    EXPECT_EQ(frame::reached_at(folder)->socket, fs::path("/run/user/kivo-0123.socket"));
    frame::note_reached_at(folder, std::nullopt);
    ASSERT_TRUE(frame::reached_at(folder).has_value());
    EXPECT_FALSE(frame::reached_at(folder)->socket.has_value());

    QProcess ended;
    ended.start(QStringLiteral("true"), {});
    ASSERT_TRUE(ended.waitForFinished(10000));
    for (auto const& text : {std::to_string(ended.processId()) + "\n/run/user/kivo-0123.socket\n",
                             std::to_string(::getpid()) + "\n/run/user/kivo-0123.socket",
                             std::to_string(::getpid()) + "\nrelative.socket\n", std::string("a process\n\n")}) {
        std::ofstream(folder.later_starts_note(), std::ios::trunc) << text;
        EXPECT_FALSE(frame::reached_at(folder).has_value()) << text;
    }
}

} // namespace
