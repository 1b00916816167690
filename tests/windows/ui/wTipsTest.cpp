// The tips window: what it shows, its buttons and check box, and what it keeps in the store.
#include "windows/ui/wTips.h"

#include "WindowsTestSupport.h"

#include "ScriptedModals.h"
#include "StoreSettings.h"

#include "app/ShippedResources.h"
#include "model/FileClass.h"
#include "reports/styles/XMLStyledText.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace {

QString tip(const QString& text)
{
    // Wraps the text as one black 12-point section inside a StyledQuestion document with CRLF
    // breaks.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<StyledQuestion>\r\n<SectionText Size=\"12\" "
           "Color=\"000000\"><![CDATA[" +
           text + "]]></SectionText>\r\n</StyledQuestion>";
}

QString tipsText(int n)
{
    // The tips are joined with a blank line between them and end with one CRLF. For example,
    // tipsText(2) is tip 1, CRLF CRLF, tip 2, CRLF.
    QStringList tips;
    for (int i = 1; i <= n; ++i)
        tips.append(tip(QStringLiteral("Tip number %1").arg(i)));
    return tips.join("\r\n\r\n") + "\r\n";
}

// The runs as a text area gives them back: neighbours of one style joined, every break a CR.
StyledText asShown(const StyledText& text)
{
    StyledText shown;
    for (StyledText::Run run : text.runs) {
        // CRLF is turned into CR first and any LF left over into CR after. In the other order,
        // each CRLF would become two CRs.
        run.text.replace(QLatin1String("\r\n"), QLatin1String("\r")).replace(QChar(10), QChar(13));
        shown.Append(run);
    }
    return shown;
}

QString withoutBreaks(QString text)
{
    // Dropping every CR and LF lets texts be compared however their breaks are written.
    return text.remove(QChar(13)).remove(QChar(10));
}

} // namespace

TEST(wTips, ShowsTheStartTipAndPagesWithTheButtons)
{
    FileClass fc;
    // A stored count past the number of tips still opens on a valid tip: 25 with 12 tips shows tip
    // 2.
    fc.SetInteger("Tips Selection", 25);
    wTips window(settingsIn(fc), tipsText(12));
    EXPECT_EQ(window.windowTitle(), "Harborvale Tips");
    EXPECT_EQ(window.stTipCount()->text(), "2 of 12");
    EXPECT_EQ(window.efTip()->toPlainText(), "Tip number 2");
    EXPECT_TRUE(window.efTip()->isReadOnly());
    EXPECT_TRUE(window.bClose()->isDefault());

    // Prev from tip 2 goes to 1 and then wraps to 12; Next from 12 wraps to 1.
    window.bPrev()->click();
    window.bPrev()->click();
    EXPECT_EQ(window.stTipCount()->text(), "12 of 12");
    EXPECT_EQ(window.efTip()->toPlainText(), "Tip number 12");
    window.bNext()->click();
    EXPECT_EQ(window.stTipCount()->text(), "1 of 12");

    window.show();
    // The Close button only hides the window, leaving the count at 25. Closing the window writes
    // 26 and the bounds as "x,y,width,height".
    window.bClose()->click();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(fc.GetInteger("Tips Selection", 0), 25);
    window.close();
    EXPECT_EQ(fc.GetInteger("Tips Selection", 0), 26);
    const QRect bounds = window.geometry();
    EXPECT_EQ(fc.GetString("Tips Window", ""), QStringLiteral("%1,%2,%3,%4")
                                                   .arg(bounds.x())
                                                   .arg(bounds.y())
                                                   .arg(bounds.width())
                                                   .arg(bounds.height()));
}

TEST(wTips, TheCloseBoxDuringTheModalRunCountsOnce)
{
    FileClass fc;
    ScriptedModals modals;
    // Closing with the close box during the modal run raises the count from its default 0 to
    // exactly 1.
    modals.then<wTips>([](wTips& tips) { tips.close(); });
    wTips::Show(settingsIn(fc), tipsText(3));
    EXPECT_EQ(modals.shown, QStringList{"wTips"});
    EXPECT_EQ(modals.leftOpen, 0);
    EXPECT_EQ(fc.GetInteger("Tips Selection", 0), 1);
}

TEST(wTips, TheCheckBoxIsReadFromAndWrittenToTheStoreAtOnce)
{
    FileClass fc;
    // The box starts from the stored true. Each click writes to the store at once, with no need to
    // close the window.
    fc.SetBoolean("Show Tips At Startup", true);
    wTips window(settingsIn(fc), tipsText(2));
    EXPECT_TRUE(window.CheckBox1()->isChecked());
    EXPECT_EQ(window.CheckBox1()->text(), "Show Tips at startup");
    window.CheckBox1()->click();
    EXPECT_FALSE(fc.GetBoolean("Show Tips At Startup", true));
    window.CheckBox1()->click();
    EXPECT_TRUE(fc.GetBoolean("Show Tips At Startup", false));
}

