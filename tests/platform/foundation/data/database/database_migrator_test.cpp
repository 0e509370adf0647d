#include "foundation/data/database/database.h"
#include "foundation/data/database/database_connection.h"
#include "foundation/data/database/database_migrator.h"

#include "foundation/logging/sinks.h"

#include "database_test_support.h"
#include "log_capture.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>
#include <spdlog/sinks/base_sink.h>
#include <sqlite3.h>
#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

namespace data = osr::foundation::data;
using kivo::test::document;
using kivo::test::max_count;

namespace {

// Raises an exception outside the standard family at every line that starts with `start`, while it
// lives: the log is the one outside code the migrator's thread calls.
class RaisingLog {
public:
    struct Raised {};

    explicit RaisingLog(std::string start) : sink_(std::make_shared<Sink>(std::move(start)))
    {
        osr::foundation::logging::detail::add_sink(sink_);
    }
    ~RaisingLog() { osr::foundation::logging::detail::remove_sink(sink_); }
    RaisingLog(RaisingLog const&) = delete;
    RaisingLog& operator=(RaisingLog const&) = delete;

private:
    class Sink final : public spdlog::sinks::base_sink<std::mutex> {
    public:
        explicit Sink(std::string start) : start_(std::move(start)) {}

    protected:
        void sink_it_(spdlog::details::log_msg const& message) override
        {
            if (std::string_view(message.payload.data(), message.payload.size()).starts_with(start_))
                throw Raised{};
        }
        void flush_() override {}

    private:
        std::string const start_;
    };

    std::shared_ptr<Sink> sink_;
};

class DatabaseMigratorTest : public testing::Test {
    QTemporaryDir dir_;

protected:
    std::shared_ptr<data::Database> const target = open("kivo_db", {"Kivo", "2026.9.3"});
    std::shared_ptr<data::Database> const source = open("plq_db", {"Kivo Database Migrator", "1"});

