// The assay base: construction and moves, the workflow state, the evaluation flag, thread moves,
// the fitting-parameter accessor.

#include "data/assay/base_assay.h"

#include "data/assay/assay_log.h"
#include "data/assay/detail/base_assay_p.h"
#include "data/assay/meta_data_table.h"
#include "data/fitting/fitting_parameters_accessor.h"
#include "data/modules/module_list.h"
#include "data/protocol/base_protocol.h"

#include <QMetaObject>
#include <QThread>
#include <QUuid>

#include <stdexcept>
#include <utility>

namespace data::assay {

namespace detail {

// type is initialised from urns.type, so the class has to declare urns before type: members are
// initialised in declaration order.
BaseAssayPrivate::BaseAssayPrivate(BaseAssay* owner, std::string_view type)
    : owner(owner), urns(AssayTableUrns::of(type)), type(urns.type)
{
}

// The refresh arrives from a queue and may find the assay moved from, with d null. A model that
// was not yet asked for is not made here.
void BaseAssayPrivate::refresh_made_model(BaseAssay const& assay)
{
    if (assay.d && assay.d->meta_data_model)
        assay.d->meta_data_model->refresh();
}

MetaDataModel* BaseAssayPrivate::meta_data_model_made_on_use()
{
    if (!meta_data_model) {
        meta_data_model = std::make_unique<MetaDataModel>(owner, nullptr);
        // A QObject belongs to the thread that creates it, so a model first asked for elsewhere is
        // pushed to the owner's thread.
        if (meta_data_model->thread() != owner->thread())
            meta_data_model->moveToThread(owner->thread());
        meta_data_model->refresh();
    }
    return meta_data_model.get();
}

// The model goes first: it may still point at the owner.
BaseAssayPrivate::~BaseAssayPrivate()
{
    meta_data_model.reset();
}

osr::foundation::data::module::v4::Table const* BaseAssayPrivate::find_table(std::string_view urn) const
{
    // A summary may lack this table, so the stored record is read first. When that read fails, the
    // search still runs over what the summary holds and can give null.
    whole_for(urn);
    return modules::find_module(owner->common_data().tables, urn);
}

osr::foundation::data::module::v4::Table* BaseAssayPrivate::find_table(std::string_view urn)
{
    whole_for(urn);
    return modules::find_module(owner->common_data().tables, urn);
}

osr::foundation::data::module::v4::Table& BaseAssayPrivate::table(std::string const& urn)
{
    whole_for(urn);
    // Callers can write through the returned reference, so views prepared from the earlier tables
    // are dropped. This comes after the read because a whole record can bring prepared views with
    // it.
    prepared.reset();
    return find_or_add_table(owner->common_data().tables, urn);
}

// A list's summary keeps the internal meta data: its rows show the completeness stored there.
void BaseAssayPrivate::whole_for(std::string_view urn) const
{
    if (urn != urns.internal_meta_data)
        owner->read_whole();
}

} // namespace detail

namespace {

// Queues, on the assay's thread, the refresh of its meta-data model (when made) and
// meta_data_changed().
void queue_meta_data_refresh(BaseAssay* assay)
{
    // The queued call runs from the event loop of the assay's thread, so a move made on that
    // thread is complete, the derived class included, before the model reads the assay. With the
    // assay as context object, Qt discards the call if the assay is destroyed first.
    QMetaObject::invokeMethod(
        assay,
        [assay] {
            detail::BaseAssayPrivate::refresh_made_model(*assay);
            Q_EMIT assay->meta_data_changed();
        },
        Qt::QueuedConnection);
}

// Moves one object along with its assay, by the rule of BaseAssay::move_to_thread.
void move_object(QObject* object, QThread* thread)
{
    if (object == nullptr || object->thread() == thread)
        return;
    if (object->thread() != QThread::currentThread()) {
        app_log()->error("Cannot move assay object '{}' because it lives on another thread",
                                 object->metaObject()->className());
        return;
    }
    object->moveToThread(thread);
}

} // namespace

BaseAssay::BaseAssay(std::shared_ptr<protocol::BaseProtocol> protocol, std::string_view type)
    : AssayLayers(std::move(protocol)), d(std::make_unique<detail::BaseAssayPrivate>(this, type))
{
}

BaseAssay::BaseAssay(std::string_view type) : d(std::make_unique<detail::BaseAssayPrivate>(this, type)) {}

BaseAssay::BaseAssay(BaseAssay&& other) : AssayLayers(other), d(std::move(other.d))
{
    // The private part and its model still hold the address of the moved-from assay; both are
    // pointed here before the queued refresh reads through them.
    d->owner = this;
    if (d->meta_data_model)
        d->meta_data_model->set_assay(this);
    queue_meta_data_refresh(this);
}

BaseAssay& BaseAssay::operator=(BaseAssay&& other)
{
    if (this == &other)
        return *this;
    // This lets go of the old model and accessor and takes the other's workflow state and
    // evaluation flag without their change signals. The stored record is not assigned here; the
    // concrete class replaces it. The queued meta_data_changed() makes bindings fetch the new
    // model.
    d = std::move(other.d);
    d->owner = this;
    if (d->meta_data_model)
        d->meta_data_model->set_assay(this);
    queue_meta_data_refresh(this);
    return *this;
}

BaseAssay::~BaseAssay() = default;

std::string const& BaseAssay::document_type() const
{
    return d->type;
}

AssayTableUrns const& BaseAssay::table_urns() const
{
    return d->urns;
}

std::shared_ptr<BaseAssay> BaseAssay::shared_ptr()
{
    return std::static_pointer_cast<BaseAssay>(shared_from_this());
}

protocol::BaseProtocol const* BaseAssay::protocol_ptr() const
{
    try {
        // The shared pointer is a temporary, so the result stays valid only while another owner,
        // normally the assay, keeps the protocol. A standard exception on the way reads as null.
        return protocol_base().get();
    } catch (std::exception const&) {
        return nullptr;
    }
}

protocol::BaseProtocol* BaseAssay::q_protocol() const
{
    return const_cast<protocol::BaseProtocol*>(protocol_ptr());
}

bool BaseAssay::is_kinetic() const
{
    auto const protocol = protocol_base();
    return protocol && protocol->is_kinetic();
}

void BaseAssay::set_name(std::string const& name)
{
    if (d->workflow_state == WorkflowState::Error) {
        // Writing the present name back is no change and passes without a warning.
        if (name != this->name())
            app_log()->warn("The result {} keeps its name while its readout waits for a retry.", *this);
        return;
    }
    AssayLayers::set_name(name);
}

BaseAssay::WorkflowState BaseAssay::workflow_state() const
{
    return d->workflow_state;
}

void BaseAssay::set_workflow_state(WorkflowState state)
{
    if (d->workflow_state == state)
        return;
    auto const previous = std::exchange(d->workflow_state, state);
    // The outcome is stored before any signal, because completeness is announced by
    // workflow_state_changed and read again in response. The previous state matters for Aborted:
    // coming from Running it means UserAborted, coming from Error it means DeviceFailed.
    store_readout_outcome(previous);
    Q_EMIT workflow_state_changed(state);
    if (state == WorkflowState::Aborted)
        Q_EMIT aborted();
    else if (state == WorkflowState::Finished)
        Q_EMIT finished();
}

bool BaseAssay::evaluation_running() const
{
    return d->evaluation_running;
}

void BaseAssay::set_evaluation_running(bool running)
{
    if (d->evaluation_running == running)
        return;
    d->evaluation_running = running;
    Q_EMIT evaluation_running_changed();
}

void BaseAssay::move_to_thread(QThread* thread)
{
    // Qt would accept a null thread and stop event processing for the moved objects.
    if (thread == nullptr)
        return;
    move_object(d->fitting_parameters.get(), thread);
    move_object(d->meta_data_model.get(), thread);
    // Only a protocol object that already exists is moved; none is built for it. One that another
    // thread owns goes to move_object, which is silent when it already lives on the target thread
    // and logs a refusal otherwise.
    if (auto* protocol = dynamic_cast<protocol::BaseProtocol*>(made_protocol().get())) {
        if (protocol->thread() == QThread::currentThread())
            protocol->move_to_thread(thread);
        else
            move_object(protocol, thread);
    }
    move_object(this, thread);
}

std::shared_ptr<osr::foundation::data::protocol::v1::BaseProtocol> BaseAssay::make_protocol() const
{
    auto protocol = protocol_from_record();
    // Made by a reader on another thread: it belongs where the assay lives.
    if (protocol && protocol->thread() != thread())
        protocol->move_to_thread(thread());
    return protocol;
}

std::shared_ptr<protocol::BaseProtocol> BaseAssay::protocol_from_record() const
{
    return nullptr;
}

fitting::FittingsParametersAccessor* BaseAssay::fitting_parameters() const
{
    return fitting_parameters_ptr().lock().get();
}

std::weak_ptr<fitting::FittingsParametersAccessor> BaseAssay::fitting_parameters_ptr() const
{
    if (d->fitting_parameters)
        return d->fitting_parameters;
    std::string measurement_unit;
    std::string evaluation_unit;
    try {
        if (auto const protocol = protocol_base()) {
            measurement_unit = protocol->measurement_unit();
            evaluation_unit = protocol->evaluation_unit();
        }
    } catch (std::exception const&) {
        // Without a protocol the units stay empty.
    }
    auto* self = const_cast<BaseAssay*>(this);
    // The accessor gets a function instead of a reference, so each call looks the module up again
    // and follows a record that was replaced in place.
    d->fitting_parameters = std::make_shared<fitting::FittingsParametersAccessor>(
        [self]() -> std::optional<std::reference_wrapper<fitting::FittingsParametersAccessor::Parameters>> {
            auto module = self->assay_fitting_parameters_ref();
            if (!module)
                return std::nullopt;
            return std::ref(module->get().parameters);
        },
        std::move(measurement_unit), std::move(evaluation_unit));
    auto const store = [self] { self->touch_and_store(); };
    // self is the context of both connections, so they end with the assay even if someone still
    // holds the accessor.
    connect(d->fitting_parameters.get(), &fitting::FittingsParametersAccessor::parameter_changed, self, store);
    connect(d->fitting_parameters.get(), &fitting::FittingsParametersAccessor::parameters_reset, self, store);
    return d->fitting_parameters;
}

void BaseAssay::touch_and_store()
{
    // Prepared views would show the old values to whoever reacts to storable_data_changed(), so
    // they go first.
    drop_prepared_views();
    touch_last_modified();
    Q_EMIT storable_data_changed();
}

void BaseAssay::sync_meta_data()
{
    queue_meta_data_refresh(this);
}

MetaDataModel* BaseAssay::q_meta_data_ptr() const
{
    // d is null once the assay was moved from.
    return d ? d->meta_data_model_made_on_use() : nullptr;
}

std::string format_as(BaseAssay const& assay)
{
    return fmt::format("{} {}", assay.name(), assay.q_id().toString().toStdString());
}

std::string well_coordinate(std::size_t index, std::size_t columns)
{
    // Wells count row by row: index 95 with 12 columns gives row 7 and column 11, hence "H12".
    // Rows 0 to 25 give the letters A to Z. The test for 0 columns avoids a division by zero.
    auto const row = columns == 0 ? 0 : index / columns;
    auto const column = columns == 0 ? index : index % columns;
    return fmt::format("{}{}", static_cast<char>('A' + row), column + 1);
}

} // namespace data::assay
