// The Baselines window offscreen, on pools built in the test: opening from the pool's settings,
// taking and deleting baselines through its questions, the preference rules and what it writes
// back to the pool.
#include "PoolWindowFixture.h"

#include "mainwindow/BaselinesHelp.h"
#include "mainwindow/ui/wBaselines.h"
#include "model/PoolKeys.h"
#include "reports/styles/XMLStyledText.h"
#include "scoring/RankSnapshots.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>

namespace {

// Adds a scored pool and helpers on top of the pool-window fixture. The helpers read the shown
// baseline rows, each participant's rank history, and the last prompt sheet the window asked with.
class BaselinesTest : public PoolWindowTest
{
protected:
    // A shown pool window with three participants whose scores differ.
    wMainWin* openScoredPool()
    {
        PoolFileBuilder builder;
        // IDs are set explicitly so each participant's identity does not depend on the builder.
        builder.addEntry(QStringLiteral("Ann")).ID = 1;
        builder.addEntry(QStringLiteral("Bob")).ID = 2;
        builder.addEntry(QStringLiteral("Cleo")).ID = 3;
        // Team 1 wins its first game; Ann and Cleo picked it, Bob the other team.
        builder.win(1, 1);
        // entries[1] to entries[3] are Ann, Bob and Cleo in the order they were added. The call
        // without an entry records the result itself.
        builder.win(1, 1, builder.entries[1].get());
        builder.win(2, 1, builder.entries[2].get());
        builder.win(1, 1, builder.entries[3].get());
        // Writes the file into the fixture's folder and opens it in a shown window. A failed open
        // only records a failure here, so every caller follows with its own ASSERT_TRUE.
        wMainWin* window = wMainWin::Constructor(parts, builder.write(path(QStringLiteral("baselines.hvl"))));
        EXPECT_TRUE(window);
        return window;
    }

    static QStringList rows(wBaselines& baselines)
    {
        QStringList texts;
        // Only column 0, the baseline's caption, is collected, in list order.
        for (int row = 0; row < baselines.lbBaselines()->ListCount(); ++row)
            texts.append(baselines.lbBaselines()->Cell(row, 0));
        return texts;
    }

    static QList<QStringList> histories(wMainWin& window)
    {
        QList<QStringList> all;
        // Starts at 1, so poolEntries()[0] is left out, and mid(1) drops the first item of each
        // base list. The rest reads as one rank per baseline, e.g. {{"1"},{"3"},{"1"}} after a
        // single baseline.
        for (int i = 1; i < window.pool().poolEntries().size(); ++i)
            all.append(window.pool().poolEntries()[i]->base.mid(1));
        return all;
    }

    // Answers the prompt sheet the next command asks with, as the user does: button 1 is "Yes",
    // 2 "No"; the "don't ask again" box is left as told.
    void answerSheet(int button, bool dontAskAgain = false)
    {
        // Clearing first means sheet() can only find the prompt raised by the next command, not
        // one from an earlier step.
        messages.clear();
        // Button 1 maps to the Action button and any other number to Cancel.
        messages.answer(button == 1 ? MessageDialog::Button::Action : MessageDialog::Button::Cancel,
                        dontAskAgain);
    }

