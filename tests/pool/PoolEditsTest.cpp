// The edits of the pool: new entries and copies with their IDs, deleting, removing duplicates by
// content and by e-mail address, the fields and marks of entries, and for every edit what it
// makes stale and how it is announced.
#include "PoolDocumentFixture.h"

#include "model/PoolKeys.h"

#include <QSignalSpy>

#include <functional>

namespace {

class PoolEditsTest : public OpenedPoolTest
{
protected:
    QList<bool> flags() const { return staleness(*doc); }
};

} // namespace

TEST_F(PoolEditsTest, NewEntriesTakeTheNextIDsAndDeletingTheNewestFreesNone)
{
    PoolFileBuilder pool;
    // Eight paying places: the results' finish counts run to place 8, a new entry's start at 5.
    pool.store.SetArrayDouble(QStringLiteral("Payout Percentages"), {30, 20, 15, 10, 10, 5, 5, 5});
    open(pool);
    ASSERT_EQ(entry(0).finish.size(), 9);

    const int first = doc->AddEntry(false);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(entry(1).ID, 0); // no "Next ID" stored yet
    EXPECT_EQ(entry(1).name, QStringLiteral("New Entry"));
    EXPECT_FALSE(entry(1).viriRiv);
    EXPECT_EQ(entry(1).finish.size(), 9);
    EXPECT_EQ(flags(), QList<bool>({true, false, true, true}));

    EXPECT_EQ(doc->AddEntry(true), 2);
    EXPECT_EQ(entry(2).ID, 1);
    EXPECT_TRUE(entry(2).viriRiv);

    EXPECT_EQ(doc->DeleteEntries({2}), 1);
    doc->AddEntry(false);
    EXPECT_EQ(entry(2).ID, 2);
}

TEST_F(PoolEditsTest, ACopyCarriesEverythingButItsIDAndName)
{
    PoolFileBuilder pool;
    EntryClass& ann = pool.addEntry(QStringLiteral("Ann"));
    ann.ID = 4;
    ann.viriRiv = true;
    ann.bogus = true;
    ann.paid = true;
    ann.email = QStringLiteral("ann@example.org");
    ann.info[2] = QStringLiteral("Sales");
    ann.tie = QStringLiteral("140");
    ann.setPicks(1, 1);
    ann.setPicks(33, -1);
    pool.win(1, 1);
    pool.store.SetInteger(QStringLiteral("Next ID"), 4);
    open(pool);
    ASSERT_EQ(entry(1).score, 1);

    const int copy = doc->DuplicateEntry(1, QStringLiteral("Ann copy"));
    ASSERT_EQ(copy, 2);
    const EntryClass& c = entry(2);
    EXPECT_EQ(c.ID, 5);
    EXPECT_EQ(c.name, QStringLiteral("Ann copy"));
    EXPECT_TRUE(c.viriRiv && c.bogus && c.paid);
    EXPECT_EQ(c.email, ann.email);
    EXPECT_EQ(c.info, entry(1).info);
    EXPECT_EQ(c.tie, QStringLiteral("140"));
    EXPECT_EQ(c.picksArray, entry(1).picksArray);
    EXPECT_EQ(c.score, 1); // until the next rescore
    EXPECT_EQ(flags(), QList<bool>({true, false, true, true}));

    // The Results can be copied: the copy is a participant with the results' picks.
    doc->DuplicateEntry(0, QStringLiteral("The Results copy"));
    EXPECT_EQ(entry(3).picks(1), 1);
    EXPECT_EQ(entry(0).name, QStringLiteral("The Results"));
}

TEST_F(PoolEditsTest, DeletingRemovesExactlyTheChosenParticipantsAndMarksEverythingStale)
{
    PoolFileBuilder pool;
    for (const char* name : {"A", "B", "C", "D"})
        pool.addEntry(QLatin1String(name));
    open(pool);

    // The Results, a repeated index and an index the pool lacks are passed over.
    EXPECT_EQ(doc->DeleteEntries({3, 0, 1, 3, 9}), 2);
    EXPECT_EQ(names(), QStringList({"The Results", "B", "D"}));
    EXPECT_EQ(flags(), QList<bool>({true, true, true, true}));

    settle(*doc);
    EXPECT_EQ(doc->DeleteEntries({0}), 0);
    EXPECT_EQ(names(), QStringList({"The Results", "B", "D"}));
    EXPECT_EQ(flags(), QList<bool>({true, false, false, false}));
}

