// The windows and sheets the Reports page opens, on a 1280 x 800 screen: the style editor and its
// preview, the template editor, the documentation browser and the auto-update sheet open over the
// pool window and wholly on the screen. A picture of the style editor is kept under
// artifacts/placement/ in the build folder.
#include "ReportsPaneFixture.h"

#include "FakeScreens.h"

#include "model/AppPrefKeys.h"
#include "model/HarborvaleGlobals.h"
#include "reports/pane/ui/wAutoUpdate.h"
#include "reports/styleeditor/ui/wCSS.h"
#include "reports/web/ui/wTemplateEdit.h"
#include "windows/ui/wBrowser.h"
#include "windows/ui/wViewer.h"

#include <QPushButton>

namespace {

const QRect kScreen(0, 0, 1280, 800);

class ReportsWindowsPlacementTest : public ReportsPaneTest
{
protected:
    // The pool window where it was on the first evening: low and right, its bottom beyond the
    // screen's edge.
    void placeLowOnTheScreen() { window->setGeometry(300, 260, 976, 725); }

    FakeScreens screens{{kScreen}};
};

} // namespace

TEST_F(ReportsWindowsPlacementTest, TheStyleEditorAndItsPreviewOpenOverThePoolWindowOnTheScreen)
{
    ASSERT_TRUE(openSmall());
    placeLowOnTheScreen();
    bool editorShown = false;
    bool previewShown = false;
    pane->ShowStyleEditor = [&](WindowMenuWindow& editor) {
        editor.show();
        editorShown = true;
        EXPECT_TRUE(FakeScreens::FrameInside(editor, kScreen));
        // Its title bar is on the screen, so it can be dragged.
        EXPECT_GE(WindowPlacer::Frame(editor).top(), kScreen.top());
        auto* styles = qobject_cast<wCSS*>(&editor);
        ASSERT_TRUE(styles);
        styles->ShowPreview = [&](const PoolSettingsAccess&, const QString&, QWidget* parent) {
            wViewer viewer(parent);
            viewer.show();
            previewShown = true;
            EXPECT_TRUE(FakeScreens::FrameInside(viewer, kScreen));
            viewer.close();
        };
        styles->bPreview()->click();
        EXPECT_TRUE(FakeScreens::Keep(FakeScreens::Picture(kScreen, {window, &editor}),
                                      QStringLiteral("style-editor-1280x800")));
        editor.close();
    };
    pane->bModifyStyles()->click();
    EXPECT_TRUE(editorShown);
    EXPECT_TRUE(previewShown);
}

TEST_F(ReportsWindowsPlacementTest, TheTemplateEditorOpensOverThePoolWindowOnTheScreen)
{
    ASSERT_TRUE(openSmall());
    placeLowOnTheScreen();
    ASSERT_TRUE(pane->_ReportsEditTemplates_Action());
    QPointer<wTemplateEdit> editor;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* found = qobject_cast<wTemplateEdit*>(widget); found && found->isVisible())
            editor = found;
    }
    ASSERT_TRUE(editor);
    EXPECT_TRUE(FakeScreens::FrameInside(*editor, kScreen));
    editor->close();
}

TEST_F(ReportsWindowsPlacementTest, TheDocumentationBrowserOpensOverThePoolWindowOnTheScreen)
{
    ASSERT_TRUE(openSmall());
    placeLowOnTheScreen();
    // Nothing leaves the machine: the start page is on a local port no one listens on.
    HarborvaleGlobals::Prefs().SetString(
        AppPrefKeys::DocumentationAddress,
        QStringLiteral("http://127.0.0.1:%1/documentation/intro.htm").arg(ClosedLocalPort()));
    QPointer<wBrowser> browser = wBrowser::OpenDocumentation(window);
    HarborvaleGlobals::Prefs().DeletePref(AppPrefKeys::DocumentationAddress);
    ASSERT_TRUE(browser);
    EXPECT_TRUE(FakeScreens::FrameInside(*browser, kScreen));
    delete browser;
}

TEST_F(ReportsWindowsPlacementTest, TheAutoUpdateSheetOpensOverThePoolWindowOnTheScreen)
{
    ASSERT_TRUE(openSmall());
    placeLowOnTheScreen();
    bool shown = false;
    pane->ShowAutoUpdateSheet = [&](wAutoUpdate& sheet, QWidget*) {
        sheet.show();
        shown = true;
        EXPECT_TRUE(FakeScreens::FrameInside(sheet, kScreen));
        sheet.bClose()->click();
    };
    window->RunMenuHandler(QStringLiteral("ReportsAutoUpdate"));
    EXPECT_TRUE(shown);
}
