// The reports of an opened pool: the choice between the catalogue, the conversion and the upset
// field, the conversion itself, the upset field and the copies of definitions.
#include "ReportManagerFixture.h"

namespace {

// A report of that many fields whose orders and data cells are 0, 1, 2 ...
std::shared_ptr<ReportClass> reportOf(int fields, int index = 0, int copiedFrom = -1)
{
    // Exercises how ReportManager treats an opened pool's report list. SetReports either takes the
    // catalogue, runs ConvertReports, adds the upset field or keeps the stored reports, according
    // to whether reports are stored and to the stored application name and version. ConvertReports
    // either rebuilds the list from the catalogue, keeping headers and footers by position, or,
    // when the stored list matches, appends missing fields through AppendReportFields.
    // AddFieldToReport takes one tab-separated field line, and CopyReport and CopyReportFields
    // make the copies. The two helpers build a report of a given field count and read one integer
    // member from every field.
    auto r = std::make_shared<ReportClass>(straightDefinition(fields, "2*"));
    r->index = index;
    r->subreport = -1;
    // -1 is used here for a report copied from nothing; the tests pass a source index to make a
    // copy.
    r->copiedSourceIndex = copiedFrom;
    for (int i = 0; i < fields; ++i)
        r->fields[i]->name = QStringLiteral("F%1").arg(i);
    return r;
}

// One value of every field, in field order.
QList<int> fieldValues(const ReportClass& r, int FieldClass::*value)
{
    // Reads the given int member, such as &FieldClass::order, from each field through the pointer
    // to member.
    QList<int> values;
    for (const auto& f : r.fields)
        values.append((*f).*value);
    return values;
}

} // namespace

// With nothing stored, the catalogue is always taken. Versions compare part by part as numbers:
// from Harborvale 2016, 0.9.10 lies past 0.9.4 and is kept as stored, while 0.9.3 is converted.
// The list's name counts as well: 1.10 from Harborvale 2012 is kept, but the same 1.10 from
// Harborvale 2011 gets the upset field.
TEST_F(ReportManagerTest, SetReportsChoosesItsPathByListYearAndVersion)
{
    enum class Path { Catalogue, Converted, UpsetField, AsStored };
    const struct
    {
        bool stored;
        const char* applicationName; // nullptr: never saved
        const char* version;         // nullptr: the running application's
        Path path;
    } cases[] = {
        {false, "Harborvale 2016", "0.9.3", Path::Catalogue},
        {false, nullptr, nullptr, Path::Catalogue},
        {false, "Harborvale 2011", "1.0", Path::Catalogue},
        {true, "Harborvale 2016", "0.9.3", Path::Converted},
        {true, "Harborvale 2011", "0.9.3", Path::Converted},
        {true, "Harborvale 2016", "0.9.4", Path::AsStored},
        {true, "Harborvale 2016", "0.9.10", Path::AsStored},
        {true, "Harborvale 2012", "1.2.9", Path::UpsetField},
        {true, "Harborvale 2012", "1.3", Path::AsStored},
        {true, "Harborvale 2012", "1.3.1", Path::AsStored},
        {true, "Harborvale 2012", "1.10", Path::AsStored},
        {true, "Harborvale 2011", "1.10", Path::UpsetField},
        {true, "Harborvale 2011", "0.9.4", Path::UpsetField},
        {true, "Harborvale 2016", "1.2.9", Path::AsStored},
        {true, nullptr, "16.0.0", Path::UpsetField},
        {true, "Harborvale 2016", nullptr, Path::AsStored},
        {true, "Harborvale 2016", "16.0.0", Path::AsStored},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.applicationName ? c.applicationName : "(none)") << " "
                                        << (c.version ? c.version : "(none)"));
        // Three reports: the standings of the old layout, without the upset points, and two others.
        FileClass store;
        QList<std::shared_ptr<ReportClass>> stored;
        // Report 0 is a 33-field layout at index 0, report 1 has five fields, and report 2 has 33
        // fields but is a copy of report 7.
        if (c.stored)
            stored = {reportOf(33, 0), reportOf(5, 1), reportOf(33, 2, 7)};
        // Distinct headers and footers show whether each path keeps them by position.
        for (int k = 0; k < stored.size(); ++k) {
            stored[k]->header = QStringLiteral("H%1").arg(k);
            stored[k]->footer = QStringLiteral("F%1").arg(k);
        }
        store.Set_Report_Array("Reports", stored);
        if (c.applicationName)
            store.SetString("Application Name", c.applicationName);
        if (c.version)
            store.SetString("Harborvale 2016 Version", c.version);

        rc().SetReports(store);

        switch (c.path) {
        case Path::Catalogue:
            // The catalogue path ignores everything stored, so the headers and footers set above
            // are lost.
            EXPECT_EQ(storeText(rc().Reports), storeText(catalogue()));
            break;
        case Path::Converted: {
            // Three reports never match the catalogue's count: it replaces them, position by position.
            auto expected = catalogue();
            for (int k = 0; k < 3; ++k) {
                expected[k]->header = QStringLiteral("H%1").arg(k);
                expected[k]->footer = QStringLiteral("F%1").arg(k);
            }
            EXPECT_EQ(storeText(rc().Reports), storeText(expected));
            break;
        }
        case Path::UpsetField:
            ASSERT_EQ(rc().Reports.size(), 3);
            EXPECT_EQ(rc().Reports[0]->fields.size(), 34);
            EXPECT_EQ(rc().Reports[2]->fields.size(), 33) << "a copy of report 7 does not qualify";
            break;
        case Path::AsStored:
            EXPECT_EQ(storeText(rc().Reports), storeText(stored));
            break;
        }
    }
}

