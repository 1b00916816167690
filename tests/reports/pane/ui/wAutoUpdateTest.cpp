// The automatic update's parameters window, offscreen: its defaults and stored texts, Begin with
// and without the warning, the texts it refuses, the type and its folder, and Help.
#include "../../../pool/PoolDocumentFixture.h"

#include "controls/ui/Listbox.h"
#include "model/FolderDialogSeam.h"
#include "reports/pane/ui/wAutoUpdate.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

namespace {

class wAutoUpdateTest : public PoolDocumentTest
{
protected:
    void SetUp() override
    {
        PoolDocumentTest::SetUp();
        previousChooser = FolderDialogSeam::install([this](const FolderDialog& dialog) {
            choosers.append(dialog);
            return chosenFolder;
        });
    }
    void TearDown() override { FolderDialogSeam::install(previousChooser); }

    // A window shown (not modal) over the store, as the command opens it.
    std::unique_ptr<wAutoUpdate> open()
    {
        auto window = std::make_unique<wAutoUpdate>(store);
        window->show();
        return window;
    }

    void beginWith(const QString& start, const QString& interval, const QString& stop, wAutoUpdate& window)
    {
        window.cbStart()->setCurrentText(start);
        window.cbPeriod()->setCurrentText(interval);
        window.cbStop()->setCurrentText(stop);
        window.bStartScript()->click();
    }

    FileClass store;
    QList<FolderDialog> choosers;
    FolderItem chosenFolder;
    FolderDialogSeam::Presenter previousChooser;
};

} // namespace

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
    EXPECT_EQ(window->cbStart()->count(), 16);
    EXPECT_EQ(window->cbStop()->itemText(15), QStringLiteral("24:00:00"));
    EXPECT_EQ(window->cbPeriod()->itemText(4), QStringLiteral("120 minutes (2 hours)"));
    EXPECT_EQ(window->lbLog()->Heading(0), QStringLiteral("Date"));
    EXPECT_EQ(window->lbLog()->ListCount(), 0);
    EXPECT_EQ(window->UserAction, wAutoUpdate::Close);
}

TEST_F(wAutoUpdateTest, TypedTextsAreStoredOnCloseAndShownNextTime)
{
    {
        const auto window = open();
        window->cbPeriod()->setCurrentText(QStringLiteral("45 minutes"));
        window->cbStart()->setCurrentText(QStringLiteral("13:30:00"));
        window->bClose()->click();
        EXPECT_FALSE(window->isVisible());
        EXPECT_EQ(window->UserAction, wAutoUpdate::Close);
    }
    EXPECT_EQ(store.GetString(wAutoUpdate::kIntervalKey, QString()), QStringLiteral("45 minutes"));
    EXPECT_EQ(store.GetString(wAutoUpdate::kStartKey, QString()), QStringLiteral("13:30:00"));
    EXPECT_EQ(store.GetString(wAutoUpdate::kStopKey, QString()), QStringLiteral("09:00:00"));
    const auto again = open();
    EXPECT_EQ(again->Parameters().interval, QStringLiteral("45 minutes"));
    EXPECT_EQ(again->Parameters().start, QStringLiteral("13:30:00"));
    // Escape closes it like Close.
    again->cbStop()->setCurrentText(QStringLiteral("20:00:00"));
    QTest::keyClick(again.get(), Qt::Key_Escape);
    EXPECT_EQ(again->UserAction, wAutoUpdate::Close);
    EXPECT_EQ(store.GetString(wAutoUpdate::kStopKey, QString()), QStringLiteral("20:00:00"));
}

TEST_F(wAutoUpdateTest, BeginWarnsUnlessToldNotTo)
{
    // "No" with the box ticked: stored, and the window stays.
    messages.answer(MessageDialog::Button::Cancel, true);
    auto window = open();
    beginWith(QStringLiteral("10:00:00"), QStringLiteral("15 minutes"), QStringLiteral("12:00:00"), *window);
    ASSERT_EQ(messages.shown().size(), 1);
    const MessageDialog& warning = messages.shown().at(0);
    EXPECT_EQ(warning.kind, MessageDialog::Kind::PromptSheet);
    EXPECT_EQ(warning.message,
              QStringLiteral("Are all prompt dialogs disabled (Connection settings, Baselines, "
                             "Possible Outcomes, Select folder dialogs, etc)?"));
    EXPECT_EQ(warning.actionCaption, QStringLiteral("Yes"));
    EXPECT_EQ(warning.cancelCaption, QStringLiteral("No"));
    EXPECT_EQ(warning.dontShowAgainCaption, QStringLiteral("Do not display message anymore"));
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->UserAction, wAutoUpdate::Close);
    EXPECT_TRUE(store.GetBoolean(wAutoUpdate::kDontWarnKey, false));

    // Told not to warn: Begin ends the window at once.
    messages.clear();
    window->bStartScript()->click();
    EXPECT_TRUE(messages.shown().isEmpty());
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->UserAction, wAutoUpdate::Begin);

    // "Yes" without the box: Begin, and the next Begin warns again.
    store.SetBoolean(wAutoUpdate::kDontWarnKey, false);
    messages.answer(MessageDialog::Button::Action, false);
    window = open();
    beginWith(QStringLiteral("10:00:00"), QStringLiteral("15 minutes"), QStringLiteral("12:00:00"), *window);
    EXPECT_EQ(window->UserAction, wAutoUpdate::Begin);
    EXPECT_FALSE(store.GetBoolean(wAutoUpdate::kDontWarnKey, true));
}

