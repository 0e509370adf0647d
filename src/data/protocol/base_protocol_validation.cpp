// Assay-validation criteria of a protocol, in its assay-validation module.

#include "data/protocol/base_protocol.h"
#include "data/protocol/detail/base_protocol_p.h"

namespace data::protocol {

void BaseProtocol::add_validation_criteria(std::size_t index, Criterion const& criterion)
{
    d->validation.add(index, criterion);
}

void BaseProtocol::remove_validation_criteria(std::size_t index)
{
    d->validation.remove(index);
}

void BaseProtocol::update_validation_criteria(std::size_t index, Criterion const& criterion)
{
    d->validation.update(index, criterion);
}

// The criterion comes back as a copy, so a change to it reaches the protocol only through
// update_validation_criteria. Check the optional before use.
std::optional<BaseProtocol::Criterion> BaseProtocol::validation_criteria(std::size_t index) const
{
    return d->validation.criterion(index);
}

std::vector<BaseProtocol::Criterion> BaseProtocol::validation_criteria() const
{
    return d->validation.criteria();
}

// clear_restricted_part loops until this reads 0, so it must reflect a removal at once.
std::uint32_t BaseProtocol::validation_criteria_count() const
{
    return d->validation.count();
}

} // namespace data::protocol
