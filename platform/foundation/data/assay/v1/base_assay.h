#pragma once

// The Qt side of every assay (result) document: a common document that keeps the protocol it was
// made from for its whole life.

#include "foundation/data/common/v1/common_base.h"

#include <memory>

namespace osr::foundation::data::protocol::v1 {
class BaseProtocol;
}

namespace osr::foundation::data::assay::v1 {

class BaseAssay : public common::v1::CommonBase {
    Q_OBJECT

public:
    ~BaseAssay() override;

    [[nodiscard]] std::shared_ptr<protocol::v1::BaseProtocol> const& protocol() const { return protocol_; }

protected:
    explicit BaseAssay(std::shared_ptr<protocol::v1::BaseProtocol> protocol);
    // A copy shares the protocol object.
    BaseAssay(BaseAssay const& other);
    BaseAssay& operator=(BaseAssay const& other);
    BaseAssay& operator=(BaseAssay&& other) noexcept;

private:
    std::shared_ptr<protocol::v1::BaseProtocol> protocol_;
};

} // namespace osr::foundation::data::assay::v1
