// The print choice sheet: what it offers with and without a selection, where it stands over its
// window, and what Print and Cancel answer.
#include "../../mainwindow/ui/PoolWindowFixture.h"
#include "ScriptedModals.h"

#include "printing/ui/dPrint.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// The sheet's window services without a window.
class NoWindow : public PoolWindowServices
{
public:
    // Window services with a null dialog parent, so Choose has no window for the sheet to stand
    // over.
    explicit NoWindow(PoolDocument& pool) : m_pool(pool) {}
    PoolDocument& pool() override { return m_pool; }
    QWidget* dialogParent() override { return nullptr; }
    int CurrentPage() const override { return 0; }
    void GoToPanel(int) override {}
    void AddMenuHandler(const QString&, std::function<bool()>) override {}
    bool HasMenuHandler(const QString&) const override { return false; }
    void ShowPreferences(const QString&) override {}
    bool CanDownloadResults() const override { return false; }
    void DownloadResults() override {}

private:
    PoolDocument& m_pool;
};

class dPrintTest : public PoolDocumentTest
{
protected:
    // Each call makes a new document and services that last only for the call; the step is queued
    // before Choose so that it runs while the sheet is shown, and the value Choose returns is the
    // answer.
    int choose(int preselected, bool selectedEntries, std::function<void(dPrint&)> step)
    {
        auto pool = newDocument();
        NoWindow window(*pool);
        modals.then<dPrint>(std::move(step));
        return dPrint::Choose(window, preselected, selectedEntries);
    }

    ScriptedModals modals;
};

TEST_F(dPrintTest, WithoutASelectionOnlyBlankAndAllAreOfferedAndBlankIsChecked)
{
    // Option 2 is preselected, but without selected entries it is disabled, and the sheet checks
    // option 1 instead.
    const int answer = choose(1, false, [](dPrint& sheet) {
        EXPECT_EQ(sheet.windowTitle(), QStringLiteral("Print"));
        EXPECT_EQ(sheet.size(), QSize(296, 174));
        EXPECT_EQ(sheet.stMessage()->text(), QStringLiteral("Select a Print option..."));
        EXPECT_FALSE(sheet.rbPrint(2)->isEnabled());
        EXPECT_TRUE(sheet.rbPrint(1)->isChecked());
        EXPECT_EQ(sheet.result, 1);
        EXPECT_EQ(sheet.rbPrint(3)->text(), QStringLiteral("All Brackets (including RESULTS)"));
        EXPECT_TRUE(sheet.bOK()->isDefault());
        // Return presses OK because OK is the default button.
        QTest::keyClick(&sheet, Qt::Key_Return);
        EXPECT_TRUE(sheet.OKed);
    });
    EXPECT_EQ(answer, 1);
}

TEST_F(dPrintTest, WithASelectionSelectedEntriesIsCheckedAndTheChoiceIsAnswered)
{
    EXPECT_EQ(choose(2, true,
                     [](dPrint& sheet) {
                         EXPECT_TRUE(sheet.rbPrint(2)->isEnabled());
                         EXPECT_TRUE(sheet.rbPrint(2)->isChecked());
                         sheet.bOK()->click();
                     }),
              2);
    EXPECT_EQ(choose(2, true,
                     [](dPrint& sheet) {
                         // A click sets result at once, before OK.
                         sheet.rbPrint(3)->click();
                         EXPECT_EQ(sheet.result, 3);
                         sheet.bOK()->click();
                     }),
              3);
}

TEST_F(dPrintTest, CancelAfterChangingTheChoiceAnswersNothing)
{
    // Both Cancel and Escape are tried, each after changing the choice to 3.
    for (const bool escape : {false, true}) {
        // The pointer shows only that the step ran; it is not used after Choose returns.
        dPrint* shown = nullptr;
        const int answer = choose(2, true, [&](dPrint& sheet) {
            sheet.rbPrint(3)->click();
            if (escape)
                QTest::keyClick(&sheet, Qt::Key_Escape);
            else
                sheet.bCancel()->click();
            EXPECT_FALSE(sheet.OKed);
            EXPECT_EQ(sheet.result, 3);
            EXPECT_FALSE(sheet.isVisible());
            shown = &sheet;
        });
        EXPECT_TRUE(shown);
        // The sheet's result still holds 3 after the cancel, but Choose answers 0.
        EXPECT_EQ(answer, 0) << (escape ? "Escape" : "Cancel");
    }
}

TEST_F(dPrintTest, OverAParentItsLeftEdgeIsHalfOfTheParentsEdgeAndWidthLessHalfItsOwn)
{
    // Half of 100 + 800 is 450 and half of the sheet's 296 width is 148, giving 302; for 0 and
    // 297, the half of 297 truncates to 148, so the left edge is 0.
    EXPECT_EQ(dPrint::LeftEdge(100, 800), 302);
    EXPECT_EQ(dPrint::LeftEdge(0, 297), 0) << "each half truncated";
    QWidget parent;
    parent.setGeometry(100, 80, 800, 600);
    // The parent's geometry is set before the sheet is made, and the new sheet already stands at x
    // 302.
    dPrint sheet(&parent);
    EXPECT_EQ(sheet.x(), 302);
}

} // namespace
