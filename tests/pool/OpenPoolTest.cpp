// Opening pool files: framed pools written by the program, plain store text, files that are no
// pool or cannot be read, and the settings restored while loading.
#include "PoolDocumentFixture.h"
#include "model/PoolKeys.h"

#include "model/Globals.h"

#include <tuple>

#include <sys/stat.h>

namespace {

using Opened = PoolDocument::OpenResult;

// The bytes this process has read so far, as the system counts them.
qint64 bytesReadSoFar()
{
    // Reads the rchar counter of Linux's /proc/self/io, which counts every byte this process has
    // passed through read calls, including bytes served from the page cache; -1 means the file
    // could not be read or had no rchar line, and the test that uses this fails on its ASSERT_GE
    // rather than measuring nothing.
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : io.readAll().split('\n')) {
        // The value starts after the six characters of "rchar:", and trimmed() drops the spaces
        // before the number.
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    }
    return -1;
}

// Adds nothing to the fixture; the tests use its path(), newDocument(), messages, view and
// tipsShown members, which persist across the several opens a single test makes.
class OpenPoolTest : public PoolDocumentTest
{
};

TEST_F(OpenPoolTest, OpensAPoolFileWrittenByTheProgram)
{
    // The builder's pool gets two entries on top of the results row, so the opened document holds
    // three.
    PoolFileBuilder pool;
    pool.addEntry(QStringLiteral("Ann"));
    pool.addEntry(QStringLiteral("Bob"));
    // With no entry given, the win goes to the results; the second call gives the same win to the
    // builder's entries[1], the entry that is later scored 3.
    pool.win(1, 33);
    pool.win(1, 33, pool.entries[1].get());
    const FolderItem file = pool.write(path(QStringLiteral("Family Bracket.hvl")));

    auto doc = newDocument();
    // ASSERT rather than EXPECT: if the open fails, none of the checks on the document below could
    // hold.
    ASSERT_TRUE(doc->OpenPoolFile(file));

    // On failure, every recorded message is printed joined with '|', so a hidden refusal shows up
    // in the output.
    EXPECT_TRUE(messages.shown().isEmpty()) << messages.messages().join(QLatin1Char('|')).toStdString();
    // The title is the file name without its .hvl extension.
    EXPECT_EQ(view.title, QStringLiteral("Family Bracket"));
    EXPECT_EQ(view.opened, 1);
    EXPECT_EQ(view.shown, 1);
    EXPECT_TRUE(doc->Saved());
    EXPECT_EQ(view.savedStates.last(), true);
    EXPECT_EQ(doc->fc().theFile.absoluteFilePath(), file.absoluteFilePath());
    // The results row always comes first, followed by the entries in the order they were added.
    ASSERT_EQ(doc->poolEntries().size(), 3);
    EXPECT_EQ(doc->poolEntries()[0]->name, QStringLiteral("The Results"));
    EXPECT_EQ(doc->poolEntries()[2]->name, QStringLiteral("Bob"));
    // The pool has 69 teams indexed 0 to 68, with names that follow the index.
    ASSERT_EQ(doc->poolTeams().size(), 69);
    EXPECT_EQ(doc->poolTeams()[68]->name, QStringLiteral("Team 68"));
    // Scored at open: Ann picked the results' two wins of team 1, 1 point in the first round
    // and 2 in the second.
    EXPECT_FALSE(doc->scoresNeedUpdating());
    // Scoring is done while opening, but the reports are still marked as needing an update.
    EXPECT_TRUE(doc->reportsNeedUpdating());
    EXPECT_EQ(doc->poolEntries()[1]->score, 3);
    EXPECT_EQ(doc->poolEntries()[2]->score, 0);
    // A successful open adds exactly one file to the recent files list.
    EXPECT_EQ(RecentFilesMgr::Items.size(), 1);
    // The help tags are set once, to true, when the store does not say otherwise; compare the tips
    // test, where a stored false comes through.
    EXPECT_EQ(view.helpTags, QList<bool>{true});
    EXPECT_EQ(tipsShown, 0);
}

