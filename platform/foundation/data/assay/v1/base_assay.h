#pragma once

// The Qt side of every assay (result) document: a common document that keeps the protocol it was
// made from for its whole life.

#include "foundation/data/common/v1/common_base.h"

#include <memory>
#include <mutex>

namespace osr::foundation::data::protocol::v1 {
class BaseProtocol;
}

namespace osr::foundation::data::assay::v1 {

class BaseAssay : public common::v1::CommonBase {
    Q_OBJECT

public:
    ~BaseAssay() override;

    // The protocol object. An assay made without one makes it from its record when first asked
    // (make_protocol): a list of stored results carries none until a result is looked into.
    [[nodiscard]] std::shared_ptr<protocol::v1::BaseProtocol> const& protocol() const;

protected:
    explicit BaseAssay(std::shared_ptr<protocol::v1::BaseProtocol> protocol);
    // The protocol object comes from make_protocol() when first asked for.
    BaseAssay();
    // A copy shares the protocol object, or makes its own when the other had not made it yet.
    BaseAssay(BaseAssay const& other);
    BaseAssay& operator=(BaseAssay const& other);
    BaseAssay& operator=(BaseAssay&& other) noexcept;

    // The protocol object of an assay made without one; null by default.
    [[nodiscard]] virtual std::shared_ptr<protocol::v1::BaseProtocol> make_protocol() const;
    // The protocol object when it exists; never makes it.
    [[nodiscard]] std::shared_ptr<protocol::v1::BaseProtocol> made_protocol() const;

private:
    // Guards the making of the protocol object, which a reader on any thread may cause.
    mutable std::mutex protocol_mutex_;
    mutable std::shared_ptr<protocol::v1::BaseProtocol> protocol_;
};

} // namespace osr::foundation::data::assay::v1
