/*
 * Keeps an assay's record and serves the plate-assay base from it, either whole or as a summary
 * whose readings and other tables join later. Private::whole is set exactly while the record is a
 * summary, and join() ends that state. The join is reached through read_whole(), which reads on
 * the calling thread, or through whole_reader() and take_whole(), which separate the reading from
 * the joining. Accessors of the readings call read_whole() first; those of parts a summary keeps
 * do not.
 */
#pragma once

// The members of RecordPlateAssay; included by the .cpp that makes a device model's instance.

#include "data/assay/record_plate_assay.h"
#include "data/assay/evaluation_record.h"
#include "data/assay/plot_series.h"
#include "data/assay/prepared_views.h"
#include "data/assay/assay_log.h"
#include "data/assay/detail/shared_records.h"
#include "data/assay/summary_text.h"
#include "data/assay/table_urns.h"
#include "data/assay/unread_plates.h"
#include "data/protocol/plate/plate_protocol.h"
#include "foundation/data/common/detail/record_defaults.h"
#include "log/identity.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace data::assay {

// The constructors fill this aggregate by position (data, whole, listed_protocol), so the order of
// these members must match their make_unique calls.
template<class Derived, class Data, class Protocol>
struct RecordPlateAssay<Derived, Data, Protocol>::Private {
    Data data;
    // Set while the record is a summary: reads the whole stored record.
    std::function<std::optional<Data>()> whole;
    // A summary's protocol record, shared with the summaries of the same protocol; the record's
    // own is empty then.
    std::shared_ptr<decltype(Data::protocol) const> listed_protocol;

    // What whole_reader read.
    struct Read : WholeRecord {
        // Empty when the reader gave nothing; take_whole() then refuses it.
        std::optional<Data> record;
        // Null when the record was not read or making the views threw; the record can still be
        // joined without them.
        std::unique_ptr<PreparedViews> views;
    };
    // Takes the parts a summary left out from the whole record, which is left moved from.
    void join(Data& whole);
};

// A run that ended between two plates left its last cycle short: read back, it is filled up as
// the run's own end would have filled it. The stored text stays as it is until the next write.
template<class Derived, class Data, class Protocol>
RecordPlateAssay<Derived, Data, Protocol>::RecordPlateAssay(std::string_view type, Data&& data)
    : PlateAssay(type), d(std::make_unique<Private>(std::move(data)))
{
    // A summary has no kinetic part and passes by here; join() does the filling up once the cycles
    // are there. The plate quantities come from the record because the protocol object is not made
    // yet.
    if (auto& kinetic = d->data.kinetic)
        fill_up_last_cycle(*kinetic, Protocol::plate_quantities_of(d->data.protocol));
}

template<class Derived, class Data, class Protocol>
RecordPlateAssay<Derived, Data, Protocol>::RecordPlateAssay(std::string_view type, Protocol const& protocol,
                                                           std::int32_t type_value, std::string creator_name)
    : PlateAssay(std::make_shared<Protocol>(protocol), type), d(std::make_unique<Private>())
{
    // `whole` stays unset, so a new assay counts as whole from the start and read_whole() returns
    // at once.
    auto& common = d->data.common;
    common.type = type_value;
    common.creator_name = std::move(creator_name);
    common.creator_version = std::string(identity::version);
    d->data.protocol = protocol.data();
}

// Moving the base first leaves other.d in place, since it belongs to this class and not to
// PlateAssay. The source keeps a Private with moved-from members rather than a null pointer.
template<class Derived, class Data, class Protocol>
RecordPlateAssay<Derived, Data, Protocol>::RecordPlateAssay(RecordPlateAssay&& other)
    : PlateAssay(std::move(other))
    , d(std::make_unique<Private>(std::move(other.d->data), std::move(other.d->whole), std::move(other.d->listed_protocol)))
{
}

template<class Derived, class Data, class Protocol>
RecordPlateAssay<Derived, Data, Protocol>::~RecordPlateAssay() = default;

template<class Derived, class Data, class Protocol>
void RecordPlateAssay<Derived, Data, Protocol>::assign(RecordPlateAssay&& other)
{
    // The three members move together because the last two tell how to take the first: a summary's
    // record without its reader would count as whole and seem to have no readings.
    d->data = std::move(other.d->data);
    d->whole = std::move(other.d->whole);
    d->listed_protocol = std::move(other.d->listed_protocol);
    sync_meta_data();
}

