#pragma once

// How much work and memory hashing a lock password takes. A slow hash makes guessing the password
// behind a stored hash slow; the application hashes at `interactive`. Test programs lock hundreds
// of protocols and hash at `minimum`, set once before the first protocol is locked.

#include <cstddef>

namespace osr::foundation::data::module {

struct PasswordStrength {
    unsigned long long operations = 0;
    std::size_t memory = 0; // bytes

    // The application's own.
    [[nodiscard]] static PasswordStrength interactive();
    // The least the hash allows; for test programs only.
    [[nodiscard]] static PasswordStrength minimum();

    bool operator==(PasswordStrength const&) const = default;
};

// The strength new lock passwords are hashed at: `interactive` unless a test program chose another.
[[nodiscard]] PasswordStrength password_strength();
void set_password_strength(PasswordStrength strength);

} // namespace osr::foundation::data::module
