// The binary's tests run the application's objects with every device model registered, through
// start-up's own registration.

#include "before_tests.h"

#include "frame/reader_registration.h"

using frame::register_readers;

namespace {

[[maybe_unused]] bool const readers_registered = kivo::test::before_tests(&register_readers);

} // namespace
