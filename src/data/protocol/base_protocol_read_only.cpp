// What a lock keeps: while a protocol is locked, the parts its author made read-only stay as
// they are, whoever asks (a view that forgot to disable an input, a script, a model).

#include "data/protocol/base_protocol.h"
#include "data/protocol/detail/base_protocol_p.h"

namespace data::protocol {

bool BaseProtocol::refuses_edit(RestrictionKey key) const
{
    return d->lock.refuses_edit(key);
}

void BaseProtocol::set_name(std::string const& name)
{
    if (!refuses_edit(RestrictionKey::ProtocolName))
        ProtocolLayers::set_name(name);
}

void BaseProtocol::set_description(std::string const& description)
{
    if (!refuses_edit(RestrictionKey::ProtocolDescription))
        ProtocolLayers::set_description(description);
}

void BaseProtocol::set_supplier(std::string const& supplier)
{
    if (!refuses_edit(RestrictionKey::Supplier))
        ProtocolLayers::set_supplier(supplier);
}

void BaseProtocol::set_manual_link(std::string const& manual_link)
{
    if (!refuses_edit(RestrictionKey::ManualLink))
        ProtocolLayers::set_manual_link(manual_link);
}

void BaseProtocol::set_logo(std::string const& bytes)
{
    if (!refuses_edit(RestrictionKey::Logo))
        ProtocolLayers::set_logo(bytes);
}

} // namespace data::protocol
