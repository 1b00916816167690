// Every enabled command does something: the entries that nothing would run are disabled in any
// window, and Close (File > Close, its keys) closes the front window that binds no Close itself.
#include "ShellTestSupport.h"

#include "app/Menu.h"
#include "app/MenuItems.h"
#include "app/ui/MenuBarWindow.h"

#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QVBoxLayout>

namespace {

using CommandEnablingTest = ShellTest;

bool enabled(const char* name)
{
    return Menu::Instance().FindItem(QLatin1String(name))->isEnabled();
}

// A text field that serves Show Fonts while it has the focus, as the styled fields do.
class FontsField : public QLineEdit, public MenuClient
{
public:
    FontsField()
    {
        AddMenuHandler(QStringLiteral("EditShowFonts"), [this] { return ++shown > 0; });
    }
    int shown = 0;
};

// A window like the documentation browser: the bar, the Window menu and nothing of File's.
struct PlainWindow : PoolLikeWindow
{
    PlainWindow() : PoolLikeWindow("Plain")
    {
        auto* content = new QWidget;
        auto* layout = new QVBoxLayout(content);
        layout->addWidget(plain);
        layout->addWidget(fonts);
        setCentralWidget(content);
    }
    QLineEdit* plain = new QLineEdit;
    FontsField* fonts = new FontsField;
};

} // namespace

TEST_F(CommandEnablingTest, AWindowIsOfferedOnlyWhatSomethingWouldRun)
{
    PlainWindow window;
    ASSERT_TRUE(activate(&window));
    window.plain->setFocus();
    App()->RefreshMenus();
    // What the window, the application or the desktop serves stays.
    for (const char* name : {"FileClose", "FileNew", "FileOpen", "FileOpenRecent", "OpenRecentClearMenu",
                             "FileQuit", "EditSelectAll", "WindowMinimize", "WindowBringAlltoFront"})
        EXPECT_TRUE(enabled(name)) << name;
    // The pool window's commands, and submenus with nothing of theirs served, go.
    for (const char* name :
         {"FilePrint", "FileExportFile", "FileSaveAs", "FilePageSetup", "ShowBrackets", "BracketsNewEntry",
          "BracketsPickFavorites", "PickFavoritesAll", "HelpOnTheWeb", "HelpDocumentation", "FTPShowFTP"})
        EXPECT_FALSE(enabled(name)) << name;

    // Show Fonts only while a field that serves it has the focus.
    EXPECT_FALSE(enabled("EditShowFonts"));
    window.fonts->setFocus();
    App()->RefreshMenus();
    EXPECT_TRUE(enabled("EditShowFonts"));
    QTest::keyClick(window.fonts, Qt::Key_T, Qt::ControlModifier);
    EXPECT_EQ(window.fonts->shown, 1);
    window.setFocus();
    App()->RefreshMenus();
    EXPECT_FALSE(enabled("EditShowFonts"));
    EXPECT_FALSE(enabled("EditSelectAll"));
}

TEST_F(CommandEnablingTest, CloseClosesTheFrontWindowThatBindsNoCloseOfItsOwn)
{
    PoolLikeWindow behind("Behind");
    ASSERT_TRUE(activate(&behind));
    PlainWindow front;
    ASSERT_TRUE(activate(&front));
    QTest::keyClick(&front, Qt::Key_W, Qt::ControlModifier);
    EXPECT_FALSE(front.isVisible());
    EXPECT_TRUE(behind.isVisible());

    // A window that binds Close decides for itself, even when its handler reports false: here it
    // stays open, and no other window closes in its place.
    int asked = 0;
    behind.AddMenuHandler(QStringLiteral("FileClose"), [&] { return ++asked < 0; });
    ASSERT_TRUE(activate(&behind));
    Menu::Instance().FindItem("FileClose")->trigger();
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(behind.isVisible());
}

TEST_F(CommandEnablingTest, TheCloseKeysCloseADialogWithoutTheBar)
{
    PoolLikeWindow pool("Pool");
    ASSERT_TRUE(activate(&pool));
    QDialog dialog(&pool);
    auto* field = new QLineEdit(&dialog);
    // Shown modal as its run shows it, and driven directly.
    dialog.setModal(true);
    QSignalSpy finished(&dialog, &QDialog::finished);
    dialog.show();
    dialog.activateWindow();
    // A dialog counts as active with its parent; wait until it is the front window itself.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &dialog; }));
    field->setFocus();
    QTest::keyClick(field, Qt::Key_W, Qt::ControlModifier);
    EXPECT_FALSE(dialog.isVisible());
    ASSERT_EQ(finished.count(), 1);
    EXPECT_EQ(finished.first().first().toInt(), QDialog::Rejected);
    EXPECT_TRUE(pool.isVisible());
}

TEST_F(CommandEnablingTest, TheMenuBarWindowOffersNoClose)
{
    App()->Launch({});
    QCoreApplication::processEvents();
    MenuBarWindow* bar = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* found = qobject_cast<MenuBarWindow*>(window))
            bar = found;
    }
    ASSERT_TRUE(bar);
    ASSERT_TRUE(activate(bar));
    App()->RefreshMenus();
    EXPECT_FALSE(enabled("FileClose"));
    EXPECT_TRUE(enabled("FileNew"));
    // Closing it would quit; its keys do nothing here.
    QTest::keyClick(bar, Qt::Key_W, Qt::ControlModifier);
    EXPECT_TRUE(bar->isVisible());
}
