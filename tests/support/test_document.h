#pragma once

// A small stored document type for the storage templates' tests and benchmarks: a QObject
// document with an id, a name, an amount and readings, stored in two schema versions with a
// migration from the first, its serialiser and its list model.

#include "foundation/data/templates/data_model.h"
#include "foundation/data/templates/serializer.h"

#include "foundation/data/v2/serializable_double.h"
#include "foundation/data/registry/storable_q_abstract_list_model.h"
#include "foundation/json/attributes.h"

#include <boost/describe/class.hpp>
#include <boost/uuid/uuid.hpp>

#include <QObject>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace kivo::test {

namespace v1 {
struct TestDocumentData {
    osr::foundation::json::Literal<"1"> derived_version;
    boost::uuids::uuid id{};
    std::string title;
    double amount = 0.0;
};
BOOST_DESCRIBE_STRUCT(TestDocumentData, (), (derived_version, id, title, amount))
} // namespace v1

namespace v2 {
// Where the database finds the id and the last-user-modified mark.
struct TestCommon {
    boost::uuids::uuid id{};
    std::string name;
    std::chrono::system_clock::time_point last_user_modified{};
};
BOOST_DESCRIBE_STRUCT(TestCommon, (), (id, name, last_user_modified))

struct TestDocumentData {
    osr::foundation::json::Literal<"2"> derived_version;
    TestCommon common;
    // A plain double: a value that is not finite cannot be written.
    double amount = 0.0;
    std::vector<osr::foundation::data::detail::SerializableDouble> readings;
    // Set by the serialiser when the record was read from version 1; not stored.
    bool migrated = false;

    [[nodiscard]] bool was_migrated() const { return migrated; }
};
BOOST_DESCRIBE_STRUCT(TestDocumentData, (), (derived_version, common, amount, readings))
} // namespace v2

// Thrown by the serialiser for a stored document named `non_standard_failure_name`: an exception
// outside the standard family, to exercise the paths that must survive one.
struct NonStandardFailure {};
inline constexpr char const* non_standard_failure_name = "throws outside the standard family";

// How many records the serialiser has written so far, in this process.
int serialized_count();
// How many times a document's whole record was taken (data()) so far, in this process.
int data_taken_count();

// Logs "Migrating test document {} from version {}".
v2::TestDocumentData migrate_one(v1::TestDocumentData&& data);

class TestDocument : public QObject, public std::enable_shared_from_this<TestDocument> {
    Q_OBJECT

public:
    // A new document with a fresh id.
    TestDocument();
    explicit TestDocument(v2::TestDocumentData&& data);
    TestDocument(TestDocument const& other);
    TestDocument(TestDocument&& other) noexcept;
    // Replaces the content in place; emits nothing.
    TestDocument& operator=(TestDocument&& other) noexcept;
    TestDocument& operator=(TestDocument const&) = delete;
    ~TestDocument() override;

    [[nodiscard]] boost::uuids::uuid id() const;
    [[nodiscard]] std::string const& name() const;
    [[nodiscard]] double amount() const;
    [[nodiscard]] v2::TestDocumentData data() const;

    // Each setter marks the document modified and emits storable_data_changed().
    void set_name(std::string name);
    void set_amount(double amount);

Q_SIGNALS:
    void storable_data_changed();

private:
    void touch();

    v2::TestDocumentData data_;
};

// A record of a new document with the given name, for seeding collections.
v2::TestDocumentData make_test_data(std::string name, double amount = 0.0);

class TestDocumentModel : public osr::foundation::data::StorableQAbstractListModel,
                          public osr::foundation::data::DataModel<TestDocument> {
    Q_OBJECT

public:
    enum Role { IdRole = Qt::UserRole + 1, DocumentRole, NameRole };

    TestDocumentModel();
    ~TestDocumentModel() override;

    [[nodiscard]] int rowCount(QModelIndex const& parent = {}) const override;
    [[nodiscard]] QVariant data(QModelIndex const& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;
    [[nodiscard]] bool q_loading() const override;
    void q_set_loading(bool loading) override;

    Q_INVOKABLE bool insertRows(int row, int count, QModelIndex const& parent = {}) override;
    Q_INVOKABLE bool removeRows(int row, int count, QModelIndex const& parent = {}) override;

protected:
    void data_rows_adding_begins(int first, int last) override;
    void data_rows_added(int first, int last) override;
    void data_row_changed(int row) override;
    void data_rows_removing_begins(int first, int last) override;
    void data_rows_removed(int first, int last) override;
    void notify_loading_data_changed() override;

private:
    void watch(TestDocument* document);
};

} // namespace kivo::test

template<>
struct osr::foundation::data::Serializer<kivo::test::v2::TestDocumentData> {
    static std::string serialize(kivo::test::v2::TestDocumentData const& data);
    // Versions 1 and 2; "Future version <n> (max 2)" above, "Unknown version <n>" for 0.
    static kivo::test::v2::TestDocumentData deserialize(std::string const& stored_text);
};
