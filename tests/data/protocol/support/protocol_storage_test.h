#pragma once

// A test of protocols in storage: a private folder for a document database and document files,
// and registries holding a protocol manager of type Manager over that database.

#include "foundation/data/registry/data_manager_registry.h"
#include "foundation/data/database/database.h"
#include "wait_for.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <filesystem>
#include <memory>
#include <string>

namespace kivo::test::stored {

template<class Manager>
class ProtocolStorageTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(work.isValid()); }

    [[nodiscard]] std::filesystem::path folder() const { return std::filesystem::path(work.path().toStdString()); }

    // The document database in the folder ("kivo_db" under "db"); every call opens it anew.
    [[nodiscard]] std::shared_ptr<osr::foundation::data::Database> open_database() const
    {
        return std::make_shared<osr::foundation::data::Database>(
            "kivo_db", osr::foundation::data::DatabaseModifier{"Kivo tests", "1"}, folder() / "db");
    }

    // A new registry with a Manager of the protocols of `subtype` over the database, loaded.
    std::shared_ptr<osr::foundation::data::DataManagerRegistry> registry(std::string const& subtype)
    {
        auto made = std::make_shared<osr::foundation::data::DataManagerRegistry>();
        made->emplace_manager<Manager>(open_database(), "protocol", subtype);
        EXPECT_TRUE(kivo::test::wait_for([&] { return !made->loading(); }, 10000));
        return made;
    }

    static auto& list(osr::foundation::data::DataManagerRegistry& registry)
    {
        return registry.manager<Manager>()->list_model();
    }

private:
    QTemporaryDir work;
};

} // namespace kivo::test::stored
