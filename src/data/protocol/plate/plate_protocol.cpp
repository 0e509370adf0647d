// The plate protocol's life cycle, its editing models and its restriction handlers.

#include "data/protocol/plate/plate_protocol.h"

#include "data/protocol/plate/plate_layout_model.h"
#include "data/protocol/plate/detail/plate_protocol_p.h"
#include "foundation/data/common/detail/record_defaults.h"

#include <utility>

namespace data::protocol::plate {

namespace detail {

PlateProtocolPrivate::PlateProtocolPrivate(PlateProtocol* owner) : owner(owner) {}

// The layout model first: it reads the components while it goes.
PlateProtocolPrivate::~PlateProtocolPrivate()
{
    delete layout_model;
    delete control_model;
    delete unknown_model;
    delete known_model;
}

void PlateProtocolPrivate::ensure_component_models()
{
    // The three component models are made together, so a known model stands for all of them.
    if (known_model)
        return;
    auto* protocol = owner;
    // The trailing auto const& makes the callable return the record's own list; a plain lambda
    // would return a copy. The list is asked of the protocol at each call, so the model holds no
    // reference into a record that may be replaced.
    known_model = new well_data::WellDataComponentModel([protocol]() -> auto const& { return protocol->known_components(); },
                                             Category::Known, protocol);
    delete unknown_model;
    unknown_model = new well_data::WellDataComponentModel(
        [protocol]() -> auto const& { return protocol->unknown_components(); }, Category::Unknown, protocol);
    delete control_model;
    control_model = new well_data::WellDataComponentModel(
        [protocol]() -> auto const& { return protocol->control_components(); }, Category::Control, protocol);

    for (auto* model : {known_model, unknown_model, control_model}) {
        // The guard answers whether an edit may go on, hence the negation. A refusal is also
        // logged there.
        model->set_edit_guard([this, category = model->category()] { return !refuses_component_edit(category); });
        // Removed rows shift the rows below them, and the layout refers to rows by number, so its
        // wells are renumbered on this signal. Both first and last belong to the removed range.
        QObject::connect(model, &well_data::WellDataComponentModel::component_rows_removed, protocol,
                         [this](boost::uuids::uuid const& component, int first, int last) {
                             renumber_layout_after_removal(component, first, last);
                         });
    }
    // The changed signal goes out for every mutation, even inside in_one_store() or while a record
    // is taken over; only the touch and the store are held back there.
    QObject::connect(known_model, &well_data::WellDataComponentModel::component_mutated, protocol, [this] {
        Q_EMIT owner->known_components_changed();
        touch_and_store();
    });
    QObject::connect(unknown_model, &well_data::WellDataComponentModel::component_mutated, protocol, [this] {
        Q_EMIT owner->unknown_components_changed();
        touch_and_store();
    });
    QObject::connect(control_model, &well_data::WellDataComponentModel::component_mutated, protocol, [this] {
        Q_EMIT owner->control_components_changed();
        // Blank correction is derived from the controls, so it is announced with every control
        // mutation, whether or not its value differs from before.
        Q_EMIT owner->use_blank_correction_changed(owner->use_blank_correction());
        touch_and_store();
    });
}

// Gives null until ensure_component_models() has run, so callers that use the result run that
// first.
well_data::WellDataComponentModel* PlateProtocolPrivate::model(Category category) const
{
    switch (category) {
    case Category::Known: return known_model;
    case Category::Unknown: return unknown_model;
    case Category::Control: break;
    }
    return control_model;
}

PlateProtocol::Components& PlateProtocolPrivate::list(Category category) const
{
    switch (category) {
    case Category::Known: return owner->mutable_known_components();
    case Category::Unknown: return owner->mutable_unknown_components();
    case Category::Control: break;
    }
    return owner->mutable_control_components();
}

void PlateProtocolPrivate::reset_component_models() const
{
    for (auto* model : {known_model, unknown_model, control_model})
        if (model)
            model->notify_components_reset();
}

// A linear search in which the first match wins and null entries are passed over. The key travels
// with the place, so a caller can test the restriction without mapping the category again: an id
// at index 2 of the unknown list gives Unknown, 2 and AssayUnknownComponents.
std::optional<PlateProtocolPrivate::Location> PlateProtocolPrivate::locate(boost::uuids::uuid const& id) const
{
    struct List {
        PlateProtocol::Components const& components;
        Category category;
        RestrictionKey key;
    };
    for (auto const& list : {List{owner->known_components(), Category::Known, RestrictionKey::AssayKnownComponents},
                             List{owner->unknown_components(), Category::Unknown, RestrictionKey::AssayUnknownComponents},
                             List{owner->control_components(), Category::Control, RestrictionKey::AssayControlComponents}})
        for (std::size_t index = 0; index < list.components.size(); ++index)
            if (list.components[index] && list.components[index]->id == id)
                return Location{list.category, index, list.key};
    return std::nullopt;
}

bool PlateProtocolPrivate::restricted(RestrictionKey key) const
{
    return owner->is_read_only_restriction(key) || owner->is_hidden_restriction(key);
}

// Every edit path ends here. While a record is taken over the request is dropped; inside a batch
// it is only remembered. The first test comes before the second, so a record replaced within a
// batch leaves no request behind.
void PlateProtocolPrivate::touch_and_store() const
{
    if (taking_record)
        return;
    if (store_batches > 0) {
        store_asked = true;
        return;
    }
    // The time is set before the signal, so a listener that stores at once writes the new time.
    owner->touch_last_modified();
    Q_EMIT owner->storable_data_changed();
}

} // namespace detail

// Only the back pointer is set here. The models must wait for their first use, because the
// accessors they read through are pure virtual and the concrete class is not built yet.
PlateProtocol::PlateProtocol(std::string type_id)
    : BaseProtocol(std::move(type_id)), d(std::make_unique<detail::PlateProtocolPrivate>(this))
{
}

PlateProtocol::PlateProtocol(PlateProtocol const& other)
    : BaseProtocol(other), d(std::make_unique<detail::PlateProtocolPrivate>(this))
{
}

// Moving copies, because the other object's private part and models point back at that object and
// cannot change owner.
PlateProtocol::PlateProtocol(PlateProtocol&& other) : PlateProtocol(static_cast<PlateProtocol const&>(other)) {}

PlateProtocol& PlateProtocol::operator=(PlateProtocol&& other) noexcept
{
    // The private part stays out of the move: its owner pointer would otherwise name the other
    // object.
    BaseProtocol::operator=(std::move(other));
    return *this;
}

// Defined here because the unique_ptr needs the complete private class to delete it.
PlateProtocol::~PlateProtocol() = default;

int PlateProtocol::plate_layout_well_count() const
{
    return plate_layout_row_count() * plate_layout_column_count();
}

// Batches may nest, and only the outermost one stores. An edit that throws still lowers the
// counter, as otherwise every later store would be held back.
void PlateProtocol::in_one_store(std::function<void()> const& edit)
{
    ++d->store_batches;
    try {
        edit();
    } catch (...) {
        --d->store_batches;
        throw;
    }
    // The counter is already 0 when touch_and_store() runs, so the request passes its batch test.
    // An inner batch stops at the first condition and leaves the flag to the outer one: three
    // requests in two nested batches give one store.
    if (--d->store_batches == 0 && std::exchange(d->store_asked, false))
        d->touch_and_store();
}

void PlateProtocol::notify_component_models_reset()
{
    // Resetting the models can signal mutations, which would otherwise count as edits of the
    // record just loaded.
    d->taking_record = true;
    if (d->layout_model)
        d->layout_model->reset_layout(&mutable_plate_layout());
    d->reset_component_models();
    d->taking_record = false;
}

well_data::WellDataComponentModel* PlateProtocol::known_components_model() const
{
    d->ensure_component_models();
    return d->known_model;
}

well_data::WellDataComponentModel* PlateProtocol::unknown_components_model() const
{
    d->ensure_component_models();
    return d->unknown_model;
}

well_data::WellDataComponentModel* PlateProtocol::control_components_model() const
{
    d->ensure_component_models();
    return d->control_model;
}

PlateLayoutModel* PlateProtocol::plate_layout_model()
{
    if (d->layout_model)
        return d->layout_model;
    d->layout_model = new PlateLayoutModel(this, &mutable_plate_layout());
    // The layout model listens to the protocol's signals and not to the component models, so it
    // works whichever of them is made first.
    for (auto const changed : {&PlateProtocol::known_components_changed, &PlateProtocol::unknown_components_changed,
                               &PlateProtocol::control_components_changed})
        connect(this, changed, d->layout_model, &PlateLayoutModel::components_changed);
    connect(d->layout_model, &PlateLayoutModel::layout_mutated, this, [this] { d->touch_and_store(); });
    return d->layout_model;
}

QAbstractListModel* PlateProtocol::q_known_components_model() const
{
    return known_components_model();
}

QAbstractListModel* PlateProtocol::q_unknown_components_model() const
{
    return unknown_components_model();
}

QAbstractListModel* PlateProtocol::q_control_components_model() const
{
    return control_components_model();
}

QAbstractListModel* PlateProtocol::q_plate_layout_model()
{
    return plate_layout_model();
}

bool PlateProtocol::restricted_part_has_content(RestrictionKey key) const
{
    switch (key) {
    case RestrictionKey::PlateLayout:
        // A well counts only when it resolves to a label; one that names a missing component or
        // row is no content.
        return std::ranges::any_of(assigned_labels(), [](auto const& label) { return label.has_value(); });
    case RestrictionKey::AssayKnownComponents:
    case RestrictionKey::AssayUnknownComponents:
    case RestrictionKey::AssayControlComponents: return false;
    default: return BaseProtocol::restricted_part_has_content(key);
    }
}

void PlateProtocol::clear_restricted_part(RestrictionKey key)
{
    switch (key) {
    case RestrictionKey::PlateLayout:
        mutable_plate_layout() = LayoutTable{.id = osr::foundation::data::common::detail::new_document_id()};
        // A view on the layout must not keep rows of the old one.
        if (d->layout_model)
            d->layout_model->reset_layout(&mutable_plate_layout());
        // Asked for here directly, so that clearing is stored even when no layout model exists.
        d->touch_and_store();
        return;
    case RestrictionKey::AssayKnownComponents:
    case RestrictionKey::AssayUnknownComponents:
    // The component lists stay as they are, which matches their never being reported as content
    // above.
    case RestrictionKey::AssayControlComponents: return;
    default: BaseProtocol::clear_restricted_part(key); return;
    }
}

} // namespace data::protocol::plate
