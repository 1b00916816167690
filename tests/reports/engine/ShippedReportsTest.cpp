// The shipped report catalogue and default preferences: what the rest of the system needs of the
// nine built-in reports, checked by a reader of our own, and the reports of a new pool through
// saving and reopening.
#include "ReportManagerFixture.h"

#include "../styles/PythonCheck.h"

#include <QFile>

namespace {

// Reads the catalogue with Python's csv module as its layout says (TAB fields, no quoting, any
// line end, three lines before the first report, then report line, field lines and separator)
// and prints every broken requirement to stderr.
const char* const kCatalogueCheck = R"PY(
import csv, re, sys

text = open(sys.argv[1], newline='', encoding='utf-8').read()
text = text.replace('\r\n', '\r').replace('\n', '\r')
rows = list(csv.reader(text.split('\r'), delimiter='\t', quoting=csv.QUOTE_NONE))

def cell(row, i):
    return row[i] if i < len(row) else ''

def num(field):
    m = re.match(r'\s*[-+]?\d+', field)
    return int(m.group()) if m else 0

def line(n):
    return rows[n] if n < len(rows) else []

problems = []
def need(ok, what):
    if not ok:
        problems.append(what)

count = num(cell(line(2), 1))
reports, at = [], 3
for k in range(count):
    r = line(at)
    fields = [line(at + 1 + j) for j in range(max(num(cell(r, 3)), 0))]
    at += len(fields) + 2
    reports.append(dict(name=cell(r, 0), show=cell(r, 1).lower() == 'true', source=num(cell(r, 4)),
                        kind=num(cell(r, 5)), group=cell(r, 6).lower() == 'true',
                        fields=[dict(name=cell(f, 0), order=num(cell(f, 3)), source=num(cell(f, 6)))
                                for f in fields]))

need(count == 9 and len(reports) == 9, 'nine reports')
for i, r in enumerate(reports):
    orders = sorted(f['order'] for f in r['fields'])
    need(orders == list(range(len(r['fields']))), 'report %d: output orders 0 to n-1' % i)
    if r['kind'] >= -1:
        need(len(r['fields']) != 1, 'report %d: a table of one field reads as free text' % i)
for i in range(5):
    need(reports[i]['source'] == i, 'report %d: table %d' % (i, i))
for i in (0, 1, 5, 6):
    fields = reports[i]['fields']
    need(len(fields) == 34, 'report %d: 34 standings fields' % i)
    need(all(0 <= f['source'] <= 33 for f in fields), 'report %d: cells of the standings row' % i)
    need([f['source'] for f in fields if f['name'] == 'Upset Points'] == [10], 'report %d: upset points at 10' % i)
for i in (5, 6):
    r = reports[i]
    need(r['kind'] == 0, 'report %d: sub-reports' % i)
    need(all(f['source'] <= 28 for f in r['fields'][:29]), 'report %d: what-if rows have 29 cells' % i)
    last = [f for f in r['fields'] if f['order'] == len(r['fields']) - 1]
    need(len(last) == 1 and last[0]['name'] == 'Outcome', 'report %d: the outcome in the last column' % i)
for i in (2, 3):
    need(sorted(f['source'] for f in reports[i]['fields']) == list(range(12)), 'report %d: the twelve summary cells' % i)
need(len(reports[4]['fields']) == 2, 'report 4: two fields')
need([i for i, r in enumerate(reports) if r['group']] == [5], 'only report 5 groups')
need(reports[7]['kind'] == -1 and not reports[7]['show'] and reports[7]['source'] >= 100000,
     'report 7: a hidden table that never exists')
need(reports[8]['kind'] == -3 and reports[8]['source'] == -1, 'report 8: the results bracket')

sys.stderr.write('\n'.join(problems))
sys.exit(1 if problems else 0)
)PY";

// The records of the report list in a store's text, in their order.
QString reportRecords(const FileClass& store)
{
    // Checks the shipped report catalogue from two sides. A Python script reads ReportsList.txt by
    // its layout and reports every requirement the built-in reports break, and the catalogue must
    // also equal the reports held in the shipped default preferences. A new pool, built with a
    // ReportManager and a fixed clock, must write the same report records as those preferences
    // when created, when saved, and when reopened and saved again.
    QStringList records;
    // Records in the store text end in CR (char 13); only those starting with the list's element
    // count or with Reports( are kept, in their order.
    for (const QString& record : store.WriteDataString(nullptr).split(QChar(13))) {
        if (record.startsWith("Reports NElements\t") || record.startsWith("Reports("))
            records.append(record);
    }
    // Joined again with CR, so two stores compare equal only when they hold the same records in
    // the same order.
    return records.join('\r');
}

