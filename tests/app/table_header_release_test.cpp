// The result tables with a header come and go with the pages while their models live in the
// controllers for the whole run: a destroyed table leaves nothing connected to its model, so a
// later header change of the model reaches no freed view.
#include <QQmlComponent>
#include <QQmlEngine>
#include <QStandardItemModel>

#include <gtest/gtest.h>

#include <memory>

namespace {

class WatchedModel : public QStandardItemModel {
public:
    using QStandardItemModel::QStandardItemModel;

    [[nodiscard]] int header_receivers() const
    {
        return receivers(SIGNAL(headerDataChanged(Qt::Orientation, int, int)));
    }
};

struct HeadedTable {
    char const* view;
    char const* properties;
};

TEST(TableHeaderRelease, ADestroyedTableLeavesNoHeaderConnectionOnItsModel)
{
    for (auto const& [view, properties] :
         {HeadedTable{"FittingParameter", "formula_source: \"\"; editable: false"},
          HeadedTable{"ValidationResultTableView", ""}}) {
        SCOPED_TRACE(view);
        WatchedModel model(2, 2);
        model.setHorizontalHeaderLabels({QStringLiteral("Name"), QStringLiteral("Value")});
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(&engine);
        component.setData(QStringLiteral("import QtQuick\nimport Ostrel.App\n"
                                         "Item { width: 600; height: 400; property alias table: table\n"
                                         "    %1 { id: table; anchors.fill: parent; %2 } }")
                              .arg(QLatin1String(view), QLatin1String(properties))
                              .toUtf8(),
                          QUrl());
        std::unique_ptr<QObject> page(component.create());
        ASSERT_NE(page, nullptr) << component.errorString().toStdString();
        auto const unconnected = model.header_receivers();
        page->property("table").value<QObject*>()->setProperty("model", QVariant::fromValue(&model));
        ASSERT_GT(model.header_receivers(), unconnected) << "the view heads the model";

        page.reset();
        EXPECT_EQ(model.header_receivers(), unconnected);
        model.setHorizontalHeaderLabels({QStringLiteral("Nom"), QStringLiteral("Valeur")});
    }
}

} // namespace
