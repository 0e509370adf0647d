/*
 * Stores one formula's text, processing flags and unit. Each setter returns early on an equal
 * value, otherwise stores it and then emits, so a receiver that reads the object finds the new
 * value. The early return also keeps two-way bindings from calling each other endlessly.
 */
#include "data/protocol/formula/formula.h"

#include "data/protocol/formula/formula_text_rules.h"

namespace data::protocol::formula {

class FormulaPrivate {
public:
    QString text;
    bool blank_auto_processing = true;
    bool dilution_manual_processing = false;
    QString unit;
};

Formula::Formula() : d(std::make_unique<FormulaPrivate>()) {}

Formula::~Formula() = default;

QString Formula::text() const
{
    return d->text;
}

bool Formula::blank_auto_processing() const
{
    return d->blank_auto_processing;
}

bool Formula::dilution_manual_processing() const
{
    return d->dilution_manual_processing;
}

QString Formula::unit() const
{
    return d->unit;
}

void Formula::set_text(QString text)
{
    // Cleaned before the comparison, so a text that differs only in whitespace counts as
    // unchanged: "OD[0] - 1" after "OD[0]-1" sends no signal.
    text = without_whitespace(std::move(text));
    if (text == d->text)
        return;
    d->text = std::move(text);
    Q_EMIT text_changed(d->text);
}

void Formula::set_blank_auto_processing(bool on)
{
    if (on == d->blank_auto_processing)
        return;
    d->blank_auto_processing = on;
    Q_EMIT blank_auto_processing_changed();
}

void Formula::set_dilution_manual_processing(bool on)
{
    if (on == d->dilution_manual_processing)
        return;
    d->dilution_manual_processing = on;
    Q_EMIT dilution_manual_processing_changed();
}

void Formula::set_unit(QString const& unit)
{
    if (unit == d->unit)
        return;
    d->unit = unit;
    Q_EMIT unit_changed();
}

} // namespace data::protocol::formula
