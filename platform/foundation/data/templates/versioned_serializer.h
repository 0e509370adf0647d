#pragma once

// The serializer of every versioned document type. A type's Serializer specialisation derives
// from VersionedSerializer<Latest> beside an `extern template` declaration of it; the type's
// serializer .cpp gives its StoredForm and instantiates the template there (the definitions are
// in versioned_data.h, which only that .cpp needs).

#include <string>

namespace osr::foundation::data {

// What a document type's serializer .cpp says of its stored form:
//
//   template<> struct StoredForm<Latest> {
//       // every readable version's record, oldest first, the latest last
//       static constexpr auto versions = version_table<Latest, v1::Record, ..., vN::Record>();
//       static constexpr auto write = write_record<Latest>; // or write_record_leaving_out_absent<Latest>
//   };
//   template struct VersionedSerializer<Latest>;
template<class Latest>
struct StoredForm;

template<class Latest>
struct VersionedSerializer {
    // The stored text as StoredForm<Latest>::write makes it.
    static std::string serialize(Latest const& data);
    // read_any_version over StoredForm<Latest>::versions.
    static Latest deserialize(std::string const& stored_text);
};

} // namespace osr::foundation::data
