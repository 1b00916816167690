// The report catalogue: its text rules, the records it gives and the default title and footer.
#include "ReportManagerFixture.h"

namespace {

// A catalogue text of the given report blocks under the two free lines and the count line.
QString catalogueText(const QString& count, const QStringList& blocks, const QString& lineEnd = "\r")
{
    // Each block is split on '\n' and rejoined with lineEnd, so every break in the blocks takes
    // the chosen ending; a block's trailing '\n' leaves an empty line after it, and that line is
    // the separator before the next block.
    QStringList lines = {"Built-in reports", "Name\tShow\tTitle", "Reports\t" + count};
    for (const QString& block : blocks)
        lines += block.split('\n');
    return lines.join(lineEnd);
}

// Two reports: a table of two fields and a report with sub-reports of one field.
const QStringList kTwoReports = {
    "Standings\tTRUE\tPool Standings\t2\t0\t-1\tFALSE\n"
    "Rank\tTRUE\tRank\t0\t2\t1*\t0\t1\n"
    "  Name\tfalse\tWho\t1\t1\t2*\t2\t0\n",
    "What If\ttrue\tWhat If Standings\t1\t5\t0\tTRUE\n"
    "Outcome\tTrue\tOutcome\t0\t1\t3*\t33\t0\n",
};

// Starts from an empty list, so each record comes from the text alone and not from earlier
// records.
QList<std::shared_ptr<ReportClass>> read(const QString& text)
{
    QList<std::shared_ptr<ReportClass>> reports;
    ReportCatalogue::Read(text, reports);
    return reports;
}

} // namespace

TEST(ReportCatalogue, ReadsReportsAndFieldsAsTheyStand)
{
    const auto reports = read(catalogueText("2", kTwoReports));

    ASSERT_EQ(reports.size(), 2);
    const ReportClass& standings = *reports[0];
    EXPECT_EQ(standings.name, "Standings");
    EXPECT_TRUE(standings.show);
    EXPECT_EQ(standings.webName, "Pool Standings");
    EXPECT_EQ(standings.sourceIndex, 0);
    EXPECT_EQ(standings.subreport, -1);
    EXPECT_FALSE(standings.GroupWithNext);
    ASSERT_EQ(standings.fields.size(), 2);
    const FieldClass& name = *standings.fields[1];
    // The name keeps its two leading spaces, and "false" in lower case reads as false.
    EXPECT_EQ(name, (FieldClass{false, 1, 1, 1, 2, "  Name", "Who", "2*", 0}));
    // A field's index follows its line order in the block, not any value in the line.
    EXPECT_EQ(standings.fields[0]->index, 0);

    const ReportClass& whatIf = *reports[1];
    EXPECT_EQ(whatIf.subreport, 0);
    EXPECT_TRUE(whatIf.GroupWithNext);
    EXPECT_EQ(whatIf.sourceIndex, 5);
    ASSERT_EQ(whatIf.fields.size(), 1);
    EXPECT_EQ(whatIf.fields[0]->sourceCol, 33);

    // Values the text does not give get these defaults, and each report's header and footer get
    // the catalogue's default texts.
    for (int k = 0; k < 2; ++k) {
        const ReportClass& r = *reports[k];
        EXPECT_EQ(r.index, k);
        EXPECT_EQ(r.lbOrder, k);
        EXPECT_EQ(r.sortcolumn, 0);
        EXPECT_EQ(r.sortdirection, 1);
        EXPECT_EQ(r.copiedSourceIndex, -1);
        EXPECT_EQ(r.subreportCount, 0);
        EXPECT_FALSE(r.ReportLoaded);
        EXPECT_EQ(r.header, ReportCatalogue::kDefaultTitleText);
        EXPECT_EQ(r.footer, ReportCatalogue::kDefaultFooterText);
    }
}