template<class Derived, class Data, class Protocol>
void RecordPlateAssay<Derived, Data, Protocol>::keep_summary(Data& record, std::string_view type)
{
    record.endpoint.reset();
    record.kinetic.reset();
    if (auto& tables = record.common.tables) {
        auto const& internal = AssayTableUrns::of(type).internal_meta_data;
        // Of three tables, one with the internal meta data's urn, two go. join() compares the same
        // urns to bring back just the missing ones.
        std::erase_if(*tables, [&internal](auto const& table) { return table.urn != internal; });
    }
}

template<class Derived, class Data, class Protocol>
std::optional<std::string> RecordPlateAssay<Derived, Data, Protocol>::summary_text(std::string const& stored,
                                                                                  std::string_view type)
{
    // The closing quote is part of the prefix, so that a version 1.1 does not match a stored 1.10.
    // The test is on the plain text, so the key must come first and without spaces.
    auto const latest = R"({"derived_version":")" + std::string(decltype(Data::derived_version)::value()) + "\"";
    if (!stored.starts_with(latest))
        return std::nullopt;
    return assay::summary_text(stored, AssayTableUrns::of(type).internal_meta_data);
}

template<class Derived, class Data, class Protocol>
void RecordPlateAssay<Derived, Data, Protocol>::load_whole_with(std::function<std::optional<Data>()> whole)
{
    d->whole = std::move(whole);
    // The exchange leaves the record's own protocol empty. Until join() puts it back, the protocol
    // has to be taken from listed_protocol, as protocol_from_record() does.
    d->listed_protocol = detail::shared_record(std::exchange(d->data.protocol, {}));
}

// The summary's own meta data stays: it may have been edited since the record was stored.
template<class Derived, class Data, class Protocol>
void RecordPlateAssay<Derived, Data, Protocol>::Private::join(Data& whole)
{
    // The parameter hides the member, hence `this->`. Clearing the member marks the record as
    // whole, so the next read_whole() does not read again.
    this->whole = nullptr;
    data.endpoint = std::move(whole.endpoint);
    data.kinetic = std::move(whole.kinetic);
    if (listed_protocol) {
        // Copied, not moved, as other summaries may share it. It must be back before the last
        // cycle is filled up below, which takes the plate quantities from data.protocol.
        data.protocol = *listed_protocol;
        listed_protocol.reset();
    }
    if (data.kinetic)
        fill_up_last_cycle(*data.kinetic, Protocol::plate_quantities_of(data.protocol));
    if (!whole.common.tables)
        return;
    // A table already kept wins over one with the same urn: with A kept and A, B and C in the
    // whole record, B and C are added and the edited A stays.
    auto& tables = data.common.tables ? *data.common.tables : data.common.tables.emplace();
    for (auto& table : *whole.common.tables)
        if (std::ranges::none_of(tables, [&table](auto const& kept) { return kept.urn == table.urn; }))
            tables.push_back(std::move(table));
}

// Although const, this changes the record: constness does not reach through the d pointer. A
// reader that gives nothing leaves both the summary and `whole` as they were.
template<class Derived, class Data, class Protocol>
bool RecordPlateAssay<Derived, Data, Protocol>::read_whole() const
{
    if (!d->whole)
        return true;
    auto whole = d->whole();
    if (!whole)
        return false;
    d->join(*whole);
    return true;
}

template<class Derived, class Data, class Protocol>
bool RecordPlateAssay<Derived, Data, Protocol>::is_whole() const
{
    return !d->whole;
}

template<class Derived, class Data, class Protocol>
auto RecordPlateAssay<Derived, Data, Protocol>::whole_reader() const -> std::function<std::shared_ptr<WholeRecord>()>
{
    if (!d->whole)
        return {};
    // Captures a copy of the reader and not `this`, so the function itself does not touch the
    // assay while it runs on another thread. A failed read still returns an object, with an empty
    // record.
    return [whole = d->whole] {
        auto read = std::make_shared<typename Private::Read>();
        read->record = whole();
        if (read->record)
            read->views = prepare_views_of(*read->record);
        return read;
    };
}

