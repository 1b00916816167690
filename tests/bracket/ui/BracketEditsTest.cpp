// Every edit the bracket pane makes goes through its pool: what each command, click and field
// leaves stale, how the pool announces it, and the games each favourites command fills.
#include "BracketPaneFixture.h"

#include "bracket/ui/ccBracketInfo.h"
#include "controls/ui/TypeSelectListbox.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

namespace {

// Names the single PoolDocument signal a case expects, in the order entryChanged, entriesChanged,
// resultsChanged, settingsChanged; Nothing expects none of them.
enum Announced { Nothing, OneEntry, Entries, Results, Settings };

// Ann and Bob, and Cat twice over; Ann's First Four pick differs from the results'.
PoolFileBuilder poolOfFour()
{
    PoolFileBuilder pool;
    pool.results().setPicks(64, 65);
    pool.addEntry(QStringLiteral("Ann")).setPicks(64, 6);
    pool.addEntry(QStringLiteral("Bob"));
    pool.addEntry(QStringLiteral("Cat"));
    pool.addEntry(QStringLiteral("Cat"));
    // IDs skip The Results at index 0: Ann gets 0, Bob 1 and the two Cats 2 and 3, and 3 is stored
    // as the last ID given.
    int id = 0;
    for (qsizetype i = 1; i < pool.entries.size(); ++i)
        pool.entries[i]->ID = id++;
    pool.store.SetInteger(QStringLiteral("Next ID"), id - 1);
    pool.store.SetBoolean(QStringLiteral("Verify Brackets"), false);
    pool.store.SetInteger(QStringLiteral("Tiebreaker"), 1);
    return pool;
}

class BracketEditsTest : public BracketPaneTest
{
protected:
    // Opens the pool with Ann's row selected and shown, everything current and saved.
    ccBracketControl* openWithAnnShown()
    {
        PoolFileBuilder pool = poolOfFour();
        ccBracketControl* pane = openPane(pool);
        // Returns null when the pane does not open, so the caller's assertion stops the case.
        if (!pane)
            return nullptr;
        pane->eLb()->setListIndex(1);
        // Settling after the selection keeps the row change itself out of what each edit is
        // measured against.
        settle(*doc);
        return pane;
    }

public:
    // Runs a menu command by name and returns whether a handler took it.
    bool run(const char* command) { return window->RunMenuHandler(QLatin1String(command)); }
};

// Presses and releases at the same point inside the slot, which the pane takes as a click on it.
void clickSlot(CanvasClass* slot)
{
    QTest::mousePress(slot, Qt::LeftButton, {}, QPoint(10, 8));
    QTest::mouseRelease(slot, Qt::LeftButton, {}, QPoint(10, 8));
}

} // namespace