FileClass shippedDefaults()
{
    // Line feeds are removed before parsing, leaving the records separated by CR alone.
    return FileClass(QString(ShippedResources::DefaultPreferences()).remove(QChar(10)), nullptr, false);
}

} // namespace

TEST(ShippedReports, TheCatalogueGivesTheBuiltInReportsWhatTheSystemNeeds)
{
    // An empty result means no Python 3 with the csv module was found, and the test is skipped
    // rather than failed.
    const QString python = PythonWith("csv");
    if (python.isEmpty())
        GTEST_SKIP() << "no Python 3";
    const QString file = ShippedResources::ResourcePath("ReportsList.txt");
    ASSERT_TRUE(QFile::exists(file)) << file.toStdString();
    QString error;
    // The script writes each broken requirement to stderr, joined by newlines, so an empty error
    // text means that every requirement holds.
    RunPython(python, kCatalogueCheck, {file}, &error);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
}

TEST_F(ReportManagerTest, TheDefaultPreferencesHoldTheCatalogue)
{
    QList<std::shared_ptr<ReportClass>> defaults;
    shippedDefaults().Get_Report_Array("Reports", defaults);
    const QList<std::shared_ptr<ReportClass>> expected = catalogue();
    ASSERT_EQ(expected.size(), 9);
    // Compared through storeText, so a difference in any field, header or flag fails.
    if (storeText(defaults) != storeText(expected)) {
        // The text to ship, for whoever changed the catalogue.
        QFile out("DefaultPreferences.expected.txt");
        if (out.open(QIODevice::WriteOnly))
            out.write(storeText(expected).toUtf8());
        ADD_FAILURE() << "resources/DefaultPreferences.txt does not hold the catalogue's reports; the "
                         "expected text is in DefaultPreferences.expected.txt of the working folder";
    }
}

namespace {

class ShippedReportsPoolTest : public PoolDocumentTest
{
protected:
    // Each call builds a separate pool whose report handling is a ReportManager made by the
    // factory for that document.
    std::unique_ptr<PoolDocument> reportingPool()
    {
        auto pool = std::make_unique<PoolDocument>(
            view, [](PoolDocument& document) { return std::make_unique<ReportManager>(document); });
        // A fixed clock, so anything the pool stamps with the current time is the same on every
        // run.
        pool->SetClock([] { return QDateTime(QDate(2016, 3, 15), QTime(20, 0), Qt::UTC); });
        return pool;
    }
};

} // namespace

TEST_F(ShippedReportsPoolTest, ANewPoolAndItsReopeningKeepTheDefaultReportsByteForByte)
{
    const QString defaults = reportRecords(shippedDefaults());
    // The last of the nine defaults must be present, so a cut-off defaults text fails here instead
    // of as a vague mismatch.
    ASSERT_TRUE(defaults.contains("Reports(8) Name\tTournament Results"));

    auto fresh = reportingPool();
    // The first shipped team list seeds the new pool.
    ASSERT_TRUE(fresh->OpenNewPool(ShippedResources::TeamLists().first().accessor()));
    EXPECT_EQ(reportRecords(fresh->fc()), defaults);
    ASSERT_TRUE(fresh->SaveFile(FolderItem(path("new.hvl"))));
    EXPECT_EQ(reportRecords(fresh->fc()), defaults);

    // Any question asked while reopening is answered with Cancel.
    messages.setDefaultAnswer(MessageDialog::Button::Cancel);
    auto reopened = reportingPool();
    ASSERT_TRUE(reopened->OpenPoolFile(FolderItem(path("new.hvl"))));
    ASSERT_TRUE(reopened->SaveFile(FolderItem(path("again.hvl"))));
    EXPECT_EQ(reportRecords(reopened->fc()), defaults);
    // After reopening, the list still holds the catalogue's nine reports.
    EXPECT_EQ(reopened->rc().Reports.size(), 9);
}
