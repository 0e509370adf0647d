#pragma once

// The stored record a clone for evaluation starts from: every member of the assay's record but
// the tables an evaluation makes, which the clone's evaluation makes anew. Copying them only to
// drop them cost four times the rest of the record on a full plate.

#include "foundation/data/common/v1/common_assay_data.h"

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include <string>
#include <type_traits>

namespace data::assay {

template<class Produced>
osr::foundation::data::common::v1::CommonAssayData common_for_evaluation(
    osr::foundation::data::common::v1::CommonAssayData const& source, Produced const& produced)
{
    using Common = osr::foundation::data::common::v1::CommonAssayData;
    Common copy;
    boost::mp11::mp_for_each<boost::describe::describe_members<Common, boost::describe::mod_public>>([&](auto member) {
        // The tables are the common record's only member of their type.
        if constexpr (!std::is_same_v<std::remove_cvref_t<decltype(source.*member.pointer)>, decltype(Common::tables)>)
            copy.*member.pointer = source.*member.pointer;
    });
    copy.migrated = source.migrated;
    if (!source.tables)
        return copy;
    copy.tables.emplace();
    for (auto const& table : *source.tables)
        if (table.urn.empty() || !produced(table.urn))
            copy.tables->push_back(table);
    return copy;
}

// Every stored member is described (the codec reads and writes them so); `Record` holds its
// common part in one member of the common record type.
template<class Record, class Produced>
Record record_for_evaluation(Record const& source, Produced const& produced)
{
    using Common = osr::foundation::data::common::v1::CommonAssayData;
    Record copy;
    boost::mp11::mp_for_each<boost::describe::describe_members<Record, boost::describe::mod_public>>([&](auto member) {
        using Member = std::remove_cvref_t<decltype(source.*member.pointer)>;
        if constexpr (std::is_same_v<Member, Common>)
            copy.*member.pointer = common_for_evaluation(source.*member.pointer, produced);
        else
            copy.*member.pointer = source.*member.pointer;
    });
    return copy;
}

} // namespace data::assay
