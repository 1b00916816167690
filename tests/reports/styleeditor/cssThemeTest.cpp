// The quick colour themes: reading the theme text and the shipped themes.
#include "reports/styleeditor/cssTheme.h"

#include "app/ShippedResources.h"

#include <QColor>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Text before the first "Theme Name:" line is skipped, colons and all. Counting the colons after
// the one in "Theme Name:", a theme is kept only with exactly six: Harbour has six, "Five colours"
// five, "Seven colours" seven, "Night: Blue" one in its name plus five, and "Black & White" six.
// Harbour's blank line is ignored.
const QString kThemes =
    QStringLiteral("Anything before the first theme: Theme: name: is ignored\r"
                   "Theme Name: Harbour\r"
                   "Title Text: #FFFFFF\r"
                   "Title Background: #1F3A5F\r"
                   "\r"
                   "Heading Text: #FFFFFF\r"
                   "Heading Background: #2E5C8A\r"
                   "Sort Text: #1F3A5F\r"
                   "Sort Background: #DCE6F2\r"
                   "Theme Name: Five colours\r"
                   "a: #111111\rb: #222222\rc: #333333\rd: #444444\re: #555555\r"
                   "Theme Name: Seven colours\r"
                   "a: #1\rb: #2\rc: #3\rd: #4\re: #5\rf: #6\rg: #7\r"
                   "Theme Name: Night: Blue\r"
                   "a: #000000\rb: #000011\rc: #000022\rd: #000033\re: #000044\r"
                   "Theme Name:   Black & White  \r"
                   "a: #FFFFFF\rb: #000000\rc: #FFFFFF\rd: #333333\re: #000000\rf: #EBEBEB\r");

// The contrast ratio of two colours as WCAG 2 measures it, from 1 to 21.
double contrast(const QColor& a, const QColor& b)
{
    // Each channel is linearised from its 0 to 1 value and weighted; white against black gives (1
    // + 0.05) / (0 + 0.05) = 21.
    auto luminance = [](const QColor& c) {
        auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

TEST(cssTheme, ReadsTheThemesWithSixColonsInTextOrder)
{
    const QList<cssTheme> themes = cssTheme::LoadThemes(kThemes);
    // Of the five themes in the text, "Five colours" and "Seven colours" are dropped, which leaves
    // three in text order.
    ASSERT_EQ(themes.size(), 3);
    EXPECT_EQ(themes.at(0).name, "Harbour");
    EXPECT_EQ(themes.at(0).colors,
              (QStringList{"#FFFFFF", "#1F3A5F", "#FFFFFF", "#2E5C8A", "#1F3A5F", "#DCE6F2"}));
    // A ":" in the name line counts as one of the six: the theme is listed with five colours.
    EXPECT_EQ(themes.at(1).name, "Night: Blue");
    EXPECT_EQ(themes.at(1).colors.size(), 5);
    // The name is trimmed of surrounding spaces, and its "&" is doubled to "&&".
    EXPECT_EQ(themes.at(2).name, "Black && White");
    EXPECT_EQ(themes.at(2).colors.size(), 6);
}

TEST(cssTheme, LineEndsOfEveryKindGiveTheSameThemes)
{
    auto summary = [](const QString& text) {
        QStringList out;
        for (const cssTheme& theme : cssTheme::LoadThemes(text))
            out << theme.name + "=" + theme.colors.join(",");
        return out;
    };
    // The same themes must come out whether lines end in CR, LF or CR LF; each copy is made first
    // because QString::replace changes the string it is called on.
    const QStringList withCR = summary(kThemes);
    QString lf = kThemes;
    QString crlf = kThemes;
    EXPECT_EQ(summary(lf.replace("\r", "\n")), withCR);
    EXPECT_EQ(summary(crlf.replace("\r", "\r\n")), withCR);
    // Empty text and text without a "Theme Name" line give an empty list.
    EXPECT_TRUE(cssTheme::LoadThemes("").isEmpty());
    EXPECT_TRUE(cssTheme::LoadThemes("no themes: at all").isEmpty());
}

TEST(cssTheme, TheShippedThemesHaveSixLegibleColoursEach)
{
    const QList<cssTheme> themes = cssTheme::LoadThemes(ShippedResources::cssthemes());
    // The shipped theme text must yield at least four themes.
    ASSERT_GE(themes.size(), 4);
    // The pattern requires six upper-case hex digits after "#", so three-digit forms and lower
    // case fail.
    const QRegularExpression colour(QStringLiteral("^#[0-9A-F]{6}$"));
    for (const cssTheme& theme : themes) {
        SCOPED_TRACE(theme.name.toStdString());
        EXPECT_FALSE(theme.name.isEmpty());
        // Exactly six colours, as text and background pairs, which are checked below for a
        // contrast of at least 4.5, the WCAG 2 level AA ratio for normal text.
        ASSERT_EQ(theme.colors.size(), 6);
        for (const QString& value : theme.colors)
            EXPECT_TRUE(colour.match(value).hasMatch()) << value.toStdString();
        // Text on its background: the title, the table headings and the sort column.
        for (int pair = 0; pair < 6; pair += 2)
            EXPECT_GE(contrast(QColor(theme.colors.at(pair)), QColor(theme.colors.at(pair + 1))), 4.5)
                << pair;
    }
    // At least one shipped theme is "Black & White", listed with its "&" doubled.
    EXPECT_TRUE(std::any_of(themes.begin(), themes.end(),
                            [](const cssTheme& theme) { return theme.name == "Black && White"; }));
}
