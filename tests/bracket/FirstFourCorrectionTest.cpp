// The First Four correction: wrong First Four picks become "don't count" picks of the winner,
// with the loser's later picks following; and finding entries by text in their chosen fields.
#include "../pool/PoolDocumentFixture.h"

#include "bracket/FindBracket.h"
#include "bracket/FirstFourCorrection.h"

namespace {

using FirstFourCorrection::MakeFirstFourCorrectForBracket;

// Each field names the slot a First Four winner enters, in game order: game 64's winner goes into
// slot 6, and a 0 or empty field puts that pair out of use.
const QString kDefault = QStringLiteral("6,22,34,50");

// The results with team 65 winning First Four game 64 (into slot 6).
EntryClass resultsWith65()
{
    // Every other game is left at 0, so the correction sees it as not yet decided (game 66 below
    // relies on this).
    EntryClass results;
    results.setPicks(64, 65);
    return results;
}

// Reads the raw stored values, so a don't-count pick shows up negative, as in -65.
QList<int> picks(const EntryClass& entry, std::initializer_list<int> games)
{
    QList<int> stored;
    for (int game : games)
        stored.append(entry.picksArray[game]);
    return stored;
}

} // namespace

TEST(FirstFourCorrection, AWrongPickBecomesTheWinnerNotCountedAndTheLosersLaterPicksFollow)
{
    const EntryClass results = resultsWith65();
    // before and after list games 64, 3 and 33 in that order; counted is how many entries the call
    // reports changing.
    struct Case
    {
        const char* what;
        QList<int> before; // games 64, 3, 33
        QList<int> after;
        int counted;
    };
    // Example from the first case: 6 in game 64 loses to 65 and so becomes -65, and the 6s in
    // games 3 and 33 become 65. A -6 in game 3 is not equal to the old pick 6, so it is left
    // alone.
    const Case cases[] = {
        {"team 6 picked throughout", {6, 6, 6}, {-65, 65, 65}, 1},
        {"a don't-count pick of 6 in game 3 is not the old pick", {6, -6, 6}, {-65, -6, 65}, 1},
        {"the winner already picked", {65, 65, 65}, {65, 65, 65}, 0},
        {"the winner already picked, not counted", {-65, 65, 0}, {-65, 65, 0}, 0},
        {"no First Four pick: later picks stay", {0, 6, 0}, {-65, 6, 0}, 1},
    };
    for (const Case& c : cases) {
        // A fresh entry and count for each case, so one case's changes cannot carry into the next.
        EntryClass entry;
        entry.setPicks(64, c.before[0]);
        entry.setPicks(3, c.before[1]);
        entry.setPicks(33, c.before[2]);
        int count = 0;
        // count goes in by reference and the call adds to it, which is why it starts at 0.
        MakeFirstFourCorrectForBracket(entry, results, kDefault, count);
        EXPECT_EQ(picks(entry, {64, 3, 33}), c.after) << c.what;
        EXPECT_EQ(count, c.counted) << c.what;
    }
}

// Games 64 and 65 are both wrong, but the count still rises by only one, because it counts entries
// rather than games.
TEST(FirstFourCorrection, GamesNotInUseOrNotDecidedAreNeverChangedAndAnEntryCountsOnce)
{
    EntryClass results = resultsWith65();
    results.setPicks(65, 66);
    EntryClass twoWrong;
    twoWrong.setPicks(64, 6);
    twoWrong.setPicks(65, 22);
    twoWrong.setPicks(66, 34); // game 66 has no result yet
    int count = 0;
    MakeFirstFourCorrectForBracket(twoWrong, results, kDefault, count);
    EXPECT_EQ(picks(twoWrong, {64, 65, 66}), QList<int>({-65, -66, 34}));
    EXPECT_EQ(count, 1);

    // Pair 0 out of use, and a pool without the First Four.
    for (const char* key : {"0,22,34,50", ",,,"}) {
        EntryClass entry;
        entry.setPicks(64, 6);
        int none = 0;
        MakeFirstFourCorrectForBracket(entry, resultsWith65(), QLatin1String(key), none);
        EXPECT_EQ(entry.picksArray[64], 6) << key;
        EXPECT_EQ(none, 0) << key;
    }
}