TEST_F(PoolEditsTest, DuplicatesByContentIgnoreIDPaidLetterCaseAndDontCountMarks)
{
    PoolFileBuilder pool;
    const auto add = [&pool](const char* name, int id) -> EntryClass& {
        EntryClass& e = pool.addEntry(QLatin1String(name));
        e.ID = id;
        e.email = QStringLiteral("x@example.org");
        e.setPicks(1, 1);
        return e;
    };
    add("Ann", 7);
    add("ANN", 2).paid = true;     // same but for case, ID and paid
    add("Ann", 5).setPicks(1, -1); // a don't-count pick of the same team
    add("Ann", 3).tie = QStringLiteral("99");
    add("Bob", 4);
    add("Bob", 9).bogus = true;
    open(pool);

    EXPECT_EQ(doc->RemoveDuplicateEntries(false), 2);
    // Of every run the entry earliest in the pool remains; the rest stand in ID order.
    EXPECT_EQ(ids(), QList<int>({0, 3, 4, 7, 9}));
    EXPECT_EQ(names(), QStringList({"The Results", "Ann", "Bob", "Ann", "Bob"}));
    EXPECT_EQ(flags(), QList<bool>({true, true, true, true}));

    settle(*doc);
    EXPECT_EQ(doc->RemoveDuplicateEntries(false), 0);
    EXPECT_EQ(flags(), QList<bool>({true, false, false, false}));
}

TEST_F(PoolEditsTest, DuplicatesByEmailLeaveEntriesWithoutAnAddressAlone)
{
    PoolFileBuilder pool;
    const auto add = [&pool](const char* name, const char* email, bool quickPick) {
        EntryClass& e = pool.addEntry(QLatin1String(name));
        e.ID = int(pool.entries.size()) - 2;
        e.email = QLatin1String(email);
        e.viriRiv = quickPick;
    };
    add("Ann", "ann@example.org", false);
    add("Ann (QP1)", "ANN@example.org", true);
    add("No address 1", "", false);
    add("No address 2", "", false);
    add("Blank address", "  ", false);
    add("Bob", "bob@example.org", false);
    add("Ann again", "ann@example.org", false);
    open(pool);

    EXPECT_EQ(doc->RemoveDuplicateEntries(true), 2);
    EXPECT_EQ(names(),
              QStringList({"The Results", "Ann", "No address 1", "No address 2", "Blank address", "Bob"}));
}

TEST_F(PoolEditsTest, PaidOnlySetsAndTheFirstEntryDecidesBogusForAll)
{
    PoolFileBuilder pool;
    for (const char* name : {"A", "B", "C"})
        pool.addEntry(QLatin1String(name));
    pool.entries[2]->bogus = true;
    pool.entries[3]->paid = true;
    open(pool);

    doc->MarkPaid({0, 1});
    EXPECT_TRUE(entry(1).paid);
    EXPECT_FALSE(entry(0).paid);
    EXPECT_TRUE(entry(3).paid);
    EXPECT_EQ(flags(), QList<bool>({true, false, true, false}));

    // A not bogus: all become bogus and paid, B included.
    settle(*doc);
    EXPECT_TRUE(doc->MarkBogus({1, 2}));
    EXPECT_TRUE(entry(1).bogus && entry(2).bogus && entry(2).paid);
    EXPECT_TRUE(doc->scoresNeedUpdating());
    // B bogus first: bogus and paid are cleared on all of them.
    EXPECT_FALSE(doc->MarkBogus({2, 3}));
    EXPECT_FALSE(entry(2).bogus || entry(2).paid || entry(3).bogus || entry(3).paid);
    EXPECT_FALSE(entry(0).bogus);
}

