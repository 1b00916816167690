// The About box: its texts, its link and the window's own click.
#include "windows/ui/wAbout.h"

#include "WindowsTestSupport.h"

#include "ScriptedModals.h"
#include "TestSupport.h"
#include "controls/ui/cRectangle.h"
#include "windows/ui/StaticText_URL.h"

#include <QApplication>
#include <QEnterEvent>
#include <QPointer>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Delivers the hover synchronously: an enter event at local point (2,2) with its global position
// mapped from the widget, or a plain Leave event. The link's colour can then be checked without
// moving a real pointer.
void hover(QWidget& widget, bool inside)
{
    if (inside) {
        QEnterEvent event(QPointF(2, 2), QPointF(2, 2), widget.mapToGlobal(QPointF(2, 2)));
        QApplication::sendEvent(&widget, &event);
    } else {
        QEvent event(QEvent::Leave);
        QApplication::sendEvent(&widget, &event);
    }
}

// Sets the application's version for the life of the object.
class AppVersion
{
public:
    explicit AppVersion(const QString& version) : m_old(QCoreApplication::applicationVersion())
    {
        QCoreApplication::setApplicationVersion(version);
    }
    ~AppVersion() { QCoreApplication::setApplicationVersion(m_old); }

private:
    QString m_old;
};

} // namespace

TEST(wAbout, NamesTheProductWithAShadowAndTheVersion)
{
    AppVersion version("16.0.2");
    wAbout box;
    EXPECT_EQ(box.windowTitle(), "");
    EXPECT_FALSE(box.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(box.size(), QSize(475, 300));
    for (int index : {0, 1})
        EXPECT_EQ(box.stAppName(index)->text(), "Harborvale 2016");
    EXPECT_EQ(box.stAppName(0)->palette().color(QPalette::WindowText), QColor(0x00, 0x00, 0x80));
    EXPECT_EQ(box.stAppName(1)->palette().color(QPalette::WindowText), QColor(0x99, 0x99, 0x99));
    // The navy name is over the grey one, two pixels up and to the left.
    EXPECT_EQ(box.stAppName(1)->geometry().topLeft() - box.stAppName(0)->geometry().topLeft(), QPoint(2, 2));
    // A later index in the direct-children list is taken as higher in the stacking. Name 0 having
    // the larger index therefore means the navy name is drawn over the grey one.
    const QWidgetList stacking = box.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    EXPECT_GT(stacking.indexOf(box.stAppName(0)), stacking.indexOf(box.stAppName(1)));
    EXPECT_EQ(box.stVersion()->text(), "Version: 16.0.2");
    EXPECT_FALSE(box.stCopyright()->text().isEmpty());
    EXPECT_EQ(box.StaticText1(0)->text(), "Web site:");
    EXPECT_EQ(box.cRectangle1()->arc, 10);

    // An empty version still gives the "Version: " prefix, with nothing after it.
    AppVersion none("");
    wAbout bare;
    EXPECT_EQ(bare.stVersion()->text(), "Version: ");
}

TEST(wAbout, TheLinkIsBlueBoldAndUnderlinedAndOpensItsText)
{
    RecordingUrls urls;
    wAbout box;
    box.show();
    StaticText_URL* link = box.stWeb();
    EXPECT_EQ(link->TextColor(), QColor(0x00, 0x00, 0xFF));
    EXPECT_TRUE(link->font().bold());
    EXPECT_TRUE(link->font().underline());
    hover(*link, true);
    EXPECT_EQ(link->TextColor(), QColor(0x99, 0x00, 0x00));
    hover(*link, false);
    EXPECT_EQ(link->TextColor(), QColor(0x00, 0x00, 0xFF));

    // (5,5) lies inside the link. RecordingUrls records the address instead of opening it, and the
    // recorded address is the link's text unchanged.
    QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(urls.opened(), QStringList({link->text()}));
}

TEST(wAbout, AClickOnTheWindowOpensTheSiteOnlyWhileTheLinkIsDarkRed)
{
    RecordingUrls urls;
    wAbout box;
    box.show();
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(30, 250));
    EXPECT_TRUE(urls.opened().isEmpty());
    hover(*box.stWeb(), true);
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(30, 250));
    EXPECT_EQ(urls.opened(), QStringList({box.stWeb()->text() + "/"}));
}

TEST(wAbout, CloseEndsTheModalRunAndEachShowingIsAFreshBox)
{
    AppVersion version("16.0.0");
    ScriptedModals modals;
    QList<QPointer<wAbout>> shown;
    // One handler is queued per run. Each handler acts on the box shown during that run and closes
    // it with its Close button.
    for (int run = 0; run < 2; ++run) {
        modals.then<wAbout>([&](wAbout& box) {
            shown.append(&box);
            if (shown.size() == 1)
                keepScreenshot(box, "about");
            box.bClose()->click();
        });
        // Returns only after the queued handler has clicked Close and ended the modal run.
        wAbout::ShowAbout();
    }
    EXPECT_EQ(modals.shown, QStringList({"wAbout", "wAbout"}));
    EXPECT_EQ(modals.leftOpen, 0);
    ASSERT_EQ(shown.size(), 2);
    // Each showing had a box of its own, gone once it ended.
    EXPECT_TRUE(shown.at(0).isNull());
    EXPECT_TRUE(shown.at(1).isNull());
}