// The entries are 0 The Results, 1 Wrong, 2 Right and 3 Also wrong, and the second argument holds
// indexes into them.
TEST_F(OpenedPoolTest, CorrectingEntriesMarksScoresStaleOnlyWhenSomethingChanged)
{
    PoolFileBuilder pool;
    pool.results().setPicks(64, 65);
    pool.addEntry(QStringLiteral("Wrong")).setPicks(64, 6);
    pool.addEntry(QStringLiteral("Right")).setPicks(64, 65);
    pool.addEntry(QStringLiteral("Also wrong")).setPicks(64, 6);
    open(pool);

    // The Results and the right entry are passed over; the other wrong entry is not asked for.
    EXPECT_EQ(FirstFourCorrection::Correct(*doc, {0, 1, 2}), 1);
    EXPECT_EQ(entry(1).picksArray[64], -65);
    EXPECT_EQ(entry(3).picksArray[64], 6);
    EXPECT_EQ(entry(0).picksArray[64], 65);
    EXPECT_FALSE(doc->Saved());
    EXPECT_TRUE(doc->scoresNeedUpdating());
    EXPECT_TRUE(doc->reportsNeedUpdating());
    EXPECT_FALSE(doc->poss_calculated());

    // Nothing to correct: still unsaved, but nothing is stale.
    settle(*doc);
    EXPECT_EQ(FirstFourCorrection::Correct(*doc, {1, 2}), 0);
    EXPECT_FALSE(doc->Saved());
    EXPECT_FALSE(doc->scoresNeedUpdating());
    EXPECT_TRUE(doc->poss_calculated());
}

// Index 0 stands for The Results, so "Blue results" never matches even though its name holds the
// text.
TEST(FindBracket, TheTextIsFoundInTheChosenFieldsWithoutLetterCaseAndNeverInTheResults)
{
    QList<std::shared_ptr<EntryClass>> entries;
    const auto add = [&entries](const char* name, const char* email = "", const char* info3 = "") {
        auto e = std::make_shared<EntryClass>();
        e->name = QLatin1String(name);
        e->email = QLatin1String(email);
        e->info[2] = QLatin1String(info3);
        entries.append(e);
    };
    add("Blue results");
    add("Blue Team");
    add("BLUEBIRDS");
    add("Skyblue");
    add("Red", "blue@example.org");
    add("Green", "", "Bluebell Road");
    add("Grey");

    using FindBracket::Matches;
    // The seven flags choose the fields; the fifth one searches info[2], as the infoThree case
    // shows.
    FindBracket::Choices nameOnly{true, false, false, false, false, false, false};
    EXPECT_EQ(Matches(entries, QStringLiteral("blue"), nameOnly), QList<int>({1, 2, 3}));
    FindBracket::Choices nameAndEmail{true, true, false, false, false, false, false};
    EXPECT_EQ(Matches(entries, QStringLiteral("blue"), nameAndEmail), QList<int>({1, 2, 3, 4}));
    FindBracket::Choices infoThree{false, false, false, false, true, false, false};
    EXPECT_EQ(Matches(entries, QStringLiteral("BELL"), infoThree), QList<int>({5}));
    // With no field chosen, or with empty text, nothing is found.
    EXPECT_TRUE(Matches(entries, QStringLiteral("blue"), FindBracket::Choices{}).isEmpty());
    EXPECT_TRUE(Matches(entries, QString(), nameOnly).isEmpty());
}

TEST_F(OpenedPoolTest, FindChoicesDefaultToNameAndEmailAndAreKeptPerFieldWithoutAnEdit)
{
    PoolFileBuilder pool;
    // Field 3's caption comes from this stored name; field 4 has none stored, so its caption is
    // empty.
    pool.store.SetString(QStringLiteral("Entry Field Name 3"), QStringLiteral("Office"));
    open(pool);
    const FindBracket::Choices nameAndEmail{true, true, false, false, false, false, false};
    EXPECT_EQ(FindBracket::StoredChoices(doc->fc()), nameAndEmail);
    const FindBracket::Choices chosen{false, false, true, false, false, false, true};
    // Storing the choices leaves the document saved, as the check below confirms.
    FindBracket::StoreChoices(*doc, chosen);
    EXPECT_EQ(FindBracket::StoredChoices(doc->fc()), chosen);
    // The pool file keeps one check per field.
    EXPECT_TRUE(doc->fc().GetBoolean(QStringLiteral("Find CB Value 6"), false));
    EXPECT_FALSE(doc->fc().GetBoolean(QStringLiteral("Find CB Value 0"), true));
    EXPECT_TRUE(doc->Saved());

    EXPECT_EQ(FindBracket::FieldCaption(doc->fc(), 3), QStringLiteral("Office"));
    EXPECT_TRUE(FindBracket::FieldCaption(doc->fc(), 4).isEmpty());
}
