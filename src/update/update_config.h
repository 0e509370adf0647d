#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

namespace update {

// The file in the drop-in directory that names the base address of an update feed.
inline constexpr char const* UPDATE_CONFIG_FILENAME = "update-config";

// The feed base of an update configuration: its first line holding text, trimmed, without trailing
// slashes. The file is outside input: a value holding control characters is refused, and nothing
// checks that it is an address; whoever uses it must.
std::optional<QByteArray> parse_update_config(QByteArrayView data);

// The feed base from the drop-in directory's update configuration; nothing when there is no such
// file (silently) or it is unreadable, too large, empty or its address holds a control character
// (with a warning that says which).
std::optional<QByteArray> configured_feed_base();

} // namespace update
