#pragma once

// A protocol's lock password and its per-value hidden and read-only flags.
//
// The password is never kept in the clear: only a salted, deliberately slow hash is stored, and
// checking a password compares in constant time. Flags are kept as the names of the values that
// have them, so a value never set reads false.

#include <boost/describe/class.hpp>
#include <boost/uuid/uuid.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace osr::foundation::data::module::v1 {

struct RestrictionPolicy {
    static constexpr std::string_view json_tag = "RestrictionPolicy";

    boost::uuids::uuid id{};
    std::string urn;
    std::optional<std::string> password_hash; // absent: no password
    std::vector<std::string> hidden_values;
    std::vector<std::string> read_only_values;

    // Stores the password; the empty text removes it.
    void set_password(std::string_view password);
    // True when `password` is the stored one; the empty text is valid exactly when none is stored.
    // A stored hash made at another cost than set_password's is never valid.
    [[nodiscard]] bool is_password_valid(std::string_view password) const;

    void set_value_hidden(std::string_view name, bool hidden);
    [[nodiscard]] bool is_value_hidden(std::string_view name) const;
    void set_value_read_only(std::string_view name, bool read_only);
    [[nodiscard]] bool is_value_read_only(std::string_view name) const;

    bool operator==(RestrictionPolicy const&) const = default;
};
BOOST_DESCRIBE_STRUCT(RestrictionPolicy, (), (id, urn, password_hash, hidden_values, read_only_values))

} // namespace osr::foundation::data::module::v1
