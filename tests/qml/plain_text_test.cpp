// Every label of the views and the kit that shows more than a fixed text (a literal or one
// translation id) names its text format: a name, a file's column title or a reader's text that
// holds markup must show as typed, not as rich text (Qt's automatic format would render it).

#include "build_path.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <vector>

namespace {

// The QML text with comments blanked and every quoted literal's content replaced, line breaks
// kept, so that braces and property names are found only in code.
QString code_of(QString const& text)
{
    QString code = text;
    auto blank = [&code](qsizetype from, qsizetype to, QChar with) {
        for (auto i = from; i < to && i < code.size(); ++i)
            if (code[i] != QLatin1Char('\n'))
                code[i] = with;
    };
    qsizetype i = 0;
    while (i < text.size()) {
        auto const rest = QStringView(text).mid(i);
        if (rest.startsWith(u"//")) {
            auto const end = text.indexOf(QLatin1Char('\n'), i);
            auto const stop = end < 0 ? text.size() : end;
            blank(i, stop, QLatin1Char(' '));
            i = stop;
        } else if (rest.startsWith(u"/*")) {
            auto const end = text.indexOf(QLatin1String("*/"), i + 2);
            auto const stop = end < 0 ? text.size() : end + 2;
            blank(i, stop, QLatin1Char(' '));
            i = stop;
        } else if (text[i] == QLatin1Char('"') || text[i] == QLatin1Char('\'') || text[i] == QLatin1Char('`')) {
            auto const quote = text[i];
            auto j = i + 1;
            for (; j < text.size() && text[j] != quote; ++j)
                if (text[j] == QLatin1Char('\\'))
                    ++j;
            blank(i + 1, j, QLatin1Char('S'));
            i = j + 1;
        } else {
            ++i;
        }
    }
    return code;
}

// The end of the braces opened just before `from`.
qsizetype block_end(QString const& code, qsizetype from)
{
    int depth = 1;
    auto i = from;
    for (; i < code.size() && depth > 0; ++i) {
        if (code[i] == QLatin1Char('{'))
            ++depth;
        else if (code[i] == QLatin1Char('}'))
            --depth;
    }
    return i - 1;
}

// The object's own part of its body: nested objects and blocks blanked.
QString own_part(QString const& code, qsizetype from, qsizetype to)
{
    QString own = code.mid(from, to - from);
    int depth = 0;
    for (auto& c : own) {
        auto const brace = c;
        if (brace == QLatin1Char('{'))
            ++depth;
        if (depth > 0 && c != QLatin1Char('\n'))
            c = QLatin1Char(' ');
        if (brace == QLatin1Char('}'))
            --depth;
    }
    return own;
}

// The place (file:line and the text binding) of every Label or Text in the QML source that binds
// more than a literal or one translation id to its text and names no text format.
QStringList unformatted_labels(QString const& source, QString const& file)
{
    static QRegularExpression const object(QStringLiteral(R"((?:^|[\s:;{])(?:[A-Za-z_]\w*\.)?(?:Label|Text)\s*\{)"));
    static QRegularExpression const text_binding(QStringLiteral(R"((?:^|[\n{;])\s*text\s*:\s*([^\n;]*))"));
    static QRegularExpression const format_binding(QStringLiteral(R"((?:^|[\n{;])\s*textFormat\s*:)"));
    static QRegularExpression const fixed(QStringLiteral(R"(^(?:qsTrId\("[^"]*"\)|"[^"]*")$)"));
    auto const code = code_of(source);
    QStringList found;
    for (auto match = object.globalMatch(code); match.hasNext();) {
        auto const body = match.next().capturedEnd();
        auto const own = own_part(code, body, block_end(code, body));
        auto const text = text_binding.match(own);
        if (!text.hasMatch() || format_binding.match(own).hasMatch())
            continue;
        auto const expression = source.mid(body + text.capturedStart(1), text.capturedLength(1)).trimmed();
        if (fixed.match(expression).hasMatch())
            continue;
        found << QStringLiteral("%1:%2: %3").arg(file).arg(source.left(body).count(QLatin1Char('\n')) + 1).arg(expression);
    }
    return found;
}

struct LabelCase {
    char const* qml;
    bool flagged;
};

TEST(PlainTextLabels, OnlyALabelOfChangingTextWithoutAFormatIsFlagged)
{
    std::vector<LabelCase> const cases{
        {"Label {\n    text: model.name\n}", true},
        {"Label { text: display }", true},
        {"delegate: Text {\n    text: qsTrId(\"a-b\").arg(name)\n}", true},
        {"T.Label {\n    text: cond ? qsTrId(\"a\") : qsTrId(\"b\")\n}", true},
        {"Label {\n    text: model.name\n    textFormat: Text.PlainText\n}", false},
        {"Label {\n    textFormat: Text.StyledText; text: model.name\n}", false},
        {"Label {\n    //% \"Name\"\n    text: qsTrId(\"name-id\")\n}", false},
        {"Label {\n    text: \"nm\"\n}", false},
        {"Label {\n    Item { textFormat: Text.PlainText }\n    text: model.name\n}", true},
        {"Item {\n    text: model.name\n    Label { text: \"x\" }\n}", false},
        {"Label {\n    // text: model.name\n    font: big\n}", false},
    };
    for (auto const& [qml, flagged] : cases)
        EXPECT_EQ(unformatted_labels(QString::fromUtf8(qml), QStringLiteral("case")).isEmpty(), !flagged) << qml;
}

TEST(PlainTextLabels, EveryViewAndKitLabelOfChangingTextNamesItsFormat)
{
    QStringList found;
    int files = 0;
    for (auto const* folder : {"/qml", "/platform"}) {
        QDirIterator it(QString::fromStdString(kivo::test::beside_executable(KIVO_SOURCE_DIR)) + QLatin1String(folder), {QStringLiteral("*.qml")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << it.filePath().toStdString();
            found << unformatted_labels(QString::fromUtf8(file.readAll()), it.filePath());
            ++files;
        }
    }
    EXPECT_GT(files, 50);
    EXPECT_TRUE(found.isEmpty()) << "Give these labels textFormat: Text.PlainText:\n"
                                 << found.join(QLatin1Char('\n')).toStdString();
}

} // namespace
