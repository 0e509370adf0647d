/*
 * Keeps an assay's protocol object and makes it on demand. protocol() fills an empty protocol_
 * through the virtual make_protocol(), while copying reads the other assay through
 * made_protocol(), which may give null. Outside the constructors, protocol_ is touched only under
 * protocol_mutex_.
 */
#include "foundation/data/assay/v1/base_assay.h"

#include "foundation/data/protocol/v1/base_protocol.h"

namespace osr::foundation::data::assay::v1 {

BaseAssay::BaseAssay(std::shared_ptr<protocol::v1::BaseProtocol> protocol) : protocol_(std::move(protocol)) {}

BaseAssay::BaseAssay() = default;

BaseAssay::BaseAssay(BaseAssay const& other) : CommonBase(other), protocol_(other.made_protocol()) {}

BaseAssay& BaseAssay::operator=(BaseAssay const& other)
{
    if (this != &other) {
        // The other's mutex is released before this one is taken, so crossed copies on two threads
        // cannot deadlock.
        auto protocol = other.made_protocol();
        std::lock_guard const lock(protocol_mutex_);
        protocol_ = std::move(protocol);
    }
    return *this;
}

BaseAssay& BaseAssay::operator=(BaseAssay&& other) noexcept
{
    if (this != &other) {
        std::scoped_lock const lock(protocol_mutex_, other.protocol_mutex_);
        protocol_ = std::move(other.protocol_);
    }
    return *this;
}

BaseAssay::~BaseAssay() = default;

std::shared_ptr<protocol::v1::BaseProtocol> const& BaseAssay::protocol() const
{
    std::lock_guard const lock(protocol_mutex_);
    // make_protocol() runs with the mutex held, so an override must not call protocol() or
    // made_protocol() on this object. A null result is asked for again next time.
    if (!protocol_)
        protocol_ = make_protocol();
    return protocol_;
}

std::shared_ptr<protocol::v1::BaseProtocol> BaseAssay::make_protocol() const
{
    return nullptr;
}

std::shared_ptr<protocol::v1::BaseProtocol> BaseAssay::made_protocol() const
{
    std::lock_guard const lock(protocol_mutex_);
    return protocol_;
}

} // namespace osr::foundation::data::assay::v1
