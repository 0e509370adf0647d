/*
 * Checks that a registry keeps one manager per type and sums up their state: one list of all
 * documents, one loading flag, one flag for failing writes, and one call that holds the writes of
 * all. Fake managers stand in for real ones; each owns a small list model whose flags the tests
 * set directly, and the registry is expected to follow through the models' signals. No database is
 * opened, since the fakes ignore the null handle they are given.
 */
#include "foundation/data/registry/data_manager_registry.h"

#include "foundation/data/registry/storable_q_abstract_list_model.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QStringList>

#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace data = osr::foundation::data;

namespace {

// A list of fixed names with a loading flag.
class NamesModel : public data::StorableQAbstractListModel {
public:
    explicit NamesModel(QStringList names)
        : names_(std::move(names))
    {
    }
    [[nodiscard]] int rowCount(QModelIndex const& parent = {}) const override
    {
        // The list is flat: only the invalid root index has rows, as Qt expects of list models.
        return parent.isValid() ? 0 : static_cast<int>(names_.size());
    }
    [[nodiscard]] QVariant data(QModelIndex const& index, int role) const override
    {
        // at() requires a valid row; roles other than the name yield an empty QVariant.
        return role == name_role ? QVariant(names_.at(index.row())) : QVariant();
    }
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override { return {{name_role, "name"}}; }
    [[nodiscard]] bool q_loading() const override { return loading_; }
    void q_set_loading(bool loading) override
    {
        loading_ = loading;
        // Sent on every call, even when the value stays the same.
        Q_EMIT loading_data_changed();
    }

    // An offset above Qt::UserRole keeps the role clear of Qt's own.
    static constexpr int name_role = Qt::UserRole + 4;

private:
    QStringList names_;
    bool loading_ = false;
};

// A manager made as emplace_manager makes one; Kind tells manager types apart.
template<int Kind>
class FakeManager : public data::BaseDataManager {
public:
    // Gives the list a single row made of the scope and type, such as "protocol/plq", by which a
    // test can tell whose row it sees.
    FakeManager(std::shared_ptr<data::Database> /*database*/, std::string const& scope, std::string const& type)
        : list({QString::fromStdString(scope + "/" + type)})
    {
    }
    data::StorableQAbstractListModel* model() override { return &list; }
    // Nothing ends this loading state by itself; a test has to reset the flag on the list.
    void load() override { list.q_set_loading(true); }
    [[nodiscard]] bool loading() const override { return list.q_loading(); }
    void hold_writes() override { ++holds; }

