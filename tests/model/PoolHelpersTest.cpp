// The pool-wide helpers: the dialogs' folder, the open-pool test, the backdrop, team lists,
// tagged replies, web names and version order.
#include "model/AppPrefKeys.h"
#include "model/Globals.h"
#include "model/HarborvaleGlobals.h"
#include "model/OpenPoolWindows.h"

#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace HG = HarborvaleGlobals;

namespace {

// A fresh preferences store for one test.
class FreshPrefs
{
public:
    // Swaps in an empty FileClass as HG::SystemPrefs for the test's lifetime and puts the earlier
    // one back on destruction, so preference writes made by DefaultFileDirectorySet never reach
    // another test; std::exchange hands back the old pointer kept in m_previous.
    FreshPrefs() : m_previous(std::exchange(HG::SystemPrefs, std::make_shared<FileClass>())) {}
    ~FreshPrefs() { HG::SystemPrefs = m_previous; }

private:
    std::shared_ptr<FileClass> m_previous;
};

// The fallback every DefaultFileDirectory check expects: the absolute path of the platform's
// documents location, resolved through FolderItem as the code under test sees it.
QString documents()
{
    return FolderItem(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).absoluteFilePath();
}

// Creates or empties the file and returns its absolute path; EXPECT rather than ASSERT lets a
// failed open still return a path, and the QFile closes as it leaves scope.
QString touch(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    return QFileInfo(path).absoluteFilePath();
}

} // namespace

TEST(DefaultFileDirectory, RemembersAFolderWhileItIsOne)
{
    FreshPrefs prefs;
    QTemporaryDir dir;
    // Fresh prefs hold no folder yet, so the documents location is the answer.
    EXPECT_EQ(HG::DefaultFileDirectory().absoluteFilePath(), documents());

    HG::DefaultFileDirectorySet(FolderItem(dir.path()));
    EXPECT_EQ(HG::Prefs().GetString(AppPrefKeys::OpenSaveFolder, ""), QFileInfo(dir.path()).absoluteFilePath());
    EXPECT_EQ(HG::DefaultFileDirectory().absoluteFilePath(), QFileInfo(dir.path()).absoluteFilePath());

    // A real file inside the remembered folder is not a folder, so it must not become the default.
    const QString file = touch(dir.filePath("pool.hvl"));
    HG::DefaultFileDirectorySet(FolderItem(file));
    EXPECT_EQ(HG::DefaultFileDirectory().absoluteFilePath(), documents());

    // A path that does not exist falls back the same way.
    HG::DefaultFileDirectorySet(FolderItem(dir.filePath("gone")));
    EXPECT_EQ(HG::DefaultFileDirectory().absoluteFilePath(), documents());

    // Setting an empty FolderItem removes the key outright rather than storing an empty value.
    HG::DefaultFileDirectorySet(FolderItem());
    EXPECT_FALSE(HG::Prefs().HasKey(AppPrefKeys::OpenSaveFolder));
    EXPECT_EQ(HG::DefaultFileDirectory().absoluteFilePath(), documents());
}

// Windows are children of m_windows, so the fixture's destruction deletes any the test left.
// Stores live in m_stores because OpenPoolWindows::add only gets a raw pointer. m_raised records,
// in order, each window whose raise callback ran.
class IsFileOpenTest : public ::testing::Test
{
protected:
    // A pool window with its store, front of the others; raising it is recorded.
    QObject* openWindow(const QString& poolFile)
    {
        auto* window = new QObject(&m_windows);
        auto store = std::make_shared<FileClass>();
        // An empty path leaves theFile unset, as for a pool never saved.
        if (!poolFile.isEmpty())
            store->theFile = FolderItem(poolFile);
        m_stores.append(store);
        OpenPoolWindows::add(window, store.get(), [this, window] { m_raised.append(window); });
        return window;
    }

    QTemporaryDir m_dir;
    QObject m_windows;
    QList<std::shared_ptr<FileClass>> m_stores;
    QList<QObject*> m_raised;
};