// What each edit makes stale and how it is announced: the rule every pane's edit goes through.
TEST_F(PoolEditsTest, EveryEditMarksThePoolByItsKindAndIsAnnouncedOnce)
{
    enum Announced { Nothing, Entry1, Entries, Results, Settings };
    struct Case
    {
        const char* what;
        std::function<void(PoolDocument&)> edit;
        QList<bool> staleness; // unsaved, scores, reports, outcomes
        Announced announced;
    };
    const auto quickPicks = [](PoolDocument& pool) {
        auto entry = pool.NewEntry(true);
        entry->setPicks(1, 1);
        pool.AddQuickPicks({entry});
    };
    const Case cases[] = {
        // What decides a finish changed: the outcomes are counted again.
        {"a pick", [](PoolDocument& p) { p.Edited(PoolEdit::Picks, 1); }, {true, true, false, true}, Entry1},
        {"a result",
         [](PoolDocument& p) { p.Edited(PoolEdit::Results, 0); },
         {true, true, false, true},
         Results},
        // A new row of the standings: the tables are built again.
        {"a new entry", [](PoolDocument& p) { p.AddEntry(false); }, {true, false, true, true}, Entries},
        {"a copy",
         [](PoolDocument& p) { p.DuplicateEntry(1, "Ann copy"); },
         {true, false, true, true},
         Entries},
        {"a deletion", [](PoolDocument& p) { p.DeleteEntries({2}); }, {true, true, true, true}, Entries},
        {"a deletion of nothing",
         [](PoolDocument& p) { p.DeleteEntries({0}); },
         {true, false, false, false},
         Nothing},
        {"duplicates removed",
         [](PoolDocument& p) { p.RemoveDuplicateEntries(false); },
         {true, true, true, true},
         Entries},
        {"no duplicates by e-mail",
         [](PoolDocument& p) { p.RemoveDuplicateEntries(true); },
         {true, false, false, false},
         Nothing},
        {"a name", [](PoolDocument& p) { p.SetEntryName(1, "Anne"); }, {true, false, true, false}, Entry1},
        {"an e-mail address",
         [](PoolDocument& p) { p.SetEntryEmail(1, "a@example.org"); },
         {true, false, true, false},
         Entry1},
        {"an information field",
         [](PoolDocument& p) { p.SetEntryInfo(1, 4, "Sales"); },
         {true, false, true, false},
         Entry1},
        {"a tie-breaker answer",
         [](PoolDocument& p) { p.SetEntryTiebreaker(1, "140"); },
         {true, true, false, true},
         Entry1},
        {"a bogus mark",
         [](PoolDocument& p) { p.SetEntryBogus(1, true); },
         {true, true, false, true},
         Entry1},
        {"quick-pick flags",
         [](PoolDocument& p) {
             p.SetQuickPick({1, 2}, true);
         },
         {true, true, false, true},
         Entries},
        {"paid marks", [](PoolDocument& p) { p.MarkPaid({1}); }, {true, false, true, false}, Entries},
        {"bogus marks",
         [](PoolDocument& p) {
             p.MarkBogus({1, 2});
         },
         {true, true, false, true},
         Entries},
        {"the First Four corrected",
         [](PoolDocument& p) { p.Edited(PoolEdit::FirstFourCorrected); },
         {true, true, true, true},
         Entries},
        // Rescored at once: only the reports and the outcomes are left stale.
        {"quick picks", quickPicks, {true, false, true, true}, Entries},
        {"the lock", [](PoolDocument& p) { p.SetLocked(true); }, {true, false, false, false}, Settings},
        {"a setting",
         [](PoolDocument& p) { p.SetSetting(PoolKeys::VerifyBrackets, false); },
         {true, false, false, false},
         Settings},
        {"a view state",
         [](PoolDocument& p) { p.Edited(PoolEdit::View); },
         {true, false, false, false},
         Nothing},
        {"a question declined",
         [](PoolDocument& p) { p.Edited(PoolEdit::NoChange); },
         {true, false, false, false},
         Nothing},
    };
    for (const Case& c : cases) {
        PoolFileBuilder pool;
        pool.addEntry(QStringLiteral("Ann"));
        pool.addEntry(QStringLiteral("Ann"));
        open(pool);
        QSignalSpy entry(doc.get(), &PoolDocument::entryChanged);
        QSignalSpy entries(doc.get(), &PoolDocument::entriesChanged);
        QSignalSpy results(doc.get(), &PoolDocument::resultsChanged);
        QSignalSpy settings(doc.get(), &PoolDocument::settingsChanged);

        c.edit(*doc);
        EXPECT_EQ(flags(), c.staleness) << c.what;
        const QList<qsizetype> counts = {entry.count(), entries.count(), results.count(), settings.count()};
        const QList<qsizetype> expected = {c.announced == Entry1, c.announced == Entries,
                                           c.announced == Results, c.announced == Settings};
        EXPECT_EQ(counts, expected) << c.what;
        if (c.announced == Entry1 && !entry.isEmpty()) {
            EXPECT_EQ(entry.first().first().toInt(), 1) << c.what;
        }
    }
}

TEST_F(PoolEditsTest, EditsInABatchAreAnnouncedOnceWhenItEnds)
{
    PoolFileBuilder pool;
    pool.addEntry(QStringLiteral("Ann"));
    open(pool);
    QSignalSpy entry(doc.get(), &PoolDocument::entryChanged);
    QSignalSpy entries(doc.get(), &PoolDocument::entriesChanged);
    QSignalSpy saved(doc.get(), &PoolDocument::savedChanged);
    {
        PoolDocument::EditBatch outer(*doc);
        doc->SetEntryName(1, QStringLiteral("Anne"));
        {
            PoolDocument::EditBatch inner(*doc);
            doc->SetEntryEmail(1, QStringLiteral("anne@example.org"));
        }
        // What the edits make stale holds at once; only the announcement waits.
        EXPECT_TRUE(doc->reportsNeedUpdating());
        EXPECT_TRUE(entry.isEmpty());
        EXPECT_EQ(saved.count(), 1);
    }
    ASSERT_EQ(entry.count(), 1);
    EXPECT_EQ(entry.first().first().toInt(), 1);
    EXPECT_TRUE(entries.isEmpty());

    // Edits of several entries, or of the list, are one change of the entries.
    entry.clear();
    {
        PoolDocument::EditBatch batch(*doc);
        const int added = doc->AddEntry(false);
        doc->SetEntryName(added, QStringLiteral("Most Picked"));
        doc->SetEntryBogus(added, true);
    }
    EXPECT_TRUE(entry.isEmpty());
    EXPECT_EQ(entries.count(), 1);
}