TEST_F(OpenPoolTest, OpensPlainStoreTextWithTheShippedDefaults)
{
    QFile plain(path(QStringLiteral("settings.txt")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    // Records are a key and a value separated by a tab and ended by CR LF, with no frame or
    // cipher; the Tiebreaker value of 2 is read back below.
    plain.write("Application Name\tmy harborvale pool\r\nTiebreaker\t2\r\n");
    plain.close();

    auto doc = newDocument();
    ASSERT_TRUE(doc->OpenPoolFile(FolderItem(plain.fileName())));

    EXPECT_EQ(doc->tiebreaker(), 2);
    // The defaults went into the store: its report count is the shipped one.
    EXPECT_TRUE(doc->fc().HasKey(QStringLiteral("Reports NElements")));
    // A store without teams or entries still opens as a pool that can be filled in.
    ASSERT_EQ(doc->poolTeams().size(), 69);
    // Team IDs match their index, so the last of the 69 teams has ID 68.
    EXPECT_EQ(doc->poolTeams()[68]->ID, 68);
    ASSERT_EQ(doc->poolEntries().size(), 1);
    EXPECT_EQ(doc->poolEntries()[0]->name, QStringLiteral("The Results"));
    // For a pool that was just filled in, the test expects UpdateTeamsLeft to return 68.
    EXPECT_EQ(doc->UpdateTeamsLeft(), 68);
}

TEST_F(OpenPoolTest, RefusesATextThatIsNoPoolWithOneMessage)
{
    QFile teams(path(QStringLiteral("Teams_2014.tms")));
    ASSERT_TRUE(teams.open(QIODevice::WriteOnly));
    // Two bare lines with no tab-separated records are not read as a pool; the refusal names only
    // the file, not its folder.
    teams.write("EAST\nWEST\n");
    teams.close();

    auto doc = newDocument();
    EXPECT_FALSE(doc->OpenPoolFile(FolderItem(teams.fileName())));

    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(
        messages.shown()[0].message,
        QStringLiteral("Teams_2014.tms is not a compatible Harborvale File.\n\nIf this is a 'Teams' file "
                       "(*.tms), create a new Harborvale file and then select File->Get Tournament "
                       "Teams.. menu item to import this file."));
    // A refused file leaves no trace: no view is opened or shown, the recent list stays empty, no
    // store is created and the preference for the last file opened is not written.
    EXPECT_EQ(view.opened, 0);
    EXPECT_EQ(view.shown, 0);
    EXPECT_TRUE(RecentFilesMgr::Items.isEmpty());
    EXPECT_FALSE(doc->fc().Created());
    EXPECT_FALSE(HarborvaleGlobals::Prefs().HasKey(QStringLiteral("Last File Opened 2016")));
}

TEST_F(OpenPoolTest, AMissingOrDamagedFileSaysWhyAndOpensNothing)
{
    auto doc = newDocument();
    // messages() holds everything recorded, not only what was shown, so the check also proves this
    // was the only message.
    EXPECT_FALSE(doc->OpenPoolFile(FolderItem(path(QStringLiteral("gone.hvl")))));
    EXPECT_EQ(messages.messages(), QStringList{QStringLiteral("File does not exist")});

    // Framed, but cut off before its flag byte: the cipher's reader refuses it.
    PoolFileBuilder pool;
    const FolderItem file = pool.write(path(QStringLiteral("cut.hvl")));
    QFile cut(file.absoluteFilePath());
    ASSERT_TRUE(cut.open(QIODevice::ReadWrite));
    // Truncates the written pool to 17 bytes, which is the frame the existing comment above refers
    // to.
    cut.resize(17);
    cut.close();
    // Cleared so that the counts below cover only the second open.
    messages.clear();
    auto damaged = newDocument();
    EXPECT_FALSE(damaged->OpenPoolFile(file));
    ASSERT_EQ(messages.shown().size(), 1);
    // Only the start of the text is checked here; the later table of special files checks the full
    // text of this message.
    EXPECT_TRUE(messages.shown()[0].message.startsWith(QStringLiteral("File could not opened")));
    EXPECT_EQ(view.shown, 0);
    EXPECT_TRUE(RecentFilesMgr::Items.isEmpty());
}

// File > Open and the command line read regular files only, links followed, and no more than a
// file read takes; a file that is no pool is told from its first bytes. Each is refused with one
// message, having read next to nothing of it. (The large files are sparse: they take no room.)
TEST_F(OpenPoolTest, SpecialLargeAndForeignFilesAreRefusedWithNextToNothingRead)
{
    // A named pipe: opening one for reading blocks until a writer appears, so this case would hang
    // the test unless the file is refused before any read.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path(QStringLiteral("pipe.hvl"))).constData(), 0600), 0);
    // A symbolic link to a character device that yields zeros without end; once the link is
    // followed, the target is not a regular file.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path(QStringLiteral("zero.hvl"))));
    // Extending the file with resize past the written start leaves a hole. An ASSERT that fails
    // inside this lambda returns only from the lambda, so the test goes on running.
    const auto sparse = [this](const QString& name, qint64 size, const QByteArray& start) {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(start), start.size());
        ASSERT_TRUE(file.resize(size));
    };
    // 300 MB is above the 256 MB limit named in the refusal, and 200 MB and 32 MB are below it, so
    // only huge.hvl is refused for its size.
    constexpr qint64 kMB = 1024 * 1024;
    sparse(QStringLiteral("huge.hvl"), 300 * kMB, "Application Name\tHarborvale\r");
    sparse(QStringLiteral("zeros.hvl"), 200 * kMB, QByteArray());
    // A pool's first record, then binary: a NUL among the first bytes tells it is no text.
    sparse(QStringLiteral("binary.hvl"), 32 * kMB, QByteArray("Application Name\tHarborvale 2016\r\n\0", 35));
    // The frame of a pool, then no text: the deciphered bytes are no UTF-8.
    QByteArray frame("Harborvale 2016\x01\x00\x80", 18);
    // The explicit lengths keep the embedded zero bytes, which the single-argument constructor
    // would stop at.
    sparse(QStringLiteral("framed.hvl"), 200 * kMB, frame);

    // Builds the same teams-file hint that RefusesATextThatIsNoPoolWithOneMessage checks, for the
    // given name.
    const auto noPool = [](const char* name) {
        return QLatin1String(name) +
               QStringLiteral(" is not a compatible Harborvale File.\n\nIf this is a 'Teams' file "
                              "(*.tms), create a new Harborvale file and then select File->Get Tournament "
                              "Teams.. menu item to import this file.");
    };
    // Appended after the name in curly quotes; the pipe and the device link share this text.
    const QString notAFile = QStringLiteral(" is not a file Harborvale can open: it opens ordinary files "
                                            "only, not folders, devices, pipes or sockets.");
    const struct
    {
        QString name;
        QString message;
    } cases[] = {
        {QStringLiteral("pipe.hvl"), QStringLiteral("\u201Cpipe.hvl\u201D") + notAFile},
        {QStringLiteral("zero.hvl"), QStringLiteral("\u201Czero.hvl\u201D") + notAFile},
        {QStringLiteral("huge.hvl"),
         QStringLiteral(
             "The file \u201Chuge.hvl\u201D is too large to open: Harborvale opens files of up to 256 MB.")},
        {QStringLiteral("zeros.hvl"), noPool("zeros.hvl")},
        {QStringLiteral("binary.hvl"), noPool("binary.hvl")},
        {QStringLiteral("framed.hvl"),
         QStringLiteral("File could not opened\n\nFile may be corrupted or is not the right format.")},
    };
    // Each case uses a fresh document and an emptied message list, so counts from one case do not
    // carry into the next.
    for (const auto& c : cases) {
        // Adds the case's file name to any failure reported inside this loop.
        SCOPED_TRACE(c.name.toStdString());
        messages.clear();
        auto doc = newDocument();
        // The difference in rchar across the open is what the open read, plus anything else the
        // process read in that span; the 4 MB bound is far below every file's size.
        const qint64 before = bytesReadSoFar();
        ASSERT_GE(before, 0);
        EXPECT_FALSE(doc->OpenPoolFile(FolderItem(path(c.name))));
        // The frame and the first block of the text at most.
        EXPECT_LT(bytesReadSoFar() - before, 4 * kMB);
        ASSERT_EQ(messages.shown().size(), 1) << messages.messages().join('|').toStdString();
        EXPECT_EQ(messages.shown()[0].message, c.message);
        // No store is created for a refused file.
        EXPECT_FALSE(doc->fc().Created());
    }
    EXPECT_EQ(view.opened, 0);
    EXPECT_TRUE(RecentFilesMgr::Items.isEmpty());
}

// A pool file that ends early, however it is written, is damaged: it is refused whole, not
// opened as a smaller pool that a save would then make final.
TEST_F(OpenPoolTest, APoolFileThatEndsEarlyIsRefusedAndLeftAsItWas)
{
    PoolFileBuilder pool;
    // A thousand entries, each with an email, make the text long enough that the 10, 50 and 90
    // percent cuts below all fall inside the entry data.
    for (int i = 1; i <= 1000; ++i)
        pool.addEntry(QStringLiteral("Entry %1").arg(i)).email = QStringLiteral("e%1@example.com").arg(i);
    // The store's text form, encoded as UTF-8; this is the input to the framed and plain forms.
    const QByteArray text = pool.poolStore().WriteDataString(nullptr).toUtf8();
    // The frame prefix that the framed plain form starts with.
    const QByteArray frame = QByteArray("Harborvale 2016") + QByteArray("\x01\x00", 2);
    const struct
    {
        const char* name;
        QByteArray bytes;
    } forms[] = {
        {"enciphered.hvl", bytesOf(pool.write(path(QStringLiteral("enciphered.hvl"))).absoluteFilePath())},
        {"framed plain.hvl", frame + QByteArray(1, '\0') + text},
        {"plain.txt", text},
    };
    for (const auto& form : forms) {
        const QString file = path(QString::fromLatin1(form.name));
        for (int percent : {10, 50, 90}) {
            // Keeps that share of the bytes; for a form of 200,000 bytes, 50 percent keeps the
            // first 100,000.
            const QByteArray cut = form.bytes.left(form.bytes.size() * percent / 100);
            QFile out(file);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(cut);
            out.close();
            messages.clear();
            // Remembered so the check below proves this open did not open a view.
            const int opened = view.opened;
            auto doc = newDocument();
            EXPECT_FALSE(doc->OpenPoolFile(FolderItem(file))) << form.name << " " << percent;
            EXPECT_EQ(view.opened, opened) << form.name << " " << percent;
            ASSERT_EQ(messages.shown().size(), 1) << form.name << " " << percent;
            EXPECT_EQ(messages.shown()[0].message,
                      QStringLiteral("The pool file \u201C%1\u201D is damaged: it ends before the end of the pool.")
                          .arg(QString::fromLatin1(form.name)));
            // The file on disk still holds exactly the cut bytes: refusing it writes nothing back.
            EXPECT_EQ(bytesOf(file), cut) << form.name << " " << percent;
            // This holds only because the list is cleared after each whole form opens, at the end
            // of the loop body.
            EXPECT_TRUE(RecentFilesMgr::Items.isEmpty());
        }
        // Whole, each form opens with every participant.
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(form.bytes);
        out.close();
        messages.clear();
        auto doc = newDocument();
        ASSERT_TRUE(doc->OpenPoolFile(FolderItem(file))) << form.name;
        // 1000 entries plus the results row.
        EXPECT_EQ(doc->poolEntries().size(), 1001) << form.name;
        EXPECT_EQ(doc->poolEntries().last()->email, QStringLiteral("e1000@example.com")) << form.name;
        // Empties the recent list that the successful open filled, so the next form's refusals can
        // check it is empty.
        RecentFilesMgr::Clear();
    }
}

// Pools written before a pool text gave its own end, and pools an older copy of the program has
// saved since, open as they always did.
TEST_F(OpenPoolTest, OlderPoolTextsOpenWithoutTheCheck)
{
    PoolFileBuilder pool;
    pool.addEntry(QStringLiteral("Ann"));
    pool.addEntry(QStringLiteral("Bob"));
    // Skipping empty parts stops the trailing CR from producing an empty last line.
    QStringList lines = pool.poolStore().WriteDataString(nullptr).split(Globals::kCR, Qt::SkipEmptyParts);
    ASSERT_TRUE(lines.first().startsWith(QStringLiteral("Pool Text Records\t")));
    ASSERT_TRUE(lines.last().startsWith(QStringLiteral("Pool Text End\t")));
    // Drops the first and last lines, the begin and end records, leaving text that gives no end of
    // its own; it still ends with CR.
    const QString older = lines.mid(1, lines.size() - 2).join(Globals::kCR) + Globals::kCR;
    // An older copy keeps both lines as records and writes the entries after them.
    const QString rewritten = lines.join(Globals::kCR) + Globals::kCR +
                              QStringLiteral("Pool Entries(3) Data\t7\u001FCy") + Globals::kCR +
                              QStringLiteral("Pool Entries NElements\t3") + Globals::kCR;
    // The rewritten text keeps both markers and appends an entry record and an entry count of 3
    // after the end line. It opens with three participants, so records after that line are still
    // read.
    for (const auto& [name, text, participants] :
         {std::tuple{"older.hvl", older, 2}, std::tuple{"rewritten.hvl", rewritten, 3}}) {
        const FolderItem file(path(QString::fromLatin1(name)));
        // Written through the cipher, as the program writes a pool.
        ASSERT_TRUE(FileCipher::EncryptFile(text, file));
        messages.clear();
        auto doc = newDocument();
        ASSERT_TRUE(doc->OpenPoolFile(file)) << name;
        // The expected participants, plus one for the results row.
        EXPECT_EQ(doc->poolEntries().size(), participants + 1) << name;
        EXPECT_TRUE(messages.shown().isEmpty()) << messages.messages().join('|').toStdString();
        // Saved again, it gives its end like any new pool.
        doc->Edited(PoolEdit::View);
        ASSERT_TRUE(doc->MenuAction_SaveFile());
        const FileCipher::DecryptResult saved = FileCipher::DecryptFile(file);
        // The saved text, read back, passes the end check as whole.
        EXPECT_EQ(FileClass(saved.text, nullptr, false).textCheck(), FileClass::TextCheck::Whole) << name;
        RecentFilesMgr::Clear();
    }
}

TEST_F(OpenPoolTest, APoolWithADamagedTeamListIsNotOpened)
{
    PoolFileBuilder pool;
    // The test expects a list of 41 teams to be refused, with the explanation mentioning 40 teams.
    pool.teams.resize(41);
    const FolderItem file = pool.write(path(QStringLiteral("forty.hvl")));

    auto doc = newDocument();
    EXPECT_FALSE(doc->OpenPoolFile(file));
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].message,
              QStringLiteral("ERROR: Problem in InitializeAndLoadControls function."));
    EXPECT_TRUE(messages.shown()[0].explanation.contains(QStringLiteral("40 teams")));
    EXPECT_EQ(view.shown, 0);
    // The refused file is still on disk, not emptied.
    EXPECT_EQ(bytesOf(file.absoluteFilePath()).size() > 0, true);
}

