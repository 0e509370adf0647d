#include "foundation/data/assay/v1/base_assay.h"

#include "foundation/data/protocol/v1/base_protocol.h"

namespace osr::foundation::data::assay::v1 {

BaseAssay::BaseAssay(std::shared_ptr<protocol::v1::BaseProtocol> protocol) : protocol_(std::move(protocol)) {}
BaseAssay::BaseAssay(BaseAssay const& other) = default;
BaseAssay& BaseAssay::operator=(BaseAssay const& other) = default;
BaseAssay& BaseAssay::operator=(BaseAssay&& other) noexcept = default;
BaseAssay::~BaseAssay() = default;

} // namespace osr::foundation::data::assay::v1