TEST_F(IsFileOpenTest, FindsThePoolWindowHoldingTheFile)
{
    const QString pool = touch(m_dir.filePath("Office.hvl"));
    const QString other = touch(m_dir.filePath("Other.hvl"));
    openWindow(QString()); // a new pool, never saved
    QObject* holder = openWindow(pool);
    openWindow(other);

    // The sub folder never exists, yet the path still matches Office.hvl once sub/.. is resolved;
    // the match raises the holder exactly once and brings it to the front of the list.
    EXPECT_TRUE(HG::IsFileOpen(FolderItem(m_dir.filePath("sub/../Office.hvl"))));
    EXPECT_EQ(m_raised, QList<QObject*>({holder}));
    EXPECT_EQ(OpenPoolWindows::frontToBack().first().window, holder);

    m_raised.clear();
    // A miss raises nothing, whatever the reason it misses.
    EXPECT_FALSE(HG::IsFileOpen(FolderItem(m_dir.filePath("office.hvl")))); // names differ in case
    EXPECT_FALSE(HG::IsFileOpen(FolderItem(m_dir.filePath("Missing.hvl"))));
    EXPECT_FALSE(HG::IsFileOpen(FolderItem()));
    EXPECT_TRUE(m_raised.isEmpty());
}

TEST_F(IsFileOpenTest, ThroughALinkAndTheWindowFurthestBack)
{
    const QString pool = touch(m_dir.filePath("Office.hvl"));
    // Creates a symbolic link; if the platform refuses, the rest of the test cannot mean anything,
    // hence ASSERT.
    ASSERT_TRUE(QFile::link(pool, m_dir.filePath("Link.hvl")));
    QObject* back = openWindow(pool);
    openWindow(pool);

    // Both windows hold the file the link points to, and the one opened first, now furthest back,
    // is the one raised.
    EXPECT_TRUE(HG::IsFileOpen(FolderItem(m_dir.filePath("Link.hvl"))));
    EXPECT_EQ(m_raised, QList<QObject*>({back}));
}

TEST_F(IsFileOpenTest, AClosedWindowLeavesTheList)
{
    const QString pool = touch(m_dir.filePath("Office.hvl"));
    // Deleting the window must drop it from OpenPoolWindows, so no stale entry matches or stays
    // listed.
    delete openWindow(pool);
    EXPECT_FALSE(HG::IsFileOpen(FolderItem(pool)));
    EXPECT_TRUE(OpenPoolWindows::frontToBack().isEmpty());
}

class DrawPictureTest : public ::testing::Test
{
protected:
    // The tile lambdas capture test locals by reference, so they must not outlive their test.
    void TearDown() override { HG::BackgroundTile = nullptr; }
};

TEST_F(DrawPictureTest, TilesFromTheTopLeftCutAtTheEdges)
{
    // Each pixel encodes its own place, so a sampled picture pixel shows which tile pixel it came
    // from: picture (70,10) must equal tile (6,10).
    QImage tile(64, 64, QImage::Format_RGB32);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x)
            tile.setPixel(x, y, qRgb(x * 4, y * 4, 100));
    }
    int calls = 0;
    HG::BackgroundTile = [&] {
        ++calls;
        return tile;
    };

    const QImage picture = HG::Draw_Picture(100, 50);
    ASSERT_EQ(picture.size(), QSize(100, 50));
    // Tiles start at the top-left: x 64 wraps to tile column 0 and x 99 to column 35, while every
    // y stays under 64, so the bottom edge is simply cut at row 49.
    for (const QPoint p : {QPoint(0, 0), QPoint(63, 49), QPoint(64, 0), QPoint(99, 49), QPoint(70, 10)})
        EXPECT_EQ(picture.pixel(p), tile.pixel(p.x() % 64, p.y())) << p.x() << "," << p.y();
    // Only "at least once", so the tile may be fetched once and reused or fetched per copy.
    EXPECT_GE(calls, 1);
}