TEST_F(OpenPoolTest, RestoresThePageExceptReportsAndPoolManager)
{
    // Stored page to page shown: 0, 1, 2 and the negative -2 open page 0, 3 to 5 are kept, and 9
    // is capped at 5.
    const QList<std::pair<int, int>> cases = {{0, 0}, {1, 0}, {2, 0}, {3, 3},
                                              {4, 4}, {5, 5}, {9, 5}, {-2, 0}};
    for (const auto& [stored, shown] : cases) {
        PoolFileBuilder pool;
        pool.store.SetInteger(QStringLiteral("Page Panel Value"), stored);
        const FolderItem file = pool.write(path(QStringLiteral("page.hvl")));
        // Set to 3 first, so a result of 0 comes from the restore and is not left over from the
        // previous case.
        view.page = 3;
        auto doc = newDocument();
        // OpenFileData reports its outcome as an OpenResult; only Opened is expected here.
        ASSERT_EQ(doc->OpenFileData(file), Opened::Opened);
        EXPECT_EQ(view.page, shown) << "stored page " << stored;
    }
}

TEST_F(OpenPoolTest, LoadsSettingsWithTheirDefaults)
{
    // The results name is derived from the URL's last path segment without its extension:
    // ".../results2016.txt" gives "results2016".
    PoolFileBuilder pool;
    pool.store.SetString(QStringLiteral("The Results URL"),
                         QStringLiteral("http://example.test/TournamentResults/results2016.txt"));
    // Seven places are stored with only three percentages, and the loaded value is 3, the count of
    // percentages; the results row's finish list then has four items.
    pool.store.SetInteger(QStringLiteral("Payout Places"), 7);
    pool.store.SetArrayDouble(QStringLiteral("Payout Percentages"), {60, 30, 10});
    // The stored splitter position is restored into the view.
    pool.store.SetInteger(QStringLiteral("Splitter Database Position"), 300);
    const FolderItem file = pool.write(path(QStringLiteral("settings.hvl")));

    auto doc = newDocument();
    ASSERT_EQ(doc->OpenFileData(file), Opened::Opened);
    EXPECT_EQ(doc->fc().GetString(QStringLiteral("Results DB Name"), QString()),
              QStringLiteral("results2016"));
    EXPECT_EQ(doc->fc().GetInteger(QStringLiteral("Payout Places"), 0), 3);
    EXPECT_EQ(doc->poolEntries()[0]->finish.size(), 4);
    EXPECT_EQ(view.splitter, 300);
    // Keys the pool never set take their defaults: the report date is shown and the web title is
    // not.
    EXPECT_TRUE(doc->fc().GetBoolean(PoolKeys::DisplayReportDate));
    EXPECT_FALSE(doc->fc().GetBoolean(PoolKeys::DisplayWebTitle));

    PoolFileBuilder bare;
    const FolderItem bareFile = bare.write(path(QStringLiteral("bare.hvl")));
    // Preset to 123 to show that a store without a splitter position leaves the view's value
    // alone.
    view.splitter = 123;
    auto plain = newDocument();
    ASSERT_EQ(plain->OpenFileData(bareFile), Opened::Opened);
    // The defaults: five payout places, and a results name stored as an empty string, so the
    // fallback "x" is not returned.
    EXPECT_EQ(plain->fc().GetInteger(QStringLiteral("Payout Places"), 0), 5);
    EXPECT_EQ(plain->fc().GetString(QStringLiteral("Results DB Name"), QStringLiteral("x")), QString());
    EXPECT_EQ(view.splitter, 123);
    // The slot pictures of the default places: 8 behind empty slots, 2 behind teams.
    EXPECT_EQ(doc->look().bkt_pic1.size(), doc->look().button_image[8].size());
    EXPECT_FALSE(doc->look().bkt_pic1.isNull());
}

