// Report definitions and their columns kept as store records.
#include "model/FieldClass.h"
#include "model/FileCipher.h"
#include "model/FileClass.h"
#include "model/Globals.h"
#include "model/ReportClass.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

std::shared_ptr<FieldClass> column(int i, const QString& name)
{
    auto field = std::make_shared<FieldClass>();
    field->show = i % 2 == 0;
    field->align = i % 4;
    field->index = i;
    field->order = 100 - i;
    field->sourceCol = i + 1;
    field->name = name;
    field->webName = name + " heading";
    field->width = QString::number(i) + "*";
    field->columnType = -i;
    return field;
}

// Every member is set away from its default so that a member the round trip drops is caught.
std::shared_ptr<ReportClass> report(int i, int columns)
{
    auto r = std::make_shared<ReportClass>();
    r->index = i;
    r->name = QString("Report %1").arg(i);
    r->show = true;
    r->sortcolumn = 3;
    r->sortdirection = -1;
    r->webName = "Standings";
    r->sourceIndex = 7;
    r->ReportLoaded = true;
    r->lbOrder = 2;
    r->subreport = -2;
    r->subreportCount = 4;
    r->GroupWithNext = true;
    r->header = "<Text>\r\nline</Text>";
    r->footer = "foot";
    r->copiedSourceIndex = 5;
    for (int c = 0; c < columns; ++c)
        r->fields.append(column(c, QString("col %1").arg(c)));
    return r;
}

int keysStartingWith(const FileClass& store, const QString& prefix)
{
    int n = 0;
    // Prefixes are matched without regard to case, to catch leftover records of removed elements
    // however their keys are cased.
    for (const QString& key : store.Keys())
        n += key.startsWith(prefix, Qt::CaseInsensitive);
    return n;
}

void expectSameColumns(const ReportClass& a, const ReportClass& b)
{
    // ASSERT here only ends this helper, not the calling test.
    ASSERT_EQ(a.fields.size(), b.fields.size());
    for (qsizetype i = 0; i < a.fields.size(); ++i)
        EXPECT_EQ(*a.fields[i], *b.fields[i]) << i;
}

} // namespace

TEST(ReportRecords, ReportRoundTripsExceptTheLoadedFlag)
{
    FileClass store;
    const auto original = report(1, 3);
    // A tab inside a value must survive the text form intact.
    original->fields[1]->name = "with\ttab";
    store.Set_Report("Temp Report", *original);

    // The loaded flag is always written as "False", whatever the report holds; the count is stored
    // as the last index, so three columns give 2.
    EXPECT_EQ(store.GetString("Temp Report ReportLoaded", ""), "False");
    EXPECT_EQ(store.GetInteger("Temp Report Fields NElements", 0), 2);

    // Through the text form and back, as a pool file would carry it.
    FileClass reread(store.WriteDataString(nullptr), nullptr, false);
    ReportClass copy;
    reread.Get_Report("Temp Report", copy);
    EXPECT_FALSE(copy.ReportLoaded);
    EXPECT_EQ(copy.index, 1);
    EXPECT_EQ(copy.name, original->name);
    EXPECT_TRUE(copy.show);
    EXPECT_EQ(copy.sortcolumn, 3);
    EXPECT_EQ(copy.sortdirection, -1);
    EXPECT_EQ(copy.webName, "Standings");
    EXPECT_EQ(copy.sourceIndex, 7);
    EXPECT_EQ(copy.lbOrder, 2);
    EXPECT_EQ(copy.subreport, -2);
    EXPECT_EQ(copy.subreportCount, 4);
    EXPECT_TRUE(copy.GroupWithNext);
    EXPECT_EQ(copy.header, original->header);
    EXPECT_EQ(copy.footer, "foot");
    EXPECT_EQ(copy.copiedSourceIndex, 5);
    expectSameColumns(copy, *original);
    EXPECT_EQ(copy.fields[1]->name, "with\ttab");
}