// The upset field is appended as the 34th field and takes order and data cell 10. Every existing
// order and data cell of 10 or more moves one on to leave 10 free.
TEST_F(ReportManagerTest, TheUpsetFieldTakesPositionTenAndMovesTheRestOn)
{
    rc().Reports = {reportOf(33)};
    rc().AddUpsetScoreFieldToReports();

    const ReportClass& standings = *rc().Reports[0];
    ASSERT_EQ(standings.fields.size(), 34);
    const FieldClass& upset = *standings.fields[33];
    EXPECT_EQ(upset, (FieldClass{false, 2, 33, 10, 10, "Upset Points", "Upset Pts", "2*", 1}));
    QList<int> expected;
    // e.g. 9 stays 9, 10 becomes 11 and 32 becomes 33.
    for (int i = 0; i < 33; ++i)
        expected.append(i < 10 ? i : i + 1);
    EXPECT_EQ(fieldValues(standings, &FieldClass::order).mid(0, 33), expected);
    EXPECT_EQ(fieldValues(standings, &FieldClass::sourceCol).mid(0, 33), expected);
}

// A report qualifies by its index, or a copy by the index it came from: copies of 5 and 1 and the
// original at 6 gain the field, and so does an original at 0 in the test above, while index 2 does
// not. Counts of 32 or 34 fields never gain it.
TEST_F(ReportManagerTest, OnlyStandingsLayoutsOfExactly33FieldsGetTheUpsetField)
{
    const struct
    {
        int position;
        int fields;
        int copiedFrom;
        bool gains;
    } cases[] = {
        {3, 33, 5, true},   {9, 33, 1, true},   {0, 32, -1, false},
        {0, 34, -1, false}, {2, 33, -1, false}, {6, 33, -1, true},
    };
    for (const auto& c : cases) {
        rc().Reports.clear();
        // Five-field reports fill the places before the one being checked, so that report sits at
        // its own index in the list.
        for (int i = 0; i <= c.position; ++i)
            rc().Reports.append(
                reportOf(i == c.position ? c.fields : 5, i, i == c.position ? c.copiedFrom : -1));
        rc().AddUpsetScoreFieldToReports();
        EXPECT_EQ(rc().Reports[c.position]->fields.size(), c.fields + (c.gains ? 1 : 0))
            << "position " << c.position << ", " << c.fields << " fields, copied from " << c.copiedFrom;
    }
}

