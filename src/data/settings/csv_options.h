#pragma once

#include <QObject>
#include <QString>

namespace data::settings {

// The user's CSV export format, group "CsvOptions" of the settings store. The export applies the
// decimal point and delimiter only while `customEnabled` is set; otherwise it follows the locale.
class CsvOptions : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool customEnabled READ custom_enabled WRITE set_custom_enabled NOTIFY custom_enabled_changed)
    Q_PROPERTY(QString decimalPoint READ decimal_point WRITE set_decimal_point NOTIFY decimal_point_changed)
    Q_PROPERTY(QString delimiter READ delimiter WRITE set_delimiter NOTIFY delimiter_changed)

public:
    // Reads the stored options; what is missing, or refused (logged), comes from the default locale
    // of this moment.
    CsvOptions();
    ~CsvOptions() override;

    [[nodiscard]] bool custom_enabled() const;
    [[nodiscard]] QString decimal_point() const;
    [[nodiscard]] QString delimiter() const;
    // Each stores and signals only a changed value; a character refused by `refusal` is not
    // taken (logged).
    void set_custom_enabled(bool enabled);
    void set_decimal_point(QString const& decimal_point);
    void set_delimiter(QString const& delimiter);

    // Why `character` cannot be the delimiter or the decimal point while `other` is the other of
    // the two, in the user's language; empty when it can. Refused are an empty text and one of
    // several characters, the other's character, those no reader parses in either place (the
    // quotation mark, line breaks and spaces) and those of the numbers (digits, signs, the
    // exponent's e and E).
    Q_INVOKABLE static QString refusal(QString const& character, QString const& other);

    // ";" where the decimal point is ",", so that numbers and fields stay apart; "," otherwise.
    static QString default_delimiter_for(QString const& decimal_point);

Q_SIGNALS:
    void custom_enabled_changed();
    void decimal_point_changed();
    void delimiter_changed();

private:
    bool custom_enabled_ = false;
    QString decimal_point_;
    QString delimiter_;
};

} // namespace data::settings
