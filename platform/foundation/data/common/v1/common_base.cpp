/*
 * Gives documents their Qt-facing accessors and converts their type to and from text. The q_
 * methods translate what id(), name(), set_name() and last_modified() deal in, and keep no state
 * of their own. Type names are found by position, with plain numbers as the fallback in both
 * directions.
 */
#include "foundation/data/common/v1/common_base.h"

#include <fmt/format.h>

#include <QByteArrayView>

#include <array>
#include <stdexcept>

namespace osr::foundation::data::common::v1 {

namespace {
// The position is the numeric value of the type, so reordering these names changes what existing
// numbers mean.
constexpr std::array<std::string_view, 6> type_names{"Pelquin", "Zorvane", "Sorbeth", "Dravik", "Miravex", "Undecided"};
}

CommonBase::CommonBase() = default;

// A QObject cannot be copied, so the copy starts as a fresh one, without the other's parent or
// connections and with its own shared ownership.
CommonBase::CommonBase(CommonBase const& /*other*/) : QObject(), std::enable_shared_from_this<CommonBase>() {}

CommonBase& CommonBase::operator=(CommonBase const& /*other*/)
{
    return *this;
}

CommonBase& CommonBase::operator=(CommonBase&& /*other*/) noexcept
{
    return *this;
}

CommonBase::~CommonBase() = default;

QUuid CommonBase::q_id() const
{
    auto const uuid = id();
    // Both sides use the 16 bytes in the same big-endian order, so no swapping is needed.
    return QUuid::fromRfc4122(QByteArrayView(reinterpret_cast<char const*>(uuid.data), 16));
}

QString CommonBase::q_name() const
{
    return QString::fromStdString(name());
}

void CommonBase::q_set_name(QString const& name)
{
    set_name(name.toStdString());
}

QDateTime CommonBase::q_last_modified() const
{
    // Microseconds are cut off: 1,234,567 µs becomes 1234 ms, so times closer than a millisecond
    // can compare equal.
    auto const since_epoch = std::chrono::duration_cast<std::chrono::milliseconds>(last_modified().time_since_epoch());
    // In UTC: the same instant, and comparing or sorting it needs no look-up of the local time zone
    // (each of which reads the zone file again). Shown, it is converted to local time.
    return QDateTime::fromMSecsSinceEpoch(since_epoch.count(), Qt::UTC);
}

std::string_view to_string(CommonBase::Type type)
{
    auto const index = static_cast<std::size_t>(type);
    // Values beyond the table give an empty text: 5 is "Undecided", 6 has no name.
    return index < type_names.size() ? type_names[index] : std::string_view{};
}

std::expected<CommonBase::Type, std::string> common_base_type_from_string(std::string_view text)
{
    for (std::size_t index = 0; index < type_names.size(); ++index)
        if (text == type_names[index])
            return static_cast<CommonBase::Type>(index);
    // Text that is no known name is read as a number, and the result is not checked against the
    // table: "3" equals "Dravik", while "42" gives an unnamed type.
    try {
        return static_cast<CommonBase::Type>(std::stoi(std::string(text)));
    } catch (std::logic_error const& error) { // invalid_argument or out_of_range
        return std::unexpected(std::string(error.what()));
    }
}

} // namespace osr::foundation::data::common::v1

fmt::format_context::iterator fmt::formatter<osr::foundation::data::common::v1::CommonBase::Type>::format(
    osr::foundation::data::common::v1::CommonBase::Type type, fmt::format_context& context) const
{
    auto const name = osr::foundation::data::common::v1::to_string(type);
    // An unnamed type is written as its number, which common_base_type_from_string reads back to
    // the same value.
    if (name.empty())
        return fmt::format_to(context.out(), "{}", static_cast<std::int32_t>(type));
    return fmt::formatter<std::string_view>::format(name, context);
}
