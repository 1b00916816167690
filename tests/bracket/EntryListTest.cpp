// The entry list's rows, orders and captions, and the bracket menu items it offers, without the
// list.
#include "bracket/EntryList.h"
#include "bracket/BracketMenus.h"
#include "model/EntryClass.h"

#include <gtest/gtest.h>

using namespace EntryList;

namespace {

std::shared_ptr<EntryClass> entry(const QString& name, bool quickPick = false, bool bogus = false)
{
    auto made = std::make_shared<EntryClass>();
    made->name = name;
    made->viriRiv = quickPick;
    made->bogus = bogus;
    return made;
}

QList<QStringList> cellsOf(const QList<Row>& rows)
{
    QList<QStringList> cells;
    for (const Row& row : rows)
        cells.append(row.cells);
    return cells;
}

} // namespace

TEST(EntryList, TheResultsComeFirstThenTheEntriesTheFiltersLetThroughInArrayOrder)
{
    const QList<std::shared_ptr<EntryClass>> entries = {
        entry(QStringLiteral("The Results")), entry(QStringLiteral("Zed")),
        entry(QStringLiteral("Quick"), true), entry(QStringLiteral("Fake"), false, true)};
    const QStringList results = {QString(), QStringLiteral("0"), QStringLiteral("The Results")};
    const QStringList zed = {QString(), QStringLiteral("1"), QStringLiteral("Zed")};
    const QStringList quick = {QStringLiteral("*"), QStringLiteral("2"), QStringLiteral("Quick")};
    const QStringList fake = {QString(), QStringLiteral("3"), QStringLiteral("Fake")};

    EXPECT_EQ(cellsOf(Rows(entries, true, true)), QList<QStringList>({results, zed, quick, fake}));
    EXPECT_EQ(cellsOf(Rows(entries, true, false)), QList<QStringList>({results, zed, fake}));
    EXPECT_EQ(cellsOf(Rows(entries, false, true)), QList<QStringList>({results, quick}));
    EXPECT_EQ(cellsOf(Rows(entries, false, false)), QList<QStringList>({results}));
    // Only the bogus entry's name is italic.
    const QList<Row> rows = Rows(entries, true, true);
    EXPECT_EQ(QList<bool>({rows[0].italic, rows[1].italic, rows[2].italic, rows[3].italic}),
              QList<bool>({false, false, false, true}));

    EXPECT_EQ(Caption(1), QStringLiteral("Brackets (0)"));
    EXPECT_EQ(Caption(4), QStringLiteral("Brackets (3)"));
}

TEST(EntryList, TheResultsStayFirstInEitherDirectionAndIndexesCompareByValue)
{
    EXPECT_EQ(SortedColumnFor(ByName), kNameColumn);
    EXPECT_EQ(SortedColumnFor(ByType), kMarkColumn);
    EXPECT_EQ(SortedColumnFor(ByPoolID), kIndexColumn);
    EXPECT_EQ(SortedColumnFor(7), -1);

    // The sort reverses answers when descending; The Results must come out first both ways.
    for (int direction : {1, -1}) {
        for (int column : {kMarkColumn, kIndexColumn, kNameColumn}) {
            int result = 0;
            ASSERT_TRUE(
                CompareRows(0, 5, column, direction, QStringLiteral("zzz"), QStringLiteral("a"), result));
            EXPECT_EQ(result * direction, -1) << "column " << column;
            ASSERT_TRUE(
                CompareRows(5, 0, column, direction, QStringLiteral("a"), QStringLiteral("zzz"), result));
            EXPECT_EQ(result * direction, 1) << "column " << column;
        }
    }
    int result = 0;
    ASSERT_TRUE(CompareRows(1, 2, kIndexColumn, 1, QStringLiteral("10"), QStringLiteral("9"), result));
    EXPECT_EQ(result, 1);
    ASSERT_TRUE(CompareRows(1, 2, kIndexColumn, 1, QStringLiteral("9"), QStringLiteral("10"), result));
    EXPECT_EQ(result, -1);
    // Names and marks go by the list's own text order.
    EXPECT_FALSE(CompareRows(1, 2, kNameColumn, 1, QStringLiteral("b"), QStringLiteral("a"), result));
    EXPECT_FALSE(CompareRows(1, 2, kMarkColumn, 1, QStringLiteral("*"), QString(), result));
}

TEST(BracketMenus, TheSelectionDecidesWhatIsOffered)
{
    using BracketMenus::Selection;
    const QStringList always = {QStringLiteral("BracketsNewEntry"),
                                QStringLiteral("BracketsGenerateViriRivs"),
                                QStringLiteral("BracketsCreateFromMostPicked"),
                                QStringLiteral("BracketsEnterResults"),
                                QStringLiteral("BracketsFindBracket"),
                                QStringLiteral("BracketsLockBrackets"),
                                QStringLiteral("BracketsShowIncorrects"),
                                QStringLiteral("BracketsMakeFirstFourCorrect")};
    // item: offered with no row, with The Results, with a participant
    struct Case
    {
        const char* item;
        bool none, results, entry;
    };
    const Case cases[] = {
        {"BracketsDeleteEntry", false, false, true},  {"EditDuplicateEntry", false, true, true},
        {"FileSaveEntries", false, true, true},       {"FileExportSelectedBrackets", false, true, true},
        {"BracketsMarkAsPaid", false, false, true},   {"BracketsMarkasBogus", false, false, true},
        {"BracketsPickFavorites", false, true, true}, {"PickFavoritesAll", false, true, true},
        {"PickFavoritesRndOf32", false, true, true},  {"PickFavoritesSweet16", false, true, true},
        {"PickFavoritesGreat8", false, true, true},   {"PickFavoritesFinalFour", false, true, true},
        {"EditClearAll", false, true, true},
    };
    for (Selection selection : {Selection::None, Selection::Results, Selection::Entry}) {
        const QList<BracketMenus::ItemState> states = BracketMenus::Enabling(selection);
        ASSERT_EQ(states.size(), always.size() + qsizetype(std::size(cases)));
        for (int i = 0; i < always.size(); ++i) {
            EXPECT_EQ(states[i].name, always[i]);
            EXPECT_TRUE(states[i].enabled) << qPrintable(always[i]);
        }
        for (size_t i = 0; i < std::size(cases); ++i) {
            const Case& c = cases[i];
            const BracketMenus::ItemState& state = states[always.size() + qsizetype(i)];
            EXPECT_EQ(state.name, QLatin1String(c.item));
            const bool expected = selection == Selection::None      ? c.none
                                  : selection == Selection::Results ? c.results
                                                                    : c.entry;
            EXPECT_EQ(state.enabled, expected) << c.item;
        }
    }
    EXPECT_EQ(BracketMenus::BogusCaption(true), QStringLiteral("Mark as Not Bogus"));
    EXPECT_EQ(BracketMenus::BogusCaption(false), QStringLiteral("Mark as Bogus"));
}
