#include "build_path.h"
#include "frame/translation.h"

#include "id_scan.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

using frame::load_translation;

// The catalogues of ":/i18n" against the translation ids of the code. An id without an English
// text shows as the bare id, and `.arg()` on it logs "QString::arg: Argument missing".
//
// To add an id: put a //% "English text" comment right before its qtTrId/qsTrId call (or, for an
// id that travels as data, a QT_TRID_NOOP entry in resources/i18n/english_texts.cpp) and run
// `cmake --build <build dir> --target update_translations`.

namespace {

using kivo::test::IdUse;

QString const source_dir = QString::fromStdString(kivo::test::beside_executable(KIVO_SOURCE_DIR));

// Texts of an id's shape in the code that are no translation ids.
QSet<QString> const not_ids{
    QStringLiteral("device-access-rules"), // id of a notification
    QStringLiteral("changes-not-saved"),   // id of a notification
    QStringLiteral("database-damaged"),    // id of a notification
    QStringLiteral("help-all"),        // command-line option
    QStringLiteral("import-database"), // command-line option
    QStringLiteral("activation-token"), // name in a later start's request
    QStringLiteral("not-done"),        // word in the answer to a later start
    QStringLiteral("mvx-alt"),         // folder of reader pictures
    QStringLiteral("update-config"),   // file name in the drop-in directory
    QStringLiteral("zorvane-auto"),    // key of a simulated reader
    // Names of the plate readouts' states.
    QStringLiteral("await-plate"), QStringLiteral("check-device-orientation"), QStringLiteral("ensure-empty-slot"),
    QStringLiteral("fix-device-orientation"), QStringLiteral("kinetic-await-start"), QStringLiteral("kinetic-check-status"),
    QStringLiteral("kinetic-finished"), QStringLiteral("kinetic-initial"), QStringLiteral("kinetic-initial-finished"),
    QStringLiteral("kinetic-initial-measuring"), QStringLiteral("kinetic-measurement"), QStringLiteral("kinetic-repeated"),
    QStringLiteral("kinetic-repeated-cycle-finished"), QStringLiteral("kinetic-repeated-finished"),
    QStringLiteral("kinetic-repeated-measuring"), QStringLiteral("measure-plate"),
};

// The UI kit's icon names ("caret-down") have an id's shape too; the kit's icon set lists them.
QSet<QString> const icon_names = [] {
    QFile file(source_dir + QStringLiteral("/platform/highlight/qml/IconSet.qml"));
    QSet<QString> names;
    if (!file.open(QIODevice::ReadOnly))
        return names;
    static QRegularExpression const entry(QStringLiteral(R"re(^\s*"([a-z0-9-]+)": \[)re"),
                                          QRegularExpression::MultilineOption);
    for (auto const& match : entry.globalMatch(QString::fromUtf8(file.readAll())))
        names.insert(match.captured(1));
    return names;
}();

// Ids the code builds at run time, by the literal start it builds them from: the ids it can give.
std::map<QString, QStringList> const built_at_run_time{};

kivo::test::IdScan const& scan()
{
    static auto const result = kivo::test::scan_id_files(
        {source_dir + QStringLiteral("/src"), source_dir + QStringLiteral("/platform"),
         source_dir + QStringLiteral("/qml"), source_dir + QStringLiteral("/resources/i18n/english_texts.cpp")});
    return result;
}

// Every id used, with its first place in the code.
std::map<QString, IdUse> const& used_ids()
{
    static auto const ids = [] {
        std::map<QString, IdUse> result;
        for (auto const& use : scan().uses) {
            if (use.in_call || (!not_ids.contains(use.id) && !icon_names.contains(use.id)))
                result.try_emplace(use.id, use);
        }
        for (auto const& [prefix, ids] : built_at_run_time) {
            for (auto const& id : ids)
                result.try_emplace(id, IdUse{id, QStringLiteral("(built from \"%1\")").arg(prefix), 0, true, false});
        }
        return result;
    }();
    return ids;
}

std::string place(IdUse const& use)
{
    return QStringLiteral("%1 (%2:%3)")
        .arg(use.id, QDir(source_dir).relativeFilePath(use.file), QString::number(use.line))
        .toStdString();
}

std::vector<std::string> languages()
{
    std::vector<std::string> result;
    for (auto const& name : QDir(source_dir + QStringLiteral("/resources/i18n"))
                                .entryList({QStringLiteral("app_*.ts")}, QDir::Files, QDir::Name))
        result.push_back(name.sliced(4).chopped(3).toStdString());
    return result;
}

QString text_of(QTranslator const& catalogue, QString const& id)
{
    return catalogue.translate(nullptr, id.toUtf8().constData());
}

std::set<std::string> placeholders(QString const& text)
{
    static QRegularExpression const placeholder(QStringLiteral("%(L?[0-9]+|n)"));
    std::set<std::string> result;
    for (auto match = placeholder.globalMatch(text); match.hasNext();)
        result.insert(match.next().captured().toStdString());
    return result;
}

class Catalogues : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(load_translation(english_, QLocale(QStringLiteral("en")))); }

    QTranslator english_;
};

