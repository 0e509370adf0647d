#pragma once

#include <QObject>

namespace data {

// The option object of one well-data component's configuration, as the plate setup edits it.
class WellDataComponentConfigObject : public QObject {
    Q_OBJECT

public:
    // The kind of configuration; Unknown is never derived from a stored configuration.
    enum class ConfigType : int { None = 0, Standard = 1, Sample = 2, Subtraction = 3, B0 = 4, Unknown = 5 };
    Q_ENUM(ConfigType)
};

} // namespace data