TEST(ReportRecords, AbsentKeysGiveTheirDefaults)
{
    FileClass store;
    // Reading an absent name still overwrites each member with its default (sortdirection 1,
    // several counts -1), while the column list keeps its length.
    ReportClass r = *report(1, 2);
    store.Get_Report("Nothing", r);
    EXPECT_EQ(r.index, 0);
    EXPECT_EQ(r.sortdirection, 1);
    EXPECT_EQ(r.lbOrder, -1);
    EXPECT_EQ(r.subreport, -1);
    EXPECT_EQ(r.subreportCount, -1);
    EXPECT_EQ(r.copiedSourceIndex, -1);
    EXPECT_TRUE(r.name.isEmpty());
    EXPECT_FALSE(r.show);
    // No stored count keeps the column count, each column a new blank one.
    ASSERT_EQ(r.fields.size(), 2);
    EXPECT_EQ(*r.fields[0], FieldClass());
}

TEST(ReportRecords, ColumnRecordLayout)
{
    FileClass store;
    store.Set_Fields("F", *column(2, "Name"));
    // Nine parts joined by the unit separator, in the order show, align, index, order, sourceCol,
    // name, webName, width, columnType.
    const QString sep(Globals::kUnitSeparator);
    EXPECT_EQ(store.GetString("F Fields", ""),
              QStringList({"true", "2", "2", "98", "3", "Name", "Name heading", "2*", "-2"}).join(sep));
}

TEST(ReportRecords, ColumnWithWrongPartCountIsLeftAsItWas)
{
    const QString sep(Globals::kUnitSeparator);
    // "TRUE" reads as true, "4x" gives its leading 4 and "abc" gives 0; an empty string is a
    // single part, so it is the wrong count too.
    const QString nine = QStringList({"TRUE", "3", "1", "2", "4x", "n", "w", "10%", "abc"}).join(sep);
    struct Case
    {
        QString text;
        bool readsBack;
    };
    const Case cases[] = {
        {nine, true},
        {nine.section(sep, 0, 7), false}, // eight parts
        {nine + sep + "extra", false},    // ten parts
        {"", false},
    };
    for (const Case& c : cases) {
        FileClass store;
        store.SetString("F Fields", c.text);
        FieldClass field = *column(5, "kept");
        store.Get_Fields("F", field);
        if (c.readsBack) {
            EXPECT_TRUE(field.show);
            EXPECT_EQ(field.align, 3);
            EXPECT_EQ(field.sourceCol, 4); // the leading number
            EXPECT_EQ(field.width, "10%");
            EXPECT_EQ(field.columnType, 0); // not a number
        } else {
            EXPECT_EQ(field, *column(5, "kept")) << c.text.size();
        }
    }
}

TEST(ReportRecords, ShrinkingArraysLeaveNoStaleRecords)
{
    FileClass store;
    QList<std::shared_ptr<ReportClass>> reports;
    // Report 0 has 34 columns, the rest 2; the stored counts are last indexes, 11 and 33.
    for (int i = 0; i < 12; ++i)
        reports.append(report(i, i == 0 ? 34 : 2));
    store.Set_Report_Array("Reports", reports);
    EXPECT_EQ(store.GetInteger("Reports NElements", 0), 11);
    EXPECT_TRUE(store.HasKey("Reports(0) Fields(33) Fields"));

    // Shrinking to 10 reports and 30 columns must delete the records of reports 10 and 11 and of
    // columns 30–33, not just lower the counts.
    reports.resize(10);
    reports[0]->fields.resize(30);
    store.Set_Report_Array("Reports", reports);

    EXPECT_EQ(store.GetInteger("Reports NElements", 0), 9);
    EXPECT_EQ(keysStartingWith(store, "Reports(10)"), 0);
    EXPECT_EQ(keysStartingWith(store, "Reports(11)"), 0);
    EXPECT_EQ(store.GetInteger("Reports(0) Fields NElements", 0), 29);
    for (int c = 30; c < 34; ++c)
        EXPECT_FALSE(store.HasKey(QString("Reports(0) Fields(%1) Fields").arg(c)));
    EXPECT_TRUE(store.HasKey("Reports(0) Fields(29) Fields"));

    QList<std::shared_ptr<ReportClass>> reread;
    store.Get_Report_Array("Reports", reread);
    ASSERT_EQ(reread.size(), 10);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(reread[i]->index, i);
        expectSameColumns(*reread[i], *reports[i]);
    }
}

