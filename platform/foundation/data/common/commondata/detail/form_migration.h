#pragma once

// The work shared by the one-step migrations of the older common records: carry the record's
// identity, time stamps, creator and name forward, and convert its modules.

#include <type_traits>
#include <variant>
#include <vector>

namespace osr::foundation::data::common::commondata::detail {

template<class To, class From>
To carry_forward(From const& from)
{
    To to;
    to.id = from.id;
    to.created = from.created;
    to.last_user_modified = from.last_user_modified;
    to.last_system_modified = from.last_system_modified;
    to.type = from.type;
    to.creator_name = from.creator_name;
    to.creator_version = from.creator_version;
    to.name = from.name;
    to.migrated = true;
    return to;
}

// The next form of a record whose module list it holds as it is.
template<class To, class From>
To next_form(From const& from)
{
    auto to = carry_forward<To>(from);
    to.modules = from.modules;
    return to;
}

// Modules the target form holds are copied; the others go through `convert(module, out)`, which
// appends what they become to `out`.
template<class ToModule, class FromModule, class Convert>
std::vector<ToModule> convert_modules(std::vector<FromModule> const& from, Convert convert)
{
    std::vector<ToModule> to;
    to.reserve(from.size());
    for (auto const& module : from) {
        std::visit(
            [&]<class Held>(Held const& held) {
                if constexpr (std::is_constructible_v<ToModule, Held const&>)
                    to.emplace_back(held);
                else
                    convert(held, to);
            },
            module.as_variant());
    }
    return to;
}

} // namespace osr::foundation::data::common::commondata::detail
