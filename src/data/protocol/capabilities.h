#pragma once

// What a record of a reader model offers beyond what every record answers: one struct per
// capability, each with every entry set, held by its type. A caller asks the record for the
// capability it needs and gets it whole or not at all, so that no entry of a record is ever null.

#include <concepts>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

namespace data::protocol {

class Capabilities {
public:
    Capabilities() = default;

    template<class... Capability>
        requires(sizeof...(Capability) > 0 && (!std::same_as<std::remove_cvref_t<Capability>, Capabilities> && ...))
    Capabilities(Capability... held) // NOLINT(google-explicit-constructor): a record lists them in braces
    {
        (held_.emplace_back(typeid(Capability), std::make_shared<Capability const>(std::move(held))), ...);
    }

    // Null when the record does not offer the capability.
    template<class Capability>
    [[nodiscard]] Capability const* find() const
    {
        for (auto const& [type, value] : held_)
            if (type == typeid(Capability))
                return static_cast<Capability const*>(value.get());
        return nullptr;
    }

private:
    std::vector<std::pair<std::type_index, std::shared_ptr<void const>>> held_;
};

} // namespace data::protocol
