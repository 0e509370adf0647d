#include "foundation/data/database/database.h"
#include "foundation/data/database/database_migrator.h"

#include "database_test_support.h"
#include "log_capture.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>
#include <fmt/format.h>

#include <thread>

namespace data = osr::foundation::data;
using kivo::test::document;
using kivo::test::max_count;

namespace {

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

TEST_F(DatabaseMigratorTest, DestroyedWhileCopyingItStopsAndTheNextRunCopiesTheRest)
{
    constexpr int count = 1000;
    for (int i = 0; i < count; ++i) {
        auto const mark = fmt::format("2026-01-01T00:00:00.{:06}Z", i);
        source->store(document(fmt::format("doc-{:04}", i), mark), "protocol", "plq");
    }
    kivo::test::LogCapture const log;
    {
        data::DatabaseMigrator interrupted(target, source, {{"protocol", "plq"}}, "plq_last_user_modified_watermark");
        interrupted.start();
        // Polled without a pause, so that it is destroyed as soon as the first batch is in.
        QDeadlineTimer const deadline(10'000);
        while (ids("protocol", "plq").empty() && !deadline.hasExpired())
            std::this_thread::yield();
        ASSERT_FALSE(ids("protocol", "plq").empty());
        // Destroyed while it copies: it stops, says so, and the next run goes on from what it did copy.
    }
    EXPECT_TRUE(log.contains("Migrating from database 'plq_db' into 'kivo_db' stopped before the end and is "
                             "incomplete; a later run copies the rest"));

    ASSERT_EQ(migrate({{"protocol", "plq"}}, "plq_last_user_modified_watermark"), 1);
    EXPECT_EQ(ids("protocol", "plq").size(), static_cast<std::size_t>(count));
}
