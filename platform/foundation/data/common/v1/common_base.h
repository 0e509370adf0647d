#pragma once

// The Qt side of every stored document (protocols and assays): identity, type, creator, name and
// last-modified time, with the signals the document lists and the storage follow.
//
// A document keeps its stored record itself; CommonBaseImpl (common_base_impl.h) implements the
// accessors below over that record. A document may be owned by a std::shared_ptr, in which case
// `weak_from_this()` reaches the owner; documents made elsewhere (for example by QML) are not,
// and code must not assume otherwise.

#include "foundation/data/common/v1/common_urn.h"

#include <boost/describe/enum.hpp>
#include <boost/uuid/uuid.hpp>
#include <fmt/core.h>

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QUuid>

#include <chrono>
#include <cstdint>
#include <expected>
#include <memory>
#include <string>
#include <string_view>

namespace osr::foundation::data::common::v1 {

class CommonBase : public QObject, public std::enable_shared_from_this<CommonBase> {
    Q_OBJECT
    Q_PROPERTY(QUuid document_id READ q_id NOTIFY storable_data_changed)
    Q_PROPERTY(QString name READ q_name WRITE q_set_name NOTIFY name_changed)
    Q_PROPERTY(QDateTime last_modified READ q_last_modified NOTIFY last_modified_changed)

public:
    // The document and device types; stored by name.
    enum class Type : std::int32_t { Pelquin = 0, Zorvane = 1, Sorbeth = 2, Dravik = 3, Miravex = 4, Undecided = 5 };
    Q_ENUM(Type)
#ifndef Q_MOC_RUN
    BOOST_DESCRIBE_NESTED_ENUM(Type, Pelquin, Zorvane, Sorbeth, Dravik, Miravex, Undecided)
#endif

    static constexpr std::string_view URN = common_base_urn;

    ~CommonBase() override;

    [[nodiscard]] virtual boost::uuids::uuid id() const = 0;
    [[nodiscard]] virtual Type type() const = 0;
    // Overwrites both creator texts and asks for storage; the last-modified time stays.
    virtual void set_creator(std::string const& name, std::string const& version) = 0;
    [[nodiscard]] virtual std::string creator_name() const = 0;
    [[nodiscard]] virtual std::string creator_version() const = 0;
    [[nodiscard]] virtual std::string name() const = 0;
    virtual void set_name(std::string const& name) = 0;
    [[nodiscard]] virtual std::chrono::system_clock::time_point last_modified() const = 0;
    virtual void touch_last_modified() = 0;

    [[nodiscard]] QUuid q_id() const;
    [[nodiscard]] QString q_name() const;
    void q_set_name(QString const& name);
    [[nodiscard]] QDateTime q_last_modified() const;

Q_SIGNALS:
    void name_changed();
    void last_modified_changed();
    // The stored record changed: the document's storage writes it.
    void storable_data_changed();

protected:
    CommonBase();
    // A copy is a new Qt object without parent or connections, not owned by any shared pointer
    // yet; the derived class copies the record.
    CommonBase(CommonBase const& other);
    // Assignment leaves the Qt object, its connections and its owner as they are; the derived
    // class replaces the record in place.
    CommonBase& operator=(CommonBase const& other);
    CommonBase& operator=(CommonBase&& other) noexcept;
};

// The name of a type ("Miravex"); an empty text for a value without a name.
std::string_view to_string(CommonBase::Type type);

// A type from its stored text: the exact (case-sensitive) name, otherwise the leading decimal
// integer of the text (leading white space and a sign accepted, anything after the digits
// ignored), also when it names no type. A text without such an integer, or one beyond 32 bits,
// gives the conversion's error message.
std::expected<CommonBase::Type, std::string> common_base_type_from_string(std::string_view text);

} // namespace osr::foundation::data::common::v1

// Logged by name; a value without a name by its number.
template<>
struct fmt::formatter<osr::foundation::data::common::v1::CommonBase::Type> : fmt::formatter<std::string_view> {
    fmt::format_context::iterator format(osr::foundation::data::common::v1::CommonBase::Type type,
                                         fmt::format_context& context) const;
};
