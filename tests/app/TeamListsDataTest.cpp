// The 21 shipped team lists checked against the team-file layout that the team import reads.
#include "app/ShippedResources.h"
#include "model/HarborvaleGlobals.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace {

// Base names only. ReadList adds ".tms", and Check takes the year from the part after the first
// underscore.
const char* const kLists[] = {"Teams_2014_Men", "Teams_2014_Men_FF", "Teams_2014_Men_NIT", "Teams_2014_Women",
                              "Teams_2013_Men", "Teams_2013_Men_FF", "Teams_2013_Men_NIT", "Teams_2013_Women",
                              "Teams_2012_Men", "Teams_2012_Men_FF", "Teams_2012_Men_NIT", "Teams_2012_Women",
                              "Teams_2011_Men", "Teams_2011_Men_FF", "Teams_2011_Men_NIT", "Teams_2011_Women",
                              "Teams_2010_Men", "Teams_2009_Men",    "Teams_2008_Men",     "Teams_2007_Men",
                              "Teams_2006_Men"};

// Seeds of the 16 first-round slots of a region, top to bottom: each pair meets in one game.
const int kSeedOrder[16] = {1, 16, 8, 9, 5, 12, 4, 13, 6, 11, 3, 14, 7, 10, 2, 15};

const QString kHeading = QStringLiteral("Team\tRecord\tSeed\tID\tABBR");

// The lines as the import sees them: every LF to CR, CR CR to one CR, split at CR.
QStringList ImportedLines(QString text)
{
    // Turning LF into CR first makes CR LF into CR CR, which the next step folds back into one CR.
    // For example, "a\r\nb" becomes "a\r\rb" and then "a\rb".
    text.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    // With LF ends, this also swallows an empty line: "a\n\nb" gives "a\rb", only two lines. That
    // is why Check scans the raw lines for empty ones first.
    text.replace(QStringLiteral("\r\r"), QStringLiteral("\r"));
    // A line end after the last line leaves an empty final entry, one line more than the file has.
    return text.split(QLatin1Char('\r'));
}

// One parsed team line. seed and id hold 0 when their field is not a number, because toInt gives 0
// on failure.
struct Team
{
    QString name, record, abbreviation;
    int seed = 0;
    int id = 0;
};

