#pragma once

// The assay-validation criteria of a protocol, kept in its assay-validation module and announced
// through the protocol's signals.

#include "foundation/data/module/v1/assay_validation.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace data::protocol {
class BaseProtocol;
}

namespace data::protocol::detail {

class ProtocolValidation {
public:
    using Module = osr::foundation::data::module::v1::AssayValidation;
    using Criterion = Module::Criterion;

    ProtocolValidation(BaseProtocol& owner, std::string urn);

    void add(std::size_t index, Criterion const& criterion);
    void remove(std::size_t index);
    void update(std::size_t index, Criterion const& criterion);
    [[nodiscard]] std::optional<Criterion> criterion(std::size_t index) const;
    [[nodiscard]] std::vector<Criterion> criteria() const;
    [[nodiscard]] std::uint32_t count() const;

private:
    // The module of the protocol; null when missing.
    [[nodiscard]] Module* module() const;
    // The same, created (and logged) when missing.
    Module& ensure_module();
    [[nodiscard]] Module* editable_module_at(std::size_t index, char const* edit, char const* outcome) const;

    BaseProtocol& owner_;
    std::string urn_;
};

} // namespace data::protocol::detail
