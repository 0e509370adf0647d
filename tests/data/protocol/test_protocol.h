/*
 * Declares two stored record layouts, the step between them and a protocol class that works on the
 * newer one. The class answers the base's virtual calls from its record, from fixed texts or from
 * public flags. Several overrides return references into the record, so changes made through them
 * land in what data() later copies out. The serializer declarations at the end tie the version 2
 * record to the shared version table, whose instantiation sits in one source file.
 */
#pragma once

// A small concrete protocol for testing the protocol base: two stored versions (the first over
// the older common record), a serializer through the shared version table, and knobs for what a
// real protocol derives from its settings.

#include "data/protocol/base_protocol.h"
#include "foundation/data/templates/versioned_serializer.h"
#include "foundation/data/templates/serializer.h"
#include "foundation/data/common/commondata/common_data_v8.h"
#include "foundation/json/attributes.h"

#include <boost/describe/class.hpp>

#include <memory>
#include <string>

namespace kivo::test::protocol {

namespace v2 {
// Declared ahead so that v1::migrate_one can name its return type before the newer record is
// defined.
struct TestProtocolData;
}

namespace v1 {

// The older layout, with just a star and a label beside the common part. Its version is part of
// the type through the literal, so it can't drift from the layout.
struct TestProtocolData {
    osr::foundation::json::Literal<"1"> derived_version;
    osr::foundation::data::common::commondata::v8::CommonDataField common;
    bool starred = false;
    std::string label;
    bool fresh = false; // never stored

    // The mark is kept in the common part, not in the record itself.
    [[nodiscard]] bool was_migrated() const { return common.was_migrated(); }
};
// Reflection sees just the members listed here. That is how fresh stays out of the stored text,
// and why a new stored member must be added to this list as well.
BOOST_DESCRIBE_STRUCT(TestProtocolData, (), (derived_version, common, starred, label))

v2::TestProtocolData migrate_one(TestProtocolData const& record);

} // namespace v1

namespace v2 {

// The current layout. Members added since version 1 start empty or at zero, which is what a
// migrated record has unless a step fills them.
struct TestProtocolData {
    osr::foundation::json::Literal<"2"> derived_version;
    osr::foundation::data::common::v1::CommonProtocolDataField common;
    bool starred = false;
    std::string label;
    std::optional<osr::foundation::data::module::v1::KineticConfig> kinetic_config;
    // This and the three integers below hold enum values; TestProtocol casts them in both
    // directions without a range check, so an unknown number passes through as it is.
    std::int32_t evaluation = 0;
    std::int32_t analysis = 0;
    std::int32_t fitting_algorithm = 0;
    std::int32_t weight_mode = 0;
    std::vector<osr::foundation::data::module::v2::FittingParameter> fitting_parameters;
    bool fresh = false; // never stored

    [[nodiscard]] bool was_migrated() const { return common.was_migrated(); }
};
BOOST_DESCRIBE_STRUCT(TestProtocolData, (),
                      (derived_version, common, starred, label, kinetic_config, evaluation, analysis, fitting_algorithm,
                       weight_mode, fitting_parameters))

} // namespace v2

inline constexpr char const* test_type_id = "osr.test.protocol";

// Settings that are stored live in data_. The five public flags do not: they are lost when a
// protocol is stored and loaded, and changing one emits no signal, so a test should set them
// before it reads what depends on them.
class TestProtocol : public data::protocol::BaseProtocol {
public:
    TestProtocol();
    explicit TestProtocol(v2::TestProtocolData data);
    TestProtocol(TestProtocol const& other);

    // A copy, so a test can keep it as a snapshot while the protocol changes.
    [[nodiscard]] v2::TestProtocolData data() const { return data_; }
    // Direct access past the setters: a change made here emits no signal and does not touch the
    // modification time.
    v2::TestProtocolData& stored() { return data_; }

    osr::foundation::data::common::v1::CommonProtocolData& common_data() override { return data_.common; }
    osr::foundation::data::common::v1::CommonProtocolData const& common_data() const override { return data_.common; }
    [[nodiscard]] std::shared_ptr<BaseProtocol> clone() const override;

    [[nodiscard]] data::protocol::Evaluation evaluation() const override;
    void set_evaluation(data::protocol::Evaluation evaluation) override;
    [[nodiscard]] data::protocol::Analysis analysis() const override;
    void set_analysis(data::protocol::Analysis analysis) override;
    [[nodiscard]] QString q_protocol_method() const override { return QStringLiteral("protocol-type-test"); }
    [[nodiscard]] QString q_protocol_container() const override { return QStringLiteral("container-type-test"); }
    [[nodiscard]] std::string measurement_unit() const override { return "OD"; }
    [[nodiscard]] std::string evaluation_unit() const override { return "mg/ml"; }
    // Hands out the optional itself, so a caller can create or drop the config as well as edit it.
    std::optional<KineticConfig>& kinetic_config_data() override { return data_.kinetic_config; }
    std::optional<KineticConfig> const& kinetic_config_data() const override { return data_.kinetic_config; }
    // The same flag feeds meta_with_blank(), so correction and metadata can't disagree.
    [[nodiscard]] bool use_blank_correction() const override { return with_blank; }
    [[nodiscard]] osr::foundation::math::FittingAlgorithm fitting_algorithm() const override;
    [[nodiscard]] osr::foundation::math::FittingWeightMode fitting_weight_mode() const override;
    std::optional<std::reference_wrapper<FittingParameters>> fitting_parameters_ref() override;
    std::optional<std::reference_wrapper<FittingParameters const>> fitting_parameters_ref() const override;
    [[nodiscard]] Criterion default_validation_criterion() const override;
    void append_parameter_meta(std::vector<data::meta::MetaRow>& rows) const override;
    [[nodiscard]] bool meta_with_blank() const override { return with_blank; }
    [[nodiscard]] bool meta_with_dilution() const override { return with_dilution; }
    [[nodiscard]] bool meta_with_standard() const override { return with_standard; }
    [[nodiscard]] bool meta_standard_predefined() const override { return standard_predefined; }
    [[nodiscard]] bool meta_standard_as_blank() const override { return standard_as_blank; }

    // What a real protocol derives from its settings.
    bool with_blank = false;
    bool with_dilution = false;
    bool with_standard = false;
    bool standard_predefined = false;
    bool standard_as_blank = false;

protected:
    bool set_fitting_algorithm_impl(osr::foundation::math::FittingAlgorithm algorithm) override;
    bool set_fitting_weight_mode_impl(osr::foundation::math::FittingWeightMode mode) override;
    bool& starred_data() override { return data_.starred; }
    bool const& starred_data() const override { return data_.starred; }
    [[nodiscard]] WorkflowStepsModule default_workflow_steps_module() const override;
    // The new flag travels inside the record, so copies of the protocol keep it, while a stored
    // and reloaded one starts from the member's default, false.
    [[nodiscard]] bool q_is_new_impl() const override { return data_.fresh; }
    void q_set_new_impl(bool is_new) override { data_.fresh = is_new; }

private:
    v2::TestProtocolData data_;
};

} // namespace kivo::test::protocol

// Keeps other source files from instantiating the serializer themselves; they link against the one
// in test_protocol.cpp.
extern template struct osr::foundation::data::VersionedSerializer<kivo::test::protocol::v2::TestProtocolData>;

// Adds nothing of its own: generic code that asks for Serializer of this record gets the versioned
// one.
template<>
struct osr::foundation::data::Serializer<kivo::test::protocol::v2::TestProtocolData>
    : osr::foundation::data::VersionedSerializer<kivo::test::protocol::v2::TestProtocolData> {};
