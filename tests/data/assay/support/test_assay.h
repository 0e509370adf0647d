/*
 * Both classes serve the assay interface from a record held by value, and mutable accessors give
 * references into it. The plate assay also takes its readings from that record, through the
 * endpoint and kinetic modules, while the cuvette assay takes them from a public list beside it.
 * Each keeps its protocol in a shared pointer that its base class is given too, so a change to the
 * protocol is seen through both.
 */
#pragma once

// Test-only concrete assays: a plate assay over any plate protocol, keeping the test assay type's
// latest record, and a single-position assay over any protocol whose labelled readings the test
// sets directly.

#include "test_assay_data.h"

#include "data/assay/plate_assay.h"

#include <memory>
#include <vector>

namespace data::protocol::plate {
// The name is enough for the pointers in this header. Turning such a pointer into one to
// BaseProtocol needs the full type, which is why protocol_base() is defined in the .cpp.
class PlateProtocol;
}

namespace kivo::test::assay {

// Can be built on a given protocol or on a record alone. In the first case the record defaults to
// an empty one of the latest version, which is enough for tests that fill in modules themselves.
class TestPlateAssay : public data::assay::PlateAssay {
    Q_OBJECT

public:
    using Data = TestAssayData;

    // Over `protocol`, which the record's embedded protocol does not describe.
    explicit TestPlateAssay(std::shared_ptr<data::protocol::plate::PlateProtocol> protocol, Data data = {});
    // Over a Zorvane protocol made from the record's embedded one.
    explicit TestPlateAssay(Data&& data);
    // Declaring the moves removes the implicit copy operations, so a second assay with the same
    // contents comes from clone_for_evaluation() or from a copy of data().
    TestPlateAssay(TestPlateAssay&& other);
    TestPlateAssay& operator=(TestPlateAssay&& other);
    ~TestPlateAssay() override;

    // A snapshot by value: changing it does not affect the assay, and later changes to the assay
    // do not reach it.
    [[nodiscard]] Data data() const { return data_; }
    // The live record. Writing through it does not run sync_meta_data(), which move assignment
    // does after replacing the record.
    [[nodiscard]] Data& record() { return data_; }

    [[nodiscard]] osr::foundation::data::common::v1::CommonAssayData& common_data() override { return data_.common; }
    [[nodiscard]] osr::foundation::data::common::v1::CommonAssayData const& common_data() const override
    {
        return data_.common;
    }
    [[nodiscard]] std::shared_ptr<data::assay::BaseAssay> clone_for_evaluation() const override;
    [[nodiscard]] std::optional<data::assay::RegressionPlotSeries> regression_plot_series() const override;
    [[nodiscard]] bool is_empty() const override;
    [[nodiscard]] std::shared_ptr<data::protocol::BaseProtocol> protocol_base() const override;
    [[nodiscard]] std::optional<EvaluationOverrides>& evaluation_overrides() override;
    [[nodiscard]] std::optional<EvaluationOverrides> const& evaluation_overrides() const override;
    // Calling this on a non-const assay adds an empty module if there is none; use a const assay
    // to find out whether parameters are present.
    [[nodiscard]] std::optional<std::reference_wrapper<FittingParametersModule>> assay_fitting_parameters_ref() override;
    [[nodiscard]] std::optional<std::reference_wrapper<FittingParametersModule const>>
    assay_fitting_parameters_ref() const override;
    [[nodiscard]] std::optional<module::v1::HeatmapConfig>& heatmap_config_data() override;
    [[nodiscard]] std::optional<module::v1::HeatmapConfig> const& heatmap_config_data() const override;
    [[nodiscard]] std::optional<module::v1::EndpointData>& endpoint_data() override;
    [[nodiscard]] std::optional<module::v1::EndpointData> const& endpoint_data() const override;
    [[nodiscard]] std::optional<module::v1::KineticData>& kinetic_data() override;
    [[nodiscard]] std::optional<module::v1::KineticData> const& kinetic_data() const override;
    [[nodiscard]] QString kinetic_plot_y_title() const override;
    [[nodiscard]] QString kinetic_plot_y_unit() const override;

private:
    // The same object that protocol_base() hands out, so callers share it with this assay. Clones
    // get their own.
    std::shared_ptr<data::protocol::plate::PlateProtocol> protocol_;
    // Its embedded protocol is separate from protocol_: nothing in this class copies later changes
    // of protocol_ back into it.
    Data data_;
};

// Lets a test state its readings directly, without building endpoint or kinetic modules. The
// record still backs the common data, the evaluation overrides and the fitting parameters.
class TestCuvetteAssay : public data::assay::BaseAssay {
    Q_OBJECT

public:
    // Leaves `labelled` empty, so the assay reports is_empty() until the test adds readings.
    explicit TestCuvetteAssay(std::shared_ptr<data::protocol::BaseProtocol> protocol);
    ~TestCuvetteAssay() override;

    // The readings measurements() hands out, with the user's row names applied.
    std::vector<data::assay::LabelledMeasurements> labelled;

    [[nodiscard]] osr::foundation::data::common::v1::CommonAssayData& common_data() override { return data_.common; }
    [[nodiscard]] osr::foundation::data::common::v1::CommonAssayData const& common_data() const override
    {
        return data_.common;
    }
    [[nodiscard]] std::shared_ptr<data::assay::BaseAssay> clone_for_evaluation() const override;
    [[nodiscard]] std::optional<data::assay::KineticPlotSeries> kinetic_plot_series() const override;
    [[nodiscard]] std::optional<data::assay::RegressionPlotSeries> regression_plot_series() const override;
    [[nodiscard]] bool is_empty() const override;
    // Returns fresh copies in the order of `labelled`; changing them does not alter the assay.
    [[nodiscard]] std::vector<data::assay::LabelledMeasurements> measurements() const override;
    [[nodiscard]] std::shared_ptr<data::protocol::BaseProtocol> protocol_base() const override;
    [[nodiscard]] std::optional<EvaluationOverrides>& evaluation_overrides() override;
    [[nodiscard]] std::optional<EvaluationOverrides> const& evaluation_overrides() const override;
    [[nodiscard]] std::optional<std::reference_wrapper<FittingParametersModule>> assay_fitting_parameters_ref() override;
    [[nodiscard]] std::optional<std::reference_wrapper<FittingParametersModule const>>
    assay_fitting_parameters_ref() const override;

protected:
    // Gives `clone` this assay's record, readings and transient state.
    void copy_to(TestCuvetteAssay& clone) const;

private:
    std::shared_ptr<data::protocol::BaseProtocol> protocol_;
    // No accessor gives out the whole record; tests reach its parts through the overrides above.
    TestAssayData data_;
};

} // namespace kivo::test::assay