TEST(ReportRecords, EmptyArrayAndDamagedCounts)
{
    FileClass store;
    store.Set_Report_Array("Reports", {});
    // An empty array is stored as a count of -1 and nothing else.
    EXPECT_EQ(store.GetString("Reports NElements", ""), "-1");
    EXPECT_EQ(store.Count(), 1);

    // A count far beyond the records present reads only as many elements as could exist.
    store.SetString("Reports NElements", "2000000000");
    store.SetString("Reports(0) Fields NElements", "999999999");
    QList<std::shared_ptr<ReportClass>> reports;
    store.Get_Report_Array("Reports", reports);
    EXPECT_LE(reports.size(), store.Count());
    ASSERT_FALSE(reports.isEmpty());
    EXPECT_LE(reports[0]->fields.size(), store.Count());

    // Rewriting over the damaged count terminates and leaves just the new array.
    store.Set_Report_Array("Reports", {report(0, 1)});
    EXPECT_EQ(store.GetInteger("Reports NElements", 0), 0);
    EXPECT_EQ(store.GetInteger("Reports(0) Fields NElements", 0), 0);
}

// Every report and every column claims as many elements as the store has records: the columns
// of all reports together are still bounded by the records, so memory and time stay linear.
TEST(ReportRecords, NestedCountsMakeNoMoreElementsThanTheStoreHoldsRecords)
{
    // Totals the columns of all reports, to bound the whole memory read in.
    const auto columns = [](const QList<std::shared_ptr<ReportClass>>& reports) {
        qsizetype all = 0;
        for (const auto& r : reports)
            all += r->fields.size();
        return all;
    };
    // A plain store of 2000 reports, each claiming a million columns.
    QString text = QStringLiteral("Reports NElements\t1999\r");
    for (int i = 0; i < 2000; ++i)
        text += QStringLiteral("Reports(%1) Name\tR%1\rReports(%1) Fields NElements\t1000000\r").arg(i);
    FileClass plain(text, nullptr, true);
    QList<std::shared_ptr<ReportClass>> reports;
    plain.Get_Report_Array("Reports", reports);
    EXPECT_EQ(reports.size(), 2000);
    EXPECT_LE(reports.size() + columns(reports), 4 * qsizetype(plain.Count()) + 16);
    // Writing one report over 2000 must bring the count back down to its last index, 0.
    plain.Set_Report_Array("Reports", {report(0, 1)});
    EXPECT_EQ(plain.GetInteger("Reports NElements", 0), 0);

    // The pool file that asked for gigabytes: its reports come with what its records can hold.
    const QString file = QFileInfo(QStringLiteral(__FILE__)).absolutePath() +
                         QStringLiteral("/../../fuzz/corpus/pool_file/open-oom-nested-report-columns-4000.hvl");
    const FileCipher::DecryptResult pool = FileCipher::DecryptFile(FolderItem(file));
    ASSERT_EQ(pool.status, FileCipher::DecryptStatus::Ok);
    // LF characters are removed before parsing, leaving CR as the record separator, as in the
    // plain text above.
    const FileClass store(QString(pool.text).remove(Globals::kLF), nullptr, true);
    reports.clear();
    store.Get_Report_Array("Reports", reports);
    EXPECT_LE(reports.size() + columns(reports), 4 * qsizetype(store.Count()) + 16);
}