TEST_F(OpenPoolTest, SlotPicturePlacesOutsideTheListAreClamped)
{
    // Both places lie outside the list, one above it and one below zero; the pictures still load.
    HarborvaleGlobals::Prefs().SetInteger(QStringLiteral("Bracket Bkgd Empty"), 99);
    HarborvaleGlobals::Prefs().SetInteger(QStringLiteral("Bracket Bkgd With Text"), -4);
    PoolFileBuilder pool;
    auto doc = newDocument();
    ASSERT_EQ(doc->OpenFileData(pool.write(path(QStringLiteral("p.hvl")))), Opened::Opened);
    EXPECT_FALSE(doc->look().bkt_pic1.isNull());
    EXPECT_FALSE(doc->look().bkt_pic2.isNull());
}

TEST_F(OpenPoolTest, APoolOfAnEarlierVersionTextOpensUntitled)
{
    PoolFileBuilder pool;
    // An empty version string makes the pool open untitled, with no store created.
    pool.store.SetString(QStringLiteral("Harborvale 2016 Version"), QString());
    auto doc = newDocument();
    ASSERT_EQ(doc->OpenFileData(pool.write(path(QStringLiteral("old.hvl")))), Opened::Opened);
    EXPECT_FALSE(doc->fc().Created());
    EXPECT_EQ(view.title, QStringLiteral("Harborvale 2016: Untitled"));
}