TEST(wTips, StoredBoundsAreRestoredUnlessOffTheScreen)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    FileClass fc;
    // Bounds lying inside the available screen area are restored exactly.
    const QRect stored(screen.x() + 40, screen.y() + 60, 420, 310);
    fc.SetWindow("Tips Window", stored);
    wTips placed(settingsIn(fc), tipsText(2));
    EXPECT_EQ(placed.geometry(), stored);

    FileClass offScreen;
    // An x 500 pixels past the screen's right edge is refused. The window then gets the same
    // geometry as with nothing stored, which is 360x250.
    offScreen.SetString("Tips Window",
                        QStringLiteral("%1,%2,420,310").arg(screen.right() + 500).arg(screen.y()));
    wTips fresh(settingsIn(offScreen), tipsText(2));
    FileClass none;
    wTips laidOut(settingsIn(none), tipsText(2));
    EXPECT_EQ(fresh.geometry(), laidOut.geometry());
    EXPECT_EQ(laidOut.size(), QSize(360, 250));
}

TEST(wTips, ATextWithoutTipsShowsZeroOfZero)
{
    FileClass fc;
    // An empty text gives "0 of 0", and Next and Prev change nothing. Closing still counts the
    // showing, writing 1.
    wTips window(settingsIn(fc), QString());
    EXPECT_EQ(window.stTipCount()->text(), "0 of 0");
    EXPECT_EQ(window.efTip()->toPlainText(), "");
    window.bNext()->click();
    window.bPrev()->click();
    EXPECT_EQ(window.stTipCount()->text(), "0 of 0");
    window.close();
    EXPECT_EQ(fc.GetInteger("Tips Selection", 0), 1);
}

TEST(wTips, CallersRetitleAndHideTheCheckBox)
{
    FileClass fc;
    QString title;
    bool checkBoxShown = true;
    ScriptedModals modals;
    modals.then<wTips>([&](wTips& window) {
        title = window.windowTitle();
        checkBoxShown = window.CheckBox1()->isVisible();
        window.bClose()->click();
    });
    // The caller's title replaces the default, and the false hides the check box. Closing still
    // writes both the count and the bounds.
    wTips::Show(settingsIn(fc), tipsText(4), nullptr, "FTP Manager Tips", false);
    EXPECT_EQ(modals.leftOpen, 0);
    EXPECT_EQ(title, "FTP Manager Tips");
    EXPECT_FALSE(checkBoxShown);
    EXPECT_EQ(fc.GetInteger("Tips Selection", 0), 1);
    EXPECT_TRUE(fc.HasKey("Tips Window"));
}

TEST(wTips, TheCloseKeysCloseItAsItsCloseButtonDoes)
{
    FileClass fc;
    bool closedByKeys = false;
    ScriptedModals modals;
    modals.then<wTips>([&](wTips& window) {
        // The window has no menu bar: the desktop's Close keys reach it only as keys.
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(window.efTip(), Qt::Key_W, Qt::ControlModifier);
        closedByKeys = !window.isVisible();
    });
    wTips::ShowTips(settingsIn(fc));
    EXPECT_TRUE(closedByKeys);
    EXPECT_EQ(fc.GetInteger("Tips Selection", 0), 1);
    EXPECT_TRUE(fc.HasKey("Tips Window"));
}

TEST(wTips, ScreenshotOnAShippedTip)
{
    FileClass fc;
    fc.SetInteger("Tips Selection", 1);
    wTips window(settingsIn(fc), ShippedResources::HarborvaleTips());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(window.efTip()->toPlainText().startsWith("Entering the results"));
    EXPECT_TRUE(keepScreenshot(window, "tips"));
}

TEST(wTips, EveryShippedTipShowsItsRunsWithTheirFonts)
{
    // Line feeds are removed before splitting. At least twelve shipped tips are required.
    const QStringList tips = TipsModel::SplitTips(ShippedResources::HarborvaleTips().remove(QChar(10)));
    ASSERT_GE(tips.size(), 12);
    FileClass fc;
    // Nothing is stored, so the window opens on the first tip, matching i = 0 in the loop.
    wTips window(settingsIn(fc), ShippedResources::HarborvaleTips());
    for (int i = 0; i < tips.size(); ++i) {
        SCOPED_TRACE(i);
        const auto runs = XMLStyledText::LoadStyleFromString(tips.at(i));
        ASSERT_TRUE(runs.has_value());
        EXPECT_EQ(withoutBreaks(runs->Text()), withoutBreaks(TipsModel::PlainText(tips.at(i))));
        // Each tip opens with its heading: 14-point navy bold.
        const StyledText::Run& heading = runs->runs.first();
        EXPECT_TRUE(heading.bold);
        EXPECT_EQ(heading.color, QColor(0, 0, 0x80));
        EXPECT_EQ(heading.size, 14);
        EXPECT_EQ(heading.font, "Arial");

        ASSERT_EQ(window.stTipCount()->text(), QStringLiteral("%1 of %2").arg(i + 1).arg(tips.size()));
        // The document's runs are compared with asShown, because the text area joins neighbouring
        // runs of one style and gives breaks back as CR.
        EXPECT_EQ(StyledText::FromDocument(*window.efTip()->document()).runs, asShown(*runs).runs);
        // Each page change leaves the cursor at the start of the tip.
        EXPECT_EQ(window.efTip()->textCursor().position(), 0);
        // Next moves to the following tip, keeping the shown counter in step with i.
        window.bNext()->click();
    }
}
