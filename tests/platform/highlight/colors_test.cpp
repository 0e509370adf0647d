/*
 * Checks that theme colours, and the text colours picked for them, stay valid, opaque and
 * readable, and that a colour survives being written as hex text. Several tests loop over one
 * shared palette array, ask theme_color for each entry and measure pairs with contrast_ratio
 * against minimum_text_contrast. The Palette tests run once for the light and once for the dark
 * base. contrast_ratio is itself checked against known values, since the readability tests rest on
 * it.
 */
#include "highlight/color_hex.h"
#include "highlight/text_color.h"
#include "highlight/theme_color.h"

#include <QColor>
#include <QSet>

#include <gtest/gtest.h>

#include <array>

namespace {

using osr::highlight::color_hex;
using osr::highlight::contrast_ratio;
using osr::highlight::minimum_text_contrast;
using osr::highlight::text_color;
using osr::highlight::theme_color;
using osr::highlight::ThemeBase;
using osr::highlight::ThemeColor;

// A ThemeColor left out here escapes the palette loops below without any failure, so a new one has
// to be added by hand.
constexpr std::array palette{
    ThemeColor::Background,        ThemeColor::Foreground,     ThemeColor::ShadedBackground,
    ThemeColor::ShadedForeground,  ThemeColor::Accent,         ThemeColor::SubtleBorder,
    ThemeColor::GoodForeground,    ThemeColor::WarningForeground, ThemeColor::WarningBackground,
    ThemeColor::ErrorForeground,   ThemeColor::FormulaOperator, ThemeColor::ComponentKnown,
    ThemeColor::ComponentUnknown,  ThemeColor::ComponentControlBlank, ThemeColor::SemiShadedBackground,
    ThemeColor::Shadow,            ThemeColor::Separator,      ThemeColor::InputBorder,
    ThemeColor::GoodBackground,
};

// The raw numbers pin 18 to 20, so renumbering these three fails here although the code still
// compiles. Colours are compared, not numbers, which tells entries apart only as long as their
// colours differ.
TEST(ThemeColor, WellCategoriesKeepTheirNumbers)
{
    EXPECT_EQ(theme_color(ThemeColor{18}), theme_color(ThemeColor::ComponentKnown));
    EXPECT_EQ(theme_color(ThemeColor{19}), theme_color(ThemeColor::ComponentUnknown));
    EXPECT_EQ(theme_color(ThemeColor{20}), theme_color(ThemeColor::ComponentControlBlank));
    EXPECT_FALSE(theme_color(ThemeColor{17}).isValid());
}

TEST(ThemeColor, EntriesAreOpaqueAndDistinct)
{
    QSet<QRgb> seen;
    for (auto const entry : palette) {
        auto const color = theme_color(entry);
        ASSERT_TRUE(color.isValid()) << static_cast<int>(entry);
        EXPECT_EQ(color.alpha(), 255) << static_cast<int>(entry);
        // rgb() leaves the alpha out, so entries that differ only in opacity count as one, and a
        // shared colour leaves the set smaller than the palette.
        seen.insert(color.rgb());
    }
    EXPECT_EQ(seen.size(), static_cast<qsizetype>(palette.size()));
}

class Palette : public testing::TestWithParam<ThemeBase> {};

TEST_P(Palette, ForegroundsAreReadableOnTheirBackgrounds)
{
    auto const base = GetParam();
    // Seven foregrounds on three backgrounds make 21 pairs for each base. The warning and good
    // backgrounds are left out because each is checked below with its own foreground.
    for (auto const foreground : {ThemeColor::Foreground, ThemeColor::ShadedForeground, ThemeColor::Accent,
                                  ThemeColor::GoodForeground, ThemeColor::WarningForeground,
                                  ThemeColor::ErrorForeground, ThemeColor::FormulaOperator}) {
        for (auto const background :
             {ThemeColor::Background, ThemeColor::ShadedBackground, ThemeColor::SemiShadedBackground}) {
            EXPECT_GE(contrast_ratio(theme_color(foreground, base), theme_color(background, base)), minimum_text_contrast)
                << static_cast<int>(foreground) << " on " << static_cast<int>(background);
        }
    }
    EXPECT_GE(contrast_ratio(theme_color(ThemeColor::WarningForeground, base),
                             theme_color(ThemeColor::WarningBackground, base)),
              minimum_text_contrast);
    EXPECT_GE(contrast_ratio(theme_color(ThemeColor::GoodForeground, base),
                             theme_color(ThemeColor::GoodBackground, base)),
              minimum_text_contrast);
    // Input frames are drawn, not read: WCAG asks 3:1 of such graphics.
    EXPECT_GE(contrast_ratio(theme_color(ThemeColor::InputBorder, base), theme_color(ThemeColor::Background, base)), 3.0);
}

TEST_P(Palette, EveryRoleIsOpaqueAndTheWellCategoriesAreTheLightOnes)
{
    for (auto const entry : palette) {
        auto const color = theme_color(entry, GetParam());
        ASSERT_TRUE(color.isValid()) << static_cast<int>(entry);
        EXPECT_EQ(color.alpha(), 255) << static_cast<int>(entry);
    }
    // The base must make no difference for these three: both have to give what theme_color returns
    // when no base is passed.
    for (auto const entry : {ThemeColor::ComponentKnown, ThemeColor::ComponentUnknown, ThemeColor::ComponentControlBlank})
        EXPECT_EQ(theme_color(entry, GetParam()), theme_color(entry));
}

INSTANTIATE_TEST_SUITE_P(Bases, Palette, testing::Values(ThemeBase::Light, ThemeBase::Dark),
                         [](testing::TestParamInfo<ThemeBase> const& info) {
                             return info.param == ThemeBase::Dark ? std::string("Dark") : std::string("Light");
                         });

TEST(ContrastRatio, SpansOneToTwentyOneAndIsSymmetric)
{
    // White has a relative luminance of 1 and black of 0, so the ratio is (1 + 0.05) / (0 + 0.05)
    // = 21, and swapping the arguments must not turn it into 1/21.
    EXPECT_DOUBLE_EQ(contrast_ratio(Qt::black, Qt::white), 21.0);
    EXPECT_DOUBLE_EQ(contrast_ratio(Qt::white, Qt::black), 21.0);
    EXPECT_DOUBLE_EQ(contrast_ratio(QColor(0x777777), QColor(0x777777)), 1.0);
    // #767676 is the lightest grey that still reaches 4.5:1 on white.
    EXPECT_GE(contrast_ratio(QColor(0x767676), Qt::white), 4.5);
    EXPECT_LT(contrast_ratio(QColor(0x777777), Qt::white), 4.5);
}

struct TextCase {
    // Becomes part of the gtest name, so it must be unique and made of letters, digits and
    // underscores.
    char const* name;
    QColor background;
    QColor preferred;
    QColor expected;
};

class TextColor : public testing::TestWithParam<TextCase> {};

TEST_P(TextColor, PicksAReadableColour)
{
    EXPECT_EQ(text_color(GetParam().background, GetParam().preferred), GetParam().expected);
}

// Initialised before main, so theme_color must work without anything that main sets up.
QColor const dark = theme_color(ThemeColor::Foreground);
QColor const light = theme_color(ThemeColor::Background);

// A preferred colour is kept if it is readable: 0x1565c0 on white stays, 0xdddddd on white gives
// way to dark. An invalid background leaves nothing to measure against, so the preference is taken
// as it is, or dark if there is none.
INSTANTIATE_TEST_SUITE_P(
    Table, TextColor,
    testing::Values(TextCase{"white", Qt::white, QColor(), dark}, TextCase{"black", Qt::black, QColor(), light},
                    TextCase{"yellow", QColor(0xffff00), QColor(), dark},
                    TextCase{"navy", QColor(0x000080), QColor(), light},
                    TextCase{"readable_preferred", Qt::white, QColor(0x1565c0), QColor(0x1565c0)},
                    TextCase{"unreadable_preferred", Qt::white, QColor(0xdddddd), dark},
                    TextCase{"no_background", QColor(), QColor(), dark},
                    TextCase{"no_background_preferred", QColor(), QColor(0x123456), QColor(0x123456)}),
    [](testing::TestParamInfo<TextCase> const& info) { return std::string(info.param.name); });

TEST(TextColor, EveryPaletteEntryGetsAReadableText)
{
    for (auto const entry : palette) {
        auto const background = theme_color(entry);
        EXPECT_GE(contrast_ratio(text_color(background, QColor()), background), minimum_text_contrast)
            << static_cast<int>(entry);
    }
}

TEST(ColorHex, IsTheStoredLowerCaseRgbText)
{
    EXPECT_EQ(color_hex(QColor::fromString("red")), QStringLiteral("#ff0000"));
    EXPECT_EQ(color_hex(QColor::fromString("#FFAA00")), QStringLiteral("#ffaa00"));
    EXPECT_EQ(color_hex(QColor(0x12, 0x34, 0x56, 0x80)), QStringLiteral("#123456"));
    EXPECT_EQ(color_hex(QColor()), QString());
    // Equality covers alpha too, which the text does not carry, so the round trip needs opaque
    // entries with 8 bits per channel.
    for (auto const entry : palette)
        EXPECT_EQ(QColor::fromString(color_hex(theme_color(entry))), theme_color(entry));
}

} // namespace
