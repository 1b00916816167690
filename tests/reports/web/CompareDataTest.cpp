// The comparison of chosen entries: a row per game with its round heading, a column per entry of
// the stored choice that still exists, and the comparison report's columns rebuilt to match.
#include "ReportDataFixture.h"

namespace {

class CompareDataTest : public ReportDataTest
{
protected:
    void SetUp() override
    {
        ReportDataTest::SetUp();
        // The third region's name is the pool's own, as the headings show.
        load([](HandBuiltPool& built) { built.regions[2] = QStringLiteral("NW"); });
        for (int i = 1; i <= 70; ++i) {
            EntryClass& entry = addEntry(QStringLiteral("Entry %1").arg(i));
            for (int game = 1; game <= 67; ++game)
                entry.setPicks(game, (game + i) % 68 + 1);
        }
        pool.poolEntries()[0]->setPicks(1, 2);
    }

    void storeChoice(const QList<int>& indexes)
    {
        pool.SetSetting(PoolKeys::CompareChoice, QVariant::fromValue(indexes));
    }
    QList<std::shared_ptr<FieldClass>>& fields() { return rc().Reports[ReportData::kCompareReport]->fields; }
    static QList<QStringList> cells(const QString& text)
    {
        QList<QStringList> rows;
        for (const QString& row : text.split(QLatin1Char('\r')))
            rows.append(row.split(QLatin1Char('\t')));
        return rows;
    }
};

} // namespace

TEST_F(CompareDataTest, ARowPerGameWithItsRoundAndEachEntrysPick)
{
    storeChoice({3, 0});
    const QString text = data().CreateDScompare();
    EXPECT_FALSE(text.endsWith(QLatin1Char('\r')));
    const QList<QStringList> rows = cells(text);
    ASSERT_EQ(rows.size(), 63);
    const struct
    {
        int row;
        const char* heading;
    } headings[] = {
        {0, " Rnd of 32 (Eas)"}, {8, " Rnd of 32 (Mid)"}, {16, " Rnd of 32 (NW)"}, {32, " Sweet 16 (Eas)"},
        {47, " Sweet 16 (Wes)"}, {48, " Great 8 (Eas)"},  {56, " Final 4 (Eas)"},  {59, " Final 4 (Wes)"},
        {60, " Finals (Left)"},  {61, " Finals (Right)"}, {62, " Champion"},
    };
    for (const auto& h : headings)
        EXPECT_EQ(rows[h.row][1], h.heading) << h.row;
    for (int game = 1; game <= 63; ++game) {
        const QStringList& row = rows[game - 1];
        ASSERT_EQ(row.size(), 4);
        EXPECT_EQ(row[0], QString::number(game));
        EXPECT_EQ(row[2], QStringLiteral("T%1").arg((game + 3) % 68 + 1));
    }
    // The results show their winners; an undecided game shows the no-team's empty abbreviation.
    EXPECT_EQ(rows[0][3], "T2");
    EXPECT_EQ(rows[1][3], "");

    // A new column per entry after the game and round columns.
    ASSERT_EQ(fields().size(), 4);
    EXPECT_EQ(fields()[0]->webName, "Game");
    const FieldClass& column = *fields()[2];
    EXPECT_EQ(column.name, "Entry 3");
    EXPECT_EQ(column.webName, "Entry 3");
    EXPECT_EQ(QList<int>({column.index, column.order, column.sourceCol, column.align, column.columnType}),
              QList<int>({2, 2, 2, 2, 0}));
    EXPECT_EQ(column.width, "2*");
    EXPECT_TRUE(column.show);
    EXPECT_EQ(fields()[3]->index, 3);
    EXPECT_EQ(fields()[3]->name, "The Results");
}

TEST_F(CompareDataTest, TheChoiceIsCutToWhatExistsAndNeverWrittenBack)
{
    QList<int> seventy;
    for (int i = 1; i <= 70; ++i)
        seventy.append(i);
    storeChoice(seventy);
    EXPECT_EQ(cells(data().CreateDScompare()).first().size(), 2 + ReportData::kMostCompared);
    EXPECT_EQ(fields().size(), 2 + ReportData::kMostCompared);

    // An entry deleted since: its column is left out, the others keep their order; again the same.
    storeChoice({5, 71, 2});
    const QString once = data().CreateDScompare();
    const QList<FieldClass> first = [this] {
        QList<FieldClass> copies;
        for (const auto& field : fields())
            copies.append(*field);
        return copies;
    }();
    EXPECT_EQ(data().CreateDScompare(), once);
    ASSERT_EQ(fields().size(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(*fields()[i], first[i]);
    EXPECT_EQ(fields()[2]->name, "Entry 5");
    EXPECT_EQ(fields()[3]->name, "Entry 2");
    EXPECT_EQ(pool.fc().GetArrayInteger(PoolKeys::CompareChoice), QList<int>({5, 71, 2}));

    // Nothing stored: the game and round cells alone.
    storeChoice({});
    EXPECT_EQ(cells(data().CreateDScompare())[62], QStringList({"63", " Champion"}));
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(CompareDataTest, ANegativeIndexIsShownAndGivesNoRows)
{
    storeChoice({4, -1});
    EXPECT_EQ(data().CreateDScompare(), QString());
    EXPECT_EQ(messages.messages(),
              QStringList({"ERROR: Problem in creating Compare Report. Please report this error."}));
    // The columns as far as the failure came.
    ASSERT_EQ(fields().size(), 3);
    EXPECT_EQ(fields()[2]->name, "Entry 4");
}
