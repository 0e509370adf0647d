// The running Kivo's side of a later start: what it takes over its socket, from whom, and when.

#include "frame/later_starts.h"
#include "frame/start_request.h"

#include "log_capture.h"
#include "wait_for.h"

#include <QFile>
#include <QLocalSocket>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

namespace {

using frame::LaterStarts;
using frame::StartAnswer;
using frame::StartRequest;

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
                               {.file = QStringLiteral("/data/two\nlines.kvr"), .import_database = QStringLiteral("/old")}}),
    [](auto const& info) { return std::string(info.param.name); });

struct IllFormed {
    char const* name;
    char const* line;
    char const* why;
    friend void PrintTo(IllFormed const& c, std::ostream* os) { *os << c.name; }
};

class IllFormedRequest : public testing::TestWithParam<IllFormed> {};

TEST_P(IllFormedRequest, IsRefusedWithWhy)
{
    auto const read = frame::decoded_request(QByteArray(GetParam().line));
    ASSERT_FALSE(read.has_value());
    EXPECT_NE(read.error().find(GetParam().why), std::string::npos) << read.error();
}

INSTANTIATE_TEST_SUITE_P(
    Requests, IllFormedRequest,
    testing::Values(IllFormed{"no_json", "open /data/a.kvp", "it is no JSON"}, IllFormed{"array", "[]", "no JSON object"},
                    IllFormed{"no_request", R"({"file":"/data/a.kvp"})", "asks for nothing"},
                    IllFormed{"another_request", R"({"request":"delete"})", "asks for nothing"},
                    IllFormed{"unknown_name", R"({"request":"open","run":"/bin/sh"})", "'run', which Kivo does not know"},
                    IllFormed{"file_no_text", R"({"request":"open","file":3})", "'file' is no text"},
                    IllFormed{"relative_file", R"({"request":"open","file":"a.kvp"})", "'file' is no absolute path"},
                    IllFormed{"nul_in_database", R"({"request":"open","import-database":"/a\u0000b"})",
                              "'import-database' is no absolute path"}),
    [](auto const& info) { return std::string(info.param.name); });

// A later start over the socket: what it is answered, or nothing when no answer came.
class LaterStart {
public:
    explicit LaterStart(QString const& socket) { connection_.connectToServer(socket); }
    std::optional<StartAnswer> send(QByteArray const& bytes)
    {
        connection_.write(bytes);
        if (!kivo::test::wait_for([this] { return connection_.canReadLine(); }, 10000))
            return std::nullopt;
        return frame::decoded_answer(connection_.readLine().chopped(1));
    }

private:
    QLocalSocket connection_;
};

struct Listening {
    explicit Listening(uid_t user = ::geteuid()) : starts(socket_path(), user) {}
    std::filesystem::path socket_path() const { return folder.filePath(QStringLiteral("kivo.socket")).toStdString(); }
    QString socket() const { return QString::fromStdString(socket_path().string()); }
    QTemporaryDir folder;
    LaterStarts starts;
};

