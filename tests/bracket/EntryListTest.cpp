// The entry list's rows, orders and captions, and the bracket menu items it offers, without the
// list.
#include "bracket/EntryList.h"
#include "bracket/BracketMenus.h"
#include "controls/ListboxModel.h"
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

// The order the list box's own pairwise sort gives the names, The Results (row 0) first.
std::vector<int> listBoxOrder(const QStringList& names, int direction)
{
    return ListboxModel::StableOrder(int(names.size()), [&](int a, int b) {
        int result = a == 0 ? (direction < 0 ? 1 : -1)
                            : (b == 0 ? (direction < 0 ? -1 : 1) : ListboxModel::CompareText(names[a], names[b]));
        return direction < 0 ? -result : result;
    });
}

std::vector<int> nameOrder(const QStringList& names, int direction)
{
    return SortedOrder(int(names.size()), kNameColumn, direction, [&](int row) { return QStringView(names[row]); });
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

    // Row 0 is The Results; a mark, an index and a name per row.
    const QList<QStringList> rows = {
        {"", "0", "The Results"}, {"*", "10", "bob"},  {"", "9", "Ann"},   {"", "2", "carl"},
        {"*", "100", "Bob"},      {"", "9", "alice"},  {"", "30", "ann"},
    };
    struct Case
    {
        int column;
        int direction;
        std::vector<int> order;
    };
    const QList<Case> cases = {
        // Names without regard to case, equal names in their order; descending reverses that.
        {kNameColumn, 1, {0, 5, 2, 6, 1, 4, 3}},
        {kNameColumn, -1, {0, 3, 1, 4, 2, 6, 5}},
        // Indexes by value, not as text ("10" after "9", "100" last).
        {kIndexColumn, 1, {0, 3, 2, 5, 1, 6, 4}},
        {kIndexColumn, -1, {0, 4, 6, 1, 5, 2, 3}},
        // The marks: the entries before the quick picks, each group in its order.
        {kMarkColumn, 1, {0, 2, 3, 5, 6, 1, 4}},
        {kMarkColumn, -1, {0, 1, 4, 2, 3, 5, 6}},
    };
    for (const Case& test : cases) {
        const std::vector<int> order = SortedOrder(int(rows.size()), test.column, test.direction,
                                                   [&](int row) { return QStringView(rows[row][test.column]); });
        EXPECT_EQ(order, test.order) << "column " << test.column << ", direction " << test.direction;
    }
    EXPECT_TRUE(SortedOrder(0, kNameColumn, 1, [](int) { return QStringView(); }).empty());
}

// The listed entries sort in each column and direction as their own texts sort, whichever
// entries the filters leave out: the indexes by value, the marks and names by text.
TEST(EntryList, TheListedEntriesSortAsTheirTexts)
{
    const QList<std::shared_ptr<EntryClass>> entries = {
        entry("The Results"), entry("zed"),         entry("Amy", true), entry("bob", false, true),
        entry("amy"),         entry("Cy", true, true), entry("Amy"),    entry("Zed", true),
    };
    for (const auto& [mains, quickPicks] : {std::pair{true, true}, {true, false}, {false, true}}) {
        const ListedEntries listed(entries, mains, quickPicks);
        for (const int column : {kMarkColumn, kIndexColumn, kNameColumn}) {
            for (const int direction : {1, -1}) {
                const std::vector<int> byTexts = SortedOrder(listed.size(), column, direction,
                                                             [&](int row) { return listed.TextView(row, column); });
                EXPECT_EQ(listed.SortedOrder(column, direction), byTexts)
                    << "filters " << mains << quickPicks << ", column " << column << ", direction " << direction;
            }
        }
    }
    const ListedEntries listed(entries, true, true);
    EXPECT_TRUE(listed.Bold(0, kNameColumn));
    EXPECT_FALSE(listed.Bold(1, kNameColumn) || listed.Bold(0, kIndexColumn));
    EXPECT_TRUE(listed.Italic(3, kNameColumn));
    EXPECT_FALSE(listed.Italic(3, kMarkColumn) || listed.Italic(2, kNameColumn));
}

// Names order exactly as the list box orders two texts without regard to case, whatever they
// hold: letters that fold to others, letters beyond 16 bits, a shared start, ends and breaks.
TEST(EntryList, NamesSortAsTheListBoxComparesThem)
{
    const QStringList names = {
        QStringLiteral("The Results"), QStringLiteral("Émile"), QStringLiteral("émile"), QStringLiteral("EMILE"),
        QStringLiteral("Straße"), QStringLiteral("STRASSE"), QStringLiteral("strasse"), QStringLiteral("ǅemal"),
        QStringLiteral("ǆemal"), QStringLiteral("Σοφία"), QStringLiteral("σοφία"), QStringLiteral("ΣΟΦΊΑ"),
        QString::fromUcs4(U"\U00010400bc"), QString::fromUcs4(U"\U00010428bc"), QString::fromUcs4(U"\U0001F600"),
        QStringLiteral("Entry 1"), QStringLiteral("entry 10"), QStringLiteral("Entry 1\n0"), QStringLiteral("Entry"),
        QString(), QStringLiteral("entry 2"), QStringLiteral("ENTRY 1"), QString(QChar(0)), QStringLiteral("a\u0000b"),
        QStringLiteral("\uFB00"), QStringLiteral("ff"), QStringLiteral("İstanbul"), QStringLiteral("istanbul"),
    };
    for (const int direction : {1, -1})
        EXPECT_EQ(nameOrder(names, direction), listBoxOrder(names, direction)) << "direction " << direction;
}

// Many names that share a long start and differ only far into it, many of them equal (a run of
// more than a few equal names among them), in mixed case: the sort tells them apart past its
// keys, and equal names keep their order in either direction.
TEST(EntryList, NamesAlikeFarIntoThemSortAsTheListBoxComparesThem)
{
    QStringList names = {QStringLiteral("The Results")};
    for (int i = 0; i < 600; ++i) {
        const int n = (i * 7919) % 400;
        QString name = QStringLiteral("Participant of the office pool %1").arg(n < 100 ? 7 : n, 4, 10, QLatin1Char('0'));
        if (i % 3 == 0)
            name = name.toUpper();
        if (i % 5 == 0)
            name += QStringLiteral(" Jr.");
        names.append(name);
    }
    for (const int direction : {1, -1})
        EXPECT_EQ(nameOrder(names, direction), listBoxOrder(names, direction)) << "direction " << direction;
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