TEST_F(DrawPictureTest, NoPictureWithoutATileOrMemory)
{
    // Captures messages instead of showing them, so the failures can be checked.
    ScriptedMessages messages;
    // No tile, or a zero-sized one, gives a null picture without any message.
    EXPECT_TRUE(HG::Draw_Picture(100, 50).isNull()); // no tile installed
    HG::BackgroundTile = [] { return QImage(0, 0, QImage::Format_RGB32); };
    EXPECT_TRUE(HG::Draw_Picture(100, 50).isNull());
    EXPECT_TRUE(messages.shown().isEmpty());

    HG::BackgroundTile = [] { return QImage(8, 8, QImage::Format_RGB32); };
    // A billion-by-billion picture cannot be allocated; the result is null and one memory message
    // is shown with no parent window.
    EXPECT_TRUE(HG::Draw_Picture(1'000'000'000, 1'000'000'000).isNull());
    EXPECT_EQ(messages.messages(),
              QStringList({"Paint Bracket Picture Error: Not enough memory to continue"}));
    EXPECT_EQ(messages.shown().first().parent, nullptr);
}

TEST(TeamLists, FormatPoolTeamsNormalisesLineEnds)
{
    // CR LF stands for one line end and keeps blank lines; a doubled lone LF or lone CR counts as
    // a single line end, so a run of three gives two.
    const QList<std::pair<QString, QString>> cases = {
        {"a\r\nb\r\n", "a\nb\n"}, {"a\r\n\r\nb", "a\n\nb"}, // CR LF keeps an empty line
        {"a\n\nb", "a\nb"},                                 // LF alone loses it
        {"a\r\rb", "a\nb"},       {"a\n\n\nb", "a\n\nb"},
        {"a\r\r\rb", "a\n\nb"},   {"no line end", "no line end"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(HG::FormatPoolTeams(text), expected) << text.toStdString();
}

TEST(TeamLists, ContentNeedsTheHeadingAndSeventyFiveOrSeventyEightLinesOfTheirShape)
{
    // Lines ended by a line end, so one more, empty line follows; line 5 as given; every later
    // line a team whose ID is its place.
    auto list = [](int lines, const QString& heading, const QString& line5 = QString()) {
        // For lines = 74 the text splits into 75 lines counting the trailing empty one, and 77
        // gives 78; heading at index 5, line5 at index 4, team IDs counting from 1 at index 6.
        QString text;
        for (int i = 0; i < lines; ++i)
            text += (i == 5   ? heading
                     : i == 4 ? line5
                     : i > 5  ? QStringLiteral("Team\t\t1\t%1\tT").arg(i - 5)
                              : QStringLiteral("line %1").arg(i)) +
                    HG::kTeamListLineEnd;
        return text;
    };
    const QString heading = HG::kTeamListHeading;
    const QString firstFour = QStringLiteral("6,22,34,50");
    // The rejected heading below is also 24 characters, so that case fails on its words alone; the
    // upper-case case shows the heading is compared without regard to case.
    EXPECT_EQ(heading.size(), 24);
    const struct
    {
        QString text;
        int teams;
    } cases[] = {
        {list(74, heading), 65},
        {list(77, heading, firstFour), 68},
        {list(74, heading.toUpper()), 65},
        {list(74, "Team Record Seed ID ABBR"), 0},
        {list(75, heading), 0},
        {list(73, heading), 0},
        {QString(), 0},
        // The First Four indexes and the three more team lines go together.
        {list(74, heading, firstFour), 0},
        {list(77, heading), 0},
        // A CR LF file passes once normalised.
        {HG::FormatPoolTeams(list(74, heading).replace("\n", "\r\n")), 65},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HG::PoolTeamsCount(c.text), c.teams) << c.text.left(40).toStdString();
        // The yes/no check agrees with the count being nonzero in every case.
        EXPECT_EQ(HG::Check_Pool_Teams_Content(c.text), c.teams != 0);
    }
}

TEST(GetTagValue, ReadsTheNthRecord)
{
    // Record 2 of row gives the inner markup of the second row as raw text.
    const QString reply = "<row><rowID>5</rowID><time>noon</time></row><row><rowID>6</rowID></row>";
    // n counts from 1, with 0 read as 1; a record past the last, or a tag never present, gives an
    // empty string; the closing tag matches whatever the case of the opening one, and entities
    // come back undecoded.
    const QList<std::tuple<QString, QString, int, QString>> cases = {
        {"<v>1</v><v>2</v>", "v", 0, "1"},
        {"<v>1</v><v>2</v>", "v", 1, "1"},
        {"<v>1</v><v>2</v>", "v", 2, "2"},
        {"<v>1</v><v>2</v>", "v", 3, ""},
        {"<v>1</v>", "w", 1, ""},
        {"<V> as is &amp; </v>", "v", 1, " as is &amp; "},
        {reply, "row", 2, "<rowID>6</rowID>"},
        {"<rowID>5</rowID><time>noon</time>", "time", 1, "noon"},
    };
    for (const auto& [text, tag, n, expected] : cases)
        EXPECT_EQ(HG::GetTagValue(text, tag, n), expected) << text.toStdString() << " " << n;
}

TEST(GetValidWebName, KeepsLettersDigitsAndHyphens)
{
    // Spaces and most punctuation are dropped, while "(" and "/" become "_" and an existing "_"
    // stays: "Final Four (Pick %)" loses the space, turns "(" into "_" and drops " %)".
    EXPECT_EQ(HG::GetValidWebName("Final Four (Pick %)"), "FinalFour_Pick");
    EXPECT_EQ(HG::GetValidWebName("a/b_c-d.e[1]`^z9"), "a_b_c-de1z9");
    // Letters outside plain ASCII are dropped, not transliterated.
    EXPECT_EQ(HG::GetValidWebName(QString::fromUtf8("Café Ölm")), "Caflm");
    EXPECT_EQ(HG::GetValidWebName(""), "");
}

TEST(GetValidWebName, ALongNameIsCutAndStaysDistinct)
{
    // Both names share their first 300 characters, so only the cut-off tail can tell them apart.
    const QString a = HG::GetValidWebName(QString(300, 'W') + "a");
    const QString b = HG::GetValidWebName(QString(300, 'W') + "b");
    EXPECT_EQ(a.size(), HG::kLongestWebName);
    EXPECT_EQ(b.size(), HG::kLongestWebName);
    EXPECT_NE(a, b);
    // A cut name keeps kLongestWebName − 9 leading characters, then a hyphen and eight characters
    // that depend on the whole name; a name exactly at the limit is left whole.
    EXPECT_TRUE(a.startsWith(QString(HG::kLongestWebName - 9, 'W') + "-"));
    EXPECT_EQ(HG::GetValidWebName(QString(HG::kLongestWebName, 'x')), QString(HG::kLongestWebName, 'x'));
}

TEST(Versions, ComparedNumberByNumber)
{
    // Empty or unreadable versions count as older, so reports are treated as changed; anything
    // from 0.9.4 on is not.
    for (const QString old : {"0.9.3", "", "0.9", "0.8.99", "abc"})
        EXPECT_TRUE(HG::ReportsHaveChanged(old)) << old.toStdString();
    for (const QString current : {"0.9.4", "0.9.10", "0.10", "1.0", "2016.1"})
        EXPECT_FALSE(HG::ReportsHaveChanged(current)) << current.toStdString();
    // Parts compare as numbers, not text: 10 beats 4, and missing trailing parts count as zero, so
    // 1.3 equals 1.3.0.
    EXPECT_GT(Globals::CompareVersions("0.9.10", "0.9.4"), 0);
    EXPECT_EQ(Globals::CompareVersions("1.3", "1.3.0"), 0);
    EXPECT_LT(Globals::CompareVersions("1.2", "1.3"), 0);
}
