#pragma once

// The cuvettes of a single-cuvette readout, for the readout page: on top the pending entry (the
// cuvette to be measured next, with its label and measuring status), below it the readings the
// assay holds for the current readout, newest first. The workflows drive it as cuvettes go in, are
// measured and come out; it stores every reading straight into the assay and keeps no copy.
// GUI thread only.

#include "data/well_data/labels.h"

#include <QAbstractListModel>

#include <cstddef>
#include <memory>

namespace data::assay {
struct WellMeasurement;
}
namespace data::assay::pelquin {
class PelquinAssay;
}

namespace readout::pelquin {

namespace detail {
class ReadoutsModelPrivate;
}

class ReadoutsModel : public QAbstractListModel {
    Q_OBJECT

public:
    enum WellLabelType { Substraction = 0, Standard = 1, Sample = 2, B0 = 3 };
    Q_ENUM(WellLabelType)
    enum EntryStatus {
        Done = 0,
        WaitingForCuvette = 1,
        WaitingForMeasurementTrigger = 2,
        Measuring = 3,
        WaitingForCuvetteRemovalOrRemeasure = 4,
    };
    Q_ENUM(EntryStatus)
    enum Roles {
        StatusRole = 257,
        WellTypeRole,
        NameRole,
        WithDilutionRole,
        SampleDilutionRole,
        WithConcentrationRole,
        ConcentrationRole,
        ConcentrationUnitRole,
        MeasurementTimestampRole,
        MeasurementValueRole,
        RemovableRole,
        NumberRole,
    };

    explicit ReadoutsModel(std::shared_ptr<data::assay::pelquin::PelquinAssay> assay);
    ~ReadoutsModel() override;

    // Opens the pending entry with a label the model names (B0 adds nothing), or with `label`; a
    // pending entry is replaced, one waiting for a re-measure drops its reading first.
    void add_new_entry(WellLabelType type);
    void add_new_entry(data::well_data::Label const& label);
    void set_status_for_current_entry(EntryStatus status);
    // Stores the reading of the pending entry; a reading of an entry waiting for a re-measure
    // replaces the one before. The caller sets the status next.
    void set_measurement_result_for_current_entry(float value);
    // The pending entry has its reading stored (it waits for the cuvette's removal or a re-measure,
    // or a re-measure runs).
    [[nodiscard]] bool current_entry_has_reading() const;
    // Records a reading that no pending entry stands for (the kinetic sample) as the next row of
    // readout 0, announcing the row when the list gains one.
    void add_measurement(data::assay::WellMeasurement const& reading, data::well_data::Label const& label);
    void remove_unfinished_entries();
    // Drops the pending entry and the newest reading of the current readout.
    void remove_last_entry();
    [[nodiscard]] std::size_t current_readouts_sample_count() const;
    [[nodiscard]] std::size_t current_readout() const;
    void set_next_readout();

    [[nodiscard]] int rowCount(QModelIndex const& parent = {}) const override;
    [[nodiscard]] QVariant data(QModelIndex const& index, int role) const override;
    bool setData(QModelIndex const& index, QVariant const& value, int role) override;
    [[nodiscard]] Qt::ItemFlags flags(QModelIndex const& index) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

private:
    std::unique_ptr<detail::ReadoutsModelPrivate> d;
};

} // namespace readout::pelquin
