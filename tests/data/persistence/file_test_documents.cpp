/*
 * Converts the test documents to stored text and back. Writing makes JSON and flattens it; reading
 * takes the version from the stored text first, since it decides which struct the unflattened JSON
 * is read into. A version 1 protocol is then lifted to the current struct.
 */
#include "file_test_documents.h"

#include "foundation/data/templates/document_version.h"

#include "foundation/data/common/flatten.h"
#include "foundation/json/codec.h"

#include <fmt/format.h>

#include <stdexcept>

namespace fd = osr::foundation::data;
namespace files = kivo::test::files;

std::string fd::Serializer<files::v2::ProtocolData>::serialize(files::v2::ProtocolData const& data)
{
    return common::common_flatten(json::write(data));
}

files::v2::ProtocolData fd::Serializer<files::v2::ProtocolData>::deserialize(std::string const& stored_text)
{
    auto const version = detail::read_document_version(stored_text);
    // Has its own exception type so that a newer file can be reported differently from a broken
    // one: version 3 throws here, version 0 further down.
    if (version > 2)
        throw FutureVersionError(fmt::format("Future version {} (max 2)", version));
    auto const text = common::common_unflatten(stored_text);
    if (version == 2)
        return json::read<files::v2::ProtocolData>(text);
    if (version != 1)
        throw std::runtime_error(fmt::format("Unknown version {}", version));
    auto old = json::read<files::v1::ProtocolData>(text);
    files::v2::ProtocolData migrated;
    migrated.common = std::move(old.common);
    // Must follow the move of the common part, which would overwrite the flag.
    migrated.common.migrated = true;
    migrated.text = std::move(old.text);
    return migrated;
}

std::string fd::Serializer<files::ResultData>::serialize(files::ResultData const& data)
{
    return common::common_flatten(json::write(data));
}

files::ResultData fd::Serializer<files::ResultData>::deserialize(std::string const& stored_text)
{
    auto const version = detail::read_document_version(stored_text);
    if (version != 1)
        throw std::runtime_error(fmt::format("Unknown version {}", version));
    return json::read<files::ResultData>(common::common_unflatten(stored_text));
}