TEST(ReportCatalogue, CrLfLfAndCrReadAlikeButLfCrIsTwoBreaks)
{
    // storeText writes a whole list back as text, so equal results mean every field read the same
    // way.
    const QString expected = storeText(read(catalogueText("2", kTwoReports, "\r")));
    EXPECT_EQ(storeText(read(catalogueText("2", kTwoReports, "\r\n"))), expected);
    EXPECT_EQ(storeText(read(catalogueText("2", kTwoReports, "\n"))), expected);
    EXPECT_EQ(read(catalogueText("2", kTwoReports, "\r")).size(), 2);

    // An empty line comes between the two breaks, so the count line is no longer line 3.
    EXPECT_TRUE(read(catalogueText("2", kTwoReports, "\n\r")).isEmpty());
}

TEST(ReportCatalogue, ACountThatIsNoPositiveNumberGivesNoReportsAndNoMessage)
{
    // Collects any message shown during the reads; it must stay empty.
    ScriptedMessages messages;
    for (const QString count : {"0", "-3", "", "x"})
        EXPECT_TRUE(read(catalogueText(count, kTwoReports)).isEmpty()) << count.toStdString();
    // Empty text yields no reports either.
    EXPECT_TRUE(read(QString()).isEmpty());
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST(ReportCatalogue, ACountBeyondTheBlocksGivesEmptyReports)
{
    // A count of 4 with only two blocks still yields four records.
    const auto reports = read(catalogueText("4", kTwoReports));

    ASSERT_EQ(reports.size(), 4);
    for (int k : {2, 3}) {
        const ReportClass& missing = *reports[k];
        EXPECT_EQ(missing.name, "");
        EXPECT_EQ(missing.webName, "");
        EXPECT_FALSE(missing.show);
        EXPECT_TRUE(missing.fields.isEmpty());
        EXPECT_EQ(missing.sourceIndex, 0);
        // A missing report gets subreport 0, while Standings reads -1 from its own line.
        EXPECT_EQ(missing.subreport, 0);
        EXPECT_FALSE(missing.GroupWithNext);
        EXPECT_EQ(missing.index, k);
    }
}

TEST(ReportCatalogue, AHugeCountStopsWithTheText)
{
    // Both the report count and the field count are two billion. At most 5 of each may come back,
    // so reading has to end when the lines run out and not follow the counts.
    const auto reports = read(catalogueText("2000000000", {"Big\tTRUE\tBig\t2000000000\t0\t-1\tFALSE\n"}));
    EXPECT_LE(reports.size(), 5);
    ASSERT_FALSE(reports.isEmpty());
    EXPECT_LE(reports[0]->fields.size(), 5);
}

TEST(ReportCatalogue, BlockBoundariesFollowTheCountsAlone)
{
    // No fields: the next line is the separator, then the next report.
    auto reports = read(catalogueText("2", {"Notes\tTRUE\tNotes\t0\t-1\t-2\tFALSE\n", kTwoReports[0]}));
    ASSERT_EQ(reports.size(), 2);
    EXPECT_TRUE(reports[0]->fields.isEmpty());
    EXPECT_EQ(reports[1]->name, "Standings");

    // A stray blank line after the last field line is taken as the separator; the real separator
    // becomes the next report line, and everything after it moves down a line.
    reports = read(catalogueText("2", {kTwoReports[0].chopped(1) + "\n\n", kTwoReports[1]}));
    ASSERT_EQ(reports.size(), 2);
    // The empty separator line is read as report 1's line, which gives an empty name and a field
    // count of 0.
    EXPECT_EQ(reports[1]->name, "");
    EXPECT_TRUE(reports[1]->fields.isEmpty());
}

TEST(ReportCatalogue, ShortAndLongLinesReadAsEmptyOrAreCut)
{
    // The report line has an eighth column, the Rank field line has only five, and the Name field
    // line has a ninth.
    const auto reports = read(catalogueText(
        "1",
        {"Standings\tTRUE\tTitle\t2\t0\t-1\tTRUE\tignored\nRank\tTRUE\tRank\t0\t2\nName\tTRUE\tName\t1\t1\t"
         "2*\t2\t0\tignored\n"}));
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0]->GroupWithNext);
    const FieldClass& shortLine = *reports[0]->fields[0];
    // The missing sixth, seventh and eighth columns read as an empty width and zeros, while the
    // fifth column still gives align 2.
    EXPECT_EQ(shortLine.width, "");
    EXPECT_EQ(shortLine.sourceCol, 0);
    EXPECT_EQ(shortLine.columnType, 0);
    EXPECT_EQ(shortLine.align, 2);
    // The ninth column "ignored" is dropped, and the earlier columns read normally.
    EXPECT_EQ(reports[0]->fields[1]->columnType, 0);
    EXPECT_EQ(reports[0]->fields[1]->width, "2*");
}