TEST_F(Catalogues, TheScanFindsIdsOfEveryKind)
{
    auto const& ids = used_ids();
    EXPECT_TRUE(ids.contains(QStringLiteral("well-label-blank")));    // in a call
    EXPECT_TRUE(ids.contains(QStringLiteral("auto-measure")));        // as data
    EXPECT_TRUE(ids.contains(QStringLiteral("persistence-error-io-read"))); // a platform constant
    EXPECT_FALSE(ids.contains(QStringLiteral("import-database")));
    EXPECT_TRUE(icon_names.contains(QStringLiteral("caret-down"))); // an icon name, no id
    EXPECT_FALSE(ids.contains(QStringLiteral("caret-down")));
}

TEST_F(Catalogues, EveryIdOfTheCodeHasAnEnglishText)
{
    std::vector<std::string> missing;
    for (auto const& [id, use] : used_ids()) {
        if (text_of(english_, id).isEmpty())
            missing.push_back(place(use));
    }
    EXPECT_TRUE(missing.empty()) << "Ids without an English text in app_en.ts; give each a //% text (or an "
                                    "entry in resources/i18n/english_texts.cpp) and build the target "
                                    "update_translations:\n"
                                 << testing::PrintToString(missing);
}

TEST_F(Catalogues, IdsBuiltAtRunTimeAreListed)
{
    for (auto const& prefix : scan().prefixes)
        EXPECT_TRUE(built_at_run_time.contains(prefix.id)) << "List the ids built from " << place(prefix);
}

TEST_F(Catalogues, TextsFilledWithArgHaveAPlaceholder)
{
    for (auto const& use : scan().uses) {
        if (use.filled_with_arg) {
            EXPECT_FALSE(placeholders(text_of(english_, use.id)).empty()) << place(use);
        }
    }
}

class Language : public Catalogues, public testing::WithParamInterface<std::string> {};

TEST_P(Language, CarriesEveryIdWithTheEnglishPlaceholders)
{
    QTranslator catalogue;
    ASSERT_TRUE(load_translation(catalogue, QLocale(QString::fromStdString(GetParam()))));
    for (auto const& [id, use] : used_ids()) {
        auto const english = text_of(english_, id);
        if (english.isEmpty())
            continue; // reported above
        auto const text = text_of(catalogue, id);
        EXPECT_FALSE(text.isEmpty()) << place(use);
        EXPECT_EQ(placeholders(text), placeholders(english)) << place(use) << ": " << text.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Catalogues, Language, testing::ValuesIn(languages()),
                         [](testing::TestParamInfo<std::string> const& info) { return info.param; });

} // namespace
