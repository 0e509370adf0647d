#pragma once

// What is still wrong with one protocol, kept up to date while the user edits it. The object
// watches the protocol (and, when given, the standards model the user edits it through), recomputes
// the findings on every change and announces each recomputation; a warning pane beside an input
// asks for its own error type. The protocol is only watched, never kept alive.
//
// GUI thread only.

#include <QHash>
#include <QObject>
#include <QString>

#include <cstddef>
#include <memory>

class QAbstractItemModel;

namespace data::protocol {
class BaseProtocol;
}

namespace data::protocol::errors {

namespace detail {
class ProtocolErrorPrivate;
}

class ProtocolError : public QObject {
    Q_OBJECT

public:
    // The kinds of findings; the values are fixed.
    enum class Type : int {
        General = 0, // no filter set; every protocol-versus-device finding
        NoWavelength = 1,
        NoPlateAssignment = 2,
        SignalEqualsReference = 3,
        DuplicateSignalWavelength = 4,
        FittingMethodUndefined = 5,
        FittingStandardUndefined = 6,
        FittingParameterUndefined = 7,
        StandardBlankUndefined = 8,
        StandardNotAssigned = 9,
        BlankReferenceConflict = 10,
    };
    Q_ENUM(Type)

    // Unbound, without findings; the messages follow a change of the user-interface language.
    ProtocolError();
    ~ProtocolError() override;
    ProtocolError(ProtocolError const&) = delete;
    ProtocolError& operator=(ProtocolError const&) = delete;

    // Watches this protocol from now on and recomputes. Binding the protocol already bound (or
    // nothing while nothing is bound) does nothing at all; an empty reference clears the findings.
    void set_protocol(std::weak_ptr<BaseProtocol> protocol);
    // Edits of this model count as protocol changes too; not owned. Always recomputes, unless the
    // model is the one already bound.
    void set_standards_model(QAbstractItemModel* model);

    [[nodiscard]] bool has_errors() const;
    Q_INVOKABLE bool has_error(data::protocol::errors::ProtocolError::Type type) const;
    // A null text when the type is not among the findings.
    Q_INVOKABLE QString error_text(data::protocol::errors::ProtocolError::Type type) const;

Q_SIGNALS:
    // After every recomputation, changed or not, and after the findings were cleared.
    void error_updated();

private:
    std::unique_ptr<detail::ProtocolErrorPrivate> d;
};

// Qt 6.4 hashes no scoped enumeration by itself.
inline std::size_t qHash(ProtocolError::Type type, std::size_t seed = 0) noexcept
{
    return ::qHash(static_cast<int>(type), seed);
}

// The findings: one translated message per error type.
using ProtocolErrors = QHash<ProtocolError::Type, QString>;

} // namespace data::protocol::errors
