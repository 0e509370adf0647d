#pragma once

// The Qt side of every protocol document: on top of the common document, its description,
// supplier, manual link, logo and verification. BaseProtocolImpl (base_protocol_impl.h)
// implements the accessors over the stored common protocol record.

#include "foundation/data/common/v1/common_base.h"

#include <QString>
#include <QUrl>

#include <optional>
#include <string>
#include <string_view>

namespace osr::foundation::data::protocol::v1 {

class BaseProtocol : public common::v1::CommonBase {
    Q_OBJECT
    Q_PROPERTY(QString description READ q_description WRITE q_set_description NOTIFY description_changed)
    Q_PROPERTY(QString supplier READ q_supplier WRITE q_set_supplier NOTIFY supplier_changed)
    Q_PROPERTY(QUrl manual_link READ q_manual_link WRITE q_set_manual_link NOTIFY manual_link_changed)
    Q_PROPERTY(bool verified READ verified NOTIFY verified_changed)
    Q_PROPERTY(QString verificationColor READ q_verification_color NOTIFY verification_color_changed)

public:
    // Keys of the protocol texts and the urn of the logo blob are built from it.
    static constexpr std::string_view URN = "osr.foundation.data.protocol";

    ~BaseProtocol() override;

    [[nodiscard]] virtual std::string description() const = 0;
    virtual void set_description(std::string const& description) = 0;
    [[nodiscard]] virtual std::string supplier() const = 0;
    virtual void set_supplier(std::string const& supplier) = 0;
    [[nodiscard]] virtual std::string manual_link() const = 0;
    virtual void set_manual_link(std::string const& manual_link) = 0;
    // The logo's bytes; empty when there is none.
    [[nodiscard]] virtual std::string logo() const = 0;
    virtual void set_logo(std::string const& bytes) = 0;
    // True only when the optional verified flag is present and set.
    [[nodiscard]] virtual bool verified() const = 0;
    // Removes the verified flag and the verification colour; the last-modified time stays.
    virtual void clear_verification() = 0;
    [[nodiscard]] virtual std::optional<std::string> verification_color() const = 0;

    [[nodiscard]] QString q_description() const;
    void q_set_description(QString const& description);
    [[nodiscard]] QString q_supplier() const;
    void q_set_supplier(QString const& supplier);
    [[nodiscard]] QUrl q_manual_link() const;
    void q_set_manual_link(QUrl const& manual_link);
    // The verification colour; empty when there is none.
    [[nodiscard]] QString q_verification_color() const;

Q_SIGNALS:
    void description_changed();
    void supplier_changed();
    void manual_link_changed();
    void logo_changed();
    void verified_changed();
    void verification_color_changed();

protected:
    BaseProtocol();
    BaseProtocol(BaseProtocol const& other);
    BaseProtocol& operator=(BaseProtocol const& other);
    BaseProtocol& operator=(BaseProtocol&& other) noexcept;
};

} // namespace osr::foundation::data::protocol::v1
