#include "highlight/qml/user_text.h"

namespace osr::highlight::qml {

namespace {

constexpr char16_t first_strong_isolate = u'\u2068';
constexpr char16_t pop_directional_isolate = u'\u2069';

// LRE, RLE, PDF, LRO, RLO and LRI, RLI, FSI, PDI: what changes the order of the text after it.
bool is_direction_control(QChar character)
{
    auto const code = character.unicode();
    return (code >= u'\u202a' && code <= u'\u202e') || (code >= u'\u2066' && code <= u'\u2069');
}

bool is_control(QChar character)
{
    return character.category() == QChar::Other_Control;
}

QString without(QString text, bool (*left_out)(QChar))
{
    text.removeIf(left_out);
    return text;
}

} // namespace

QString shown_user_text(QString const& text)
{
    auto const kept = without(text, &is_direction_control);
    if (kept.isEmpty())
        return kept;
    return QChar(first_strong_isolate) + kept + QChar(pop_directional_isolate);
}

QString file_name_of_user_text(QString const& text)
{
    return without(text, [](QChar character) {
               return character == u'/' || character == u'\\' || is_control(character) || is_direction_control(character);
           })
        .trimmed();
}

} // namespace osr::highlight::qml