    // Public so that tests can switch its flags without going through the manager.
    NamesModel list;
    int holds = 0;
};

// Derives from another registered type but counts as a type of its own, which shows that the
// registry goes by the exact type and not by the base class.
class DerivedManager : public FakeManager<1> {
    using FakeManager<1>::FakeManager;
};

// Tries to register FakeManager<1> in the given registry and returns the text of the exception.
// Where that type is absent, the call registers it and returns "no error".
std::string registration_error(data::DataManagerRegistry& registry)
{
    try {
        registry.emplace_manager<FakeManager<1>>(nullptr, "protocol", "again");
    } catch (std::runtime_error const& error) {
        return error.what();
    }
    return "no error";
}

TEST(DataManagerRegistryTest, HoldsOneManagerOfEachType)
{
    data::DataManagerRegistry protocols;
    data::DataManagerRegistry assays;
    protocols.emplace_manager<FakeManager<1>>(nullptr, "protocol", "plq");
    protocols.emplace_manager<DerivedManager>(nullptr, "protocol", "mvx");
    assays.emplace_manager<FakeManager<1>>(nullptr, "assay", "plq");

    EXPECT_EQ(registration_error(protocols),
              std::string("The given manager type is already registered: ") + typeid(FakeManager<1>).name());
    // The refused third registration must not have added a manager.
    ASSERT_EQ(protocols.managers().size(), 2U);
    EXPECT_EQ(protocols.manager<FakeManager<1>>(), protocols.managers()[0]);
    EXPECT_EQ(protocols.manager<DerivedManager>(), protocols.managers()[1]);
    EXPECT_EQ(protocols.manager<FakeManager<2>>(), nullptr);
    // The other registry has its own managers, and a registered base type does not answer for the
    // derived one.
    EXPECT_EQ(assays.manager<DerivedManager>(), nullptr);
}

TEST(DataManagerRegistryTest, ItsModelListsEveryManagersDocumentsInOrder)
{
    data::DataManagerRegistry registry;
    registry.emplace_manager<FakeManager<1>>(nullptr, "protocol", "plq");
    registry.emplace_manager<FakeManager<2>>(nullptr, "protocol", "mvx");
    auto const* model = registry.model();

    // One row from each fake, in the order of registration.
    ASSERT_EQ(model->rowCount(), 2);
    EXPECT_EQ(model->roleNames().value(NamesModel::name_role), "name");
    EXPECT_EQ(model->index(0, 0).data(NamesModel::name_role), "protocol/plq");
    EXPECT_EQ(model->index(1, 0).data(NamesModel::name_role), "protocol/mvx");
}

TEST(DataManagerRegistryTest, IsLoadingWhileAnyManagerIs)
{
    data::DataManagerRegistry registry;
    QSignalSpy const changed(&registry, &data::DataManagerRegistry::loading_changed);
    registry.emplace_manager<FakeManager<1>>(nullptr, "protocol", "plq");
    registry.emplace_manager<FakeManager<2>>(nullptr, "protocol", "mvx");
    auto& first = registry.manager<FakeManager<1>>()->list;
    auto& second = registry.manager<FakeManager<2>>()->list;

    // The loading spans overlap: the first list ends while the second still loads, so the registry
    // has to stay loading in between.
    first.q_set_loading(true);
    second.q_set_loading(true);
    first.q_set_loading(false);
    EXPECT_TRUE(registry.loading());
    second.q_set_loading(false);

    EXPECT_FALSE(registry.loading());
    // One signal when the first list starts and one when the last ends; the two steps between
    // leave the common state as it was.
    EXPECT_EQ(changed.count(), 2);
}

// Changes are not saved while the writes of any manager fail: the registry says so for all.
TEST(DataManagerRegistryTest, IsFailingWhileWritesOfAnyManagerFail)
{
    data::DataManagerRegistry registry;
    QSignalSpy const changed(&registry, &data::DataManagerRegistry::store_failing_changed);
    registry.emplace_manager<FakeManager<1>>(nullptr, "protocol", "plq");
    registry.emplace_manager<FakeManager<2>>(nullptr, "protocol", "mvx");
    auto& first = registry.manager<FakeManager<1>>()->list;
    auto& second = registry.manager<FakeManager<2>>()->list;

    // The same overlap as for loading: clearing one flag must not hide the other manager's
    // failure.
    first.set_store_failing(true);
    second.set_store_failing(true);
    first.set_store_failing(false);
    EXPECT_TRUE(registry.store_failing());
    second.set_store_failing(false);

    EXPECT_FALSE(registry.store_failing());
    // Again only the change to failing and the change back are announced, although four flags were
    // set.
    EXPECT_EQ(changed.count(), 2);
}

TEST(DataManagerRegistryTest, HoldsTheWritesOfEveryManager)
{
    data::DataManagerRegistry registry;
    registry.emplace_manager<FakeManager<1>>(nullptr, "protocol", "plq");
    registry.emplace_manager<FakeManager<2>>(nullptr, "protocol", "mvx");

    registry.hold_writes();

    // Exactly one call reaches each manager, neither skipped nor repeated.
    EXPECT_EQ(registry.manager<FakeManager<1>>()->holds, 1);
    EXPECT_EQ(registry.manager<FakeManager<2>>()->holds, 1);
}

} // namespace
