/*
 * Keeps a small document that tells of its changes, a list model over such documents, and the
 * serializer that stores their data. A setter changes the data, stamps the time and emits; the
 * model, connected to each document once its row is added, turns that into signals for the row.
 * Stored text of version 1 is read in its own form and migrated to the second. Two process-wide
 * counters record how often data was serialized and copied out.
 */
#include "test_document.h"

#include "foundation/data/templates/document_version.h"

#include "foundation/data/common/flatten.h"
#include "foundation/json/codec.h"
#include "foundation/logging/category.h"
#include "foundation/logging/logger.h"

#include <boost/uuid/random_generator.hpp>
#include <boost/uuid/uuid_io.hpp>
#include <fmt/format.h>

#include <atomic>
#include <stdexcept>

namespace kivo::test {

namespace {

auto now()
{
    return std::chrono::system_clock::now();
}

boost::uuids::uuid new_id()
{
    // A generator for each thread, as one shared by several would need a lock.
    thread_local boost::uuids::random_generator generate;
    return generate();
}

// Nothing here sets these back to zero, so a test has to compare the counts before and after what
// it does.
std::atomic<int> serialized{0};
std::atomic<int> data_taken{0};

} // namespace

int serialized_count()
{
    return serialized.load();
}

int data_taken_count()
{
    return data_taken.load();
}

v2::TestDocumentData migrate_one(v1::TestDocumentData&& data)
{
    osr::foundation::logging::detail::logger(osr::foundation::logging::log_c_default())
        ->info("Migrating test document {} from version {}", boost::uuids::to_string(data.id), 1);
    v2::TestDocumentData migrated;
    // The modification time stays empty instead of becoming now, so a migration does not pass for
    // a user's edit.
    migrated.common = {data.id, std::move(data.title), {}};
    migrated.amount = data.amount;
    migrated.migrated = true;
    return migrated;
}

v2::TestDocumentData make_test_data(std::string name, double amount)
{
    v2::TestDocumentData data;
    data.common = {new_id(), std::move(name), now()};
    data.amount = amount;
    return data;
}

// The name is empty but the id is new, so documents made in bulk by insertRows still differ by id.
TestDocument::TestDocument()
    : data_(make_test_data({}))
{
}

TestDocument::TestDocument(v2::TestDocumentData&& data)
    : data_(std::move(data))
{
}

// A QObject cannot be copied, so its base starts anew: the copy has the same id and data, but no
// parent and none of the connections.
TestDocument::TestDocument(TestDocument const& other)
    : QObject()
    , std::enable_shared_from_this<TestDocument>()
    , data_(other.data_)
{
}

TestDocument::TestDocument(TestDocument&& other) noexcept
    : QObject()
    , std::enable_shared_from_this<TestDocument>()
    , data_(std::move(other.data_))
{
}

// Only the data moves; this object keeps its own connections, and no signal tells them of the new
// content.
TestDocument& TestDocument::operator=(TestDocument&& other) noexcept
{
    data_ = std::move(other.data_);
    return *this;
}

TestDocument::~TestDocument() = default;

boost::uuids::uuid TestDocument::id() const
{
    return data_.common.id;
}

std::string const& TestDocument::name() const
{
    return data_.common.name;
}

double TestDocument::amount() const
{
    return data_.amount;
}

v2::TestDocumentData TestDocument::data() const
{
    ++data_taken;
    auto copy = data_;
    // The flag is cleared in the copy alone; the document's own stays as it was.
    copy.migrated = false;
    return copy;
}

void TestDocument::set_name(std::string name)
{
    // The value and its time are set before the signal, since a directly connected slot reads the
    // document while it is emitted.
    data_.common.name = std::move(name);
    touch();
    Q_EMIT storable_data_changed();
}

void TestDocument::set_amount(double amount)
{
    data_.amount = amount;
    touch();
    Q_EMIT storable_data_changed();
}

void TestDocument::touch()
{
    data_.common.last_user_modified = now();
}

TestDocumentModel::TestDocumentModel() = default;
TestDocumentModel::~TestDocumentModel() = default;

int TestDocumentModel::rowCount(QModelIndex const& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(rows().size());
}

QVariant TestDocumentModel::data(QModelIndex const& index, int role) const
{
    // Turns away indexes that are invalid, out of range or another model's, so that the row below
    // exists.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    auto const& document = rows().at(index.row());
    switch (role) {
    case IdRole:
        return QString::fromStdString(boost::uuids::to_string(document->id()));
    case DocumentRole:
        // A raw pointer, which does not keep the document alive for whoever holds the variant.
        return QVariant::fromValue(document.get());
    case NameRole:
        return QString::fromStdString(document->name());
    default:
        return {};
    }
}

QHash<int, QByteArray> TestDocumentModel::roleNames() const
{
    return {{IdRole, "id"}, {DocumentRole, "document"}, {NameRole, "name"}};
}

bool TestDocumentModel::q_loading() const
{
    return loading();
}

void TestDocumentModel::q_set_loading(bool loading)
{
    set_loading(loading);
}

bool TestDocumentModel::insertRows(int row, int count, QModelIndex const& parent)
{
    // A row equal to the row count appends: with three rows, inserting two at 3 makes rows 3 and
    // 4.
    if (parent.isValid() || row < 0 || row > rowCount() || count < 1)
        return false;
    std::vector<TestDocument> documents(static_cast<std::size_t>(count));
    // beginInsertRows and endInsertRows are called in the data_rows hooks below, not here.
    add_items(std::move(documents), row);
    return true;
}

bool TestDocumentModel::removeRows(int row, int count, QModelIndex const& parent)
{
    if (parent.isValid() || !can_remove(row, count))
        return false;
    remove_items(row, count);
    return true;
}

// Both ends are inclusive, and Qt wants this call before the rows change and its counterpart
// after.
void TestDocumentModel::data_rows_adding_begins(int first, int last)
{
    beginInsertRows({}, first, last);
}

void TestDocumentModel::data_rows_added(int first, int last)
{
    endInsertRows();
    for (int row = first; row <= last; ++row)
        watch(rows().at(row).get());
}

void TestDocumentModel::data_row_changed(int row)
{
    Q_EMIT dataChanged(index(row), index(row));
}

void TestDocumentModel::data_rows_removing_begins(int first, int last)
{
    beginRemoveRows({}, first, last);
}

void TestDocumentModel::data_rows_removed(int, int)
{
    endRemoveRows();
}

void TestDocumentModel::notify_loading_data_changed()
{
    Q_EMIT loading_data_changed();
}

// The row is found again by id when the document speaks, since rows move. Every change of a
// document is a storable one, and may change what the row shows.
void TestDocumentModel::watch(TestDocument* document)
{
    // With the model as context, the connection ends with either of the two; a document no longer
    // in a row gives a negative number and no signal.
    connect(document, &TestDocument::storable_data_changed, this, [this, document] {
        if (auto const row = row_of(document->id()); row >= 0) {
            Q_EMIT dataChanged(index(row), index(row));
            Q_EMIT storable_data_changed(row);
        }
    });
}

} // namespace kivo::test