TEST_F(wAutoUpdateTest, BeginRefusesTextsAScheduleCannotBeArmedFrom)
{
    store.SetBoolean(wAutoUpdate::kDontWarnKey, true);
    struct Case
    {
        const char* start;
        const char* interval;
        const char* stop;
        const char* message;
    };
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
        EXPECT_EQ(messages.shown().at(0).parent, window.get());
        EXPECT_TRUE(window->isVisible()) << c.start;
        EXPECT_EQ(window->UserAction, wAutoUpdate::Close) << c.start;
    }
}

TEST_F(wAutoUpdateTest, TestScriptAnswersOneAndAskRunsTheWholeExchange)
{
    QTimer::singleShot(0, [] {
        auto* window = qobject_cast<wAutoUpdate*>(QApplication::activeModalWidget());
        ASSERT_TRUE(window);
        window->cbPeriod()->setCurrentText(QStringLiteral("30 minutes"));
        window->bStartScriptTest()->click();
    });
    const wAutoUpdate::Answer answer = wAutoUpdate::Ask(store, nullptr);
    EXPECT_EQ(answer.userAction, wAutoUpdate::TestScript);
    EXPECT_EQ(answer.parameters.interval, QStringLiteral("30 minutes"));
    EXPECT_EQ(store.GetString(wAutoUpdate::kIntervalKey, QString()), QStringLiteral("30 minutes"));
}

TEST_F(wAutoUpdateTest, SaveToFolderAsksForAFolderOnlyWhenTheStoredOneIsGone)
{
    const QString site = path(QStringLiteral("site"));
    ASSERT_TRUE(QDir().mkpath(site));
    store.SetString(QStringLiteral("Web Site Folder"), site);
    auto window = open();
    window->rbType(1)->click();
    EXPECT_TRUE(choosers.isEmpty());
    EXPECT_EQ(store.GetInteger(QStringLiteral("AutoUpdate Type"), -1), 1);

    // Opening on the folder type checks nothing, even with the folder gone.
    ASSERT_TRUE(QDir(site).removeRecursively());
    window = open();
    EXPECT_TRUE(window->rbType(1)->isChecked());
    EXPECT_TRUE(choosers.isEmpty());

    // The user's choice of it does; a cancelled chooser goes back to FTP.
    window->rbType(0)->click();
    window->rbType(1)->click();
    ASSERT_EQ(choosers.size(), 1);
    EXPECT_EQ(choosers.at(0).prompt, QStringLiteral("Choose a Folder to Save the Web Reports"));
    EXPECT_EQ(choosers.at(0).actionCaption, QStringLiteral("Select Folder"));
    EXPECT_TRUE(window->rbType(0)->isChecked());
    EXPECT_EQ(store.GetInteger(QStringLiteral("AutoUpdate Type"), -1), 0);

    // A folder chosen is kept with the type.
    const QString other = path(QStringLiteral("other site"));
    ASSERT_TRUE(QDir().mkpath(other));
    chosenFolder = FolderItem(other);
    window->rbType(1)->click();
    EXPECT_TRUE(window->rbType(1)->isChecked());
    EXPECT_EQ(store.GetInteger(QStringLiteral("AutoUpdate Type"), -1), 1);
    EXPECT_EQ(store.GetString(QStringLiteral("Web Site Folder"), QString()), other);
}

TEST_F(wAutoUpdateTest, HelpShowsTheFtpManagerTipsAndTheWindowStays)
{
    const auto window = open();
    QString title;
    bool checkBoxShown = true;
    QTimer::singleShot(0, [&] {
        QWidget* tips = QApplication::activeModalWidget();
        ASSERT_TRUE(tips);
        title = tips->windowTitle();
        for (QWidget* child : tips->findChildren<QWidget*>(QStringLiteral("CheckBox1")))
            checkBoxShown = !child->isHidden();
        tips->close();
    });
    window->bFTPhelp()->click();
    EXPECT_EQ(title, QStringLiteral("FTP Manager Tips"));
    EXPECT_FALSE(checkBoxShown);
    EXPECT_TRUE(window->isVisible());
}
