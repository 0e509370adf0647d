#pragma once

// Looking up modules in the module list of an older common record by kind and urn.

#include <string_view>
#include <variant>

namespace data::protocol::pelquin::detail {

// Calls `change` on every module of kind `Kind` whose urn is `urn`, in list order.
template<class Kind, class Modules, class Change>
void for_each_module(Modules& modules, std::string_view urn, Change change)
{
    for (auto& module : modules)
        if (auto* held = std::get_if<Kind>(&module.as_variant()); held && held->urn == urn)
            change(*held);
}

// The first module of kind `Kind` whose urn is `urn`; null when there is none.
template<class Kind, class Modules>
Kind const* find_module(Modules const& modules, std::string_view urn)
{
    for (auto const& module : modules)
        if (auto const* held = std::get_if<Kind>(&module.as_variant()); held && held->urn == urn)
            return held;
    return nullptr;
}

} // namespace data::protocol::pelquin::detail
