#pragma once

// The stored text of a document record whose absent optional members (modules a document does
// not have, and empty optionals at every depth below them) leave no member at all instead of a
// null. Readers take a missing member and a null alike, so this only keeps the stored form to
// what the document has.

#include "foundation/data/common/flatten.h"
#include "foundation/json/codec.h"

#include <string>

namespace osr::foundation::data {

// Compact JSON, members in declaration order, null members left out, then common_flatten.
// Throws std::runtime_error "An error occured while writing to JSON: ..." when writing fails.
template<class Record>
std::string write_record_leaving_out_absent(Record const& record)
{
    using osr::foundation::json::TextWriter;
    return osr::foundation::data::common::common_flatten(
        osr::foundation::json::write(record, TextWriter::MemberNulls::LeftOut));
}

} // namespace osr::foundation::data
