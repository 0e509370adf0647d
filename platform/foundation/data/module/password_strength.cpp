/*
 * Holds one process-wide hashing strength that starts at libsodium's interactive limits; the
 * setter replaces it and the getter copies it out.
 */
#include "foundation/data/module/password_strength.h"

#include <sodium.h>

namespace osr::foundation::data::module {

namespace {

// Access is not synchronised, so set the strength before other threads read it.
PasswordStrength& chosen()
{
    static PasswordStrength strength = PasswordStrength::interactive();
    return strength;
}

} // namespace

PasswordStrength PasswordStrength::interactive()
{
    return {crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE};
}

PasswordStrength PasswordStrength::minimum()
{
    return {crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN};
}

PasswordStrength password_strength()
{
    return chosen();
}

void set_password_strength(PasswordStrength strength)
{
    chosen() = strength;
}

} // namespace osr::foundation::data::module