// Made by an assay of the record, lent to it and given back, so that the views come from the same
// code as the GUI thread's; it runs on the reading thread, and nothing else sees it.
template<class Derived, class Data, class Protocol>
auto RecordPlateAssay<Derived, Data, Protocol>::prepare_views_of(Data& record) -> std::unique_ptr<PreparedViews>
{
    Derived viewed(std::move(record));
    viewed.blockSignals(true);
    std::unique_ptr<PreparedViews> views;
    // An exception must not leave here before the record is given back below; otherwise the caller
    // would be left with a moved-from record. Failing costs only the prepared views.
    try {
        views = std::make_unique<PreparedViews>(viewed.prepare_views());
    } catch (std::exception const& error) {
        app_log()->warn("The views of result {} are made as it opens: {}", viewed, error.what());
    }
    // The cast is needed because the private d can be named only as a member of this class, not of
    // Derived.
    record = std::move(static_cast<RecordPlateAssay&>(viewed).d->data);
    return views;
}

template<class Derived, class Data, class Protocol>
bool RecordPlateAssay<Derived, Data, Protocol>::take_whole(std::shared_ptr<WholeRecord> const& record)
{
    // An accessor may have joined the record through read_whole() while the reader ran. The later
    // result is then dropped, so that it does not overwrite readings changed since.
    if (!d->whole)
        return true;
    auto* const read = dynamic_cast<typename Private::Read*>(record.get());
    if (read == nullptr || !read->record)
        return false;
    // Moves the parts out of the shared object, so one read result can serve one assay only.
    d->join(*read->record);
    set_prepared_views(std::move(read->views));
    return true;
}

template<class Derived, class Data, class Protocol>
std::shared_ptr<protocol::BaseProtocol> RecordPlateAssay<Derived, Data, Protocol>::protocol_from_record() const
{
    return std::make_shared<Protocol>(d->listed_protocol ? *d->listed_protocol : d->data.protocol);
}

template<class Derived, class Data, class Protocol>
Data RecordPlateAssay<Derived, Data, Protocol>::data() const
{
    // Comes before the copy because a summary's record holds neither the readings nor its
    // protocol.
    read_whole();
    return d->data;
}

template<class Derived, class Data, class Protocol>
std::shared_ptr<Protocol> RecordPlateAssay<Derived, Data, Protocol>::protocol() const
{
    // The qualified name reaches the base's protocol(), which this method hides; unqualified, it
    // would call itself. A null pointer stays null in the cast, so a missing protocol and one of
    // another family end in the same throw.
    auto typed = std::dynamic_pointer_cast<Protocol>(osr::foundation::data::assay::v1::BaseAssay::protocol());
    if (!typed)
        throw std::runtime_error("The assay's protocol is empty or has an unexpected protocol type.");
    return typed;
}

template<class Derived, class Data, class Protocol>
std::shared_ptr<Derived> RecordPlateAssay<Derived, Data, Protocol>::shared_ptr()
{
    // The cast is unchecked and relies on each instance being the Derived named in the template
    // arguments.
    return std::static_pointer_cast<Derived>(BaseAssay::shared_ptr());
}

template<class Derived, class Data, class Protocol>
osr::foundation::data::common::v1::CommonAssayData& RecordPlateAssay<Derived, Data, Protocol>::common_data()
{
    // Does not read the whole record, so a summary's tables may be just the internal meta data's.
    return d->data.common;
}

template<class Derived, class Data, class Protocol>
osr::foundation::data::common::v1::CommonAssayData const& RecordPlateAssay<Derived, Data, Protocol>::common_data() const
{
    return d->data.common;
}

template<class Derived, class Data, class Protocol>
std::shared_ptr<BaseAssay> RecordPlateAssay<Derived, Data, Protocol>::clone_for_evaluation() const
{
    read_whole();
    auto record = record_for_evaluation(d->data, [this](std::string const& urn) { return is_evaluation_output(urn); });
    // A running readout's last cycle is still being read: the clone takes it as it is, beside the
    // plate being read, instead of filled up as a stored one is.
    auto kinetic = std::exchange(record.kinetic, std::nullopt);
    auto clone = std::make_shared<Derived>(std::move(record));
    // Put back after construction, because the constructor fills up only the cycles it is given.
    // With three plates to a cycle and one read so far, the clone's last cycle keeps its one
    // plate.
    static_cast<RecordPlateAssay&>(*clone).d->data.kinetic = std::move(kinetic);
    clone->copy_transient_state(*this);
    return clone;
}