// A request before the window waits for it, and the run shows what it has meanwhile; once the
// window is up, it is taken, and every one after is taken at once.
TEST(LaterStarts, ARequestBeforeTheWindowWaitsForIt)
{
    Listening listening;
    std::vector<StartRequest> taken;
    int waits = 0;
    QObject::connect(&listening.starts, &LaterStarts::request_waits, [&waits] { ++waits; });
    StartRequest const early{.file = QStringLiteral("/data/early.kvp")};
    StartRequest const late{.file = QStringLiteral("/data/late.kvr")};

    EXPECT_EQ(LaterStart(listening.socket()).send(frame::encoded_request(early)), StartAnswer::Waiting);
    EXPECT_TRUE(kivo::test::wait_for([&waits] { return waits == 1; }));
    EXPECT_TRUE(taken.empty());

    listening.starts.window_shown([&taken](StartRequest const& request) { taken.push_back(request); });
    EXPECT_EQ(taken, std::vector<StartRequest>{early});
    EXPECT_EQ(LaterStart(listening.socket()).send(frame::encoded_request(late)), StartAnswer::Done);
    EXPECT_TRUE(kivo::test::wait_for([&taken] { return taken.size() == 2; }));
    EXPECT_EQ(taken, (std::vector<StartRequest>{early, late}));
    EXPECT_EQ(waits, 1);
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
    std::vector<StartRequest> taken;
    listening.starts.window_shown([&taken](StartRequest const& request) { taken.push_back(request); });

    EXPECT_EQ(LaterStart(listening.socket()).send(GetParam().bytes), StartAnswer::Refused);

    EXPECT_TRUE(taken.empty());
    EXPECT_TRUE(log.contains(std::string("A request of a later start was refused: ") + GetParam().logged));
    EXPECT_EQ(LaterStart(listening.socket()).send(frame::encoded_request({})), StartAnswer::Done);
    EXPECT_TRUE(kivo::test::wait_for([&taken] { return taken.size() == 1; }));
}

INSTANTIATE_TEST_SUITE_P(
    Requests, RefusedRequest,
    testing::Values(Refusal{"ill_formed", "{\"request\":\"open\",\"file\":\"a.kvp\"}\n", "its 'file' is no absolute path"},
                    Refusal{"two_lines", frame::encoded_request({}) + frame::encoded_request({}), "it goes on after its line"},
                    Refusal{"longer_than_the_limit", QByteArray(frame::start_request_limit + 1, 'x'),
                            "it is longer than 65536 bytes"}),
    [](auto const& info) { return std::string(info.param.name); });

// The window's thread busy (building a page, an import) keeps no later start waiting for its
// answer: it is answered at once, and what it handed over is taken once that thread is free.
TEST(LaterStarts, ARequestIsAnsweredWhileTheWindowsThreadIsBusy)
{
    Listening listening;
    std::vector<StartRequest> taken;
    listening.starts.window_shown([&taken](StartRequest const& request) { taken.push_back(request); });
    StartRequest const handed{.file = QStringLiteral("/data/busy.kvp")};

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

    EXPECT_EQ(answer, StartAnswer::Done);
    EXPECT_TRUE(taken.empty());
    EXPECT_TRUE(kivo::test::wait_for([&taken] { return !taken.empty(); }));
    EXPECT_EQ(taken, std::vector<StartRequest>{handed});
}

// A process of another user (root, say, in a data folder the user shares) is refused whatever it
// asks.
TEST(LaterStarts, ARequestOfAnotherUserIsRefused)
{
    kivo::test::LogCapture const log;
    Listening listening(::geteuid() + 1);
    std::vector<StartRequest> taken;
    listening.starts.window_shown([&taken](StartRequest const& request) { taken.push_back(request); });

    EXPECT_EQ(LaterStart(listening.socket()).send(frame::encoded_request({})), StartAnswer::Refused);

    EXPECT_TRUE(taken.empty());
    EXPECT_TRUE(log.contains("A request of a later start was refused: it comes from the user " + std::to_string(::geteuid())));
}

// A socket a killed run left is replaced; once closed, the socket is gone.
TEST(LaterStarts, ASocketAKilledRunLeftIsReplaced)
{
    QTemporaryDir const folder;
    auto const socket = folder.filePath(QStringLiteral("kivo.socket"));
    {
        QFile left(socket);
        ASSERT_TRUE(left.open(QIODevice::WriteOnly));
    }
    LaterStarts starts(socket.toStdString(), ::geteuid());
    starts.window_shown([](StartRequest const&) {});

    EXPECT_EQ(LaterStart(socket).send(frame::encoded_request({})), StartAnswer::Done);
    starts.close();
    EXPECT_FALSE(QFile::exists(socket));
}

} // namespace
