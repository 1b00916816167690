// The automatic update's parameters window, offscreen: its defaults and stored texts, Begin with
// and without the warning, the texts it refuses, the type and its folder, and Help.
#include "../../../pool/PoolDocumentFixture.h"
#include "ScriptedChoosers.h"

#include "app/ShippedResources.h"
#include "controls/ui/Listbox.h"
#include "model/PoolKeys.h"
#include "reports/pane/ui/wAutoUpdate.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// Each test gets a fresh pool document and scripted folder choosers; open() builds the window over
// that pool and shows it non-modal.
class wAutoUpdateTest : public PoolDocumentTest
{
protected:
    void SetUp() override
    {
        PoolDocumentTest::SetUp();
        pool = newDocument();
    }

    // A window shown (not modal) over the pool, as the command opens it.
    std::unique_ptr<wAutoUpdate> open()
    {
        auto window = std::make_unique<wAutoUpdate>(*pool);
        window->show();
        return window;
    }
    // The pool's settings store, where the window writes its texts.
    const FileClass& store() const { return pool->fc(); }

    // Types the three times into the combo boxes and presses Begin, which is where the window
    // checks them and may warn.
    void beginWith(const QString& start, const QString& interval, const QString& stop, wAutoUpdate& window)
    {
        window.cbStart()->setCurrentText(start);
        window.cbPeriod()->setCurrentText(interval);
        window.cbStop()->setCurrentText(stop);
        window.bStartScript()->click();
    }

    std::unique_ptr<PoolDocument> pool;
    // Folder dialogs are answered from folderAnswers and recorded in folderDialogs, so tests can
    // script and count them.
    ScriptedChoosers choosers;
};

} // namespace

// A new pool has none of the auto-update keys, so the window opens on its defaults: start and stop
// both 09:00:00, a 15-minute interval, type 0 checked and an empty log.
TEST_F(wAutoUpdateTest, APoolWithoutTheKeysOpensOnTheDefaults)
{
    const auto window = open();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Auto Update Parameters"));
    EXPECT_EQ(window->size(), QSize(507, 312));
    EXPECT_EQ(window->Parameters().start, QStringLiteral("09:00:00"));
    EXPECT_EQ(window->Parameters().interval, QStringLiteral("15 minutes"));
    EXPECT_EQ(window->Parameters().stop, QStringLiteral("09:00:00"));
    EXPECT_TRUE(window->rbType(0)->isChecked());
    EXPECT_FALSE(window->rbType(1)->isChecked());
    // Sixteen start times are offered, and the stop list ends at 24:00:00.
    EXPECT_EQ(window->cbStart()->count(), 16);
    EXPECT_EQ(window->cbStop()->itemText(15), QStringLiteral("24:00:00"));
    EXPECT_EQ(window->cbPeriod()->itemText(4), QStringLiteral("120 minutes (2 hours)"));
    EXPECT_EQ(window->lbLog()->Heading(0), QStringLiteral("Date"));
    EXPECT_EQ(window->lbLog()->ListCount(), 0);
    // UserAction is Close until Begin or the test button sets otherwise.
    EXPECT_EQ(window->UserAction, wAutoUpdate::Close);
}

TEST_F(wAutoUpdateTest, TypedTextsAreStoredOnCloseAndShownNextTime)
{
    {
        const auto window = open();
        window->cbPeriod()->setCurrentText(QStringLiteral("45 minutes"));
        window->cbStart()->setCurrentText(QStringLiteral("13:30:00"));
        // Close hides the window and stores all three texts, the untouched stop included.
        window->bClose()->click();
        EXPECT_FALSE(window->isVisible());
        EXPECT_EQ(window->UserAction, wAutoUpdate::Close);
    }
    EXPECT_EQ(store().GetString(PoolKeys::AutoUpdateInterval), QStringLiteral("45 minutes"));
    EXPECT_EQ(store().GetString(PoolKeys::AutoUpdateStart), QStringLiteral("13:30:00"));
    EXPECT_EQ(store().GetString(PoolKeys::AutoUpdateStop), QStringLiteral("09:00:00"));
    const auto again = open();
    EXPECT_EQ(again->Parameters().interval, QStringLiteral("45 minutes"));
    EXPECT_EQ(again->Parameters().start, QStringLiteral("13:30:00"));
    // Escape closes it like Close.
    again->cbStop()->setCurrentText(QStringLiteral("20:00:00"));
    // Escape stores the changed stop just as Close does.
    QTest::keyClick(again.get(), Qt::Key_Escape);
    EXPECT_EQ(again->UserAction, wAutoUpdate::Close);
    EXPECT_EQ(store().GetString(PoolKeys::AutoUpdateStop), QStringLiteral("20:00:00"));
}

