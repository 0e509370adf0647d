// What a lock keeps: while a protocol is locked, the parts its author made read-only stay as
// they are, whoever asks (a view that forgot to disable an input, a script, a model).

#include "data/protocol/base_protocol.h"
#include "data/protocol/detail/base_protocol_p.h"
#include "data/protocol/enum_text.h"

namespace data::protocol {

bool BaseProtocol::refuses_edit(RestrictionKey key) const
{
    if (!locked() || !is_read_only_restriction(key))
        return false;
    detail::app_log()->warn("Protocol {} is locked and its {} is read-only: the change is refused.", *this,
                            enum_text(key));
    return true;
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
