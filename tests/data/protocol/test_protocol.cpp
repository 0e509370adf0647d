/*
 * Implements the test protocol on top of a single version 2 record, data_. Getters cast the
 * integers in that record to the domain enums, and the evaluation and analysis setters write them
 * back, announce the change, touch the modification time and emit storable_data_changed, in that
 * order. The fitting setters just report whether the value changed. The last part registers both
 * stored versions with the shared serializer and links them through migrate_one, which turns a
 * version 1 record into a version 2 one.
 */
#include "test_protocol.h"

#include "data/meta/meta_row.h"
#include "foundation/data/templates/versioned_data.h"
#include "foundation/data/common/detail/record_defaults.h"
#include "foundation/data/common/to_common_data.h"

namespace kivo::test::protocol {

namespace math = osr::foundation::math;

namespace v1 {

v2::TestProtocolData migrate_one(TestProtocolData const& record)
{
    // The common part is converted first and handed over with the old record. The label is set by
    // hand below; kinetic config, evaluation, analysis and fitting have no source in version 1.
    auto next = osr::foundation::data::start_migration<v2::TestProtocolData>(
        record, osr::foundation::data::to_common_protocol_data(record.common));
    next.label = record.label;
    return next;
}

} // namespace v1

TestProtocol::TestProtocol() : BaseProtocol(test_type_id)
{
    // The record given to the other constructor brings its own type, so it is set just here.
    data_.common.type = 5;
}

TestProtocol::TestProtocol(v2::TestProtocolData data) : BaseProtocol(test_type_id), data_(std::move(data)) {}

// The flags are listed by hand because they live outside data_. A flag added to the class but not
// here would fall back to false in copies and in clone(), which goes through this constructor.
TestProtocol::TestProtocol(TestProtocol const& other)
    : BaseProtocol(other), with_blank(other.with_blank), with_dilution(other.with_dilution),
      with_standard(other.with_standard), standard_predefined(other.standard_predefined),
      standard_as_blank(other.standard_as_blank), data_(other.data_)
{
}

std::shared_ptr<data::protocol::BaseProtocol> TestProtocol::clone() const
{
    return std::make_shared<TestProtocol>(*this);
}

data::protocol::Evaluation TestProtocol::evaluation() const
{
    return static_cast<data::protocol::Evaluation>(data_.evaluation);
}

void TestProtocol::set_evaluation(data::protocol::Evaluation evaluation)
{
    // Setting the current value again emits nothing and leaves the modification time alone.
    if (evaluation == this->evaluation())
        return;
    // Written before the announcement, so a slot that reads evaluation() sees the new value.
    data_.evaluation = static_cast<std::int32_t>(evaluation);
    announce_evaluation(evaluation);
    touch_last_modified();
    Q_EMIT storable_data_changed();
}

data::protocol::Analysis TestProtocol::analysis() const
{
    return static_cast<data::protocol::Analysis>(data_.analysis);
}

void TestProtocol::set_analysis(data::protocol::Analysis analysis)
{
    if (analysis == this->analysis())
        return;
    data_.analysis = static_cast<std::int32_t>(analysis);
    announce_analysis(analysis);
    touch_last_modified();
    Q_EMIT storable_data_changed();
}

math::FittingAlgorithm TestProtocol::fitting_algorithm() const
{
    return static_cast<math::FittingAlgorithm>(data_.fitting_algorithm);
}

math::FittingWeightMode TestProtocol::fitting_weight_mode() const
{
    return static_cast<math::FittingWeightMode>(data_.weight_mode);
}

std::optional<std::reference_wrapper<TestProtocol::FittingParameters>> TestProtocol::fitting_parameters_ref()
{
    // The optional is engaged even when the list is empty; the reference points into data_ and
    // lives as long as the protocol.
    return std::ref(data_.fitting_parameters);
}

std::optional<std::reference_wrapper<TestProtocol::FittingParameters const>>
TestProtocol::fitting_parameters_ref() const
{
    return std::cref(data_.fitting_parameters);
}

TestProtocol::Criterion TestProtocol::default_validation_criterion() const
{
    // Two calls give criteria with different ids, so results can't be compared as a whole.
    return Criterion{.enabled = true,
                     .name = "default",
                     .id = osr::foundation::data::common::detail::new_document_id(),
                     .formula = {},
                     .variables = {}};
}

void TestProtocol::append_parameter_meta(std::vector<data::meta::MetaRow>& rows) const
{
    rows.push_back(data::meta::MetaRow{std::string(data::meta::META_SECTION_PARAMETERS), "device-type", "Test", data::meta::MetaKind::Text});
    append_measurement_method_meta(rows);
}

// Emits nothing itself; the result tells the caller whether the record changed.
bool TestProtocol::set_fitting_algorithm_impl(math::FittingAlgorithm algorithm)
{
    if (algorithm == fitting_algorithm())
        return false;
    data_.fitting_algorithm = static_cast<std::int32_t>(algorithm);
    return true;
}

bool TestProtocol::set_fitting_weight_mode_impl(math::FittingWeightMode mode)
{
    if (mode == fitting_weight_mode())
        return false;
    data_.weight_mode = static_cast<std::int32_t>(mode);
    return true;
}

TestProtocol::WorkflowStepsModule TestProtocol::default_workflow_steps_module() const
{
    return WorkflowStepsModule{.id = osr::foundation::data::common::detail::new_document_id(), .urn = {}, .steps = {}};
}

} // namespace kivo::test::protocol

namespace osr::foundation::data {

using kivo::test::protocol::v2::TestProtocolData;

// The table names the current record first, then the stored versions from oldest to newest.
template<>
struct StoredForm<TestProtocolData> {
    static constexpr auto versions =
        version_table<TestProtocolData, kivo::test::protocol::v1::TestProtocolData, TestProtocolData>();
    static constexpr auto write = write_record<TestProtocolData>;
};

// Matches the extern template declaration in the header. It has to follow the StoredForm
// specialisation, which must be declared before anything instantiates it.
template struct VersionedSerializer<TestProtocolData>;

} // namespace osr::foundation::data