    // Runs one migration to its end; the number of `finished()` signals it gave.
    int migrate(std::vector<data::DatabaseMigrationSpec> specs, std::string key)
    {
        data::DatabaseMigrator migrator(target, source, std::move(specs), std::move(key));
        QThread* finished_on = nullptr;
        QObject::connect(&migrator, &data::DatabaseMigrator::finished, [&] { finished_on = QThread::currentThread(); });
        QSignalSpy finished(&migrator, &data::DatabaseMigrator::finished);
        migrator.start();
        EXPECT_TRUE(finished.wait(10'000));
        // The worker posts `finished()` as the last thing it does: whatever else it posted is
        // delivered by now or in this pass.
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(finished_on, migrator.thread());
        return static_cast<int>(finished.count());
    }

    // The SQLite file of the database `name`, for a connection of another writer.
    [[nodiscard]] std::filesystem::path file_of(std::string const& name) const
    {
        return std::filesystem::path(dir_.path().toStdString()) / (name + ".cblite2") / "db.sqlite3";
    }

    // Whether a reader keeps a snapshot of the source open: a commit made by `commit` can then not
    // be checkpointed into the source's file.
    template<class Commit>
    bool source_is_read(Commit commit) const
    {
        commit();
        sqlite3* db = nullptr;
        EXPECT_EQ(sqlite3_open_v2(file_of("plq_db").c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
        // The first read opens the log; a checkpoint before it finds none.
        EXPECT_EQ(sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr), SQLITE_OK);
        auto const checkpoint = sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
        sqlite3_close(db);
        return checkpoint == SQLITE_BUSY;
    }

    std::vector<std::string> ids(std::string const& scope, std::string const& type) const
    {
        std::vector<std::string> result;
        for (auto const& text : target->load(max_count, scope, type, "last_user_modified"))
            result.push_back(nlohmann::json::parse(text)["common"]["id"]);
        return result;
    }

private:
    std::shared_ptr<data::Database> open(std::string name, data::DatabaseModifier modifier) const
    {
        return std::make_shared<data::Database>(std::move(name), std::move(modifier), dir_.path().toStdString());
    }
};

} // namespace

TEST_F(DatabaseMigratorTest, CopiesTheListedCollectionsOnlyAndTellsTheTargetsListeners)
{
    source->store(document("p1", "2026-01-01T00:00:00.000000Z"), "protocol", "plq");
    source->store(document("a1", "2026-01-02T00:00:00.000000Z"), "assay", "plq");
    source->store(document("m1", "2026-01-03T00:00:00.000000Z"), "protocol", "mvx");
    kivo::test::ReceivedIds received;
    target->add_documents_changed_listener("assay", "plq", received.callback());

    EXPECT_EQ(migrate({{"protocol", "plq"}, {"assay", "plq"}}, ""), 1);

    EXPECT_EQ(ids("protocol", "plq"), std::vector<std::string>{"p1"});
    EXPECT_EQ(ids("assay", "plq"), std::vector<std::string>{"a1"});
    EXPECT_TRUE(ids("protocol", "mvx").empty());
    EXPECT_EQ(target->load({"p1"}, "protocol", "plq"), source->load({"p1"}, "protocol", "plq"));
    EXPECT_TRUE(received.wait_for("a1"));
}

TEST_F(DatabaseMigratorTest, SecondRunWithTheSameKeyCopiesOnlyNewerDocuments)
{
    source->store(document("old", "2026-01-01T00:00:00.000000Z"), "protocol", "plq");
    ASSERT_EQ(migrate({{"protocol", "plq"}}, "plq_last_user_modified_watermark"), 1);
    // Gone from the target: only a run that reads it again brings it back.
    target->remove("old", "protocol", "plq");
    source->store(document("new", "2026-02-01T00:00:00.000000Z"), "protocol", "plq");

    ASSERT_EQ(migrate({{"protocol", "plq"}}, "plq_last_user_modified_watermark"), 1);
    EXPECT_EQ(ids("protocol", "plq"), std::vector<std::string>{"new"});

    ASSERT_EQ(migrate({{"protocol", "plq"}}, ""), 1);
    EXPECT_EQ(ids("protocol", "plq"), (std::vector<std::string>{"old", "new"}));
}

TEST_F(DatabaseMigratorTest, KeepsTargetDocumentsThatAreAtLeastAsRecent)
{
    target->store(document("edited", "2026-05-01T00:00:00.000000Z", "target"), "assay", "plq");
    target->store(document("stale", "2026-01-01T00:00:00.000000Z", "target"), "assay", "plq");
    source->store(document("edited", "2026-04-01T00:00:00.000000Z", "source"), "assay", "plq");
    source->store(document("stale", "2026-02-01T00:00:00.000000Z", "source"), "assay", "plq");

    ASSERT_EQ(migrate({{"assay", "plq"}}, ""), 1);

    EXPECT_EQ(target->load({"edited", "stale"}, "assay", "plq"),
              (std::vector{document("edited", "2026-05-01T00:00:00.000000Z", "target").dump(),
                           document("stale", "2026-02-01T00:00:00.000000Z", "source").dump()}));
}

TEST_F(DatabaseMigratorTest, RunsOnce)
{
    data::DatabaseMigrator migrator(target, source, {}, "");
    QSignalSpy finished(&migrator, &data::DatabaseMigrator::finished);
    migrator.start();
    EXPECT_THROW(migrator.start(), std::logic_error);
    EXPECT_TRUE(finished.wait(10'000));
}

// Destroyed while it copies, here while its first batch waits for another writer's lock, it stops
// at once and says so; the next run copies what it did not.
TEST_F(DatabaseMigratorTest, DestroyedWhileCopyingItStopsAndTheNextRunCopiesTheRest)
{
    constexpr int count = 1000;
    for (int i = 0; i < count; ++i) {
        auto const mark = fmt::format("2026-01-01T00:00:00.{:06}Z", i);
        source->store(document(fmt::format("doc-{:04}", i), mark), "protocol", "plq");
    }
    kivo::test::LogCapture const log;
    {
        data::detail::Connection other_writer(file_of("kivo_db"));
        data::detail::Transaction const held(other_writer, data::detail::Transaction::Kind::Write);
        data::DatabaseMigrator interrupted(target, source, {{"protocol", "plq"}}, "plq_last_user_modified_watermark");
        interrupted.start();
        // Its read of the source is open, so it is past its first look at being stopped and reads
        // or writes a batch; none can be written before it goes.
        int probe = 0;
        while (!source_is_read([&] { source->store(document(fmt::format("probe-{}", probe++)), "probe", "plq"); })) {}
    }
    EXPECT_TRUE(log.contains("Migrating from database 'plq_db' into 'kivo_db' stopped before the end and is "
                             "incomplete; a later run copies the rest"));
    EXPECT_TRUE(std::ranges::none_of(log.texts(), [](std::string const& text) {
        return text.starts_with("Migrating protocol/plq from database 'plq_db' failed");
    }));

    ASSERT_EQ(migrate({{"protocol", "plq"}}, "plq_last_user_modified_watermark"), 1);
    EXPECT_EQ(ids("protocol", "plq").size(), static_cast<std::size_t>(count));
}

// What the copies do not take themselves ends no thread: it is logged, the copying ends with the
// collection it met, and the migration still finishes.
TEST_F(DatabaseMigratorTest, WhatTheCopiesDoNotTakeIsLoggedAndTheMigrationStillFinishes)
{
    source->store(document("p1", "2026-01-01T00:00:00.000000Z"), "protocol", "plq");
    source->store(document("a1", "2026-01-02T00:00:00.000000Z"), "assay", "plq");
    kivo::test::LogCapture const log;
    {
        RaisingLog const raising("Migrated ");

        EXPECT_EQ(migrate({{"protocol", "plq"}, {"assay", "plq"}}, ""), 1);
    }

    EXPECT_TRUE(log.contains("Migrating from database 'plq_db' failed: an exception outside the standard family"));
    EXPECT_EQ(ids("protocol", "plq"), std::vector<std::string>{"p1"});
    EXPECT_TRUE(ids("assay", "plq").empty());
}