TEST_F(OpenPoolTest, TipsAtStartupAndStoredBoundsKeptOnTheScreen)
{
    PoolFileBuilder pool;
    pool.store.SetBoolean(QStringLiteral("Show Tips At Startup"), true);
    pool.store.SetBoolean(QStringLiteral("Display Help Tags"), false);
    // The bounds come back with the top moved down to 78 and the height cut to end at 1080: 1080 -
    // 78 = 1002.
    pool.store.SetWindow(QStringLiteral("Bracket_Window"), QRect(40, 30, 1500, 2000));
    auto doc = newDocument();
    ASSERT_TRUE(doc->OpenPoolFile(pool.write(path(QStringLiteral("tips.hvl")))));
    // Tips are shown once, and the stored false for help tags is applied.
    EXPECT_EQ(tipsShown, 1);
    EXPECT_EQ(view.helpTags, QList<bool>{false});
    EXPECT_EQ(view.bounds, QRect(40, 78, 1500, 1080 - 78));
}

TEST(KeepOnMainScreen, AppliesTheMarginsInOrder)
{
    // The screen's usable area runs from y 22 to y 872 (22 + 850) and from x 0 to 1440.
    const QRect screen(0, 22, 1440, 850);
    struct Case
    {
        QRect in;
        QRect out;
    };
    // Top 50 is raised to 100. Right edge 1700 is past 1440, so x goes to 0 and the width to 1440.
    // Height 900 cannot fit, so top 100 and 872 - 100 = 772.
    const Case cases[] = {
        {QRect(10, 50, 800, 600), QRect(10, 100, 800, 600)},   // top below the margin
        {QRect(900, 200, 800, 600), QRect(0, 200, 1440, 600)}, // past the right edge
        {QRect(10, 200, 800, 900), QRect(10, 100, 800, 772)},  // taller than the screen
        {QRect(10, 200, 800, 600), QRect(10, 200, 800, 600)},  // fits
    };
    for (const Case& c : cases)
        EXPECT_EQ(PoolDocument::KeepOnMainScreen(c.in, screen), c.out) << c.in.x() << "," << c.in.y();
    // A new window's top goes from 5 to 72, and its height is cut to 872 - 72 = 800.
    EXPECT_EQ(PoolDocument::KeepNewOnMainScreen(QRect(10, 5, 976, 900), screen), QRect(10, 72, 976, 800));
}

