#pragma once

// The private part of BaseProtocol and what its implementation files share. The private part
// is made of the protocol's parts (steps, kinetic timing, fitting, validation criteria, lock):
// each keeps its own state and urn, and reaches the stored data through the protocol.

#include "data/fitting/fitting_parameters_accessor.h"
#include "data/protocol/base_protocol.h"
#include "data/modules/module_list.h"
#include "data/protocol/detail/protocol_fitting.h"
#include "data/protocol/detail/protocol_kinetic.h"
#include "data/protocol/detail/protocol_lock.h"
#include "data/protocol/detail/protocol_steps.h"
#include "data/protocol/detail/protocol_validation.h"
#include "foundation/data/common/detail/record_defaults.h"

#include <spdlog/logger.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace data::protocol {

namespace detail {

// The application's log ("app").
std::shared_ptr<spdlog::logger> app_log();

// Touches the last-modified time of `protocol` and asks for storage.
void touch_and_store(BaseProtocol& protocol);

using modules::append_module;
using modules::find_module;

// Places `value` at `index` of `list`: before the element there, or, at or beyond the end, after
// a gap filled with copies of `filler`. An index no list can reach is a programming error.
template<class T>
void place_at(std::vector<T>& list, std::size_t index, T const& value, T const& filler)
{
    if (index < list.size()) {
        list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), value);
        return;
    }
    if (index >= list.max_size())
        throw std::length_error("Insertion index beyond any list");
    list.resize(index + 1, filler);
    list[index] = value;
}

class BaseProtocolPrivate {
public:
    BaseProtocolPrivate(BaseProtocol* owner, std::string type_id);

    BaseProtocol* owner;
    std::string type_id;
    ProtocolSteps steps;
    ProtocolKinetic kinetic;
    ProtocolValidation validation;
    ProtocolLock lock;
    ProtocolFitting fitting;
};

} // namespace detail
} // namespace data::protocol
