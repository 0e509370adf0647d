/*
 * Implements two assays that answer their base classes out of a stored record held in data_.
 * Accessors return references into that record, so what a base class or a test changes through
 * them is changed in the record itself. Fitting parameters differ: both classes share two helpers,
 * of which the mutable one creates the module when it is absent. Cloning for evaluation clones the
 * protocol and copies the record, so the clone's record can change without touching the
 * original's.
 */
#include "test_assay.h"

#include "data/protocol/zorvane/zorvane_protocol.h"
#include "foundation/data/common/detail/record_defaults.h"

namespace kivo::test::assay {

namespace {

// Puts an empty module with a fresh id into the record when there is none, so the result always
// holds a reference. Merely calling the non-const accessor can therefore change the record: absent
// parameters become present ones with an empty list. The reference points into the record and is
// valid only as long as the module stays there.
template<class Record>
std::optional<std::reference_wrapper<module::v2::FittingParameters>> ensure_fitting_parameters(Record& record)
{
    if (!record.fitting_parameters)
        record.fitting_parameters =
            module::v2::FittingParameters{.id = osr::foundation::data::common::detail::new_document_id(), .urn = {},
                                          .parameters = {}};
    return std::ref(*record.fitting_parameters);
}

// The read-only counterpart creates nothing, so callers have to expect an empty result.
template<class Record>
std::optional<std::reference_wrapper<module::v2::FittingParameters const>> fitting_parameters_of(Record const& record)
{
    if (!record.fitting_parameters)
        return std::nullopt;
    return std::cref(*record.fitting_parameters);
}

} // namespace

// Bases are initialised before members, so PlateAssay gets its copy of the pointer before
// protocol_ takes the parameter over. Moving it in the base initialiser would leave protocol_
// null.
TestPlateAssay::TestPlateAssay(std::shared_ptr<data::protocol::plate::PlateProtocol> protocol, Data data)
    : PlateAssay(protocol, std::string(test_assay_type)), protocol_(std::move(protocol)), data_(std::move(data))
{
}

TestPlateAssay::TestPlateAssay(Data&& data)
    : TestPlateAssay(std::make_shared<data::protocol::zorvane::ZorvaneProtocol>(data.protocol), std::move(data))
{
}

// Moving the base first is sound because it takes only the PlateAssay part of `other`; protocol_
// and data_ belong to this class and are still intact for the next two moves.
TestPlateAssay::TestPlateAssay(TestPlateAssay&& other)
    : PlateAssay(std::move(other)), protocol_(std::move(other.protocol_)), data_(std::move(other.data_))
{
}

// Only the record changes hands: protocol_ stays as it was and the base part is not assigned.
TestPlateAssay& TestPlateAssay::operator=(TestPlateAssay&& other)
{
    data_ = std::move(other.data_);
    // Has to follow the move, so that it works on the new record and not the old one.
    sync_meta_data();
    return *this;
}

TestPlateAssay::~TestPlateAssay() = default;

std::shared_ptr<data::assay::BaseAssay> TestPlateAssay::clone_for_evaluation() const
{
    // clone() hands back a less specific pointer, and the cast to a plate protocol is unchecked:
    // it relies on a plate protocol cloning to its own kind.
    auto clone = std::make_shared<TestPlateAssay>(
        std::static_pointer_cast<data::protocol::plate::PlateProtocol>(protocol_->clone()), data_);
    // Carries over what the base keeps outside the record, which the constructor cannot receive.
    clone->copy_transient_state(*this);
    return clone;
}

std::optional<data::assay::RegressionPlotSeries> TestPlateAssay::regression_plot_series() const
{
    return std::nullopt;
}

// Goes by the measurements and not by whether the record's modules exist: one kind of reading is
// enough to make the assay non-empty.
bool TestPlateAssay::is_empty() const
{
    return endpoint_measurements().empty() && kinetic_measurements().empty();
}

std::shared_ptr<data::protocol::BaseProtocol> TestPlateAssay::protocol_base() const
{
    return protocol_;
}

// Hands out the optional itself and not its content, so a caller can also create or clear the
// overrides.
std::optional<TestPlateAssay::EvaluationOverrides>& TestPlateAssay::evaluation_overrides()
{
    return data_.evaluation_overrides;
}

std::optional<TestPlateAssay::EvaluationOverrides> const& TestPlateAssay::evaluation_overrides() const
{
    return data_.evaluation_overrides;
}

std::optional<std::reference_wrapper<module::v2::FittingParameters>> TestPlateAssay::assay_fitting_parameters_ref()
{
    return ensure_fitting_parameters(data_);
}

std::optional<std::reference_wrapper<module::v2::FittingParameters const>>
TestPlateAssay::assay_fitting_parameters_ref() const
{
    return fitting_parameters_of(data_);
}

std::optional<module::v1::HeatmapConfig>& TestPlateAssay::heatmap_config_data()
{
    return data_.heatmap_config;
}

std::optional<module::v1::HeatmapConfig> const& TestPlateAssay::heatmap_config_data() const
{
    return data_.heatmap_config;
}

std::optional<module::v1::EndpointData>& TestPlateAssay::endpoint_data()
{
    return data_.endpoint;
}

std::optional<module::v1::EndpointData> const& TestPlateAssay::endpoint_data() const
{
    return data_.endpoint;
}

std::optional<module::v1::KineticData>& TestPlateAssay::kinetic_data()
{
    return data_.kinetic;
}

std::optional<module::v1::KineticData> const& TestPlateAssay::kinetic_data() const
{
    return data_.kinetic;
}

QString TestPlateAssay::kinetic_plot_y_title() const
{
    return QStringLiteral("Signal");
}

QString TestPlateAssay::kinetic_plot_y_unit() const
{
    return QStringLiteral("AU");
}

// The record starts from its defaults, as no constructor takes one; copy_to is how a clone gets
// its contents.
TestCuvetteAssay::TestCuvetteAssay(std::shared_ptr<data::protocol::BaseProtocol> protocol)
    : BaseAssay(protocol, std::string(test_assay_type)), protocol_(std::move(protocol))
{
}

TestCuvetteAssay::~TestCuvetteAssay() = default;

std::shared_ptr<data::assay::BaseAssay> TestCuvetteAssay::clone_for_evaluation() const
{
    auto clone = std::make_shared<TestCuvetteAssay>(protocol_->clone());
    copy_to(*clone);
    return clone;
}

void TestCuvetteAssay::copy_to(TestCuvetteAssay& clone) const
{
    clone.data_ = data_;
    clone.labelled = labelled;
}

std::optional<data::assay::KineticPlotSeries> TestCuvetteAssay::kinetic_plot_series() const
{
    return std::nullopt;
}

std::optional<data::assay::RegressionPlotSeries> TestCuvetteAssay::regression_plot_series() const
{
    return std::nullopt;
}

// Looks only at the readings the test has set; the contents of data_ play no part.
bool TestCuvetteAssay::is_empty() const
{
    return labelled.empty();
}

std::vector<data::assay::LabelledMeasurements> TestCuvetteAssay::measurements() const
{
    // Works on a copy, so `labelled` keeps the names the test gave. Each call starts again from
    // those, and a changed or removed name override shows up in the next call.
    auto result = labelled;
    for (auto& entry : result)
        apply_effective_name(entry.label);
    return result;
}

std::shared_ptr<data::protocol::BaseProtocol> TestCuvetteAssay::protocol_base() const
{
    return protocol_;
}

std::optional<TestCuvetteAssay::EvaluationOverrides>& TestCuvetteAssay::evaluation_overrides()
{
    return data_.evaluation_overrides;
}

std::optional<TestCuvetteAssay::EvaluationOverrides> const& TestCuvetteAssay::evaluation_overrides() const
{
    return data_.evaluation_overrides;
}

std::optional<std::reference_wrapper<module::v2::FittingParameters>> TestCuvetteAssay::assay_fitting_parameters_ref()
{
    return ensure_fitting_parameters(data_);
}

std::optional<std::reference_wrapper<module::v2::FittingParameters const>>
TestCuvetteAssay::assay_fitting_parameters_ref() const
{
    return fitting_parameters_of(data_);
}

} // namespace kivo::test::assay