    // The last prompt sheet asked, with "Yes" and "No"; none when none was.
    MessageDialog sheet() const
    {
        // Searches from the newest message back and checks that the prompt's captions are "Yes"
        // and "No". With no prompt it returns a default MessageDialog, so question() is empty and
        // checkBoxShown() is false.
        for (auto it = messages.shown().rbegin(); it != messages.shown().rend(); ++it) {
            if (it->kind == MessageDialog::Kind::PromptSheet) {
                EXPECT_EQ(it->actionCaption, QStringLiteral("Yes"));
                EXPECT_EQ(it->cancelCaption, QStringLiteral("No"));
                return *it;
            }
        }
        return {};
    }
    QString question() const { return sheet().message; }
    bool checkBoxShown() const { return !sheet().dontShowAgainCaption.isEmpty(); }
    QString checkBoxCaption() const { return sheet().dontShowAgainCaption; }
};

// With default settings the window opens on the help tab (index 2) at 340×355, with an empty list
// and Delete disabled. The counts field shows the list without outer commas, while the stored key
// gets a comma added at each end: "48,…,1" becomes ",48,…,1,".
TEST_F(BaselinesTest, OpensOnTheHelpTabWithThePoolsSettingsAndWritesTheFieldsBack)
{
    wMainWin* window = openScoredPool();
    ASSERT_TRUE(window);
    PoolDocument& pool = window->pool();
    wBaselines baselines(*window);
    EXPECT_EQ(window->pool().Teams_Left(), 67);
    EXPECT_EQ(baselines.windowTitle(), QStringLiteral("Baselines"));
    EXPECT_EQ(baselines.size(), QSize(340, 355));
    EXPECT_EQ(baselines.TabPanel1()->currentIndex(), 2);
    EXPECT_EQ(baselines.lbBaselines()->ListCount(), 0);
    EXPECT_EQ(baselines.lbBaselines()->Heading(0), QStringLiteral("Baselines Created with:"));
    EXPECT_FALSE(baselines.bDelete()->isEnabled());
    EXPECT_TRUE(baselines.stMessage()->text().isEmpty());
    EXPECT_TRUE(
        baselines.EditField1()->toPlainText().startsWith(QStringLiteral("What is the Baselines feature?")));
    EXPECT_EQ(baselines.efBaselines()->text(), QStringLiteral("48,32,24,16,12,8,6,4,2,1"));
    // Setting the texts counted as a change: the keys now hold what is shown.
    EXPECT_EQ(pool.Setting(PoolKeys::MovementBaseline).toString(),
              QStringLiteral(",48,32,24,16,12,8,6,4,2,1,"));
    // The up and down pictures are written back verbatim, unlike the counts.
    EXPECT_EQ(pool.Setting(PoolKeys::UpImage).toString(), baselines.efUP()->text());
    EXPECT_EQ(pool.Setting(PoolKeys::DownImage).toString(),
              baselines.efDOWN()->text());
    // The pictures travel inside the pages, as data: addresses.
    EXPECT_TRUE(baselines.efUP()->text().startsWith(QStringLiteral("<img src=\"data:image/svg+xml,")));
    EXPECT_TRUE(baselines.efDOWN()->text().startsWith(QStringLiteral("<img src=\"data:image/svg+xml,")));
    EXPECT_NE(baselines.efUP()->text(), baselines.efDOWN()->text());
    // Going to the reports needs the reports pane, which this build of the window lacks.
    EXPECT_FALSE(baselines.PushButton1()->isEnabled());
}

// The help XML parses into runs whose joined text, with CR and LF removed, equals the plain text
// with LF removed. Size-12 runs are the headings: bold, navy (0,0,0x80), and there are exactly
// four of them.
TEST_F(BaselinesTest, TheHelpShowsItsStyledRunsWithTheirFonts)
{
    const QString xml = BaselinesHelp::Xml();
    const auto runs = XMLStyledText::LoadStyleFromString(xml);
    ASSERT_TRUE(runs.has_value());
    QString joined = runs->Text();
    // Stripping both break characters makes the comparison independent of how each side marks line
    // ends.
    EXPECT_EQ(joined.remove(QChar(13)).remove(QChar(10)), BaselinesHelp::PlainText(xml).remove(QChar(10)));
    QStringList headings;
    for (const StyledText::Run& run : runs->runs) {
        if (run.size != 12)
            continue;
        EXPECT_TRUE(run.bold);
        EXPECT_EQ(run.color, QColor(0, 0, 0x80));
        headings.append(run.text.trimmed());
    }
    EXPECT_EQ(headings.size(), 4);

    wMainWin* window = openScoredPool();
    ASSERT_TRUE(window);
    wBaselines baselines(*window);
    const QTextDocument& shown = *baselines.EditField1()->document();
    // The runs name no font: they show in the field's own.
    StyledText expected;
    for (StyledText::Run run : runs->runs) {
        // LF is turned into CR because that is how the runs read back from the shown document
        // break their lines.
        run.text.replace(QChar(10), QChar(13));
        run.font = shown.defaultFont().family();
        expected.Append(run);
    }
    EXPECT_EQ(StyledText::FromDocument(shown).runs, expected.runs);
    // The cursor is left at position 0, so the help opens at its top.
    EXPECT_EQ(baselines.EditField1()->textCursor().position(), 0);
}

TEST_F(BaselinesTest, TheCheckBoxesAndTheCountsFieldStartFromBothSettings)
{
    wMainWin* window = openScoredPool();
    ASSERT_TRUE(window);
    PoolDocument& pool = window->pool();
    // Each row builds a fresh window from both settings. Movement follows ShowMovement and Prompt
    // follows PromptForBaselines, while Prompt is enabled on every row. The counts field is
    // enabled when either setting is true, so only false/false disables it.
    const struct
    {
        bool showMovement, prompt;
        bool movementChecked, promptChecked, promptEnabled, countsEnabled;
    } cases[] = {
        {false, false, false, false, true, false},
        {false, true, false, true, true, true},
        {true, false, true, false, true, true},
        {true, true, true, true, true, true},
    };
    for (const auto& c : cases) {
        pool.SetSetting(PoolKeys::ShowMovement, c.showMovement);
        pool.SetSetting(PoolKeys::PromptForBaselines, c.prompt);
        wBaselines baselines(*window);
        const std::string what = std::to_string(c.showMovement) + std::to_string(c.prompt);
        EXPECT_EQ(baselines.cbMovement()->isChecked(), c.movementChecked) << what;
        EXPECT_EQ(baselines.cbPrompt()->isChecked(), c.promptChecked) << what;
        EXPECT_EQ(baselines.cbPrompt()->isEnabled(), c.promptEnabled) << what;
        EXPECT_EQ(baselines.efBaselines()->isEnabled(), c.countsEnabled) << what;
    }

    // Unchecking the movement takes the prompt and the counts with it.
    wBaselines baselines(*window);
    // Unchecking movement clears and disables Prompt and disables the counts field. Re-checking
    // re-enables Prompt only: Prompt is still unchecked, so the counts field stays off.
    baselines.cbMovement()->setChecked(false);
    EXPECT_FALSE(baselines.cbPrompt()->isChecked());
    EXPECT_FALSE(baselines.cbPrompt()->isEnabled());
    EXPECT_FALSE(baselines.efBaselines()->isEnabled());
    baselines.cbMovement()->setChecked(true);
    EXPECT_TRUE(baselines.cbPrompt()->isEnabled());
    EXPECT_FALSE(baselines.efBaselines()->isEnabled());
}

TEST_F(BaselinesTest, TheCountsFieldTakesDigitsAndCommasAndKeepsAValueStoredWithoutOuterCommas)
{
    wMainWin* window = openScoredPool();
    ASSERT_TRUE(window);
    PoolDocument& pool = window->pool();
    // "16,8" is shown as stored, and opening writes it back wrapped as ",16,8,".
    pool.SetSetting(PoolKeys::MovementBaseline, QStringLiteral("16,8"));
    pool.SetSetting(PoolKeys::ShowMovement, true);
    wBaselines baselines(*window);
    QLineEdit* counts = baselines.efBaselines();
    EXPECT_EQ(counts->text(), QStringLiteral("16,8"));
    EXPECT_EQ(pool.Setting(PoolKeys::MovementBaseline).toString(), QStringLiteral(",16,8,"));

    counts->setFocus();
    counts->end(false);
    // Only digits and commas get through, so ", 4a;" adds ",4", giving "16,8,4".
    QTest::keyClicks(counts, QStringLiteral(", 4a;"));
    EXPECT_EQ(counts->text(), QStringLiteral("16,8,4"));
    QTest::keyClick(counts, Qt::Key_Backspace);
    EXPECT_EQ(counts->text(), QStringLiteral("16,8,"));
    // Every edit is written back at once with a comma at each end, so "16,8," is stored as
    // ",16,8,,".
    EXPECT_EQ(pool.Setting(PoolKeys::MovementBaseline).toString(), QStringLiteral(",16,8,,"));

    counts->clear();
    // An empty field still stores the two outer commas.
    EXPECT_EQ(pool.Setting(PoolKeys::MovementBaseline).toString(), QStringLiteral(",,"));
    baselines.efUP()->setText(QStringLiteral("<b>up</b>"));
    EXPECT_EQ(pool.Setting(PoolKeys::UpImage).toString(), QStringLiteral("<b>up</b>"));
}

TEST_F(BaselinesTest, CreateBaselineAsksFirstUnlessTheUserSaidNotTo)
{
    wMainWin* window = openScoredPool();
    ASSERT_TRUE(window);
    PoolDocument& pool = window->pool();
    wBaselines baselines(*window);
    baselines.show();

    // "No" leaves the list empty and AskBeforeBaseline true. The question quotes the pool's 67
    // teams left and offers the "Don't prompt me any more" box.
    answerSheet(2);
    baselines.bAdd()->click();
    EXPECT_EQ(question(),
              QStringLiteral("There are 67 teams left in the tournanment. Are you sure you want to create a "
                             "new baseline?"));
    EXPECT_TRUE(checkBoxShown());
    EXPECT_EQ(checkBoxCaption(), QStringLiteral("Don't prompt me any more"));
    EXPECT_TRUE(rows(baselines).isEmpty());
    EXPECT_TRUE(pool.Setting(PoolKeys::AskBeforeBaseline).toBool());

    // "Yes", and no more questions: Ann and Cleo share first place, Bob is third.
    answerSheet(1, true);
    baselines.bAdd()->click();
    EXPECT_EQ(rows(baselines), QStringList({"67 Teams Left"}));
    // Ann and Cleo tie and both get rank 1. Bob gets 3, not 2, because the tie takes two places.
    EXPECT_EQ(histories(*window), QList<QStringList>({{"1"}, {"3"}, {"1"}}));
    EXPECT_FALSE(pool.Setting(PoolKeys::AskBeforeBaseline).toBool());
    EXPECT_EQ(pool.BaselineList().rows.size(), 1);

    // Straight away now, also at the same count.
    messages.clear();
    baselines.bAdd()->click();
    EXPECT_TRUE(question().isEmpty());
    EXPECT_EQ(rows(baselines), QStringList({"67 Teams Left", "67 Teams Left"}));
    EXPECT_EQ(histories(*window), QList<QStringList>({{"1", "1"}, {"3", "3"}, {"1", "1"}}));
    EXPECT_EQ(pool.BaselineList().rows.size(), 2);
}

TEST_F(BaselinesTest, DeleteRemovesTheSelectedBaselinesFromTheListAndEveryHistory)
{
    wMainWin* window = openScoredPool();
    ASSERT_TRUE(window);
    PoolDocument& pool = window->pool();
    pool.SetSetting(PoolKeys::AskBeforeBaseline, false);
    wBaselines baselines(*window);
    baselines.show();
    baselines.bAdd()->click();
    // Bob's score of 50 puts him ahead for the second baseline, so that baseline's ranks are 2, 1,
    // 2.
    window->pool().poolEntries()[2]->score = 50; // Bob leads the second baseline
    baselines.bAdd()->click();
    ASSERT_EQ(histories(*window), QList<QStringList>({{"1", "2"}, {"3", "1"}, {"1", "2"}}));

    EXPECT_FALSE(baselines.bDelete()->isEnabled());
    // Delete stays disabled until a row is selected.
    baselines.lbBaselines()->setListIndex(0);
    EXPECT_TRUE(baselines.bDelete()->isEnabled());

    // The delete question comes without a "don't ask" box, and "No" keeps both rows.
    answerSheet(2);
    baselines.bDelete()->click();
    EXPECT_EQ(question(),
              QStringLiteral("Deleting the selected baselines may require you to adjust your tournament "
                             "results.  Are you sure you want to continue?"));
    EXPECT_FALSE(checkBoxShown());
    EXPECT_EQ(rows(baselines).size(), 2);

    // "Yes" removes row 0 from the list, from the pool's list and from every history, leaving only
    // the second baseline's ranks. With no selection left, Delete is disabled again.
    answerSheet(1);
    baselines.bDelete()->click();
    EXPECT_EQ(rows(baselines), QStringList({"67 Teams Left"}));
    EXPECT_EQ(histories(*window), QList<QStringList>({{"2"}, {"1"}, {"2"}}));
    EXPECT_EQ(pool.BaselineList().rows.size(), 1);
    EXPECT_FALSE(baselines.bDelete()->isEnabled());
}

TEST_F(BaselinesTest, HistoriesOutOfStepWithTheListAreResetOnOpening)
{
    wMainWin* window = openScoredPool();
    ASSERT_TRUE(window);
    PoolDocument& pool = window->pool();
    pool.SetSetting(PoolKeys::AskBeforeBaseline, false);
    {
        wBaselines baselines(*window);
        baselines.bAdd()->click();
    }
    // A history longer than the list cannot be reconciled.
    window->pool().poolEntries()[1]->base.append(QStringLiteral("4"));
    wBaselines baselines(*window);
    EXPECT_EQ(baselines.stMessage()->text(), RankSnapshots::kResetMessage);
    EXPECT_TRUE(rows(baselines).isEmpty());
    EXPECT_EQ(histories(*window), QList<QStringList>({{}, {}, {}}));
    EXPECT_TRUE(pool.BaselineList().rows.isEmpty());
    // Taking a new baseline clears the reset message.
    baselines.bAdd()->click();
    EXPECT_TRUE(baselines.stMessage()->text().isEmpty());
}

// The Close button hides the window and stores the tab, both boxes and the bounds. A new window
// restores the tab and bounds, and its counts field is enabled because ShowMovement was stored as
// true.
TEST_F(BaselinesTest, ClosingStoresTheTabTheCheckBoxesAndTheBounds)
{
    wMainWin* window = openScoredPool();
    ASSERT_TRUE(window);
    PoolDocument& pool = window->pool();
    {
        wBaselines baselines(*window);
        baselines.show();
        baselines.TabPanel1()->setCurrentIndex(1);
        baselines.cbMovement()->setChecked(true);
        baselines.cbPrompt()->setChecked(true);
        baselines.setGeometry(140, 160, 360, 380);
        baselines.bClose()->click();
        EXPECT_FALSE(baselines.isVisible());
    }
    EXPECT_EQ(pool.Setting(PoolKeys::BaselinesPanelIndex).toInt(), 1);
    EXPECT_TRUE(pool.Setting(PoolKeys::ShowMovement).toBool());
    EXPECT_TRUE(pool.Setting(PoolKeys::PromptForBaselines).toBool());
    EXPECT_EQ(pool.Setting(PoolKeys::BaselinesWindow).toRect(), QRect(140, 160, 360, 380));

    wBaselines again(*window);
    EXPECT_EQ(again.TabPanel1()->currentIndex(), 1);
    EXPECT_EQ(again.geometry(), QRect(140, 160, 360, 380));
    EXPECT_TRUE(again.efBaselines()->isEnabled());
    again.show();
    // Escape also hides the window and keeps the stored tab index at 1.
    QTest::keyClick(&again, Qt::Key_Escape);
    EXPECT_FALSE(again.isVisible());
    EXPECT_EQ(pool.Setting(PoolKeys::BaselinesPanelIndex).toInt(), 1);
}

TEST_F(BaselinesTest, GoToReportsShowsTheResultsAndTheReportsPage)
{
    // Installing the panes gives the window a reports pane, so the go-to-reports button is
    // enabled.
    parts.installPanes();
    wMainWin* window = openScoredPool();
    ASSERT_TRUE(window);
    // The entries list starts at index 2, so the click's move to 0 can be seen.
    parts.bracket->entries->setListIndex(2);
    wBaselines baselines(*window);
    baselines.show();
    ASSERT_TRUE(baselines.PushButton1()->isEnabled());
    // The click hides the baselines window, moves the bracket's entries list from 2 to 0, and
    // switches the pool window to the reports page.
    baselines.PushButton1()->click();
    EXPECT_FALSE(baselines.isVisible());
    EXPECT_EQ(parts.bracket->entries->ListIndex(), 0);
    EXPECT_EQ(window->ppWindow()->currentIndex(), wMainWin::kReportsPage);
}

} // namespace
