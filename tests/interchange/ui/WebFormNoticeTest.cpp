// The notice before the web entry form wizard: its texts with the season filled in, its "Don't
// Show Again" box written to the pool at once, and the interchange offering and showing it.
#include "InterchangeCommandsFixture.h"

#include "interchange/ui/wMessage.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

TEST_F(InterchangeCommandsTest, TheNoticeNamesTheSeasonEverywhereAndAsksNothing)
{
    openPool();
    wMessage notice(*services);
    EXPECT_EQ(notice.windowTitle(), QStringLiteral("Warning"));
    // The season 2016 appears in the heading and wherever the body names it, and no #YEAR# text
    // may be left.
    EXPECT_EQ(notice.StaticText1(0)->text(), QStringLiteral("ATTENTION: Pool Teams are not current for 2016"));
    const QString body = notice.StaticText1(1)->text();
    EXPECT_FALSE(body.contains(QStringLiteral("#YEAR#")));
    EXPECT_TRUE(body.startsWith(QStringLiteral("Your Tournament Teams are not currently set up for the 2016 NCAA")));
    EXPECT_TRUE(body.contains(QStringLiteral("AFTER you have imported the 2016 Tournament Teams file.")));
    EXPECT_TRUE(body.contains(QStringLiteral("Get Tournament Teams...")));
    EXPECT_TRUE(notice.StaticText1(0)->font().bold());
    EXPECT_FALSE(notice.PushButton1()->isDefault());
    EXPECT_EQ(notice.size(), QSize(471, 271));
}

TEST_F(InterchangeCommandsTest, DontShowAgainIsWrittenAtOnceAndTickingItTwiceLeavesItFalse)
{
    PoolFileBuilder file;
    // The stored setting starts false, so the box starts unticked.
    file.store.SetBoolean(PoolKeys::DontShowWebWizard.name, false);
    PoolDocument& pool = openPool(file);
    {
        wMessage notice(*services);
        EXPECT_FALSE(notice.cbDontShow()->isChecked());
        // Each click writes the setting to the pool at once, with no OK or close needed: ticking
        // stores true, unticking stores false.
        notice.cbDontShow()->click();
        EXPECT_TRUE(pool.Setting(PoolKeys::DontShowWebWizard).toBool());
        notice.cbDontShow()->click();
        EXPECT_FALSE(pool.Setting(PoolKeys::DontShowWebWizard).toBool());
    }
    // A new notice reads the setting when it is built, so storing true here shows the box ticked.
    pool.SetSetting(PoolKeys::DontShowWebWizard, true);
    wMessage again(*services);
    EXPECT_TRUE(again.cbDontShow()->isChecked());
}

TEST_F(InterchangeCommandsTest, TheInterchangeOffersTheNoticeAndShowsItUntilClose)
{
    openPool();
    InterchangeCommands commands;
    EXPECT_TRUE(commands.Offers(PoolInterchange::Operation::YearWarning));
    ScriptedModals modals;
    QString heading;
    // The script reads the heading while the notice is open, then clicks PushButton1 to close it.
    modals.then<wMessage>([&](wMessage& notice) {
        heading = notice.StaticText1(0)->text();
        notice.PushButton1()->click();
    });
    commands.ShowYearWarning(*services);
    EXPECT_EQ(modals.shown, QStringList{QStringLiteral("wMessage")});
    EXPECT_EQ(heading, QStringLiteral("ATTENTION: Pool Teams are not current for 2016"));
    // A leftOpen count of 0 shows the click closed the notice before ShowYearWarning returned.
    EXPECT_EQ(modals.leftOpen, 0);
}
