#pragma once

// A protocol whose device model is not chosen yet. It holds only the common protocol record and
// the star; every device-model setting reads as neutral and cannot be set, and its measurement
// method stays Endpoint. The protocol controller turns it into a typed protocol from `data()` once
// the user picks the device model.

#include "data/protocol/base_protocol.h"
#include "data/protocol/undecided/v3/undecided_protocol_data.h"

#include <memory>

namespace data::protocol::undecided {

namespace detail {
class UndecidedProtocolPrivate;
}

inline constexpr char const* undecided_type_id = "osr.undecided.protocol";

class UndecidedProtocol : public BaseProtocol {
    Q_OBJECT

public:
    // A new document: type Undecided, created by "Undecided" in this application's version.
    UndecidedProtocol();
    explicit UndecidedProtocol(v3::UndecidedProtocolData&& data);
    explicit UndecidedProtocol(v3::UndecidedProtocolData const& data);
    UndecidedProtocol(UndecidedProtocol const& other);
    UndecidedProtocol(UndecidedProtocol&& other);
    // Both replace the stored record in place; of the signals only record_replaced().
    UndecidedProtocol& operator=(UndecidedProtocol const& other);
    UndecidedProtocol& operator=(UndecidedProtocol&& other) noexcept;
    ~UndecidedProtocol() override;

    [[nodiscard]] v3::UndecidedProtocolData data() const;

    // No measurement principle or container: the type selector shows nothing for it.
    [[nodiscard]] static QString q_protocol_method_static();
    [[nodiscard]] static QString q_protocol_container_static();

    osr::foundation::data::common::v1::CommonProtocolData& common_data() override;
    [[nodiscard]] osr::foundation::data::common::v1::CommonProtocolData const& common_data() const override;
    [[nodiscard]] std::shared_ptr<BaseProtocol> clone() const override;

    [[nodiscard]] Evaluation evaluation() const override;
    void set_evaluation(Evaluation evaluation) override;
    [[nodiscard]] Analysis analysis() const override;
    void set_analysis(Analysis analysis) override;
    [[nodiscard]] QString q_protocol_method() const override;
    [[nodiscard]] QString q_protocol_container() const override;
    [[nodiscard]] std::string measurement_unit() const override;
    [[nodiscard]] std::string evaluation_unit() const override;

    // Without a device model there is no kinetic measurement: the method stays Endpoint, and
    // setting it changes, emits and stores nothing.
    void set_measurement_method(MeasurementMethod method) override;
    [[nodiscard]] std::optional<KineticConfig>& kinetic_config_data() override;
    [[nodiscard]] std::optional<KineticConfig> const& kinetic_config_data() const override;
    [[nodiscard]] KineticConfig* kinetic_config() override;
    [[nodiscard]] KineticConfig const* kinetic_config() const override;

    [[nodiscard]] bool use_blank_correction() const override;
    [[nodiscard]] osr::foundation::math::FittingAlgorithm fitting_algorithm() const override;
    [[nodiscard]] osr::foundation::math::FittingWeightMode fitting_weight_mode() const override;
    // Always an empty list; what is written into it is gone at the next call.
    [[nodiscard]] std::optional<std::reference_wrapper<FittingParameters>> fitting_parameters_ref() override;
    [[nodiscard]] std::optional<std::reference_wrapper<FittingParameters const>>
    fitting_parameters_ref() const override;
    [[nodiscard]] Criterion default_validation_criterion() const override;

protected:
    bool set_fitting_algorithm_impl(osr::foundation::math::FittingAlgorithm algorithm) override;
    bool set_fitting_weight_mode_impl(osr::foundation::math::FittingWeightMode mode) override;
    [[nodiscard]] bool& starred_data() override;
    [[nodiscard]] bool const& starred_data() const override;
    [[nodiscard]] WorkflowStepsModule default_workflow_steps_module() const override;
    [[nodiscard]] bool q_is_new_impl() const override;
    void q_set_new_impl(bool is_new) override;

private:
    std::unique_ptr<detail::UndecidedProtocolPrivate> d;
};

} // namespace data::protocol::undecided
