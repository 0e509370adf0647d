/*
 * Adapts the std::string accessors of a protocol to the QString and QUrl types that its Qt
 * properties use. Each wrapper only converts and forwards to a virtual method, so storage and
 * change signals are left to the implementing class.
 */
#include "foundation/data/protocol/v1/base_protocol.h"

namespace osr::foundation::data::protocol::v1 {

BaseProtocol::BaseProtocol() = default;
BaseProtocol::BaseProtocol(BaseProtocol const& other) = default;
BaseProtocol& BaseProtocol::operator=(BaseProtocol const& other) = default;
BaseProtocol& BaseProtocol::operator=(BaseProtocol&& other) noexcept = default;
BaseProtocol::~BaseProtocol() = default;

QString BaseProtocol::q_description() const
{
    return QString::fromStdString(description());
}

void BaseProtocol::q_set_description(QString const& description)
{
    set_description(description.toStdString());
}

QString BaseProtocol::q_supplier() const
{
    return QString::fromStdString(supplier());
}

void BaseProtocol::q_set_supplier(QString const& supplier)
{
    set_supplier(supplier.toStdString());
}

QUrl BaseProtocol::q_manual_link() const
{
    return QUrl(QString::fromStdString(manual_link()));
}

void BaseProtocol::q_set_manual_link(QUrl const& manual_link)
{
    // `toString` decodes most percent escapes by default, so the stored text may differ from the
    // one the URL was parsed from.
    set_manual_link(manual_link.toString().toStdString());
}

QString BaseProtocol::q_verification_color() const
{
    return QString::fromStdString(verification_color().value_or(std::string{}));
}

} // namespace osr::foundation::data::protocol::v1