// A pick, a tie-breaker, a bogus or quick-pick mark changes what the outcomes were counted for.
TEST_F(BracketEditsTest, EveryEditOfThePaneMarksThePoolAsBeforeAndIsAnnouncedOnce)
{
    using Button = MessageDialog::Button;
    // Describes one edit of the pane, the answers it needs and the staleness and signal it should
    // leave behind.
    struct Case
    {
        const char* what;
        QList<Button> answers; // to the questions the edit asks, in order
        std::function<void(BracketEditsTest&, ccBracketControl&)> edit;
        QList<bool> staleness; // unsaved, scores, reports, outcomes
        Announced announced;
    };
    // Wraps a menu command as an edit that also checks the command was handled.
    const auto menu = [](const char* command) {
        return [command](BracketEditsTest& t, ccBracketControl&) { EXPECT_TRUE(t.run(command)) << command; };
    };
    const Case cases[] = {
        {"new entry", {}, menu("BracketsNewEntry"), {true, false, true, true}, Entries},
        {"duplicate", {}, menu("EditDuplicateEntry"), {true, false, true, true}, Entries},
        {"delete, yes", {Button::Action}, menu("BracketsDeleteEntry"), {true, true, true, true}, Entries},
        {"delete, no", {Button::Cancel}, menu("BracketsDeleteEntry"), {true, false, false, false}, Nothing},
        {"remove duplicates, yes",
         {Button::Action},
         menu("BracketsRemoveDuplicates"),
         {true, true, true, true},
         Entries},
        {"remove duplicates, no",
         {Button::Cancel},
         menu("BracketsRemoveDuplicates"),
         {true, false, false, false},
         Nothing},
        {"mark as paid", {}, menu("BracketsMarkAsPaid"), {true, false, true, false}, Entries},
        {"mark as bogus", {}, menu("BracketsMarkasBogus"), {true, true, false, true}, Entries},
        {"lock", {}, menu("BracketsLockBrackets"), {true, false, false, false}, Settings},
        {"show incorrect picks", {}, menu("BracketsShowIncorrects"), {true, false, false, false}, Settings},
        {"favourites", {}, menu("PickFavoritesAll"), {true, true, false, true}, OneEntry},
        {"most picked", {}, menu("BracketsCreateFromMostPicked"), {true, true, true, true}, Entries},
        {"First Four correction",
         {Button::Action},
         menu("BracketsMakeFirstFourCorrect"),
         {true, true, true, true},
         Entries},
        {"clear all picks, yes",
         {Button::Action},
         menu("EditClearAll"),
         {true, true, false, true},
         OneEntry},
        {"a click on a slot",
         {},
         [](BracketEditsTest&, ccBracketControl& pane) { clickSlot(pane.bTeam[1]); },
         {true, true, false, true},
         OneEntry},
        {"the name",
         {},
         [](BracketEditsTest&, ccBracketControl& pane) { pane.efName()->setText(QStringLiteral("Anne")); },
         {true, false, true, false},
         OneEntry},
        {"the e-mail address",
         {},
         [](BracketEditsTest&, ccBracketControl& pane) {
             pane.efEmail()->setText(QStringLiteral("a@b.org"));
         },
         {true, false, true, false},
         OneEntry},
        {"an information field",
         {},
         [](BracketEditsTest&, ccBracketControl& pane) {
             pane.ccInfo()->info(2)->setPlainText(QStringLiteral("Sales"));
         },
         {true, false, true, false},
         OneEntry},
        {"the tie-breaker answer",
         {},
         [](BracketEditsTest&, ccBracketControl& pane) {
             pane.efTiebreaker()->setText(QStringLiteral("140"));
         },
         {true, true, false, true},
         OneEntry},
        {"the quick-pick box",
         {},
         [](BracketEditsTest&, ccBracketControl& pane) { pane.cbViriRiv()->click(); },
         {true, true, false, true},
         Entries},
        {"the list's filter",
         {},
         [](BracketEditsTest&, ccBracketControl& pane) { pane.cbShowQPs()->click(); },
         {true, false, false, false},
         Settings},
    };
    // Each case reopens the pool, so no edit sees another's changes, and the spies are attached
    // only after settling.
    for (const Case& c : cases) {
        ccBracketControl* pane = openWithAnnShown();
        ASSERT_TRUE(pane) << c.what;
        QSignalSpy entry(doc.get(), &PoolDocument::entryChanged);
        QSignalSpy entries(doc.get(), &PoolDocument::entriesChanged);
        QSignalSpy results(doc.get(), &PoolDocument::resultsChanged);
        QSignalSpy settings(doc.get(), &PoolDocument::settingsChanged);
        // Answers are queued before the edit, in the order its questions come.
        for (Button answer : c.answers)
            messages.answer(answer);

        c.edit(*this, *pane);
        EXPECT_EQ(staleness(*doc), c.staleness) << c.what;
        const QList<qsizetype> counts = {entry.count(), entries.count(), results.count(), settings.count()};
        // Each flag becomes a count of 0 or 1, so the matching signal must fire exactly once and
        // the other three not at all; "delete, no" and "remove duplicates, no" still leave the
        // pool unsaved while announcing nothing.
        const QList<qsizetype> expected = {c.announced == OneEntry, c.announced == Entries,
                                           c.announced == Results, c.announced == Settings};
        EXPECT_EQ(counts, expected) << c.what;
    }
}

TEST_F(BracketEditsTest, ResultsEnteredBySlotClicksAreAnnouncedAsResults)
{
    ccBracketControl* pane = openWithAnnShown();
    ASSERT_TRUE(pane);
    // Row 0 is The Results; settling again keeps that row change out of the counts.
    pane->eLb()->setListIndex(0);
    settle(*doc);
    QSignalSpy results(doc.get(), &PoolDocument::resultsChanged);
    QSignalSpy entry(doc.get(), &PoolDocument::entryChanged);
    clickSlot(pane->bTeam[1]);
    EXPECT_EQ(results.count(), 1);
    EXPECT_TRUE(entry.isEmpty());
    // A pick for The Results leaves the scores and outcomes stale but not the reports, and it
    // reaches the pool as resultsChanged rather than entryChanged.
    EXPECT_EQ(staleness(*doc), QList<bool>({true, true, false, true}));
}

TEST_F(BracketEditsTest, EachFavouritesCommandFillsTheGamesUpToItsRound)
{
    const struct
    {
        const char* command;
        // Each entry gives the last game its command fills: the 32 first-round games, then 16, 8
        // and 4 more, and the final 3 up to game 63.
        int lastGame;
    } cases[] = {{"PickFavoritesRndOf32", 32},
                 {"PickFavoritesSweet16", 48},
                 {"PickFavoritesGreat8", 56},
                 {"PickFavoritesFinalFour", 60},
                 {"PickFavoritesAll", 63}};
    for (const auto& c : cases) {
        ccBracketControl* pane = openWithAnnShown();
        ASSERT_TRUE(pane);
        EXPECT_TRUE(run(c.command));
        const EntryClass& ann = *doc->poolEntries()[1];
        // The last game in range gets a pick and the next one stays empty; after game 63 there is
        // no next game to check.
        EXPECT_NE(ann.picks(c.lastGame), 0) << c.command;
        if (c.lastGame < 63) {
            EXPECT_EQ(ann.picks(c.lastGame + 1), 0) << c.command;
        }
    }
}
