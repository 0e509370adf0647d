#pragma once

#include <concepts>
#include <stdexcept>
#include <string>

namespace osr::foundation::data {

// Turns the latest stored data record of one document type into the stored text and back.
// Each document type specialises it for its record:
//
//   template<> struct Serializer<v9::PelquinProtocolData> {
//       // The writer's JSON text ("derived_version" first), then common_flatten. Throws
//       // std::runtime_error "An error occured while writing to JSON: ..." when writing fails.
//       static std::string serialize(v9::PelquinProtocolData const& data);
//       // Whatever version the text holds: read_document_version, refuse a version above the
//       // latest ("Future version <n> (max <latest>)", a FutureVersionError) or one missing from
//       // the type's table ("Unknown version <n>"), then common_unflatten, read that version's
//       // record and migrate it one version at a time. Throws std::runtime_error with the reason.
//       static v9::PelquinProtocolData deserialize(std::string const& stored_text);
//   };
//
// The record answers `was_migrated()`: true when it was read from an older version.
template<class DocData>
struct Serializer;

// A stored text of a version above the latest this build reads: written by a newer release, so
// the user is told to update rather than that the file is broken.
class FutureVersionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template<class DocData>
concept StoredRecord = requires(DocData const& data, std::string const& text) {
    { Serializer<DocData>::serialize(data) } -> std::convertible_to<std::string>;
    { Serializer<DocData>::deserialize(text) } -> std::same_as<DocData>;
    { data.was_migrated() } -> std::convertible_to<bool>;
};

} // namespace osr::foundation::data