TEST(Cascade, MovesOffTakenCornersAndStaysOnTheScreen)
{
    const QRect screen(0, 22, 1440, 850);
    struct Case
    {
        QRect in;
        QList<QPoint> taken;
        QRect out;
    };
    // Each taken corner on the window's path moves it by 22 on both axes: (10, 100) goes to (32,
    // 122), and a chain of three goes to (76, 166). A full-screen window moved by 22 loses 22 in
    // width and height: 22 + 1418 = 1440 and 122 + 750 = 872.
    const Case cases[] = {
        {QRect(10, 100, 800, 600), {}, QRect(10, 100, 800, 600)},
        {QRect(10, 100, 800, 600), {{300, 300}}, QRect(10, 100, 800, 600)},
        {QRect(10, 100, 800, 600), {{10, 100}}, QRect(32, 122, 800, 600)},
        // Every corner on the way taken: it moves past all of them.
        {QRect(10, 100, 800, 600), {{10, 100}, {32, 122}, {54, 144}}, QRect(76, 166, 800, 600)},
        // As wide and tall as the screen: it gives up what the move takes.
        {QRect(0, 100, 1440, 772), {{0, 100}}, QRect(22, 122, 1418, 750)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PoolDocument::Cascade(c.in, c.taken, screen), c.out) << c.in.x() << "," << c.taken.size();
}

TEST(UntitledName, NumbersFromTwoPastTheTitlesInUse)
{
    // "Untitled" is used when it is free, even if "Untitled 2" is taken; otherwise numbering
    // starts at 2 and counts up past the numbers in use.
    EXPECT_EQ(PoolDocument::UntitledName({}), QStringLiteral("Untitled"));
    EXPECT_EQ(PoolDocument::UntitledName({QStringLiteral("Office")}), QStringLiteral("Untitled"));
    EXPECT_EQ(PoolDocument::UntitledName({QStringLiteral("Untitled")}), QStringLiteral("Untitled 2"));
    EXPECT_EQ(PoolDocument::UntitledName({QStringLiteral("Untitled 2"), QStringLiteral("Untitled")}),
              QStringLiteral("Untitled 3"));
    EXPECT_EQ(PoolDocument::UntitledName({QStringLiteral("Untitled 2")}), QStringLiteral("Untitled"));
}

} // namespace
