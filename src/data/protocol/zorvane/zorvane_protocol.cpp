#include "data/protocol/zorvane/zorvane_protocol.h"

#include "data/meta_row.h"
#include "data/protocol/enum_text.h"
#include "data/protocol/plate_workflow_steps.h"
#include "data/protocol/zorvane/zorvane_defaults.h"
#include "foundation/data/common/detail/record_defaults.h"
#include "foundation/logging/logger.h"
#include "log_categories.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <ranges>

namespace data::protocol::zorvane {

namespace {

namespace common = osr::foundation::data::common;
namespace module = osr::foundation::data::module;
using SignalWithReference = module::v2::SampleReferenceWavelengths;
using SeveralSignals = module::v2::MultiSignalWavelengths;

constexpr int plate_rows = 8;
constexpr int plate_columns = 12;
constexpr int no_reference = -1;

auto app_log()
{
    return osr::foundation::logging::detail::logger(log_c_app());
}

MetaRow parameter_row(std::string name, std::string value, MetaKind kind = MetaKind::Text)
{
    return MetaRow{std::string(META_SECTION_PARAMETERS), std::move(name), std::move(value), kind};
}

std::string joined_positive(std::vector<int> const& wavelengths, char const* format)
{
    std::vector<std::string> texts;
    for (auto const wavelength : wavelengths)
        if (wavelength > 0)
            texts.push_back(fmt::format(fmt::runtime(format), wavelength));
    return fmt::format("{}", fmt::join(texts, ", "));
}

} // namespace

namespace detail {

class ZorvaneProtocolPrivate {
public:
    ZorvaneProtocolPrivate(ZorvaneProtocol* owner, ZorvaneProtocol::Data record)
        : owner(owner), record(std::move(record))
    {
    }

    // The readout configuration, a copy of the defaults stored first when there is none.
    module::v2::ZorvaneReadoutConfig& readout()
    {
        if (!record.readout_config) {
            record.readout_config = default_readout_config();
            app_log()->debug("Adding initial readout config to protocol {}", *owner);
        }
        return *record.readout_config;
    }