TEST(ReportCatalogue, OnlyTrueInAnyLetterCaseIsTrue)
{
    const struct
    {
        QString text;
        bool value;
    } cases[] = {{"TRUE", true}, {"True", true}, {"true", true}, {"1", false},
                 {"yes", false}, {"T", false},   {"", false},    {"true ", false}};
    for (const auto& c : cases) {
        // The same text is used for the report's show flag, its GroupWithNext and the field's show
        // flag.
        const auto reports = read(catalogueText("1", {"R\t" + c.text + "\tR\t1\t0\t-1\t" + c.text + "\n" +
                                                      "F\t" + c.text + "\tF\t0\t0\t1*\t0\t0\n"}));
        ASSERT_EQ(reports.size(), 1);
        EXPECT_EQ(reports[0]->show, c.value) << c.text.toStdString();
        EXPECT_EQ(reports[0]->GroupWithNext, c.value) << c.text.toStdString();
        EXPECT_EQ(reports[0]->fields[0]->show, c.value) << c.text.toStdString();
    }
}

TEST(ReportCatalogue, AReloadKeepsEachPositionsHeaderAndFooter)
{
    // Three existing records, each with its own header and footer; position 1 has both empty.
    QList<std::shared_ptr<ReportClass>> reports;
    for (const QString own : {"H0", "", "H2"}) {
        auto r = std::make_shared<ReportClass>();
        r->header = own;
        r->footer = own.isEmpty() ? QString() : own + " footer";
        reports.append(r);
    }
    ReportCatalogue::Read(ShippedResources::ReportsList(), reports);

    // The shipped catalogue gives 9 reports. Positions 0 to 2 keep what they had, even the empty
    // texts at position 1, and only the new positions 3 to 8 get the defaults.
    ASSERT_EQ(reports.size(), 9);
    EXPECT_EQ(reports[0]->header, "H0");
    EXPECT_EQ(reports[0]->footer, "H0 footer");
    EXPECT_EQ(reports[1]->header, "");
    EXPECT_EQ(reports[1]->footer, "");
    EXPECT_EQ(reports[2]->footer, "H2 footer");
    for (int k = 3; k < 9; ++k) {
        EXPECT_EQ(reports[k]->header, ReportCatalogue::kDefaultTitleText);
        EXPECT_EQ(reports[k]->footer, ReportCatalogue::kDefaultFooterText);
    }
    // The lengths fix both default texts exactly; the footer's whole text is checked below.
    EXPECT_EQ(ReportCatalogue::kDefaultTitleText.size(), 205);
    EXPECT_EQ(ReportCatalogue::kDefaultFooterText.size(), 207);
    EXPECT_EQ(ReportCatalogue::kDefaultFooterText,
              R"(<?xml version="1.0" encoding="UTF-8"?><StyledQuestion><SectionText Font="Arial" Size="10" )"
              R"(Color="000000" Bold="false" Italic="false" Underline="false"><![CDATA[Report Footer]]>)"
              R"(</SectionText></StyledQuestion>)");
}

TEST(ReportCatalogue, EveryLoadMakesRecordsOfItsOwn)
{
    const auto first = read(ShippedResources::ReportsList());
    const auto second = read(ShippedResources::ReportsList());

    EXPECT_EQ(storeText(first), storeText(second));
    ASSERT_FALSE(first.isEmpty());
    // Changing records from the first load must leave the second load unchanged, which shows the
    // two loads share no records.
    first[0]->fields[0]->show = !first[0]->fields[0]->show;
    first[0]->name = "Changed";
    EXPECT_NE(storeText(first), storeText(second));
    EXPECT_EQ(second[0]->name, "Standings");
}
