#pragma once

#include <QAbstractListModel>

#include <vector>

namespace osr::foundation::plot {
class PlotCurve;
}

namespace osr::foundation::plot::detail {

// The `curves` model of a plot: one row per curve in the order the curves were made. Within a
// bulk update the plot holds announcements back: new curves become rows and changed rows are
// announced once when the update finishes.
class CurveListModel : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role { NameRole = Qt::UserRole + 1, ColorRole, HiddenRole, SkipModelRole };

    explicit CurveListModel(QObject* parent = nullptr);

    [[nodiscard]] int rowCount(QModelIndex const& parent = {}) const override;
    [[nodiscard]] QVariant data(QModelIndex const& index, int role) const override;
    bool setData(QModelIndex const& index, QVariant const& value, int role) override;
    [[nodiscard]] Qt::ItemFlags flags(QModelIndex const& index) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    // `curves` is the plot's whole list; rows beyond the model's count are new ones.
    void publish_new_rows(std::vector<PlotCurve*> const& curves);
    void remove_row(PlotCurve const& curve);
    void row_changed(PlotCurve const& curve);
    void all_rows_changed();

private:
    std::vector<PlotCurve*> rows_;
};

} // namespace osr::foundation::plot::detail
