// Windows and sheets placed over their parent window and kept wholly on its screen, on screens the
// test describes: at their first showing, with bounds of their own, when they grow, and when they
// are taller than the screen.
#include "model/ui/WindowPlacer.h"

#include "FakeScreens.h"

#include <QDialog>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

const QRect kLaptop(0, 0, 1280, 800);
const QRect kRightScreen(1280, 0, 1920, 1080);

// A pool window stand-in: a window whose content lies at the rectangle.
std::unique_ptr<QWidget> parentAt(const QRect& content)
{
    auto parent = std::make_unique<QWidget>();
    parent->setWindowTitle(QStringLiteral("Pool"));
    parent->setGeometry(content);
    return parent;
}

TEST(WindowPlacer, ASheetOpensCentredOverItsPoolWindowAndWhollyOnItsScreen)
{
    FakeScreens screens({kLaptop});
    const struct
    {
        const char* what;
        QRect parent;
    } cases[] = {
        {"pool window in the middle", {152, 40, 976, 725}},
        {"pool window at the bottom right, partly off", {900, 561, 976, 725}},
        {"pool window at the top left, its title above the edge", {-40, -20, 976, 725}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto parent = parentAt(c.parent);
        QDialog sheet(parent.get());
        sheet.setWindowTitle(QStringLiteral("Sheet"));
        sheet.resize(657, 510);
        WindowPlacer::Attach(sheet, parent.get());
        sheet.show();
        EXPECT_TRUE(FakeScreens::FrameInside(sheet, kLaptop));
        const QRect frame = WindowPlacer::Frame(sheet);
        const QRect over = WindowPlacer::Frame(*parent);
        // Centred over the pool window as far as the screen lets it.
        if (kLaptop.contains(over)) {
            EXPECT_EQ(frame.center(), over.center());
        }
        EXPECT_EQ(sheet.size(), QSize(657, 510));
    }
}

TEST(WindowPlacer, AWindowWithBoundsOfItsOwnKeepsThemWhereTheyLieOnTheScreen)
{
    FakeScreens screens({kLaptop});
    const auto parent = parentAt({152, 40, 976, 725});
    QWidget editor(parent.get(), Qt::Window);
    editor.setWindowTitle(QStringLiteral("Modify Web Styles"));
    WindowPlacer::Attach(editor, parent.get());

    // Stored at the very top left: the title bar would lie above the screen.
    editor.setGeometry(0, 0, 505, 480);
    editor.show();
    EXPECT_TRUE(FakeScreens::FrameInside(editor, kLaptop));
    EXPECT_EQ(WindowPlacer::Frame(editor).topLeft(), QPoint(0, 0));
    editor.hide();

    // Stored on the screen: it stays there, shown again.
    editor.setGeometry(300, 200, 505, 480);
    editor.show();
    EXPECT_EQ(editor.geometry(), QRect(300, 200, 505, 480));
}

TEST(WindowPlacer, AWindowThatGrowsOrIsTallerThanTheScreenStaysOnIt)
{
    FakeScreens screens({kLaptop});
    const auto parent = parentAt({600, 300, 976, 725});
    QDialog prefs(parent.get());
    prefs.setWindowTitle(QStringLiteral("Preferences"));
    prefs.resize(657, 377);
    WindowPlacer::Attach(prefs, parent.get());
    prefs.show();
    ASSERT_TRUE(FakeScreens::FrameInside(prefs, kLaptop));

    // A page change grows it past the bottom edge: it moves up, the width and height as asked.
    prefs.resize(657, 740);
    EXPECT_TRUE(FakeScreens::FrameInside(prefs, kLaptop));
    EXPECT_EQ(prefs.size(), QSize(657, 740));

    // Taller than the screen: shortened to fit, its title bar at the top edge.
    prefs.resize(657, 1200);
    EXPECT_TRUE(FakeScreens::FrameInside(prefs, kLaptop));
    EXPECT_EQ(WindowPlacer::Frame(prefs).height(), kLaptop.height());
    EXPECT_EQ(WindowPlacer::Frame(prefs).top(), 0);

    // Where a window would grow to is known before it grows (an animation's end).
    const QRect target = WindowPlacer::KeptOnScreen(prefs, QRect(prefs.x(), 700, 657, 510));
    EXPECT_TRUE(kLaptop.contains(target.marginsAdded(WindowPlacer::FrameMargins(prefs))));
    EXPECT_EQ(target.size(), QSize(657, 510));
}

TEST(WindowPlacer, AWindowStaysOnTheScreenOfItsPoolWindow)
{
    FakeScreens screens({kLaptop, kRightScreen});
    const auto parent = parentAt({1500, 200, 976, 725});
    QDialog sheet(parent.get());
    sheet.resize(400, 300);
    // Asked to start 100 pixels right of the pool window's left edge.
    const int left = WindowPlacer::Frame(*parent).left() + 100;
    WindowPlacer::Attach(sheet, parent.get(), left);
    sheet.show();
    EXPECT_TRUE(FakeScreens::FrameInside(sheet, kRightScreen));
    EXPECT_EQ(WindowPlacer::Frame(sheet).left(), left);
    sheet.hide();

    // Moved onto the other screen while hidden, it comes back to its pool window's screen.
    sheet.move(100, 100);
    sheet.show();
    EXPECT_TRUE(FakeScreens::FrameInside(sheet, kRightScreen));
}

TEST(WindowPlacer, WithoutAPoolWindowAWindowOpensInTheMiddleOfItsScreen)
{
    FakeScreens screens({kLaptop});
    QDialog wizard;
    wizard.resize(600, 400);
    WindowPlacer::Attach(wizard, nullptr);
    wizard.show();
    EXPECT_TRUE(FakeScreens::FrameInside(wizard, kLaptop));
    EXPECT_EQ(WindowPlacer::Frame(wizard).center(), kLaptop.center());
}

} // namespace