template<class Derived, class Data, class Protocol>
std::optional<RegressionPlotSeries> RecordPlateAssay<Derived, Data, Protocol>::regression_plot_series() const
{
    auto const typed = protocol();
    if (typed->analysis() != protocol::Analysis::Regression) {
        log_no_regression_plot();
        return std::nullopt;
    }
    RegressionPlotSeries plot{
        regression_axes(typed->q_standards_unit(), kinetic_plot_y_title(), kinetic_plot_y_unit()),
        fitting_result(well_data::LabelType::Samples), std::nullopt};
    // An unset `standards` tells the view that none were measured, unlike a list without points.
    if (!typed->predefined_parameters())
        plot.standards = fitting_result(well_data::LabelType::Standards);
    return plot;
}

template<class Derived, class Data, class Protocol>
bool RecordPlateAssay<Derived, Data, Protocol>::is_empty() const
{
    // A summary has neither readings part, so without this a stored result would seem empty. A
    // part that is there but holds no measurements counts as empty too.
    read_whole();
    auto const& record = d->data;
    if (record.endpoint && !record.endpoint->measurements.empty())
        return false;
    return !record.kinetic || record.kinetic->measurements.empty();
}

template<class Derived, class Data, class Protocol>
std::shared_ptr<protocol::BaseProtocol> RecordPlateAssay<Derived, Data, Protocol>::protocol_base() const
{
    return protocol();
}

template<class Derived, class Data, class Protocol>
auto RecordPlateAssay<Derived, Data, Protocol>::evaluation_overrides() -> std::optional<EvaluationOverrides>&
{
    return d->data.evaluation_overrides;
}

template<class Derived, class Data, class Protocol>
auto RecordPlateAssay<Derived, Data, Protocol>::evaluation_overrides() const
    -> std::optional<EvaluationOverrides> const&
{
    return d->data.evaluation_overrides;
}

template<class Derived, class Data, class Protocol>
auto RecordPlateAssay<Derived, Data, Protocol>::assay_fitting_parameters_ref()
    -> std::optional<std::reference_wrapper<FittingParametersModule>>
{
    // Asking through a non-const assay is enough to add the module to the record; the const form
    // below returns nothing instead and leaves the record as it is.
    auto& parameters = d->data.fitting_parameters;
    if (!parameters)
        parameters = FittingParametersModule{
            .id = osr::foundation::data::common::detail::new_document_id(), .urn = {}, .parameters = {}};
    return std::ref(*parameters);
}

template<class Derived, class Data, class Protocol>
auto RecordPlateAssay<Derived, Data, Protocol>::assay_fitting_parameters_ref() const
    -> std::optional<std::reference_wrapper<FittingParametersModule const>>
{
    if (!d->data.fitting_parameters)
        return std::nullopt;
    return std::cref(*d->data.fitting_parameters);
}

template<class Derived, class Data, class Protocol>
std::optional<osr::foundation::data::module::v1::HeatmapConfig>&
RecordPlateAssay<Derived, Data, Protocol>::heatmap_config_data()
{
    return d->data.heatmap_config;
}

template<class Derived, class Data, class Protocol>
std::optional<osr::foundation::data::module::v1::HeatmapConfig> const&
RecordPlateAssay<Derived, Data, Protocol>::heatmap_config_data() const
{
    return d->data.heatmap_config;
}

template<class Derived, class Data, class Protocol>
std::optional<osr::foundation::data::module::v1::EndpointData>& RecordPlateAssay<Derived, Data, Protocol>::endpoint_data()
{
    // Writers need the join as well: join() assigns over endpoint and kinetic, so a reading put
    // into a summary would be lost when the whole record came in later.
    read_whole();
    return d->data.endpoint;
}

template<class Derived, class Data, class Protocol>
std::optional<osr::foundation::data::module::v1::EndpointData> const&
RecordPlateAssay<Derived, Data, Protocol>::endpoint_data() const
{
    read_whole();
    return d->data.endpoint;
}

template<class Derived, class Data, class Protocol>
std::optional<osr::foundation::data::module::v1::KineticData>& RecordPlateAssay<Derived, Data, Protocol>::kinetic_data()
{
    read_whole();
    return d->data.kinetic;
}

template<class Derived, class Data, class Protocol>
std::optional<osr::foundation::data::module::v1::KineticData> const&
RecordPlateAssay<Derived, Data, Protocol>::kinetic_data() const
{
    // Even this const form may join the stored parts, so a first call can take as long as reading
    // the record.
    read_whole();
    return d->data.kinetic;
}

} // namespace data::assay