// Every rule of the layout, as failures in the returned list (empty when the list is sound).
QStringList Check(const QString& listName, const QString& text)
{
    QStringList faults;
    auto fault = [&](const QString& what) { faults << what; };

    // The import collapses an empty line silently, which would shift every line after it.
    const QStringList raw = text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    for (int i = 0; i < raw.size(); ++i) {
        if (raw[i].isEmpty())
            fault(QStringLiteral("empty line %1").arg(i + 1));
    }

    const QStringList lines = ImportedLines(text);
    if (lines.size() != 75 && lines.size() != 78)
        return faults << QStringLiteral("%1 lines").arg(lines.size());
    const bool firstFour = lines.size() == 78;
    const int teamCount = firstFour ? 68 : 65;

    QSet<QString> regions;
    for (int i = 0; i < 4; ++i) {
        if (lines[i].trimmed().isEmpty() || lines[i].contains(QLatin1Char('\t')))
            fault(QStringLiteral("region name on line %1").arg(i + 1));
        regions.insert(lines[i]);
    }
    if (regions.size() != 4)
        fault(QStringLiteral("region names repeat"));
    if (lines[4].contains(QLatin1Char(',')) != firstFour)
        fault(QStringLiteral("comma on line 5 does not match %1 lines").arg(lines.size()));
    if (lines[5] != kHeading)
        fault(QStringLiteral("line 6 is not the heading"));
    if (text.count(kHeading) != 1)
        fault(QStringLiteral("heading not exactly once"));

    QList<Team> teams;
    QSet<int> ids;
    QSet<QString> names;
    QSet<QString> abbreviations;
    // One or two digits on each side of a hyphen. "31-2" matches, while "100-0" and "31 - 2" do
    // not.
    const QRegularExpression record(QStringLiteral("^\\d{1,2}-\\d{1,2}$"));
    for (int i = 0; i < teamCount; ++i) {
        // Team lines start at index 6, the seventh line.
        const QStringList fields = lines[6 + i].split(QLatin1Char('\t'));
        // A line with the wrong number of fields is skipped. teams then ends up short, and the
        // slot checks below never run.
        if (fields.size() != 5) {
            fault(QStringLiteral("team line %1 has %2 fields").arg(i + 1).arg(fields.size()));
            continue;
        }
        bool seedOk = false;
        bool idOk = false;
        // The aggregate follows Team's field order (name, record, abbreviation, seed, id), while
        // the file's order is name, record, seed, ID, abbreviation.
        Team team{fields[0], fields[1], fields[4], fields[2].toInt(&seedOk), fields[3].toInt(&idOk)};
        if (team.name.trimmed().isEmpty() || team.abbreviation.trimmed().isEmpty())
            fault(QStringLiteral("team %1 lacks a name or abbreviation").arg(i + 1));
        if (!record.match(team.record).hasMatch())
            fault(QStringLiteral("team %1 record \"%2\"").arg(i + 1).arg(team.record));
        if (!seedOk || team.seed < 1 || team.seed > 16)
            fault(QStringLiteral("team %1 seed \"%2\"").arg(i + 1).arg(fields[2]));
        // IDs must be positive and unique. A non-numeric ID becomes 0 and fails here as well.
        if (!idOk || team.id <= 0 || ids.contains(team.id))
            fault(QStringLiteral("team %1 ID \"%2\" missing or repeated").arg(i + 1).arg(fields[3]));
        if (names.contains(team.name) || abbreviations.contains(team.abbreviation))
            fault(QStringLiteral("team %1 name or abbreviation repeated").arg(i + 1));
        // Inserted even when the line was faulty, so each later copy of a name, ID or abbreviation
        // is reported again.
        ids.insert(team.id);
        names.insert(team.name);
        abbreviations.insert(team.abbreviation);
        teams << team;
    }
    // Without a full set of teams, the slot checks would index past the list, so they are skipped.
    if (teams.size() != teamCount)
        return faults;

    // Teams 1 to 64 fill the first-round slots in order, each region seeded 1 to 16.
    for (int slot = 0; slot < 64; ++slot) {
        // Slot s, from 0 to 63, wants seed kSeedOrder[s % 16]. For example, slot 17 is the second
        // slot of region 2 and wants seed 16.
        if (teams[slot].seed != kSeedOrder[slot % 16])
            fault(QStringLiteral("team %1 has seed %2, its slot wants %3")
                      .arg(slot + 1)
                      .arg(teams[slot].seed)
                      .arg(kSeedOrder[slot % 16]));
    }

    // First Four: four first-round slots, one per region in order; team 65 + k meets the team of
    // slot k with the same seed.
    if (firstFour) {
        const QStringList targets = lines[4].split(QLatin1Char(','));
        if (targets.size() != 4)
            fault(QStringLiteral("line 5 \"%1\" is not four slots").arg(lines[4]));
        // Bounded by both the number of targets and 4, so a line with too few or too many numbers
        // is still checked as far as it goes.
        for (int k = 0; k < targets.size() && k < 4; ++k) {
            bool ok = false;
            const int slot = targets[k].toInt(&ok);
            if (!ok || slot < 16 * k + 1 || slot > 16 * k + 16) {
                fault(QStringLiteral("First Four slot %1 \"%2\" outside region %3")
                          .arg(k + 1)
                          .arg(targets[k])
                          .arg(k + 1));
                continue;
            }
            // Team 65+k sits at index 64+k. The slot number is 1-based, so slot 22 means index 21,
            // whose seed must be kSeedOrder[5] = 12.
            if (teams[64 + k].seed != teams[slot - 1].seed)
                fault(QStringLiteral("First Four team %1 is not seeded like team %2").arg(65 + k).arg(slot));
        }
    }

    // Four closing lines follow the teams: the year, a web-form name, a line that is not checked,
    // and a results file name.
    const int tail = 6 + teamCount;
    // Section 1 of the name split at underscores; "Teams_2014_Men_FF" gives "2014".
    const QString year = listName.section(QLatin1Char('_'), 1, 1);
    if (lines[tail] != year)
        fault(QStringLiteral("year line \"%1\"").arg(lines[tail]));
    if (lines[tail + 1].trimmed().isEmpty())
        fault(QStringLiteral("no web-form name"));
    // The name must end in ".txt" with at least one character before it, so ".txt" alone fails.
    if (!lines[tail + 3].endsWith(QLatin1String(".txt")) || lines[tail + 3].size() <= 4)
        fault(QStringLiteral("results name \"%1\"").arg(lines[tail + 3]));
    return faults;
}

