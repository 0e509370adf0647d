/*
 * Gives component lists the behaviour of values: each copying path goes through one helper that
 * makes new components, while a move hands over the existing pointers.
 */
#include "data/well_data/well_data_component_list.h"

#include <algorithm>

namespace data::well_data {

namespace {

using Component = osr::foundation::data::module::v1::WellDataTableComponent;

WellDataComponentList::Base copied(WellDataComponentList::Base const& components)
{
    WellDataComponentList::Base copy;
    copy.reserve(components.size());
    // A null entry stays null, so every component keeps its position.
    for (auto const& component : components)
        copy.push_back(component ? std::make_shared<Component>(*component) : nullptr);
    return copy;
}

} // namespace

WellDataComponentList::WellDataComponentList(Base const& components)
    : Base(copied(components))
{
}

WellDataComponentList::WellDataComponentList(Base&& components) noexcept
    : Base(std::move(components))
{
}

WellDataComponentList::WellDataComponentList(WellDataComponentList const& other)
    : Base(copied(other))
{
}

WellDataComponentList& WellDataComponentList::operator=(WellDataComponentList const& other)
{
    if (this != &other)
        Base::operator=(copied(other));
    return *this;
}

bool WellDataComponentList::operator==(WellDataComponentList const& other) const
{
    return std::ranges::equal(*this, other, [](auto const& left, auto const& right) {
        // The pointer test settles a shared component and two nulls; a null against a component is
        // unequal, and only two real components are compared by content.
        return left == right || (left && right && *left == *right);
    });
}

} // namespace data::well_data
