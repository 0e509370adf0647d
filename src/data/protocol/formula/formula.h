#pragma once

// One formula the user writes: the evaluation formula of a single-cuvette protocol or the
// condition of a validation criterion. It holds the text, how blank and dilution are processed,
// and the unit of the result, and tells every change by a signal; the protocol mirrors it into
// its stored data, the editor and the checker work on the same object.
//
// Always owned through a std::shared_ptr: the editor turns the bare pointer QML hands it back into
// a shared pointer.

#include <QObject>
#include <QString>

#include <memory>

namespace data::protocol::formula {

class FormulaPrivate;

class Formula : public QObject, public std::enable_shared_from_this<Formula> {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE set_text NOTIFY text_changed)
    Q_PROPERTY(bool blankAutoProcessing READ blank_auto_processing WRITE set_blank_auto_processing NOTIFY
                   blank_auto_processing_changed)
    Q_PROPERTY(bool dilutionManualProcessing READ dilution_manual_processing WRITE set_dilution_manual_processing
                   NOTIFY dilution_manual_processing_changed)
    Q_PROPERTY(QString unit READ unit WRITE set_unit NOTIFY unit_changed)

public:
    // The kind of result a formula must have; the numbers are those of the formula engine.
    enum class ResultType : int { Unknown = 0, Numeric = 1, Boolean = 2 };
    Q_ENUM(ResultType)

    // Empty text and unit, blank processed automatically, dilution not processed by hand.
    Formula();
    ~Formula() override;
    Formula(Formula const&) = delete;
    Formula& operator=(Formula const&) = delete;

    [[nodiscard]] QString text() const;
    [[nodiscard]] bool blank_auto_processing() const;
    [[nodiscard]] bool dilution_manual_processing() const;
    [[nodiscard]] QString unit() const;

public Q_SLOTS:
    // Every whitespace character is removed first; nothing else is checked here (the editor keeps
    // typed and pasted text to the formula characters, a loaded text stays as it is).
    void set_text(QString text);
    void set_blank_auto_processing(bool on);
    void set_dilution_manual_processing(bool on);
    void set_unit(QString const& unit);

Q_SIGNALS:
    void text_changed(QString formulaText);
    void blank_auto_processing_changed();
    void dilution_manual_processing_changed();
    void unit_changed();

private:
    std::unique_ptr<FormulaPrivate> d;
};

} // namespace data::protocol::formula
