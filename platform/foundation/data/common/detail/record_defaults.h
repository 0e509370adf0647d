#pragma once

// What a freshly made common record starts with: a new random id and the current time.

#include <boost/uuid/uuid.hpp>

#include <chrono>

namespace osr::foundation::data::common::detail {

// A random (version 4) uuid from the operating system's random source.
boost::uuids::uuid new_document_id();

// The system clock's now, cut to whole microseconds: the resolution time stamps are stored with,
// so a fresh record reads back equal to itself.
std::chrono::system_clock::time_point now();

} // namespace osr::foundation::data::common::detail
