// Document-file import: a file a user hands in. Peeking at the meta record and reading the file
// (unpacking, meta record, content of the test document type) must fail cleanly on anything;
// content that reads must write back and read again to the same data.
//
// An input starting with 'Z' is the file itself, so the archive layer is mutated; any other input
// is a meta text and a content text split at the first NUL, packed into a well-formed file, so the
// mutations reach the decoding behind the archive's checksums.

#include "data/persistence/document_file.h"

#include "test_document.h"

#include "foundation/util/zip_helper.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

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

void write_file(std::filesystem::path const& path, std::string_view bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

bool write_input(std::string_view input)
{
    std::error_code ignored;
    std::filesystem::remove(input_file(), ignored);
    if (input.starts_with('Z')) {
        write_file(input_file(), input.substr(1));
        return true;
    }
    auto const folder = persistence::TemporaryFolder::make();
    if (!folder)
        std::abort();
    auto const split = std::min(input.find('\0'), input.size());
    write_file(folder->path() / persistence::ZipBasePersistor::META_FILE, input.substr(0, split));
    write_file(folder->path() / persistence::ZipBasePersistor::CONTENT_FILE,
               input.substr(std::min(split + 1, input.size())));
    return osr::foundation::util::ZipHelper(folder->path()).deflate(input_file());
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
    std::string_view const input(reinterpret_cast<char const*>(bytes), size);
    if (!write_input(input))
        return 0;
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
