#pragma once

#include <string_view>

namespace osr::foundation::logging {

// A named logging category. Categories are function-local statics returned by reference
// (`log_c_app()` and friends), so their names live for the whole process.
class Category {
public:
    constexpr explicit Category(std::string_view name) : name_(name) {}
    [[nodiscard]] constexpr std::string_view name() const { return name_; }

private:
    std::string_view name_;
};

using CategoryFunction = Category const& (*)();

// The default category, for messages that belong to no subsystem of their own.
Category const& log_c_default();

} // namespace osr::foundation::logging

namespace osr::foundation {

// The foundation layer's own category ("foundation"): storages, document files, database.
logging::Category const& log_c_foundation();

} // namespace osr::foundation