// Reads from the real Resources folder. A file that cannot be opened gives an empty string, which
// the caller asserts against.
QString ReadList(const char* name)
{
    QFile file(ShippedResources::ResourcePath(QLatin1String(name) + QStringLiteral(".tms")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

TEST(TeamListsData, EveryShippedListFollowsTheTeamFileLayout)
{
    for (const char* name : kLists) {
        const QString text = ReadList(name);
        ASSERT_FALSE(text.isEmpty()) << name;
        // Comparing with an empty list prints every fault the list has when the test fails.
        EXPECT_EQ(Check(QLatin1String(name), text), QStringList()) << name;
        // And the import's own check takes it.
        EXPECT_TRUE(HarborvaleGlobals::Check_Pool_Teams_Content(HarborvaleGlobals::FormatPoolTeams(text)))
            << name;
        // The lists offered "with First Four" carry it.
        if (QLatin1String(name).endsWith(QLatin1String("_FF"))) {
            // Counted with the import's line splitting, not with Check's raw split.
            EXPECT_EQ(ImportedLines(text).size(), 78) << name;
        }
    }
}

// The checker itself must refuse what the import refuses.
TEST(TeamListsData, CheckerRefusesBrokenLists)
{
    // Both shipped lists must pass first, so each refusal below comes from the one change made to
    // the copy.
    const QString good = ReadList("Teams_2014_Men");
    const QString withFirstFour = ReadList("Teams_2014_Men_FF");
    ASSERT_TRUE(Check(QStringLiteral("Teams_2014_Men"), good).isEmpty());
    ASSERT_TRUE(Check(QStringLiteral("Teams_2014_Men_FF"), withFirstFour).isEmpty());

    // Splitting at LF alone expects exactly 75 entries, which holds only if the file uses LF ends
    // and has no line end after its last line.
    QStringList lines = good.split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 75);
    // True when Check finds any fault in the lines rejoined with LF.
    const auto broken = [&](const QStringList& changed) {
        return !Check(QStringLiteral("Teams_2014_Men"), changed.join(QLatin1Char('\n'))).isEmpty();
    };

    // The extra empty entry adds a line end after the last line. That gives 76 imported lines and
    // an empty raw line.
    EXPECT_TRUE(broken(QStringList(lines) << QString())) << "line end after the last line";
    // Dropping the last line leaves 74, so the count check refuses the list and Check stops there.
    EXPECT_TRUE(broken(QStringList(lines.mid(0, 74)))) << "74 lines";
    QStringList emptyLine = lines;
    // With LF ends, the import would swallow this empty line and still see 75 lines, so only the
    // raw scan catches it.
    emptyLine.insert(30, QString());
    EXPECT_TRUE(broken(emptyLine)) << "empty line among 75";
    QStringList noHeading = lines;
    noHeading[5] = QStringLiteral("Team\tRecord\tSeed\tID");
    EXPECT_TRUE(broken(noHeading));
    QStringList comma = lines;
    comma[4] = QStringLiteral("6,22,34,50");
    EXPECT_TRUE(broken(comma)) << "comma on line 5 of a 75-line list";
    QStringList sameId = lines;
    // Rewrites only the ID field of the second team line to 1, keeping its name, record, seed and
    // abbreviation.
    sameId[7] = sameId[7].section(QLatin1Char('\t'), 0, 2) + QStringLiteral("\t1\t") +
                sameId[7].section(QLatin1Char('\t'), 4);
    EXPECT_TRUE(broken(sameId));
    QStringList swappedSeeds = lines;
    // The list is known to pass Check, so swapping its first two team lines puts two seeds into
    // the wrong slots of kSeedOrder.
    std::swap(swappedSeeds[6], swappedSeeds[7]);
    EXPECT_TRUE(broken(swappedSeeds));

    QStringList firstFour = withFirstFour.split(QLatin1Char('\n'));
    firstFour[4] = QStringLiteral("No First Four");
    EXPECT_FALSE(Check(QStringLiteral("Teams_2014_Men_FF"), firstFour.join(QLatin1Char('\n'))).isEmpty())
        << "78 lines without a comma on line 5";

    // CR LF and LF line ends make the same list.
    QString crlf = good;
    // Every LF becomes CR LF. ImportedLines must give the same lines, and Check's raw split must
    // find no empty lines.
    crlf.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    EXPECT_EQ(ImportedLines(crlf), ImportedLines(good));
    EXPECT_TRUE(Check(QStringLiteral("Teams_2014_Men"), crlf).isEmpty());
}

} // namespace
