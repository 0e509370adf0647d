// Stored document texts: the version probe, the serialiser of the test document type (version
// dispatch, migration, the JSON codec of its fields) and the meta record of document files must
// fail with an exception or nothing, never crash; a text that reads must write back and read
// again to the same data.

#include "foundation/data/templates/document_version.h"
#include "foundation/data/persistence/document_meta.h"

#include "test_document.h"

#include <cstdint>
#include <cstdlib>
#include <exception>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* bytes, std::size_t size)
{
    using Data = kivo::test::v2::TestDocumentData;
    using Serializer = osr::foundation::data::Serializer<Data>;
    std::string const text(reinterpret_cast<char const*>(bytes), size);

    try {
        (void)osr::foundation::data::detail::read_document_version(text);
    } catch (std::exception const&) {
    }
    (void)osr::foundation::data::persistence::read_meta_text(text);

    Data data;
    try {
        data = Serializer::deserialize(text);
    } catch (std::exception const&) {
        return 0;
    }
    auto const written = Serializer::serialize(data);
    if (Serializer::serialize(Serializer::deserialize(written)) != written)
        std::abort();
    return 0;
}
