#pragma once

// The component lists of a stored plate protocol. A list holds the components through shared
// pointers (the editing models keep them), but a copy of a protocol record is a document of its
// own: copying a list copies the components, so editing a clone or an assay's protocol copy never
// reaches the protocol it came from, and no component is shared between threads. Lists compare by
// the components' contents. A stored list with a null entry is refused.

#include "foundation/data/module/v1/well_data_table_component.h"
#include "foundation/json/container_codecs.h"

#include <memory>
#include <vector>

namespace data::well_data {

using WellDataComponents = std::vector<std::shared_ptr<osr::foundation::data::module::v1::WellDataTableComponent>>;

class WellDataComponentList : public WellDataComponents {
public:
    using Base = WellDataComponents;
    using Base::Base;

    WellDataComponentList() = default;
    // Implicit: a plain list of components is taken as it is (copied, or moved without copying).
    WellDataComponentList(Base const& components);
    WellDataComponentList(Base&& components) noexcept;
    WellDataComponentList(WellDataComponentList const& other);
    WellDataComponentList(WellDataComponentList&&) noexcept = default;
    WellDataComponentList& operator=(WellDataComponentList const& other);
    WellDataComponentList& operator=(WellDataComponentList&&) noexcept = default;
    ~WellDataComponentList() = default;

    bool operator==(WellDataComponentList const& other) const;
};

} // namespace data::well_data

template<>
struct osr::foundation::json::Codec<::data::well_data::WellDataComponentList> {
    static constexpr unsigned kinds = kind_array;

    template<class Json>
    static void write(::data::well_data::WellDataComponentList const& list, Json& out)
    {
        Codec<::data::well_data::WellDataComponentList::Base>::write(list, out);
    }

    template<class Json>
    static bool read(Json const& in, ::data::well_data::WellDataComponentList& list, ReadError& error)
    {
        if (!Codec<::data::well_data::WellDataComponentList::Base>::read(in, list, error))
            return false;
        for (auto const& component : list)
            if (!component)
                return fail(error, "A component list may not hold null.");
        return true;
    }
};
