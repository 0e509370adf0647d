#pragma once

// How much a document file may hold: a file that declares more content is refused unread, which
// keeps a hostile file cheap.

#include <cstdint>

namespace data::persistence {

// The largest real protocol is a few hundred KB, so anything near this is no protocol.
inline constexpr std::uint64_t max_protocol_content_size = 16ULL * 1024 * 1024;
// A kinetic result of a 96-well plate over 500 cycles, the largest real result, is about 5 MB of
// text: three times that is still a result, anything beyond is not.
inline constexpr std::uint64_t max_result_content_size = 16ULL * 1024 * 1024;

} // namespace data::persistence
