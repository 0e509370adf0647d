#pragma once

// Lookups in the optional module and table lists of the stored common records. A module or table
// belongs to a document under a urn when its own urn equals it; the first one in list order wins,
// and an absent list holds nothing.

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

namespace data::modules {

// The first entry of `list` whose urn is `urn`; null for an absent list or no match.
template<class Module>
Module* find_module(std::optional<std::vector<Module>>& list, std::string_view urn)
{
    if (!list)
        return nullptr;
    auto const found = std::ranges::find(*list, urn, &Module::urn);
    return found == list->end() ? nullptr : &*found;
}

template<class Module>
Module const* find_module(std::optional<std::vector<Module>> const& list, std::string_view urn)
{
    return find_module(const_cast<std::optional<std::vector<Module>>&>(list), urn);
}

// Appends `module` (given `urn` when its own is empty) to the list, engaging it when absent.
template<class Module>
Module& append_module(std::optional<std::vector<Module>>& list, Module module, std::string_view urn)
{
    if (module.urn.empty())
        module.urn = urn;
    if (!list)
        list.emplace();
    return list->emplace_back(std::move(module));
}

} // namespace data::modules
