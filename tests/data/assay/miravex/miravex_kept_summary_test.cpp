// The result list reads the summaries the storage keeps beside the stored results, not the
// results: every store writes a result's summary with it. A store of an earlier program has none;
// its results are listed all the same, cut as they are read, and their summaries are kept for the
// next start, also when that start ends before the list is whole.

#include "data/assay/miravex/miravex_assay.h"
#include "data/assay/miravex/miravex_assay_manager.h"
#include "data/protocol/miravex/miravex_protocol.h"
#include "foundation/data/templates/data_storage.h"

#include "foundation/data/database/database.h"
#include "wait_for.h"

#include <boost/uuid/uuid_io.hpp>
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace kivo::test::assay {
namespace {

using data::assay::miravex::MiravexAssay;
using osr::foundation::data::Database;
using Storage = osr::foundation::data::DataStorage<MiravexAssay>;
using Serializer = osr::foundation::data::Serializer<MiravexAssay::Data>;
namespace module = osr::foundation::data::module;

// More than a load reads at once, so that a load can end between two of its batches.
constexpr int stored_results = 300;

module::v1::EndpointData plate_of(double value)
{
    module::v1::PlateMeasurement plate;
    for (int well = 0; well < 96; ++well)
        plate.values.push_back({{value + well, std::nullopt}, std::chrono::system_clock::time_point(std::chrono::seconds(1700000000)), "RFU"});
    return module::v1::EndpointData{{plate}};
}

class MiravexKeptSummaryTest : public testing::Test {
protected:
    // Results stored by an earlier program: their texts, and no summaries.
    void store_without_summaries()
    {
        for (int index = 0; index < stored_results; ++index) {
            MiravexAssay result{data::protocol::miravex::MiravexProtocol()};
            result.set_name("Run " + std::to_string(index));
            result.endpoint_data() = plate_of(index);
            auto const text = Serializer::serialize(result.data());
            database->store_text(text, "assay", "mvx");
            texts[boost::uuids::to_string(result.id())] = text;
        }
    }

    // Whether each stored result has its summary kept, by id.
    [[nodiscard]] std::map<std::string, bool> kept() const
    {
        std::map<std::string, bool> summaries;
        database->load_listed_in_batches("assay", "mvx", 64, [&summaries](std::vector<osr::foundation::data::ListedText>& listed) {
            for (auto const& text : listed)
                summaries[text.id] = text.summary;
        });
        return summaries;
    }

    [[nodiscard]] std::size_t count_kept() const
    {
        std::size_t count = 0;
        for (auto const& [id, summary] : kept())
            count += summary ? 1 : 0;
        return count;
    }

    // The names of the results a start lists, each checked to read whole as stored.
    std::set<std::string> names_listed()
    {
        data::assay::miravex::MiravexAssayManager manager(database, "assay", "mvx");
        EXPECT_TRUE(kivo::test::wait_for([&manager] { return !manager.loading(); }, 30000));
        std::set<std::string> names;
        for (auto const& result : manager.list_model().rows()) {
            names.insert(result->name());
            EXPECT_TRUE(result->endpoint_data());
            EXPECT_EQ(Serializer::serialize(result->data()), texts.at(boost::uuids::to_string(result->id())));
        }
        return names;
    }

    [[nodiscard]] static std::set<std::string> all_names()
    {
        std::set<std::string> names;
        for (int index = 0; index < stored_results; ++index)
            names.insert("Run " + std::to_string(index));
        return names;
    }

    QTemporaryDir folder;
    std::shared_ptr<Database> database = std::make_shared<Database>(
        "kivo_db", osr::foundation::data::DatabaseModifier{"Kivo tests", "1"}, std::filesystem::path(folder.path().toStdString()));
    std::map<std::string, std::string> texts;
};

TEST_F(MiravexKeptSummaryTest, AStoredResultIsWrittenWithItsSummary)
{
    MiravexAssay result{data::protocol::miravex::MiravexProtocol()};
    result.set_name("Immunoassay run 7");
    result.endpoint_data() = plate_of(100.0);
    Storage(database, {"assay", "mvx"}).store(result);

    std::vector<osr::foundation::data::ListedText> listed;
    database->load_listed_in_batches("assay", "mvx", 8, [&listed](std::vector<osr::foundation::data::ListedText>& batch) {
        std::ranges::move(batch, std::back_inserter(listed));
    });
    ASSERT_EQ(listed.size(), 1U);
    EXPECT_TRUE(listed.front().summary);
    auto const whole = database->load({boost::uuids::to_string(result.id())}, "assay", "mvx");
    ASSERT_EQ(whole.size(), 1U);
    EXPECT_EQ(listed.front().text, MiravexAssay::summary_text(whole.front()));
}

TEST_F(MiravexKeptSummaryTest, ResultsStoredWithoutSummariesAreAllListedAndKeepTheirsForTheNextStart)
{
    store_without_summaries();
    ASSERT_EQ(count_kept(), 0U);

    EXPECT_EQ(names_listed(), all_names());
    EXPECT_EQ(count_kept(), static_cast<std::size_t>(stored_results));
    EXPECT_EQ(names_listed(), all_names());
}

// A start that ends while its list fills keeps the summaries of what it read, and the next start
// lists every result, whole as stored.
TEST_F(MiravexKeptSummaryTest, AStartEndedWhileItsListFilledLosesNothing)
{
    store_without_summaries();
    {
        Storage storage(database, {"assay", "mvx"});
        EXPECT_THROW(storage.load_in_batches(
                         [&storage](std::vector<MiravexAssay::Data> const&) { storage.stop_loading(); },
                         {.text = [](std::string const& text) { return MiravexAssay::summary_text(text); }, .record = {}}),
                     osr::foundation::data::detail::LoadStopped);
    }
    auto const kept_early = count_kept();
    EXPECT_GT(kept_early, 0U);
    EXPECT_LT(kept_early, static_cast<std::size_t>(stored_results));

    EXPECT_EQ(names_listed(), all_names());
    EXPECT_EQ(count_kept(), static_cast<std::size_t>(stored_results));
}

} // namespace
} // namespace kivo::test::assay