// A field line must split into exactly eight tab-separated parts. Seven or nine parts are dropped
// without a dialog, while eight parts aimed at report 4 of a one-report list show an error and
// change nothing.
TEST_F(ReportManagerTest, AFieldLineOfOtherThanEightPartsChangesNothing)
{
    rc().Reports = {reportOf(3)};
    const QString before = storeText(rc().Reports);
    rc().AddFieldToReport(0, "Upset Points\tFALSE\tUpset Pts\t10\t2\t2*\t10");
    rc().AddFieldToReport(0, "Upset Points\tFALSE\tUpset Pts\t10\t2\t2*\t10\t1\textra");
    EXPECT_EQ(storeText(rc().Reports), before);
    EXPECT_TRUE(messages.shown().isEmpty());

    rc().AddFieldToReport(4, "Upset Points\tFALSE\tUpset Pts\t10\t2\t2*\t10\t1");
    EXPECT_EQ(messages.messages(), QStringList{"ERROR: Problem in AddFieldToReport function."});
    EXPECT_EQ(storeText(rc().Reports), before);
}

// Nine reports either way (one built-in removed, one custom text report added), so a matching
// count alone is not a match and the list is rebuilt from the catalogue. Headers and footers carry
// over from position k to position k, but the flipped show flags do not: the expected list keeps
// the catalogue's.
TEST_F(ReportManagerTest, AMismatchedConversionTakesTheCatalogueAndKeepsHeadersAndFootersByPosition)
{
    // One built-in report fewer, and a custom text report at the end.
    QList<std::shared_ptr<ReportClass>> stored = catalogue();
    stored.removeAt(3);
    auto custom = std::make_shared<ReportClass>();
    custom->subreport = ReportManager::kCustomText;
    stored.append(custom);
    for (int k = 0; k < stored.size(); ++k) {
        stored[k]->header = QStringLiteral("header %1").arg(k);
        stored[k]->footer = QStringLiteral("footer %1").arg(k);
        stored[k]->show = !stored[k]->show;
    }
    rc().Reports = stored;

    rc().ConvertReports();

    auto expected = catalogue();
    for (int k = 0; k < expected.size(); ++k) {
        expected[k]->header = QStringLiteral("header %1").arg(k);
        expected[k]->footer = QStringLiteral("footer %1").arg(k);
    }
    EXPECT_EQ(storeText(rc().Reports), storeText(expected));
}

// Dropping the last report, the results report, leaves the list unmatched, and ConvertReports
// takes the whole catalogue instead.
TEST_F(ReportManagerTest, AListWithoutTheResultsReportIsReplacedRatherThanFailingTheOpening)
{
    QList<std::shared_ptr<ReportClass>> stored = catalogue();
    stored.removeLast();
    rc().Reports = stored;

    rc().ConvertReports();

    EXPECT_EQ(storeText(rc().Reports), storeText(catalogue()));
}

// Report 0 and its copy at 9, each cut to 30 fields, are filled to the catalogue's 34 with its
// fields 30 to 33, and field 29 keeps its name. Report 2, which has more fields than the
// catalogue, is left as stored. The summary copy at 10, cut to 11, grows to 12.
TEST_F(ReportManagerTest, AMatchingConversionGivesReportsAndTheirCopiesTheMissingFields)
{
    QList<std::shared_ptr<ReportClass>> stored = catalogue();
    stored[0]->fields.resize(30);
    stored[0]->fields[29]->name = "kept";
    stored[2]->fields.append(std::make_shared<FieldClass>()); // more than the catalogue's
    // Copied after the cut, so this copy also has 30 fields.
    auto standingsCopy = rc().CopyReport(*stored[0]);
    standingsCopy->copiedSourceIndex = 0;
    auto summaryCopy = rc().CopyReport(*catalogue()[2]);
    summaryCopy->copiedSourceIndex = 2;
    summaryCopy->fields.resize(11);
    stored += {standingsCopy, summaryCopy};
    rc().Reports = stored;
    const QString summaryBefore = storeText({stored[2]});

    rc().ConvertReports();

    const auto fresh = catalogue();
    ASSERT_EQ(rc().Reports.size(), 11);
    for (int k : {0, 9}) {
        const ReportClass& upgraded = *rc().Reports[k];
        ASSERT_EQ(upgraded.fields.size(), 34) << k;
        EXPECT_EQ(upgraded.fields[29]->name, "kept");
        for (int i = 30; i < 34; ++i)
            EXPECT_EQ(*upgraded.fields[i], *fresh[0]->fields[i]) << k << " field " << i;
    }
    EXPECT_EQ(storeText({rc().Reports[2]}), summaryBefore);
    EXPECT_EQ(rc().Reports[10]->fields.size(), 12) << "a copy of an upgraded report gets its fields";
    // Each report got fields of its own.
    rc().Reports[0]->fields[33]->show = true;
    EXPECT_FALSE(rc().Reports[9]->fields[33]->show);
}

