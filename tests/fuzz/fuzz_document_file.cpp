// Document-file import: the bytes are a file a user hands in. Peeking at the meta record and
// reading the file (unpacking, meta record, content of the test document type) must fail cleanly
// on anything; content that reads must write back and read again to the same data.

#include "data/persistence/document_file.h"

#include "test_document.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using Data = kivo::test::v2::TestDocumentData;
namespace persistence = osr::foundation::data::persistence;

std::filesystem::path const& input_file()
{
    static auto const file = [] {
        std::string folder = (std::filesystem::temp_directory_path() / "kivo-fuzz-XXXXXX").string();
        if (mkdtemp(folder.data()) == nullptr)
            std::abort();
        return std::filesystem::path(folder) / "input.kvp";
    }();
    return file;
}

void remove_input_folder()
{
    std::error_code ignored;
    std::filesystem::remove_all(input_file().parent_path(), ignored);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    input_file();
    std::atexit(remove_input_folder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* bytes, std::size_t size)
{
    {
        std::ofstream out(input_file(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<char const*>(bytes), static_cast<std::streamsize>(size));
    }
    (void)persistence::ZipBasePersistor::peek(input_file());

    static persistence::SerializableDataPersistor<Data> persistor("com.ostrel.test", 1, ".kvp");
    auto const result = data::persistence::detail::read_document_file(persistor, input_file());
    if (!result)
        return 0;
    auto const text = osr::foundation::data::Serializer<Data>::serialize(result->data);
    auto const again = osr::foundation::data::Serializer<Data>::deserialize(text);
    if (osr::foundation::data::Serializer<Data>::serialize(again) != text)
        std::abort();
    return 0;
}
