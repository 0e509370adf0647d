#pragma once

// A plate assay as the heat map shows it: one row per well in row-major order, each with its value
// in one result column (as read or as processed), that value's colour on the assay's colour scale,
// and the well's label. A kinetic result's columns are grouped into time points that the user
// steps through, or that follow the newest reading while the run goes on. The colour scale (its
// gradient, linear or logarithmic scale and the user's ends) is stored in the assay.
//
// Follows the assay given until another is set. GUI thread only.

#include "data/assay/view/csv_writer.h"

#include <QAbstractListModel>
#include <QColor>
#include <QStringList>

#include <memory>

namespace data::assay {
class PlateAssay;
}

namespace data::assay::view {

namespace detail {
struct PlateResultModelPrivate;
}

class PlateResultModel : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int plateRows READ plate_rows NOTIFY layout_changed)
    Q_PROPERTY(int plateColumns READ plate_columns NOTIFY layout_changed)
    Q_PROPERTY(int measurementCount READ measurement_count NOTIFY data_changed)
    Q_PROPERTY(int currentMeasurement READ current_measurement WRITE set_current_measurement NOTIFY
                   current_measurement_changed)
    Q_PROPERTY(QStringList measurementNames READ measurement_names NOTIFY data_changed)
    Q_PROPERTY(double minValue READ min_value NOTIFY current_measurement_changed)
    Q_PROPERTY(double maxValue READ max_value NOTIFY current_measurement_changed)
    Q_PROPERTY(QString gradientType READ gradient_type WRITE set_gradient_type NOTIFY heatmap_config_changed)
    Q_PROPERTY(QStringList gradientNames READ gradient_names CONSTANT)
    Q_PROPERTY(int scaleMode READ scale_mode WRITE set_scale_mode NOTIFY heatmap_config_changed)
    Q_PROPERTY(double minOverride READ min_override WRITE set_min_override NOTIFY heatmap_config_changed)
    Q_PROPERTY(double maxOverride READ max_override WRITE set_max_override NOTIFY heatmap_config_changed)
    Q_PROPERTY(bool hasMinOverride READ has_min_override NOTIFY heatmap_config_changed)
    Q_PROPERTY(bool hasMaxOverride READ has_max_override NOTIFY heatmap_config_changed)
    Q_PROPERTY(double effectiveMin READ effective_min NOTIFY current_measurement_changed)
    Q_PROPERTY(double effectiveMax READ effective_max NOTIFY current_measurement_changed)
    Q_PROPERTY(bool raw READ raw WRITE set_raw NOTIFY raw_changed)
    Q_PROPERTY(bool isKinetic READ is_kinetic NOTIFY layout_changed)
    Q_PROPERTY(int kineticCount READ kinetic_count NOTIFY kinetic_changed)
    Q_PROPERTY(int currentKineticIndex READ current_kinetic_index WRITE set_current_kinetic_index NOTIFY
                   kinetic_selection_changed)
    Q_PROPERTY(bool followLatest READ follow_latest WRITE set_follow_latest NOTIFY kinetic_selection_changed)
    Q_PROPERTY(QStringList kineticLabels READ kinetic_labels NOTIFY kinetic_changed)

public:
    enum Role {
        RawValueRole = Qt::UserRole + 1,
        ProcessedValueRole,
        RawDisplayValueRole,
        ProcessedDisplayValueRole,
        ValueRole,
        DisplayValueRole,
        NormalizedValueRole,
        HasValueRole,
        WellCoordinateRole,
        AssignedRole,
        NameRole,
        ShortNameRole,
        LabelTypeRole,
        ColorRole,
        ConcentrationRole,
        DilutionFactorRole,
        HeatmapColorRole,
        ExcludedRole,
    };
    Q_ENUM(Role)

    // The same values as the assay's stored scale mode.
    enum ScaleMode { Linear = 0, Logarithmic = 1 };
    Q_ENUM(ScaleMode)

    explicit PlateResultModel(std::shared_ptr<PlateAssay> assay, QObject* parent = nullptr);
    ~PlateResultModel() override;

    void set_assay(std::shared_ptr<PlateAssay> assay);
    // Reloads everything from the assay.
    void refresh();

    [[nodiscard]] int rowCount(QModelIndex const& parent = {}) const override;
    [[nodiscard]] QVariant data(QModelIndex const& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] int plate_rows() const;
    [[nodiscard]] int plate_columns() const;
    [[nodiscard]] int measurement_count() const;
    [[nodiscard]] int current_measurement() const;
    void set_current_measurement(int measurement);
    [[nodiscard]] QStringList measurement_names() const;
    // The range of the shown values on a linear scale.
    [[nodiscard]] double min_value() const;
    [[nodiscard]] double max_value() const;

    // The stored gradient ("" while the assay stores none, "BlueRed" without assay); a name that is
    // no gradient is refused.
    [[nodiscard]] QString gradient_type() const;
    void set_gradient_type(QString const& name);
    [[nodiscard]] QStringList gradient_names() const;
    [[nodiscard]] int scale_mode() const;
    void set_scale_mode(int mode);
    // NaN while not set; setting NaN removes the override.
    [[nodiscard]] double min_override() const;
    void set_min_override(double value);
    [[nodiscard]] double max_override() const;
    void set_max_override(double value);
    [[nodiscard]] bool has_min_override() const;
    [[nodiscard]] bool has_max_override() const;
    // The ends of the colour scale: the shown values' range with the user's ends in force.
    [[nodiscard]] double effective_min() const;
    [[nodiscard]] double effective_max() const;

    [[nodiscard]] bool raw() const;
    void set_raw(bool raw);

    [[nodiscard]] bool is_kinetic() const;
    [[nodiscard]] int kinetic_count() const;
    [[nodiscard]] int current_kinetic_index() const;
    void set_current_kinetic_index(int index);
    [[nodiscard]] bool follow_latest() const;
    void set_follow_latest(bool follow);
    [[nodiscard]] QStringList kinetic_labels() const;

    Q_INVOKABLE void clearMinOverride();
    Q_INVOKABLE void clearMaxOverride();
    [[nodiscard]] Q_INVOKABLE QColor sampleGradient(double t) const;

    // The heat-map block of the CSV export: the wells' short names, an empty line, then the wells'
    // processed values, each as a plate of rows "A", "B", ... and columns 1, 2, ...
    [[nodiscard]] QString to_csv(QString const& decimal_point, QString const& delimiter) const;

Q_SIGNALS:
    void data_changed();
    void layout_changed();
    void current_measurement_changed();
    void heatmap_config_changed();
    void raw_changed();
    // The time points (their number and labels) changed.
    void kinetic_changed();
    // Another time point is selected, or the newest is followed: only the wells' values change.
    void kinetic_selection_changed();

private:
    std::unique_ptr<detail::PlateResultModelPrivate> d;
};

} // namespace data::assay::view