// Covers the Begin warning. No with the box ticked stores the don't-warn flag and keeps the
// window; with the flag set, Begin needs no prompt; Yes without the box begins and leaves the flag
// off.
TEST_F(wAutoUpdateTest, BeginWarnsUnlessToldNotTo)
{
    // "No" with the box ticked: stored, and the window stays.
    messages.answer(MessageDialog::Button::Cancel, true);
    auto window = open();
    beginWith(QStringLiteral("10:00:00"), QStringLiteral("15 minutes"), QStringLiteral("12:00:00"), *window);
    ASSERT_EQ(messages.shown().size(), 1);
    const MessageDialog& warning = messages.shown().at(0);
    // The warning is a sheet on the window, with Yes and No buttons and a don't-show-again box.
    EXPECT_EQ(warning.kind, MessageDialog::Kind::PromptSheet);
    EXPECT_EQ(warning.message,
              QStringLiteral("Are all prompt dialogs disabled (Connection settings, Baselines, "
                             "Possible Outcomes, Select folder dialogs, etc)?"));
    EXPECT_EQ(warning.actionCaption, QStringLiteral("Yes"));
    EXPECT_EQ(warning.cancelCaption, QStringLiteral("No"));
    EXPECT_EQ(warning.dontShowAgainCaption, QStringLiteral("Do not display message anymore"));
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->UserAction, wAutoUpdate::Close);
    // Ticking the box counts even though the answer was No.
    EXPECT_TRUE(store().GetBoolean(PoolKeys::DontWarnFtp));

    // Told not to warn: Begin ends the window at once.
    messages.clear();
    // The flag is now set, so Begin ends the window with no prompt.
    window->bStartScript()->click();
    EXPECT_TRUE(messages.shown().isEmpty());
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->UserAction, wAutoUpdate::Begin);

    // "Yes" without the box: Begin, and the next Begin warns again.
    pool->SetSetting(PoolKeys::DontWarnFtp, false);
    // The next prompt will be answered Yes with the box unticked.
    messages.answer(MessageDialog::Button::Action, false);
    window = open();
    beginWith(QStringLiteral("10:00:00"), QStringLiteral("15 minutes"), QStringLiteral("12:00:00"), *window);
    EXPECT_EQ(window->UserAction, wAutoUpdate::Begin);
    EXPECT_FALSE(store().GetBoolean(PoolKeys::DontWarnFtp));
}

TEST_F(wAutoUpdateTest, BeginRefusesTextsAScheduleCannotBeArmedFrom)
{
    // The flag is set so that no warning comes before the checks of the texts.
    pool->SetSetting(PoolKeys::DontWarnFtp, true);
    struct Case
    {
        const char* start;
        const char* interval;
        const char* stop;
        const char* message;
    };
    // Each row fails one check: the stop is not after the start, the hour is 25, or the interval
    // is 0 minutes.
    const Case cases[] = {
        // The window's own defaults: the stop equals the start.
        {"09:00:00", "15 minutes", "09:00:00", "The stop time must be later than the start time."},
        {"25:00:00", "15 minutes", "26:00:00", "The start time \"25:00:00\" is not a time of day."},
        {"09:00:00", "0 minutes", "10:00:00",
         "The update interval \"0 minutes\" is not a number of minutes."},
    };
    const auto window = open();
    for (const Case& c : cases) {
        messages.clear();
        beginWith(QLatin1String(c.start), QLatin1String(c.interval), QLatin1String(c.stop), *window);
        EXPECT_EQ(messages.messages(), QStringList({QLatin1String(c.message)})) << c.start;
        // The refusal is shown over the window, which stays open with UserAction still Close.
        EXPECT_EQ(messages.shown().at(0).parent, window.get());
        EXPECT_TRUE(window->isVisible()) << c.start;
        EXPECT_EQ(window->UserAction, wAutoUpdate::Close) << c.start;
    }
}

// Ask builds the sheet over the given parent and hands it to the callback, which stands in for the
// user. Pressing the test button ends it with TestScript, the parameters as typed and the interval
// stored.
TEST_F(wAutoUpdateTest, TestScriptAnswersOneAndAskRunsTheWholeExchange)
{
    QWidget parent;
    QWidget* shownOver = nullptr;
    const wAutoUpdate::Answer answer =
        wAutoUpdate::Ask(*pool, &parent, [&shownOver](wAutoUpdate& sheet, QWidget* window) {
            shownOver = window;
            EXPECT_EQ(sheet.parentWidget(), window);
            sheet.cbPeriod()->setCurrentText(QStringLiteral("30 minutes"));
            sheet.bStartScriptTest()->click();
        });
    EXPECT_EQ(shownOver, &parent);
    EXPECT_EQ(answer.userAction, wAutoUpdate::TestScript);
    EXPECT_EQ(answer.parameters.interval, QStringLiteral("30 minutes"));
    EXPECT_EQ(store().GetString(PoolKeys::AutoUpdateInterval), QStringLiteral("30 minutes"));
}

