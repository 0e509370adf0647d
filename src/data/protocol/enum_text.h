#pragma once

// The text of a value of a Q_ENUM enumeration in log messages: its name ("Kinetic"), or its
// decimal number when it has no name.

#include <QMetaEnum>

#include <string>

namespace data::protocol {

template<class Enum>
std::string enum_text(Enum value)
{
    auto const number = static_cast<int>(value);
    if (auto const* name = QMetaEnum::fromType<Enum>().valueToKey(number))
        return name;
    return std::to_string(number);
}

} // namespace data::protocol
