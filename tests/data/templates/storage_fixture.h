#pragma once

#include "test_document.h"

#include "data/templates/data_storage.h"

#include "foundation/data/database/database.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <string>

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

private:
    QTemporaryDir dir_;

protected:
    std::shared_ptr<osr::foundation::data::Database> database = open();
};

} // namespace kivo::test
