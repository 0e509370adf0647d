// Document-file import: a file a user hands in. Peeking at the meta record and reading the file
// (unpacking, meta record, content of the test document type) must fail cleanly on anything;
// content that reads must write back and read again to the same data. See fuzz_document_input.h
// for how an input becomes a file.

#include "data/persistence/document_file.h"

#include "fuzz_document_input.h"
#include "test_document.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

using Data = kivo::test::v2::TestDocumentData;
namespace persistence = osr::foundation::data::persistence;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    kivo::fuzz::prepare_input_file();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* bytes, std::size_t size)
{
    std::string_view const input(reinterpret_cast<char const*>(bytes), size);
    if (!kivo::fuzz::write_input(input))
        return 0;
    auto const& file = kivo::fuzz::input_file();
    (void)persistence::ZipBasePersistor::peek(file);

    static persistence::SerializableDataPersistor<Data> persistor("com.ostrel.test", 1, ".kvp");
    auto const result = data::persistence::detail::read_document_file(persistor, file);
    if (!result)
        return 0;
    auto const text = osr::foundation::data::Serializer<Data>::serialize(result->data);
    auto const again = osr::foundation::data::Serializer<Data>::deserialize(text);
    if (osr::foundation::data::Serializer<Data>::serialize(again) != text)
        std::abort();
    return 0;
}
