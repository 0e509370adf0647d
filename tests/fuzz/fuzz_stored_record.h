#pragma once

// The fuzz target of one stored document type: any text must read into its latest record (through
// every stored version and migration step) or fail with an exception, never crash; a text that
// reads must write and read again to the same text.

#include "foundation/data/templates/serializer.h"

#include <cstdint>
#include <cstdlib>
#include <exception>
#include <string>

namespace kivo::fuzz {

template<class Data>
int fuzz_stored_record(std::uint8_t const* bytes, std::size_t size)
{
    using Serializer = osr::foundation::data::Serializer<Data>;
    std::string const text(reinterpret_cast<char const*>(bytes), size);
    std::string written;
    try {
        written = Serializer::serialize(Serializer::deserialize(text));
    } catch (std::exception const&) {
        return 0;
    }
    if (Serializer::serialize(Serializer::deserialize(written)) != written)
        std::abort();
    return 0;
}

} // namespace kivo::fuzz