TEST_F(ReportManagerTest, AppendedFieldsShiftTheOrdersAtOrAboveTheirOwn)
{
    auto catalogueReport = reportOf(4);
    catalogueReport->fields[2]->order = 3;
    catalogueReport->fields[3]->order = 2;
    auto stored = reportOf(2);

    rc().AppendReportFields(*catalogueReport, *stored);

    // Field 2 (order 3) is appended first; nothing is at 3 or above, so the orders read 0, 1, 3.
    // Field 3 (order 2) then pushes 3 on to 4, giving 0, 1, 4, 2. Data cells are taken as they
    // are.
    EXPECT_EQ(fieldValues(*stored, &FieldClass::order), (QList<int>{0, 1, 4, 2}));
    EXPECT_EQ(fieldValues(*stored, &FieldClass::sourceCol), (QList<int>{0, 1, 2, 3}));

    // A report with as many fields or more is left alone.
    auto longer = reportOf(5);
    // Five fields against the catalogue's four: nothing is appended or removed.
    rc().AppendReportFields(*catalogueReport, *longer);
    EXPECT_EQ(longer->fields.size(), 5);
}

TEST_F(ReportManagerTest, WithoutACatalogueTheStoredReportsStay)
{
    // With an empty catalogue text, ConvertReports keeps the stored reports exactly.
    rc().catalogue = QString();
    QList<std::shared_ptr<ReportClass>> stored = {reportOf(33), reportOf(4, 1)};
    rc().Reports = stored;
    rc().ConvertReports();
    EXPECT_EQ(storeText(rc().Reports), storeText(stored));
}

// The source needs at least as many fields as the target. Ten into twelve shows an error and
// leaves the target's twelve fields, while twelve into ten makes the target equal the source,
// growing it to twelve fields.
TEST_F(ReportManagerTest, CopyReportFieldsNeedsAsManyFieldsInTheSource)
{
    auto ten = reportOf(10);
    auto twelve = reportOf(12);
    twelve->fields[11]->name = "last";

    rc().CopyReportFields(*ten, *twelve);
    EXPECT_EQ(messages.messages(), QStringList{"Error in CopyReportFields"});
    EXPECT_EQ(twelve->fields.size(), 12);

    // Clears the recorded error so that the second copy's silence can be checked.
    messages.clear();
    rc().CopyReportFields(*twelve, *ten);
    EXPECT_TRUE(messages.shown().isEmpty());
    EXPECT_EQ(storeText({ten}), storeText({twelve}));
}

// CopyReport keeps every value of the report, but the copy always starts as not loaded and has
// fields of its own.
TEST_F(ReportManagerTest, ACopyIsDeepAndNeverLoaded)
{
    auto source = catalogue()[0];
    source->ReportLoaded = true;
    // Values other than the defaults, so a copy that dropped any of them would differ in
    // storeText.
    source->lbOrder = 4;
    source->subreportCount = 2;
    source->sortdirection = -1;

    const auto copy = rc().CopyReport(*source);

    ASSERT_TRUE(copy);
    EXPECT_FALSE(copy->ReportLoaded);
    // Cleared on the source only so the stored texts can be compared, the loaded flag being the
    // one expected difference.
    source->ReportLoaded = false;
    EXPECT_EQ(storeText({copy}), storeText({source}));
    copy->fields[0]->show = false;
    EXPECT_TRUE(source->fields[0]->show);
}
