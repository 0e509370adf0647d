#pragma once

// The private part of PlateProtocol and what its implementation files share.

#include "data/protocol/plate/plate_protocol.h"
#include "data/well_data/well_data_component_model.h"

#include <optional>

namespace data::protocol::plate::detail {

class PlateProtocolPrivate {
public:
    using Category = well_data::WellDataComponentModel::Category;

    // Where a component was found: its list, its index there and the list's restriction key.
    struct Location {
        Category category;
        std::size_t index;
        RestrictionKey key;
    };

    explicit PlateProtocolPrivate(PlateProtocol* owner);
    ~PlateProtocolPrivate();
    PlateProtocolPrivate(PlateProtocolPrivate const&) = delete;
    PlateProtocolPrivate& operator=(PlateProtocolPrivate const&) = delete;

    // Makes the three component models, together, unless they exist.
    void ensure_component_models();
    [[nodiscard]] well_data::WellDataComponentModel* model(Category category) const;
    // The record's list of a category, for editing in place.
    [[nodiscard]] PlateProtocol::Components& list(Category category) const;
    // Resets every existing component model, known, unknown, control.
    void reset_component_models() const;
    [[nodiscard]] std::optional<Location> locate(boost::uuids::uuid const& id) const;
    // Read-only or hidden.
    [[nodiscard]] bool restricted(RestrictionKey key) const;
    // True, logged, when the category's list is restricted: its components and their input tables
    // then stay as they are.
    [[nodiscard]] bool refuses_component_edit(Category category) const;
    void touch_and_store() const;
    // Rows `first` to `last` of the component's input table are gone: the wells that held them
    // are emptied (by the layout model, when there is one) and the wells of later rows follow
    // their rows up, in the stored layout itself.
    void renumber_layout_after_removal(boost::uuids::uuid const& component, int first, int last) const;

    PlateProtocol* owner;
    well_data::WellDataComponentModel* known_model = nullptr;
    well_data::WellDataComponentModel* unknown_model = nullptr;
    well_data::WellDataComponentModel* control_model = nullptr;
    PlateLayoutModel* layout_model = nullptr;
    // While a replaced record is taken in, component changes neither touch nor store.
    bool taking_record = false;
    // Inside in_one_store: whether a touch and store was asked for.
    int store_batches = 0;
    mutable bool store_asked = false;
};

} // namespace data::protocol::plate::detail
