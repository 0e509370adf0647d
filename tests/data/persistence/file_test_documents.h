/*
 * Declares versioned data structs, a QObject wrapper that exposes their id, a Qt list model for
 * the wrapped documents and the data managers that join model and storage. Persistence code
 * handles documents through the family base and reaches their data through the concrete type. The
 * Serializer specialisations at the end connect the structs to stored text.
 */
#pragma once

// Test support: a small document family for the document-file tests, shaped like the real ones.
// A protocol-like document (the common protocol part, two schema versions) and a result-like one
// (the common assay part) derive from one family base, each with its list model and data manager.

#include "foundation/data/templates/data_manager.h"
#include "foundation/data/templates/data_model.h"
#include "foundation/data/templates/data_storage.h"
#include "foundation/data/templates/serializer.h"

#include "foundation/data/common/v1/common_assay_data.h"
#include "foundation/data/common/v1/common_protocol_data.h"
#include "foundation/data/registry/storable_q_abstract_list_model.h"
#include "foundation/json/attributes.h"

#include <boost/describe/class.hpp>
#include <boost/uuid/uuid.hpp>

#include <QObject>

#include <cstdint>
#include <string>
#include <utility>

namespace kivo::test::files {

namespace v1 {
struct ProtocolData {
    // The version is part of the type, so a struct is always written with its own number, and the
    // serializer reads that number back to choose a struct.
    osr::foundation::json::Literal<"1"> derived_version;
    osr::foundation::data::common::v1::CommonProtocolDataField common;
    std::string text;
};
// Boost.Describe knows only the members listed here, so a new field must be added to the list as
// well or reflecting code does not see it.
BOOST_DESCRIBE_STRUCT(ProtocolData, (), (derived_version, common, text))
} // namespace v1

namespace v2 {
struct ProtocolData {
    osr::foundation::json::Literal<"2"> derived_version;
    osr::foundation::data::common::v1::CommonProtocolDataField common;
    std::string text;
    // Version 1 has no such field, so a migrated document keeps the default of 1.
    std::int32_t revision = 1;
    // A plain double: a value that is not finite cannot be written.
    double amount = 0.0;

    [[nodiscard]] bool was_migrated() const { return common.was_migrated(); }
};
BOOST_DESCRIBE_STRUCT(ProtocolData, (), (derived_version, common, text, revision, amount))
} // namespace v2

struct ResultData {
    // The same number as the old protocol struct, so the version can't tell the two apart; reading
    // a result as a protocol has to fail on the fields.
    osr::foundation::json::Literal<"1"> derived_version;
    osr::foundation::data::common::v1::CommonAssayDataField common;
    std::string outcome;

    [[nodiscard]] bool was_migrated() const { return common.was_migrated(); }
};
BOOST_DESCRIBE_STRUCT(ResultData, (), (derived_version, common, outcome))

// The family base, as the protocol and assay base classes are.
class FileDocument : public QObject {
public:
    // All that the base offers. Tests that need the content of an imported document cast to the
    // concrete type first.
    [[nodiscard]] virtual boost::uuids::uuid id() const = 0;
};

template<class Data>
class Document final : public FileDocument {
public:
    Document() = default;
    explicit Document(Data&& data) : data_(std::move(data)) {}
    // QObject can't be copied, so the base starts afresh and only the data is taken over, without
    // parent or connections.
    Document(Document const& other) : FileDocument(), data_(other.data_) {}
    Document(Document&& other) noexcept : FileDocument(), data_(std::move(other.data_)) {}
    // Replaces the data but keeps the object, so pointers and connections to this document stay
    // valid.
    Document& operator=(Document&& other) noexcept
    {
        data_ = std::move(other.data_);
        return *this;
    }
    Document& operator=(Document const&) = delete;

    [[nodiscard]] boost::uuids::uuid id() const override { return data_.common.id; }
    // Returns a copy, which a caller may change without touching the listed document.
    [[nodiscard]] Data data() const { return data_; }

private:
    Data data_;
};

using TestProtocol = Document<v2::ProtocolData>;
using TestResult = Document<ResultData>;

// A document of the family that no persistence manager registers.
class UnregisteredDocument final : public FileDocument {
public:
    // Needed only to make the class concrete; the export of this type is refused.
    [[nodiscard]] boost::uuids::uuid id() const override { return {}; }
};

// Joins Qt's list model with DataModel. The rows live in DataModel, and its hooks are passed on as
// the notifications that Qt views expect.
template<class Doc>
class Model final : public osr::foundation::data::StorableQAbstractListModel,
                    public osr::foundation::data::DataModel<Doc> {
public:
    [[nodiscard]] int rowCount(QModelIndex const& parent = {}) const override
    {
        // A flat list: a valid parent is a row, and rows have no children, so the answer for it is
        // 0.
        return parent.isValid() ? 0 : static_cast<int>(this->rows().size());
    }
    // Offers no roles, because the tests read the documents from rows() directly.
    [[nodiscard]] QVariant data(QModelIndex const&, int) const override { return {}; }
    [[nodiscard]] bool q_loading() const override { return this->loading(); }
    void q_set_loading(bool loading) override { this->set_loading(loading); }

protected:
    // Qt needs the begin call before the rows change and the end call after it, with the same
    // pairing for removal below.
    void data_rows_adding_begins(int first, int last) override { beginInsertRows({}, first, last); }
    void data_rows_added(int, int) override { endInsertRows(); }
    // Without a list of roles, dataChanged tells views that the whole row may have changed.
    void data_row_changed(int row) override { Q_EMIT dataChanged(index(row), index(row)); }
    void data_rows_removing_begins(int first, int last) override { beginRemoveRows({}, first, last); }
    void data_rows_removed(int, int) override { endRemoveRows(); }
    void notify_loading_data_changed() override { Q_EMIT loading_data_changed(); }
};

using ProtocolManager =
    osr::foundation::data::DataManager<Model<TestProtocol>, osr::foundation::data::DataStorage<TestProtocol>>;
using ResultManager =
    osr::foundation::data::DataManager<Model<TestResult>, osr::foundation::data::DataStorage<TestResult>>;

} // namespace kivo::test::files

// A specialisation must be declared before code instantiates the template for its type, so it
// stands in the header beside the struct.
template<>
struct osr::foundation::data::Serializer<kivo::test::files::v2::ProtocolData> {
    static std::string serialize(kivo::test::files::v2::ProtocolData const& data);
    // Versions 1 and 2.
    static kivo::test::files::v2::ProtocolData deserialize(std::string const& stored_text);
};

template<>
struct osr::foundation::data::Serializer<kivo::test::files::ResultData> {
    static std::string serialize(kivo::test::files::ResultData const& data);
    // Accepts version 1 only and throws for other numbers.
    static kivo::test::files::ResultData deserialize(std::string const& stored_text);
};
