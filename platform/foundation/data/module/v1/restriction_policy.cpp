#include "foundation/data/module/v1/restriction_policy.h"

#include "foundation/data/module/password_strength.h"
#include "foundation/logging/logger.h"

#include <sodium.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace osr::foundation::data::module::v1 {

namespace {

void ensure_sodium()
{
    static int const result = sodium_init();
    if (result < 0)
        throw std::runtime_error("The cryptography library could not be initialised.");
}

std::string hash_password(std::string_view password)
{
    ensure_sodium();
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    auto const strength = password_strength();
    if (crypto_pwhash_str(hash.data(), password.data(), password.size(), strength.operations, strength.memory) != 0)
        throw std::runtime_error("Hashing the password failed (out of memory).");
    return hash.data();
}

bool made_at(std::string const& hash, PasswordStrength strength)
{
    return crypto_pwhash_str_needs_rehash(hash.c_str(), strength.operations, strength.memory) == 0;
}

// Checking a hash costs what its own text asks for. Protocol files come from outside, and a text
// asking for billions of rounds would hold the application for hours, so only hashes made the way
// set_password makes them are checked: at the application's strength, or at the one a test
// program chose (which still reads the application's hashes).
bool has_own_cost(std::string const& hash)
{
    return made_at(hash, PasswordStrength::interactive()) || made_at(hash, password_strength());
}

bool has(std::vector<std::string> const& names, std::string_view name)
{
    return std::ranges::find(names, name) != names.end();
}

void set_flag(std::vector<std::string>& names, std::string_view name, bool on)
{
    auto const position = std::ranges::find(names, name);
    if (on && position == names.end())
        names.emplace_back(name);
    else if (!on && position != names.end())
        names.erase(position);
}

} // namespace

void RestrictionPolicy::set_password(std::string_view password)
{
    if (password.empty())
        password_hash.reset();
    else
        password_hash = hash_password(password);
}

bool RestrictionPolicy::is_password_valid(std::string_view password) const
{
    if (!password_hash)
        return password.empty();
    if (password.empty())
        return false;
    ensure_sodium();
    if (!has_own_cost(*password_hash)) {
        logging::detail::logger(log_c_foundation())
            ->warn("A stored password hash was not made by this application; it is not checked");
        return false;
    }
    return crypto_pwhash_str_verify(password_hash->c_str(), password.data(), password.size()) == 0;
}

void RestrictionPolicy::set_value_hidden(std::string_view name, bool hidden)
{
    set_flag(hidden_values, name, hidden);
}

bool RestrictionPolicy::is_value_hidden(std::string_view name) const
{
    return has(hidden_values, name);
}

void RestrictionPolicy::set_value_read_only(std::string_view name, bool read_only)
{
    set_flag(read_only_values, name, read_only);
}

bool RestrictionPolicy::is_value_read_only(std::string_view name) const
{
    return has(read_only_values, name);
}

} // namespace osr::foundation::data::module::v1