    ZorvaneProtocol* owner;
    ZorvaneProtocol::Data record;
};

} // namespace detail

ZorvaneProtocol::ZorvaneProtocol()
    : PlateProtocol(protocol_type_id), d(std::make_unique<detail::ZorvaneProtocolPrivate>(this, Data{}))
{
    auto& record = d->record;
    record.common.type = static_cast<std::int32_t>(common::v1::CommonBase::Type::Zorvane);
    record.common.creator_name = "Zorvane";
    record.common.creator_version = "2026.9.3";
    record.fresh = true;
    set_base_workflow_steps(plate_workflow_steps());
    init_restriction_unlock_handlers();
}

ZorvaneProtocol::ZorvaneProtocol(ZorvaneProtocol const& other)
    : PlateProtocol(other), d(std::make_unique<detail::ZorvaneProtocolPrivate>(this, other.d->record))
{
    init_restriction_unlock_handlers();
}

ZorvaneProtocol::ZorvaneProtocol(ZorvaneProtocol&& other)
    : PlateProtocol(std::move(other)),
      d(std::make_unique<detail::ZorvaneProtocolPrivate>(this, std::move(other.d->record)))
{
    init_restriction_unlock_handlers();
}

ZorvaneProtocol::ZorvaneProtocol(Data const& data)
    : PlateProtocol(protocol_type_id), d(std::make_unique<detail::ZorvaneProtocolPrivate>(this, data))
{
    init_restriction_unlock_handlers();
}

ZorvaneProtocol::ZorvaneProtocol(Data&& data)
    : PlateProtocol(protocol_type_id), d(std::make_unique<detail::ZorvaneProtocolPrivate>(this, std::move(data)))
{
    init_restriction_unlock_handlers();
}

ZorvaneProtocol& ZorvaneProtocol::operator=(ZorvaneProtocol const& other)
{
    if (this != &other) {
        d->record = other.d->record;
        notify_component_models_reset();
    }
    return *this;
}

ZorvaneProtocol& ZorvaneProtocol::operator=(ZorvaneProtocol&& other) noexcept
{
    if (this != &other) {
        PlateProtocol::operator=(std::move(other));
        d->record = std::move(other.d->record);
        notify_component_models_reset();
    }
    return *this;
}

ZorvaneProtocol::~ZorvaneProtocol() = default;

ZorvaneProtocol::Data ZorvaneProtocol::data() const
{
    return d->record;
}

std::shared_ptr<ZorvaneProtocol> ZorvaneProtocol::shared_ptr()
{
    return std::static_pointer_cast<ZorvaneProtocol>(BaseProtocol::shared_ptr());
}

std::weak_ptr<ZorvaneProtocol> ZorvaneProtocol::weak_ptr()
{
    return shared_ptr();
}

std::vector<int> ZorvaneProtocol::wavelengths() const
{
    auto const& readout = d->record.readout_config;
    if (!readout)
        return {};
    if (auto const* several = std::get_if<SeveralSignals>(&readout->wavelength_config))
        return {several->wavelengths.begin(), several->wavelengths.end()};
    auto const signal = std::get<SignalWithReference>(readout->wavelength_config).signal;
    return signal > 0 ? std::vector<int>{signal} : std::vector<int>{};
}

QList<int> ZorvaneProtocol::q_wavelengths() const
{
    auto const list = wavelengths();
    return {list.begin(), list.end()};
}

void ZorvaneProtocol::set_wavelengths(std::vector<int> const& wavelengths)
{
    auto& readout = d->readout();
    auto const reference = reference_wavelength();
    if (wavelengths.size() <= 1)
        readout.wavelength_config =
            SignalWithReference{.signal = wavelengths.empty() ? 0 : wavelengths.front(), .reference = reference};
    else
        readout.wavelength_config = SeveralSignals{.wavelengths = {wavelengths.begin(), wavelengths.end()}};
    app_log()->debug("Setting readout wavelengths of protocol {} to {}nm.", *this, wavelengths);
    // Several signals leave no reference to correct a standard curve's readings against.
    if (wavelengths.size() >= 2)
        set_evaluation(Evaluation::NoEvaluation);
    Q_EMIT wavelengths_changed(q_wavelengths());
    Q_EMIT reference_wavelength_changed(reference_wavelength());
    touch_and_store();
}

void ZorvaneProtocol::q_set_wavelengths(QList<int> const& wavelengths)
{
    set_wavelengths({wavelengths.begin(), wavelengths.end()});
}

int ZorvaneProtocol::reference_wavelength() const
{
    auto const& readout = d->record.readout_config;
    if (!readout)
        return no_reference;
    auto const* single = std::get_if<SignalWithReference>(&readout->wavelength_config);
    return single != nullptr ? single->reference : no_reference;
}

void ZorvaneProtocol::set_reference_wavelength(int wavelength)
{
    auto& config = d->readout().wavelength_config;
    if (auto* single = std::get_if<SignalWithReference>(&config)) {
        if (single->reference == wavelength)
            return;
        single->reference = wavelength;
    } else {
        auto const& several = std::get<SeveralSignals>(config).wavelengths;
        config = SignalWithReference{.signal = several.empty() ? 0 : several.front(), .reference = wavelength};
    }
    app_log()->debug("Setting reference wavelengths of protocol {} to {}nm.", *this, wavelength);
    Q_EMIT wavelengths_changed(q_wavelengths());
    Q_EMIT reference_wavelength_changed(reference_wavelength());
    touch_and_store();
}

QString ZorvaneProtocol::wavelength() const
{
    auto const list = wavelengths();
    if (list.empty())
        return {};
    auto const reference = reference_wavelength();
    if (reference >= 0)
        return QString::fromStdString(fmt::format("{}-{}", list.front(), reference));
    return QString::fromStdString(joined_positive(list, "{}"));
}

bool ZorvaneProtocol::rapid_measurement() const
{
    return is_kinetic() && d->record.readout_config && d->record.readout_config->rapid_measurement;
}

void ZorvaneProtocol::set_rapid_measurement(bool enabled)
{
    auto& readout = d->readout();
    if (readout.rapid_measurement == enabled)
        return;
    readout.rapid_measurement = enabled;
    app_log()->debug("Setting readout rapid measurement of protocol {} to {}.", *this, enabled);
    Q_EMIT rapid_measurement_changed(rapid_measurement());
    touch_and_store();
}

bool ZorvaneProtocol::automatic_measurement() const
{
    return d->record.readout_config && d->record.readout_config->autostart;
}

void ZorvaneProtocol::set_automatic_measurement(bool autostart)
{
    auto& readout = d->readout();
    if (readout.autostart == autostart)
        return;
    readout.autostart = autostart;
    app_log()->debug("Setting readout autostart of protocol {} to {}.", *this, autostart);
    Q_EMIT automatic_measurement_changed(autostart);
    touch_and_store();
}

void ZorvaneProtocol::set_measurement_method(MeasurementMethod method)
{
    auto const rapid_before = rapid_measurement();
    PlateProtocol::set_measurement_method(method);
    if (auto const rapid = rapid_measurement(); rapid != rapid_before)
        Q_EMIT rapid_measurement_changed(rapid);
}

QString ZorvaneProtocol::q_protocol_method_static()
{
    return qtTrId("protocol-type-absorbance");
}

QString ZorvaneProtocol::q_protocol_container_static()
{
    return qtTrId("container-type-plate-96");
}

common::v1::CommonProtocolData& ZorvaneProtocol::common_data()
{
    return d->record.common;
}

common::v1::CommonProtocolData const& ZorvaneProtocol::common_data() const
{
    return d->record.common;
}

std::shared_ptr<BaseProtocol> ZorvaneProtocol::clone() const
{
    return std::make_shared<ZorvaneProtocol>(Data(d->record));
}

Evaluation ZorvaneProtocol::evaluation() const
{
    return analysis() == Analysis::Regression ? Evaluation::Quantitative : Evaluation::NoEvaluation;
}

void ZorvaneProtocol::set_evaluation(Evaluation evaluation)
{
    if (evaluation == this->evaluation())
        return;
    app_log()->debug("Setting evaluation method of protocol {} to {}.", *this, enum_text(evaluation));
    set_analysis(evaluation == Evaluation::NoEvaluation ? Analysis::NoAnalysis : Analysis::Regression);
}

Analysis ZorvaneProtocol::analysis() const
{
    return d->record.evaluation ? Analysis::Regression : Analysis::NoAnalysis;
}

void ZorvaneProtocol::set_analysis(Analysis analysis)
{
    // A Zorvane protocol knows no direct analysis: asking for one means the regression.
    auto const wanted = analysis == Analysis::NoAnalysis ? Analysis::NoAnalysis : Analysis::Regression;
    if (wanted == this->analysis())
        return;
    app_log()->debug("Setting analysis method of protocol {} to {}.", *this, enum_text(analysis));
    if (wanted == Analysis::Regression)
        d->record.evaluation = default_regression_config();
    else
        d->record.evaluation.reset();
    set_base_workflow_steps(plate_workflow_steps());
    Q_EMIT analysis_changed(wanted);
    touch_and_store();
}

QString ZorvaneProtocol::q_protocol_method() const
{
    return q_protocol_method_static();
}

QString ZorvaneProtocol::q_protocol_container() const
{
    return q_protocol_container_static();
}

std::string ZorvaneProtocol::measurement_unit() const
{
    return "OD";
}

std::optional<BaseProtocol::KineticConfig>& ZorvaneProtocol::kinetic_config_data()
{
    return d->record.kinetic_config;
}

std::optional<BaseProtocol::KineticConfig> const& ZorvaneProtocol::kinetic_config_data() const
{
    return d->record.kinetic_config;
}

void ZorvaneProtocol::append_parameter_meta(std::vector<MetaRow>& rows) const
{
    auto const signals_text = joined_positive(wavelengths(), "{} nm");
    rows.push_back(parameter_row("wavelength", signals_text.empty() ? "---" : signals_text));
    if (auto const reference = reference_wavelength(); reference > 0)
        rows.push_back(parameter_row("reference-wavelength", fmt::format("{} nm", reference)));
    append_measurement_method_meta(rows);
    auto const& readout = d->record.readout_config;
    if (is_kinetic() && readout && readout->rapid_measurement)
        rows.push_back(parameter_row("workflow-enable-rapid-measurements", {}, MetaKind::Check));
    if (automatic_measurement())
        rows.push_back(parameter_row("auto-measure", {}, MetaKind::Check));
}

PlateProtocol::Components const& ZorvaneProtocol::known_components() const
{
    return d->record.known_components;
}

PlateProtocol::Components const& ZorvaneProtocol::unknown_components() const
{
    return d->record.unknown_components;
}

PlateProtocol::Components const& ZorvaneProtocol::control_components() const
{
    return d->record.control_components;
}

int ZorvaneProtocol::plate_layout_row_count() const
{
    return plate_rows;
}

int ZorvaneProtocol::plate_layout_column_count() const
{
    return plate_columns;
}

std::optional<std::reference_wrapper<PlateProtocol::RegressionConfig>> ZorvaneProtocol::regression_config()
{
    if (!d->record.evaluation)
        return std::nullopt;
    return std::ref(*d->record.evaluation);
}

std::optional<std::reference_wrapper<PlateProtocol::RegressionConfig const>> ZorvaneProtocol::regression_config() const
{
    if (!d->record.evaluation)
        return std::nullopt;
    return std::cref(*d->record.evaluation);
}

PlateProtocol::LayoutTable const& ZorvaneProtocol::plate_layout() const
{
    return d->record.plate_layout;
}

bool& ZorvaneProtocol::starred_data()
{
    return d->record.starred;
}

bool const& ZorvaneProtocol::starred_data() const
{
    return d->record.starred;
}

BaseProtocol::WorkflowStepsModule ZorvaneProtocol::default_workflow_steps_module() const
{
    return WorkflowStepsModule{.id = common::detail::new_document_id(), .urn = workflow_steps_urn(), .steps = {}};
}

bool ZorvaneProtocol::q_is_new_impl() const
{
    return d->record.fresh;
}

void ZorvaneProtocol::q_set_new_impl(bool is_new)
{
    d->record.fresh = is_new;
}

PlateProtocol::Components& ZorvaneProtocol::mutable_known_components()
{
    return d->record.known_components;
}

PlateProtocol::Components& ZorvaneProtocol::mutable_unknown_components()
{
    return d->record.unknown_components;
}

PlateProtocol::Components& ZorvaneProtocol::mutable_control_components()
{
    return d->record.control_components;
}

PlateProtocol::LayoutTable& ZorvaneProtocol::mutable_plate_layout()
{
    return d->record.plate_layout;
}

void ZorvaneProtocol::init_restriction_unlock_handlers()
{
    register_restriction_unlock_handler(
        RestrictionKey::Wavelength,
        {[this] {
             auto const list = wavelengths();
             return std::ranges::any_of(list, [](int wavelength) { return wavelength != 0; }) ||
                    (d->record.readout_config && reference_wavelength() != no_reference);
         },
         [this] {
             set_wavelengths({});
             set_reference_wavelength(no_reference);
         }});
    register_restriction_unlock_handler(RestrictionKey::AutomaticMeasurement,
                                        {[this] { return automatic_measurement(); },
                                         [this] { set_automatic_measurement(false); }});
}

void ZorvaneProtocol::touch_and_store()
{
    touch_last_modified();
    Q_EMIT storable_data_changed();
}

std::string format_as(ZorvaneProtocol const& protocol)
{
    return data::protocol::format_as(static_cast<BaseProtocol const&>(protocol));
}

} // namespace data::protocol::zorvane