// What the sheet changes are settings of the pool: a saved pool is unsaved afterwards.
TEST_F(wAutoUpdateTest, TheSheetsChangesLeaveThePoolUnsaved)
{
    const FolderItem file(path(QStringLiteral("pool.hvl")));
    // Saving first makes Saved() true, so any later false comes from the sheet.
    ASSERT_TRUE(pool->SaveFile(file));
    QStringList announced;
    QObject listener;
    // Records the key of every settingsChanged the pool emits.
    QObject::connect(pool.get(), &PoolDocument::settingsChanged, &listener,
                     [&announced](const QString& key) { announced.append(key); });
    {
        const auto window = open();
        window->cbStart()->setCurrentText(QStringLiteral("10:00:00"));
        window->bClose()->click();
    }
    EXPECT_FALSE(pool->Saved());
    // The start change is announced under the AutoUpdateStart key.
    EXPECT_TRUE(announced.contains(PoolKeys::AutoUpdateStart.name)) << announced.join(", ").toStdString();

    // The type, with the folder it builds into.
    const QString site = path(QStringLiteral("site"));
    ASSERT_TRUE(QDir().mkpath(site));
    ASSERT_TRUE(pool->SaveFile(file));
    // No site folder is stored, so choosing type 1 opens the folder chooser, answered here with
    // the new folder.
    choosers.folderAnswers = {site};
    const auto window = open();
    window->rbType(1)->click();
    EXPECT_FALSE(pool->Saved());
    // The type and the chosen folder are stored together, and the pool becomes unsaved.
    EXPECT_EQ(store().GetInteger(PoolKeys::AutoUpdateType), 1);
    EXPECT_EQ(store().GetString(PoolKeys::SiteFolder), site);
}

// A stored folder that exists is taken without a dialog, and opening on type 1 checks nothing.
// Choosing type 1 by hand with the folder gone asks for one, and a cancelled chooser leads back to
// type 0.
TEST_F(wAutoUpdateTest, SaveToFolderAsksForAFolderOnlyWhenTheStoredOneIsGone)
{
    const QString site = path(QStringLiteral("site"));
    ASSERT_TRUE(QDir().mkpath(site));
    pool->SetSetting(PoolKeys::SiteFolder, site);
    auto window = open();
    window->rbType(1)->click();
    EXPECT_TRUE(choosers.folderDialogs.isEmpty());
    EXPECT_EQ(store().GetInteger(PoolKeys::AutoUpdateType), 1);

    // Opening on the folder type checks nothing, even with the folder gone.
    ASSERT_TRUE(QDir(site).removeRecursively());
    window = open();
    EXPECT_TRUE(window->rbType(1)->isChecked());
    EXPECT_TRUE(choosers.folderDialogs.isEmpty());

    // The user's choice of it does; a cancelled chooser goes back to FTP.
    window->rbType(0)->click();
    // Going to type 0 and back makes type 1 a fresh user choice, which is what brings the check.
    window->rbType(1)->click();
    ASSERT_EQ(choosers.folderDialogs.size(), 1);
    EXPECT_EQ(choosers.folderDialogs.at(0).prompt, QStringLiteral("Choose a Folder to Save the Web Reports"));
    EXPECT_EQ(choosers.folderDialogs.at(0).actionCaption, QStringLiteral("Select Folder"));
    // No folder answer is scripted here, and the window falls back to type 0 and stores it.
    EXPECT_TRUE(window->rbType(0)->isChecked());
    EXPECT_EQ(store().GetInteger(PoolKeys::AutoUpdateType), 0);

    // A folder chosen is kept with the type.
    const QString other = path(QStringLiteral("other site"));
    ASSERT_TRUE(QDir().mkpath(other));
    // With a folder answered, the type stays 1 and the new folder replaces the stored one.
    choosers.folderAnswers = {other};
    window->rbType(1)->click();
    EXPECT_TRUE(window->rbType(1)->isChecked());
    EXPECT_EQ(store().GetInteger(PoolKeys::AutoUpdateType), 1);
    EXPECT_EQ(store().GetString(PoolKeys::SiteFolder), other);
}

// Help calls ShowTips with the FTP manager tips, the window as parent, the caption and no check
// box, and leaves the window open.
TEST_F(wAutoUpdateTest, HelpShowsTheFtpManagerTipsAndTheWindowStays)
{
    const auto window = open();
    QString text;
    QString title;
    QWidget* over = nullptr;
    bool checkBoxShown = true;
    // ShowTips is replaced by a lambda that records its arguments and writes a tips-window
    // rectangle through the pool access it receives, so the test can see that access reaches the
    // pool.
    window->ShowTips = [&](PoolSettingsAccess pool, const QString& tips, QWidget* parent, const QString& caption,
                           bool withCheckBox) {
        text = tips;
        over = parent;
        title = caption;
        checkBoxShown = withCheckBox;
        // The tips window keeps its place with the pool.
        pool.SetSetting(PoolKeys::TipsWindow, QRect(10, 20, 300, 200));
    };
    window->bFTPhelp()->click();
    EXPECT_EQ(text, ShippedResources::FTPManagerTips());
    EXPECT_EQ(over, window.get());
    EXPECT_EQ(title, QStringLiteral("FTP Manager Tips"));
    EXPECT_FALSE(checkBoxShown);
    // The rectangle written through the access is read back from the pool.
    EXPECT_EQ(pool->Setting(PoolKeys::TipsWindow).toRect(), QRect(10, 20, 300, 200));
    EXPECT_TRUE(window->isVisible());
}
