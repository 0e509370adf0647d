/*
 * Finds translation ids in source text without parsing the language. Each text is first stripped:
 * comments become blanks and quoted literals are recorded with their offsets. Two passes follow,
 * one over the translation calls, matched to literals by offset, and one over the literals no call
 * claimed, kept only if they look like an id. Scanning several paths gathers the files, runs this
 * on each and joins the results.
 */
#include "id_scan.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace kivo::test {

namespace {

struct Literal {
    qsizetype begin = 0; // offset of the opening quote
    qsizetype end = 0;   // offset after the closing quote
    QString text;
};

// The text with comments blanked out (line breaks kept) and the quoted literals found in it.
struct Stripped {
    // Has the same length as the scanned text, so offsets found in one are valid in the other.
    QString code;
    std::vector<Literal> literals;
};

// Returns the offset after the closing quote, or the text's end if the string is unterminated. For
// R"re(a)re" the delimiter is re, so the search is for )re" and a lone quote inside does not end
// the string.
qsizetype skip_raw_string(QString const& text, qsizetype i)
{
    // i is at the quote of R"delimiter( ... )delimiter"
    auto const open = text.indexOf(QLatin1Char('('), i);
    if (open < 0)
        return text.size();
    auto const closing = QLatin1Char(')') + text.mid(i + 1, open - i - 1) + QLatin1Char('"');
    auto const close = text.indexOf(closing, open);
    return close < 0 ? text.size() : close + closing.size();
}

// Returns the offset after the closing quote, capped at the text's size because a backslash as the
// last character steps past it. An unescaped line break also ends the search, so an unpaired quote
// does not swallow the lines below.
qsizetype skip_quoted(QString const& text, qsizetype i)
{
    auto const quote = text[i];
    for (++i; i < text.size() && text[i] != quote && text[i] != QLatin1Char('\n'); ++i) {
        if (text[i] == QLatin1Char('\\'))
            ++i;
    }
    return std::min(i + 1, text.size());
}

Stripped strip(QString const& text, bool script)
{
    Stripped out{text, {}};
    auto blank = [&](qsizetype from, qsizetype to) {
        for (auto k = from; k < to; ++k) {
            if (out.code[k] != QLatin1Char('\n'))
                out.code[k] = QLatin1Char(' ');
        }
    };
    qsizetype i = 0;
    while (i < text.size()) {
        auto const c = text[i];
        auto const next = i + 1 < text.size() ? text[i + 1] : QChar();
        if (c == QLatin1Char('/') && next == QLatin1Char('/')) {
            auto const end = text.indexOf(QLatin1Char('\n'), i);
            blank(i, end < 0 ? text.size() : end);
            i = end < 0 ? text.size() : end;
        } else if (c == QLatin1Char('/') && next == QLatin1Char('*')) {
            auto const end = text.indexOf(QLatin1String("*/"), i + 2);
            auto const stop = end < 0 ? text.size() : end + 2;
            blank(i, stop);
            i = stop;
        } else if (c == QLatin1Char('"') && !script && i > 0 && text[i - 1] == QLatin1Char('R')) {
            // Tested before the general quote case, which would end a raw string at its first
            // inner quote.
            i = skip_raw_string(text, i);
        } else if (c == QLatin1Char('"') || (c == QLatin1Char('\'') && script)) {
            auto const end = skip_quoted(text, i);
            out.literals.push_back({i, end, text.mid(i + 1, end - i - 2)});
            i = end;
        } else if (c == QLatin1Char('\'')) {
            i = skip_quoted(text, i); // a C++ character literal such as '"'
        } else {
            ++i;
        }
    }
    return out;
}

int line_of(QString const& text, qsizetype offset)
{
    return static_cast<int>(QStringView(text).first(offset).count(QLatin1Char('\n'))) + 1;
}

// Needs a lowercase start and a hyphen: with-blank passes, standard does not. A UUID that starts
// with a letter can have the same shape and is ruled out separately.
bool id_shaped(QString const& text)
{
    static QRegularExpression const id(QStringLiteral("^[a-z][a-z0-9]*(-[a-z0-9]+)+$"));
    static QRegularExpression const uuid(QStringLiteral("^[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}$"));
    return id.match(text).hasMatch() && !uuid.match(text).hasMatch();
}

} // namespace

IdScan scan_ids(QString const& text, QString const& file, bool script)
{
    // Also consumes the blanks after the parenthesis, so that a match ends exactly where the
    // literal's opening quote stands.
    static QRegularExpression const call(QStringLiteral(R"(\b(qtTrId|qsTrId|QT_TRID_NOOP|QT_TRID_N_NOOP)\s*\(\s*)"));
    static QRegularExpression const concatenated(QStringLiteral(R"(^\s*\+)"));
    static QRegularExpression const filled(QStringLiteral(R"(^\s*\)\s*\.arg\s*\()"));
    auto const stripped = strip(text, script);
    IdScan scan;
    std::vector<bool> called(stripped.literals.size(), false);
    for (auto match = call.globalMatch(stripped.code); match.hasNext();) {
        auto const m = match.next();
        auto const literal = std::ranges::find(stripped.literals, m.capturedEnd(), &Literal::begin);
        if (literal == stripped.literals.end())
            continue; // an id held in a variable: its text is a literal elsewhere
        called[static_cast<std::size_t>(literal - stripped.literals.begin())] = true;
        // What follows the literal tells its use: a plus sign makes it the start of a longer id, a
        // closing parenthesis and .arg( an id whose text is filled.
        auto const rest = QStringView(stripped.code).sliced(literal->end);
        IdUse use{literal->text, file, line_of(text, literal->begin), true, filled.match(rest).hasMatch()};
        if (concatenated.match(rest).hasMatch())
            scan.prefixes.push_back(std::move(use));
        else
            scan.uses.push_back(std::move(use));
    }
    for (std::size_t k = 0; k < stripped.literals.size(); ++k) {
        auto const& literal = stripped.literals[k];
        if (!called[k] && id_shaped(literal.text))
            scan.uses.push_back({literal.text, file, line_of(text, literal.begin), false, false});
    }
    return scan;
}

IdScan scan_id_files(QStringList const& paths)
{
    static QStringList const patterns{QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.qml"),
                                      QStringLiteral("*.js")};
    QStringList files;
    for (auto const& path : paths) {
        if (QFileInfo(path).isFile()) {
            files.append(path);
            continue;
        }
        for (QDirIterator it(path, patterns, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
            files.append(it.next());
    }
    IdScan all;
    for (auto const& path : files) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        // Decides how single quotes are read: as character literals in .cpp and .h files, as
        // strings in the others.
        auto const script = !path.endsWith(QLatin1String(".cpp")) && !path.endsWith(QLatin1String(".h"));
        auto scan = scan_ids(QString::fromUtf8(file.readAll()), path, script);
        std::ranges::move(scan.uses, std::back_inserter(all.uses));
        std::ranges::move(scan.prefixes, std::back_inserter(all.prefixes));
    }
    return all;
}

} // namespace kivo::test
