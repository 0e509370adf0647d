// Result-file import over a real type: a Miravex result file as the import reads it, with the
// result files' content limit (unpacking, meta record, every stored version of the content and
// its migration). It must fail cleanly on anything; a result that reads must write back and read
// again to the same text. See fuzz_document_input.h for how an input becomes a file.

#include "data/assay/miravex/miravex_assay_serializer.h"
#include "data/persistence/document_file.h"
#include "data/persistence/file_limits.h"

#include "fuzz_document_input.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

using Data = data::assay::miravex::v4::MiravexAssayData;
using Serializer = osr::foundation::data::Serializer<Data>;
namespace persistence = osr::foundation::data::persistence;

persistence::SerializableDataPersistor<Data>& result_files()
{
    static persistence::SerializableDataPersistor<Data> files("com.ostrel.miravex", 1, ".kvr");
    static bool const limited = (files.set_content_limit(data::persistence::max_result_content_size), true);
    (void)limited;
    return files;
}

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
    (void)persistence::ZipBasePersistor::peek(file, data::persistence::max_result_content_size);
    auto const result = data::persistence::detail::read_document_file(result_files(), file);
    if (!result)
        return 0;
    auto const text = Serializer::serialize(result->data);
    if (Serializer::serialize(Serializer::deserialize(text)) != text)
        std::abort();
    return 0;
}
