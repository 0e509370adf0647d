/*
 * Checks when the first loads of a registry's managers start. A fixture registers one counting
 * manager, hands its registry to start_first_loads_after_first_frame, and reads the count. With a
 * QQuickWindow as root the count stays 0 until a frame has been swapped; with a plain QObject it
 * is 1 as soon as the call returns.
 */
#include "frame/first_loads.h"

#include "foundation/data/registry/data_manager_registry.h"
#include "foundation/data/registry/storable_q_abstract_list_model.h"

#include "wait_for.h"

#include <gtest/gtest.h>

#include <QQuickWindow>
#include <QSignalSpy>

#include <memory>

namespace {

using osr::foundation::data::BaseDataManager;
using osr::foundation::data::DataManagerRegistry;
using osr::foundation::data::StorableQAbstractListModel;

class EmptyModel : public StorableQAbstractListModel {
public:
    [[nodiscard]] int rowCount(QModelIndex const& /*parent*/ = {}) const override { return 0; }
    [[nodiscard]] QVariant data(QModelIndex const& /*index*/, int /*role*/) const override { return {}; }
    [[nodiscard]] bool q_loading() const override { return false; }
    void q_set_loading(bool /*loading*/) override {}
};

// Counts the first-load starts the registry hands it.
class CountingManager : public BaseDataManager {
public:
    StorableQAbstractListModel* model() override { return &list; }
    void load() override {}
    [[nodiscard]] bool loading() const override { return false; }
    void hold_writes() override {}
    void start_first_load() override { ++starts; }

    EmptyModel list;
    int starts = 0;
};

struct FirstLoads : testing::Test {
    FirstLoads() { registry.add_manager(manager); }

    // Both members are built before the constructor's body registers the manager. The fixture
    // keeps its own pointer so that the tests can read the count.
    std::shared_ptr<CountingManager> manager = std::make_shared<CountingManager>();
    DataManagerRegistry registry;
};

TEST_F(FirstLoads, StartOnceTheWindowsFirstFrameIsOut)
{
    QQuickWindow window;
    window.resize(200, 100);
    frame::start_first_loads_after_first_frame(&window, {&registry});
    EXPECT_EQ(manager->starts, 0) << "nothing starts before the window shows";

    // The spy listens before show(), so the first swap cannot slip past it.
    QSignalSpy const frames(&window, &QQuickWindow::frameSwapped);
    window.show();
    ASSERT_TRUE(kivo::test::wait_for([&] { return manager->starts > 0; }, 10000));
    EXPECT_GE(frames.count(), 1) << "the loads started after a frame";
}

TEST_F(FirstLoads, StartAtOnceWithoutAWindow)
{
    // No event loop turns between the call and the check, so the start must happen inside the
    // call, and exactly once.
    QObject root;
    frame::start_first_loads_after_first_frame(&root, {&registry});
    EXPECT_EQ(manager->starts, 1);
}

} // namespace