std::string osr::foundation::data::Serializer<kivo::test::v2::TestDocumentData>::serialize(
    kivo::test::v2::TestDocumentData const& data)
{
    ++kivo::test::serialized;
    return common::common_flatten(json::write(data));
}

kivo::test::v2::TestDocumentData osr::foundation::data::Serializer<kivo::test::v2::TestDocumentData>::deserialize(
    std::string const& stored_text)
{
    constexpr std::uint64_t latest = 2;
    // Read from the text as stored, before it is unflattened, so a version 3 is refused without
    // being parsed.
    auto const version = detail::read_document_version(stored_text);
    if (version > latest)
        throw std::runtime_error(fmt::format("Future version {} (max {})", version, latest));
    auto const text = common::common_unflatten(stored_text);
    switch (version) {
    case 1:
        return kivo::test::migrate_one(json::read<kivo::test::v1::TestDocumentData>(text));
    case 2: {
        auto data = json::read<kivo::test::v2::TestDocumentData>(text);
        // This name makes a read fail on purpose, in version 2 only: a version 1 document bearing
        // it is migrated as usual.
        if (data.common.name == kivo::test::non_standard_failure_name)
            throw kivo::test::NonStandardFailure{};
        return data;
    }
    // Versions above 2 were thrown out earlier, which leaves those below 1, such as 0.
    default:
        throw std::runtime_error(fmt::format("Unknown version {}", version));
    }
}
