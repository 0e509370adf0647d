#pragma once

#include <QString>

#include <boost/uuid/string_generator.hpp>
#include <boost/uuid/uuid.hpp>

#include <optional>
#include <stdexcept>

namespace data::protocol::plate::detail {

// The component id a plate layout's QML side names as text; none for a text that is no id.
inline std::optional<boost::uuids::uuid> parse_component_id(QString const& text)
{
    try {
        return boost::uuids::string_generator()(text.toStdString());
    } catch (std::runtime_error const&) {
        return std::nullopt;
    }
}

} // namespace data::protocol::plate::detail
