// The entry information panel in the bracket pane: its rows laid out from the pool's keys, and
// when the texts it shows are written into the shown entry.
#include "BracketPaneFixture.h"

#include "bracket/ui/ccBracketInfo.h"
#include "controls/ui/SmartSplitter.h"
#include "controls/ui/TypeSelectListbox.h"
#include "controls/ui/cRectangle.h"

#include <QLabel>
#include <QTest>
#include <QTextEdit>

namespace {

struct Rows
{
    QList<int> multiLine; // the entry fields N (2 to 6) that are several lines high
    QList<int> tops;
    int height;
};

} // namespace

class BracketInfoTest : public BracketPaneTest
{
protected:
    // The pool's results and two participants, Ann and Bob, with information texts.
    ccBracketControl* openWithEntries(PoolFileBuilder& pool)
    {
        EntryClass& ann = pool.addEntry(QStringLiteral("Ann"));
        EntryClass& bob = pool.addEntry(QStringLiteral("Bob"));
        for (int i = 0; i < 5; ++i) {
            ann.info[i] = QStringLiteral("ann %1").arg(i);
            bob.info[i] = QStringLiteral("bob %1").arg(i);
        }
        ccBracketControl* pane = openPane(pool);
        if (pane)
            settle(window->pool());
        return pane;
    }
    std::shared_ptr<EntryClass> entry(int index) { return window->pool().poolEntries().at(index); }
};

TEST_F(BracketInfoTest, RowsAndHeightFollowTheMultiLineKeys)
{
    const QList<Rows> cases = {
        {{}, {15, 45, 75, 105, 135}, 175},
        {{3, 5}, {15, 45, 105, 135, 195}, 235},
        {{2, 3, 4, 5, 6}, {15, 75, 135, 195, 255}, 325},
        {{0, 1}, {15, 45, 75, 105, 135}, 175}, // the name and e-mail fields are not the panel's
    };
    for (const Rows& expected : cases) {
        PoolFileBuilder pool = namedPool();
        for (int n : expected.multiLine)
            pool.store.SetBoolean(QStringLiteral("Entry Field Mult Lines %1").arg(n), true);
        pool.store.SetString(QStringLiteral("Entry Field Name 4"), QStringLiteral("Favourite team"));
        ccBracketControl* pane = openPane(pool);
        ASSERT_TRUE(pane);
        ccBracketInfo* panel = pane->ccInfo();
        panel->show();
        EXPECT_EQ(panel->height(), expected.height);
        EXPECT_EQ(panel->RndRect()->height(), expected.height - 4);
        EXPECT_EQ(panel->RndRect1()->height(), expected.height - 4);
        for (int i = 0; i < 5; ++i) {
            QTextEdit* field = panel->info(i);
            const QPoint at = field->mapTo(panel, QPoint(0, 0));
            EXPECT_EQ(at, QPoint(124, expected.tops[i])) << "row " << i;
            EXPECT_EQ(field->height(), expected.multiLine.contains(i + 2) ? 50 : 20) << "row " << i;
            QLabel* caption = panel->stInfo(i);
            EXPECT_EQ(caption->mapTo(panel, QPoint(0, 0)), QPoint(124 - 10 - 110, expected.tops[i]));
            EXPECT_EQ(caption->text(), i == 2 ? QStringLiteral("Favourite team") : QString()) << "row " << i;
        }
        // The pane's layout keeps the new height when the bracket moves with the splitter.
        pane->SplitterBracket()->setPosition(180);
        EXPECT_EQ(panel->height(), expected.height);
    }
}

TEST_F(BracketInfoTest, ShowingAnEntryWritesNothingAndTypingIsStored)
{
    PoolFileBuilder pool = namedPool();
    ccBracketControl* pane = openWithEntries(pool);
    ASSERT_TRUE(pane);
    ccBracketInfo* panel = pane->ccInfo();
    pane->eLb()->setListIndex(1); // Ann
    ASSERT_EQ(pane->currentIndex, 1);
    EXPECT_EQ(panel->info(3)->toPlainText(), QStringLiteral("ann 3"));
    EXPECT_TRUE(window->pool().Saved());
    EXPECT_EQ(entry(1)->info[3], QStringLiteral("ann 3"));

    settle(window->pool());
    QTest::keyClicks(panel->info(3), QStringLiteral("!"));
    EXPECT_EQ(entry(1)->info[3], panel->info(3)->toPlainText());
    EXPECT_TRUE(entry(1)->info[3].contains(QLatin1Char('!')));
    EXPECT_FALSE(window->pool().Saved());
    EXPECT_TRUE(window->pool().reportsNeedUpdating());
    EXPECT_FALSE(window->pool().scoresNeedUpdating());

    panel->info(3)->clear(); // deleting the whole text stores an empty text
    EXPECT_TRUE(entry(1)->info[3].isEmpty());
}

TEST_F(BracketInfoTest, CopiedTextsGoIntoTheShownEntryAndLaterTypingIsKept)
{
    PoolFileBuilder pool = namedPool();
    ccBracketControl* pane = openWithEntries(pool);
    ASSERT_TRUE(pane);
    ccBracketInfo* panel = pane->ccInfo();
    // A new entry is shown and takes Ann's texts, as a generated quick pick does.
    pane->currentIndex = 2;
    panel->SetInfoFields(entry(1), false);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(entry(2)->info[i], QStringLiteral("ann %1").arg(i));
    EXPECT_EQ(entry(1)->info[0], QStringLiteral("ann 0"));
    EXPECT_FALSE(window->pool().Saved());

    panel->info(0)->setPlainText(QStringLiteral("typed"));
    EXPECT_EQ(entry(2)->info[0], QStringLiteral("typed"));
}

TEST_F(BracketInfoTest, ResettingWritesNothingAndTheResultsTakeTyping)
{
    PoolFileBuilder pool = namedPool();
    ccBracketControl* pane = openWithEntries(pool);
    ASSERT_TRUE(pane);
    ccBracketInfo* panel = pane->ccInfo();
    pane->eLb()->setListIndex(1); // Ann
    ASSERT_EQ(pane->currentIndex, 1);
    panel->ResetInfoFields();
    EXPECT_TRUE(panel->info(2)->toPlainText().isEmpty());
    EXPECT_EQ(entry(1)->info[2], QStringLiteral("ann 2"));
    EXPECT_TRUE(window->pool().Saved());

    pane->currentIndex = 0; // The Results
    panel->info(4)->setPlainText(QStringLiteral("final in Harborvale"));
    EXPECT_EQ(entry(0)->info[4], QStringLiteral("final in Harborvale"));

    // With no entry shown there is nothing to write into.
    pane->currentIndex = -1;
    panel->info(4)->setPlainText(QStringLiteral("nowhere"));
    EXPECT_EQ(entry(0)->info[4], QStringLiteral("final in Harborvale"));
}
