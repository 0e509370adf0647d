#pragma once

// The measurement method and kinetic timing of a protocol. The method is not stored: a protocol
// is kinetic exactly while it holds a kinetic configuration, which its concrete class keeps.

#include "data/protocol/protocol_enums.h"

#include <cstdint>
#include <string>

namespace data::protocol {
class BaseProtocol;
}

namespace data::protocol::detail {

class ProtocolKinetic {
public:
    ProtocolKinetic(BaseProtocol& owner, std::string urn);

    [[nodiscard]] MeasurementMethod method() const;
    void set_method(MeasurementMethod method);
    [[nodiscard]] std::int64_t interval() const;
    [[nodiscard]] std::int64_t duration() const;
    [[nodiscard]] long interval_value() const;
    [[nodiscard]] long duration_value() const;
    [[nodiscard]] TimeUnit interval_unit() const;
    [[nodiscard]] TimeUnit duration_unit() const;
    [[nodiscard]] bool infinite_duration() const;
    void set_interval_value(long value);
    void set_duration_value(long value);
    void set_interval_unit(TimeUnit unit);
    void set_duration_unit(TimeUnit unit);
    void set_infinite_duration(bool infinite);

private:
    BaseProtocol& owner_;
    std::string urn_;
};

} // namespace data::protocol::detail
