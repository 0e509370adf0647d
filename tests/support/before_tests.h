#pragma once

// Runs a registration before the binary's first test, as start-up runs it before the application
// asks its first question: `[[maybe_unused]] bool const registered = kivo::test::before_tests(&f);`
// at namespace scope in one source file of the binary.

#include <gtest/gtest.h>

namespace kivo::test {

inline bool before_tests(void (*registration)())
{
    class Registration : public ::testing::Environment {
    public:
        explicit Registration(void (*registration)()) : registration_(registration) {}
        void SetUp() override { registration_(); }

    private:
        void (*registration_)();
    };
    ::testing::AddGlobalTestEnvironment(new Registration(registration));
    return true;
}

} // namespace kivo::test
