// "Printer Settings": the page setup in its text form and back.
#include "model/PrinterSettings.h"

#include <QList>
#include <QPageSize>
#include <QSizeF>

#include <gtest/gtest.h>

TEST(PrinterSettingsTest, ASetupReadsBackAsItWasWritten)
{
    // A named printer with uneven margins, an unnamed one with zero margins, and a name holding an
    // equals sign on a custom 300 by 500 point page.
    const QList<PageSetup> setups = {
        {QStringLiteral("Office LaserJet"), QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                                        QMarginsF(18, 20, 22, 24), QPageLayout::Point)},
        {QString(), QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                                QPageLayout::Point)},
        {QStringLiteral("Printer = with an equals sign"),
         QPageLayout(QPageSize(QSizeF(300, 500), QPageSize::Point), QPageLayout::Portrait,
                     QMarginsF(10, 10, 10, 10), QPageLayout::Point)},
    };
    for (const PageSetup& setup : setups) {
        const QString text = PrinterSettings::ToText(setup);
        const PageSetup read = PrinterSettings::FromText(text);
        EXPECT_EQ(read.printerName, setup.printerName) << text.toStdString();
        ASSERT_TRUE(read.layout) << text.toStdString();
        EXPECT_EQ(read.layout->orientation(), setup.layout->orientation()) << text.toStdString();
        EXPECT_TRUE(read.layout->pageSize().isEquivalentTo(setup.layout->pageSize())) << text.toStdString();
        EXPECT_EQ(read.layout->margins(QPageLayout::Point), setup.layout->margins(QPageLayout::Point))
            << text.toStdString();
    }
    // A standard size must come back as its named id, not merely as an equivalent size.
    EXPECT_EQ(PrinterSettings::FromText(PrinterSettings::ToText(setups[0])).layout->pageSize().id(),
              QPageSize::A4);
}

TEST(PrinterSettingsTest, ATextThatDoesNotReadIsThePlatformsDefault)
{
    const QString good = PrinterSettings::ToText(
        {QStringLiteral("P"), QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF())});
    QString noOrientation = good;
    noOrientation.replace(QStringLiteral("Portrait"), QStringLiteral("Sideways"));
    QString badMargins = good;
    badMargins.replace(QStringLiteral("Margins=0 0 0 0"), QStringLiteral("Margins=0 0 x 0"));
    // Each text is a broken form of a good one: empty, foreign, an unknown orientation word, a
    // non-numeric margin, only its first three lines, or an extra line appended.
    for (const QString& text :
         {QString(), QStringLiteral("setup string of another platform"), noOrientation, badMargins,
          good.section(QLatin1Char('\n'), 0, 2), good + QStringLiteral("\nPaper Size=1 1")}) {
        const PageSetup read = PrinterSettings::FromText(text);
        // Any text that fails to read gives the whole default PageSetup, never a partly filled
        // one.
        EXPECT_EQ(read, PageSetup()) << text.toStdString();
    }
    // The default setup writes as an empty text.
    EXPECT_EQ(PrinterSettings::ToText(PageSetup()), QString());
}
