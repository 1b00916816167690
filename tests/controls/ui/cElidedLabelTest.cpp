// The label that shows what fits of its text and never hides that it cut some: the lines kept,
// the ellipsis where the text was cut, and the whole text as its tool tip.
#include "controls/ui/cElidedLabel.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QHelpEvent>

#include <gtest/gtest.h>

namespace {

const QChar kEllipsis(0x2026);
const QString kReason =
    QStringLiteral("Error occurred: the server at 127.0.0.1:21466 closed the connection: 421 4.3.2 Service "
                   "shutting down, closing transmission channel");

// The tool tip the label gives when the pointer rests on it.
QString hoverTip(cElidedLabel& label)
{
    QHelpEvent hover(QEvent::ToolTip, QPoint(1, 1), label.mapToGlobal(QPoint(1, 1)));
    QCoreApplication::sendEvent(&label, &hover);
    return label.toolTip();
}

TEST(cElidedLabel, ShowsWhatFitsAndCutsTheRestWithAnEllipsis)
{
    struct Case
    {
        const char* what;
        QString text;
        bool wrap;
        int lines; // the label's height in lines
        int shown; // lines drawn
        bool cut;  // ends in the ellipsis
        const char* begins;
    };
    const QString paragraph = (kReason + QLatin1Char(' ')).repeated(4).trimmed();
    const Case cases[] = {
        {"fits", QStringLiteral("Email has been sent"), false, 1, 1, false, "Email has been sent"},
        {"one line too long", kReason, false, 1, 1, true, "Error occurred: the"},
        {"wrapped past its lines", paragraph, true, 3, 3, true, "Error occurred: the"},
        {"wrapped within its lines", QStringLiteral("Ready to send"), true, 3, 1, false, "Ready to send"},
        {"more lines than room", QStringLiteral("a\nb\nc\n") + paragraph, false, 2, 2, true, "a\nb c Error"},
    };
    for (const Case& c : cases) {
        cElidedLabel label;
        label.setWordWrap(c.wrap);
        const int lineHeight = QFontMetrics(label.font()).lineSpacing();
        label.resize(200, c.lines * lineHeight + lineHeight / 2);
        label.setText(c.text);
        const QString shown = label.ShownText();
        EXPECT_EQ(label.text(), c.text) << c.what << ": the whole text stays the label's";
        EXPECT_EQ(shown.count(QLatin1Char('\n')) + 1, c.shown) << c.what << ": " << shown.toStdString();
        EXPECT_EQ(shown.endsWith(kEllipsis), c.cut) << c.what << ": " << shown.toStdString();
        EXPECT_EQ(label.Elided(), c.cut) << c.what;
        EXPECT_TRUE(shown.startsWith(QLatin1String(c.begins))) << c.what << ": " << shown.toStdString();
        for (const QString& line : shown.split(QLatin1Char('\n')))
            EXPECT_LE(QFontMetrics(label.font()).horizontalAdvance(line), 200)
                << c.what << ": " << line.toStdString();
    }
}

TEST(cElidedLabel, ACutTextIsWholeInTheToolTipAndDrawnCut)
{
    QWidget window;
    auto* label = new cElidedLabel(&window);
    label->setGeometry(0, 0, 200, QFontMetrics(label->font()).lineSpacing());
    label->setText(kReason);
    EXPECT_EQ(hoverTip(*label), kReason);
    // Drawing it sets the tip as well.
    label->setToolTip(QString());
    window.grab();
    EXPECT_EQ(label->toolTip(), kReason);

    // A text that fits has no tip: nothing is hidden.
    label->setText(QStringLiteral("Ready to send"));
    EXPECT_EQ(hoverTip(*label), QString());
    // Room to show it all, and the tip goes.
    label->setText(kReason);
    label->setWordWrap(true);
    label->resize(200, 20 * QFontMetrics(label->font()).lineSpacing());
    EXPECT_FALSE(label->Elided());
    EXPECT_EQ(hoverTip(*label), QString());
}

TEST(cElidedLabel, ShowsItsTextAsPlainText)
{
    cElidedLabel label;
    EXPECT_EQ(label.textFormat(), Qt::PlainText);
}

} // namespace
