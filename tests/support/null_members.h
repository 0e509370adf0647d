#pragma once

#include <nlohmann/json.hpp>

#include <iterator>

namespace kivo::test {

// The null members of every object in the tree erased; null array elements (empty table cells)
// stay: the stored text a writer that leaves out empty optionals should give.
inline void erase_null_members(nlohmann::ordered_json& tree)
{
    if (tree.is_object())
        for (auto it = tree.begin(); it != tree.end();)
            it = it->is_null() ? tree.erase(it) : std::next(it);
    if (tree.is_structured())
        for (auto& child : tree)
            erase_null_members(child);
}

} // namespace kivo::test
