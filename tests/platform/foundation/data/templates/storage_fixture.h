#pragma once

#include "test_document.h"

#include "foundation/data/templates/data_storage.h"

#include "foundation/data/database/database.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <boost/uuid/random_generator.hpp>
#include <boost/uuid/uuid_io.hpp>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace kivo::test {

using TestStorage = osr::foundation::data::DataStorage<TestDocument>;
inline TestStorage::Configuration const test_collection{"test", "doc"};

// A database in a private folder; `open` makes another handle on the same file, as another
// application or migrator would.
class StorageFixture : public testing::Test {
protected:
    [[nodiscard]] std::shared_ptr<osr::foundation::data::Database> open() const
    {
        return std::make_shared<osr::foundation::data::Database>(
            "docs", osr::foundation::data::DatabaseModifier{"Kivo", "test"}, std::filesystem::path(dir_.path().toStdString()));
    }

    // Writes a text as it is, past every serialiser.
    static void put(osr::foundation::data::Database& database, std::string const& text)
    {
        database.store(nlohmann::ordered_json::parse(text), test_collection.scope, test_collection.type);
    }

    static std::string v1_text(std::string const& id, std::string const& title)
    {
        return R"({"derived_version":"1","id":")" + id + R"(","title":")" + title + R"(","amount":1})";
    }

    // Returns once the listeners of `listening` have heard of every change that other handles
    // committed before the call. The database tells a handle's listeners of the changes in the
    // order they were committed, one after the other on one thread; a marker that another handle
    // stores now, in a collection of its own, comes after all of them.
    void hear_earlier_changes(osr::foundation::data::Database& listening) const
    {
        auto const marker = boost::uuids::to_string(boost::uuids::random_generator()());
        std::promise<void> heard;
        std::once_flag once;
        auto const listener = listening.add_documents_changed_listener(
            "test", "barrier", [&](std::vector<std::string> const& ids) {
                if (std::ranges::find(ids, marker) != ids.end())
                    std::call_once(once, [&] { heard.set_value(); });
            });
        open()->store(nlohmann::json{{"id", marker}}, "test", "barrier");
        EXPECT_EQ(heard.get_future().wait_for(std::chrono::seconds(10)), std::future_status::ready);
        listening.remove_documents_changed_listener(listener);
    }

    // The SQLite file of the database.
    [[nodiscard]] std::filesystem::path file() const
    {
        return std::filesystem::path(dir_.path().toStdString()) / "docs.cblite2" / "db.sqlite3";
    }

    // How many writes reached the database's change log.
    [[nodiscard]] int change_count() const
    {
        sqlite3* db = nullptr;
        sqlite3_open_v2(file().c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, "SELECT count(*) FROM changes", -1, &statement, nullptr);
        int const count = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int(statement, 0) : -1;
        sqlite3_finalize(statement);
        sqlite3_close(db);
        return count;
    }

private:
    QTemporaryDir dir_;

protected:
    std::shared_ptr<osr::foundation::data::Database> database = open();
};

} // namespace kivo::test
