#pragma once

// What the 96-well assays of the device models share: each keeps one record of its latest stored
// version whole, hands its members to the plate-assay base and is made from a protocol of its own
// family. A device model's assay is
//
//   class MiravexAssay : public RecordPlateAssay<MiravexAssay, v4::MiravexAssayData, MiravexProtocol> {
//       Q_OBJECT ...  // the kinetic axis and what a new assay starts with
//   };
//
// with `extern template` of the instance in its header and the instance made in its .cpp from
// record_plate_assay_impl.h. The record's "protocol" member and the protocol object are two copies
// of the same data made at construction; the storage writes the record. The protocol names the
// plates of a kinetic cycle (Protocol::plate_quantities_of(record)), which a cycle cut short is
// filled up with when it is read back.

#include "data/assay/plate_assay.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace data::assay {

template<class Derived, class Data, class Protocol>
class RecordPlateAssay : public PlateAssay {
public:
    using Record = Data;

    // A copy of the record: what the storage and the file export write.
    [[nodiscard]] Data data() const;
    // The protocol copy, typed; throws std::runtime_error when it is missing or of another family.
    [[nodiscard]] std::shared_ptr<Protocol> protocol() const;
    // The shared pointer that owns this assay; throws std::bad_weak_ptr when none does.
    [[nodiscard]] std::shared_ptr<Derived> shared_ptr();

    // What a list row of a stored assay needs of its record: all but the readings and the tables
    // other than the internal meta data's, which are most of a result. `type` is the document
    // type text.
    static void keep_summary(Data& record, std::string_view type);
    // The stored text cut to what keep_summary keeps, read instead of the whole text; nothing for
    // a text of an earlier version, which is read whole, migrated and written back.
    static std::optional<std::string> summary_text(std::string const& stored, std::string_view type);
    // This assay holds a summary (keep_summary); `whole` reads the stored record when a part left
    // out is first used, and its readings and tables join the record then. Till then its protocol
    // record is one copy shared with the summaries of the same protocol. An assay whose whole
    // record cannot be read goes on as its summary, and tries again at the next use.
    void load_whole_with(std::function<std::optional<Data>()> whole);
    bool read_whole() const override;
    [[nodiscard]] bool is_whole() const override;
    [[nodiscard]] std::function<std::shared_ptr<WholeRecord>()> whole_reader() const override;
    bool take_whole(std::shared_ptr<WholeRecord> const& record) override;

    [[nodiscard]] osr::foundation::data::common::v1::CommonAssayData& common_data() override;
    [[nodiscard]] osr::foundation::data::common::v1::CommonAssayData const& common_data() const override;
    // A separate assay over a copy of the record and of the protocol, with the transient reading.
    [[nodiscard]] std::shared_ptr<BaseAssay> clone_for_evaluation() const override;
    // None, and logged, unless the protocol's analysis is a regression; the y axis is the kinetic
    // plot's, the standards' points are there unless the protocol gives the curve.
    [[nodiscard]] std::optional<RegressionPlotSeries> regression_plot_series() const override;
    // True while the record holds neither an endpoint reading nor a kinetic cycle.
    [[nodiscard]] bool is_empty() const override;
    [[nodiscard]] std::shared_ptr<protocol::BaseProtocol> protocol_base() const override;
    [[nodiscard]] std::optional<EvaluationOverrides>& evaluation_overrides() override;
    [[nodiscard]] std::optional<EvaluationOverrides> const& evaluation_overrides() const override;
    // The mutable form creates an empty module (a fresh id, no urn, no parameters) when absent.
    [[nodiscard]] std::optional<std::reference_wrapper<FittingParametersModule>> assay_fitting_parameters_ref() override;
    [[nodiscard]] std::optional<std::reference_wrapper<FittingParametersModule const>>
    assay_fitting_parameters_ref() const override;
    [[nodiscard]] std::optional<osr::foundation::data::module::v1::HeatmapConfig>& heatmap_config_data() override;
    [[nodiscard]] std::optional<osr::foundation::data::module::v1::HeatmapConfig> const&
    heatmap_config_data() const override;
    [[nodiscard]] std::optional<osr::foundation::data::module::v1::EndpointData>& endpoint_data() override;
    [[nodiscard]] std::optional<osr::foundation::data::module::v1::EndpointData> const& endpoint_data() const override;
    [[nodiscard]] std::optional<osr::foundation::data::module::v1::KineticData>& kinetic_data() override;
    [[nodiscard]] std::optional<osr::foundation::data::module::v1::KineticData> const& kinetic_data() const override;

protected:
    // Its protocol object is made from the record's protocol when first asked for.
    RecordPlateAssay(std::string_view type, Data&& data);
    // A new assay for a run of `protocol` (copied): a fresh id, the time stamps now, the type
    // value and creator texts given, the protocol's record embedded.
    RecordPlateAssay(std::string_view type, Protocol const& protocol, std::int32_t type_value,
                     std::string creator_name);
    // Takes the other's base and record.
    RecordPlateAssay(RecordPlateAssay&& other);
    ~RecordPlateAssay() override;
    // Takes only the other's record (this assay's protocol object, when made, and base state
    // stay), then refreshes the meta data.
    void assign(RecordPlateAssay&& other);
    [[nodiscard]] std::shared_ptr<protocol::BaseProtocol> protocol_from_record() const override;

private:
    struct Private;
    // What a view first shows of the whole record, made on the reading thread.
    [[nodiscard]] static std::unique_ptr<PreparedViews> prepare_views_of(Data& record);

    std::unique_ptr<Private> d;
};

} // namespace data::assay
