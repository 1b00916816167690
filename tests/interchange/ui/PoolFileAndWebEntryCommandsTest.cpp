/*
 * Tests for the pool's import commands. Each test uses the shared fixture to open a pool holding
 * "The Results", Ann and Bob. It then feeds an import through the fixture's scripted choosers,
 * pasted contents or a direct call, and checks the entry list, IDs, picks, saved state and any
 * messages. The sources are other pool files (enciphered, plain, cut short, exported or older),
 * pasted or mailed web entries, and paths that name pipes or devices.
 */
#include "InterchangeCommandsFixture.h"

#include "model/FileCipher.h"
#include "pool/HiddenPoolWindow.h"

#include <QDir>

#include <functional>

#include <sys/stat.h>

namespace {

// Builds the text of one web entry email for the given name. The JavaData line holds 67 picks:
// game n picks n + 1, so game 1 picks 2 and game 67 picks 68, the last team ID in the pool.
QString postedWebEntry(const QString& name)
{
    QStringList ids;
    for (int game = 1; game <= 67; ++game)
        ids.append(QString::number(game % 68 + 1));
    return "JavaName:" + name + ":END\nJavaEmail:" + name.toLower() +
           "@example.com:END\nJavaData:" + ids.join(',') + ":END\n";
}

} // namespace

// Imports another pool's file into a pool whose stored "Next ID" is 4. With that value, Cy and Di
// come in with IDs 5 and 6, and the stored value ends at 6. Their own IDs 3 and 9 are not kept.
TEST_F(InterchangeCommandsTest, AnotherPoolsParticipantsArriveUnderTheNextIDsAndScored)
{
    PoolFileBuilder other;
    other.addEntry("Cy").ID = 3;
    EntryClass& di = other.addEntry("Di");
    di.ID = 9;
    di.paid = true;
    di.tie = "140";
    // Di's pick matches the result set at the next line, so a nonzero score shows the import
    // scored Di against this pool's results.
    other.win(1, 63, &di); // Team 1 picked to win it all
    other.write(path("other.hvl"));
    PoolFileBuilder mine;
    mine.addEntry("Ann").ID = 3;
    mine.addEntry("Bob").ID = 4;
    mine.store.SetInteger(QStringLiteral("Next ID"), 4);
    mine.win(1, 63); // and so it did, in this pool's results
    PoolDocument& pool = openPool(mine);

    choosers.openAnswers = {path("other.hvl")};
    commands.FileImport2004orNewerFile(*services);
    EXPECT_EQ(choosers.openDialogs[0].title, "Select an Harborvale file");
    EXPECT_EQ(names(), QStringList({"The Results", "Ann", "Bob", "Cy", "Di"}));
    // Only the two imported entries are checked; index 3 is the first one past The Results, Ann
    // and Bob.
    EXPECT_EQ(ids().mid(3), QList<int>({5, 6}));
    EXPECT_EQ(pool.fc().GetInteger(PoolKeys::NextID), 6);
    EXPECT_TRUE(entry(4).paid);
    EXPECT_EQ(entry(4).tie, "140");
    EXPECT_FALSE(pool.scoresNeedUpdating());
    EXPECT_GT(entry(4).score, 0) << "imported entries carry their scores";
    EXPECT_TRUE(messages.shown().isEmpty());
}

// Importing the open pool's own file appends Ann and Bob again, but the file's results entry is
// not added as a participant.
TEST_F(InterchangeCommandsTest, ThePoolsOwnFileAddsASecondCopyOfEveryParticipantNotTheResults)
{
    PoolFileBuilder file;
    file.addEntry("Ann").ID = 3;
    file.addEntry("Bob").ID = 4; // no "Next ID": the first new ID is 0
    PoolDocument& pool = openPool(file);
    ASSERT_TRUE(InterchangeCommands::Import_File(*services, pool.fc().theFile));
    EXPECT_EQ(names(), QStringList({"The Results", "Ann", "Bob", "Ann", "Bob"}));
    // With no stored "Next ID", the new IDs start at 0 and count up.
    EXPECT_EQ(ids().mid(3), QList<int>({0, 1}));
}

// The same entries written enciphered and written as plain text must import to identical entries.
// Cy's second info field and Di's bogus flag check fields beyond the name.
TEST_F(InterchangeCommandsTest, EncipheredAndPlainPoolFilesGiveTheSameEntries)
{
    PoolFileBuilder other;
    other.addEntry("Cy").info[1] = "second";
    other.addEntry("Di").bogus = true;
    other.write(path("other.hvl"));
    QString plain = other.poolStore().WriteDataString(nullptr);
    // The plain copy gets CR LF line ends, so the plain-text reader is exercised on them too.
    plain.replace("\r", "\r\n");
    writeFile("plain.txt", plain.toUtf8());
    openPool();
    ASSERT_TRUE(InterchangeCommands::Import_File(*services, FolderItem(path("other.hvl"))));
    ASSERT_TRUE(InterchangeCommands::Import_File(*services, FolderItem(path("plain.txt"))));
    ASSERT_EQ(names(), QStringList({"The Results", "Ann", "Bob", "Cy", "Di", "Cy", "Di"}));
    // Entries 3 and 4 come from the enciphered file, and entries 5 and 6 from the plain one.
    for (int i : {3, 4})
        EXPECT_EQ(entry(i).ToString(), entry(i + 2).ToString());
}

// A text file that is not a pool adds no entries and shows no message, yet still marks the pool
// changed. A pool file cut to 16 bytes does show the 2004-or-newer warning.
TEST_F(InterchangeCommandsTest, FilesThatAreNoPoolOrCannotBeReadAppendNothing)
{
    PoolDocument& pool = openPool();
    writeFile("notes.txt", "just\tsome\ntext\n");
    choosers.openAnswers = {path("notes.txt")};
    commands.FileImport2004orNewerFile(*services);
    EXPECT_EQ(names().size(), 3);
    EXPECT_FALSE(pool.Saved()) << "an import that ran counts as a change";
    EXPECT_TRUE(messages.shown().isEmpty());

    // A framed file cut inside its version.
    PoolFileBuilder other;
    other.addEntry("Cy");
    other.write(path("damaged.hvl"));
    QByteArray bytes = bytesOf(path("damaged.hvl"));
    writeFile("damaged.hvl", bytes.left(16));
    choosers.openAnswers = {path("damaged.hvl")};
    commands.FileImport2004orNewerFile(*services);
    EXPECT_EQ(names().size(), 3);
    ASSERT_FALSE(messages.shown().isEmpty());
    EXPECT_EQ(messages.messages().last(),
              "Problem occured with import. Be sure this is a 2004 or newer Harborvale file.");
}

// Another pool's file that ends early gives nothing: what is left of it is not its entries.
TEST_F(InterchangeCommandsTest, APoolFileThatEndsEarlyImportsNothingAndSaysWhy)
{
    // A 300-entry file is cut at 10, 50 and 90 percent of its bytes. Each cut must give exactly
    // one message, add no entries, and leave the pool saved. This differs from the non-pool text
    // file above, which marked the pool changed.
    PoolFileBuilder other;
    for (int i = 1; i <= 300; ++i)
        other.addEntry(QStringLiteral("Other %1").arg(i));
    const QByteArray whole = bytesOf(other.write(path("other.hvl")).absoluteFilePath());
    PoolDocument& pool = openPool();
    for (int percent : {10, 50, 90}) {
        writeFile("other.hvl", whole.left(whole.size() * percent / 100));
        // Messages are cleared on each pass so the size check counts only this cut's message.
        messages.clear();
        choosers.openAnswers = {path("other.hvl")};
        commands.FileImport2004orNewerFile(*services);
        EXPECT_EQ(names(), QStringList({"The Results", "Ann", "Bob"})) << percent;
        ASSERT_EQ(messages.shown().size(), 1) << percent;
        EXPECT_EQ(messages.shown()[0].message,
                  QStringLiteral("Nothing was imported: the file \u201Cother.hvl\u201D is damaged. It ends "
                                 "before the end of its pool."));
        EXPECT_TRUE(pool.Saved()) << percent;
    }
}

// Brackets saved with File > Export Selected Brackets... come back with File > Import from
// Harborvale File...: the export holds the entries alone, no "Application Name".
TEST_F(InterchangeCommandsTest, ExportedBracketsComeBackWithTheirFields)
{
    // Cy sets every kind of field: email, five info lines, tie, paid, viriRiv, and a negative
    // pick.
    PoolFileBuilder from;
    EntryClass& cy = from.addEntry("Cy");
    cy.email = "cy@example.com";
    cy.info = {"one", "two", "three", "four", "five"};
    cy.tie = "141";
    cy.paid = true;
    cy.viriRiv = true;
    cy.setPicks(1, 1);
    cy.setPicks(63, -5);
    from.addEntry("Di").bogus = true;
    HiddenPoolWindow hidden;
    PoolDocument exporting(hidden);
    // A second document opened on a hidden window does the export, so the pool under test stays
    // untouched until the import.
    ASSERT_EQ(exporting.OpenFileData(from.write(path("from.hvl"))), PoolDocument::OpenResult::Opened);
    // Entries 1 and 2 are exported, so The Results is left out of the file.
    ASSERT_TRUE(exporting.ExportEntries({1, 2}, FolderItem(path("Brackets Export.hvl"))));

    PoolDocument& pool = openPool();
    choosers.openAnswers = {path("Brackets Export.hvl")};
    commands.FileImport2004orNewerFile(*services);
    EXPECT_TRUE(messages.shown().isEmpty()) << messages.messages().join('|').toStdString();
    ASSERT_EQ(names(), QStringList({"The Results", "Ann", "Bob", "Cy", "Di"}));
    for (int i : {1, 2})
        EXPECT_EQ(entry(i + 2).ToString(), exporting.poolEntries()[i]->ToString()) << i;
    // Game 63 holds -5. ToString alone might not show the sign of a pick, so the picks arrays are
    // compared directly.
    EXPECT_EQ(entry(3).picksArray, exporting.poolEntries()[1]->picksArray) << "the don't count mark too";
    EXPECT_TRUE(entry(3).paid);
    EXPECT_FALSE(pool.Saved());
}

// Picks that come in from outside keep only the team IDs the pool's team array has: another
// pool's file and pasted web entries, as the text import.
TEST_F(InterchangeCommandsTest, ImportedPicksNameOnlyTeamsOfThePool)
{
    PoolFileBuilder other;
    EntryClass& cy = other.addEntry("Cy");
    // The picks 69 and -500 lie outside the pool's team IDs, while 68 and -7 lie inside. Games 1
    // to 4 should therefore read 0, 0, 68, -7.
    cy.setPicks(1, 69);
    cy.setPicks(2, -500);
    cy.setPicks(3, 68);
    cy.setPicks(4, -7);
    other.write(path("other.hvl"));
    openPool();
    choosers.openAnswers = {path("other.hvl")};
    commands.FileImport2004orNewerFile(*services);
    ASSERT_EQ(names().size(), 4);
    EXPECT_EQ(entry(3).picksArray.mid(1, 4), QList<int>({0, 0, 68, -7}));

    // The web entry adds two values just past the 32-bit int range on each side. These must also
    // become 0 rather than wrap into valid IDs.
    QStringList ids{"69", "-500", "68", "-7", "2147483648", "-2147483648"};
    services->contents = "JavaName:Di:END\nJavaEmail:di@example.com:END\nJavaData:" + ids.join(',') + ":END\n";
    commands.bImportContents_Action(*services);
    ASSERT_EQ(names().size(), 5);
    EXPECT_EQ(entry(4).picksArray.mid(1, 6), QList<int>({0, 0, 68, -7, 0, 0}));
}

// An older pool's picks must be mapped to the current game numbers when its file is imported.
TEST_F(InterchangeCommandsTest, AnOlderPoolsPicksLandOnTheirGames)
{
    // A pool from before the First Four: 65 teams and 64 games, old game 1 the opening round and
    // old game n the main bracket's game n - 1.
    PoolFileBuilder older;
    // Index 65 adds the play-in team to the 65 teams at indices 1 to 65; each entry holds 64
    // picks.
    older.teams.resize(66);
    older.teams[65]->name = QStringLiteral("Play-in Team");
    older.teams[65]->seed = 16;
    older.store.SetBoolean(QStringLiteral("Playin Game"), true);
    older.store.SetInteger(QStringLiteral("Playin NextSeed"), 20);
    older.entries = {std::make_shared<EntryClass>(64), std::make_shared<EntryClass>(64)};
    older.entries[0]->name = QStringLiteral("The Results");
    EntryClass& old = *older.entries[1];
    old.name = QStringLiteral("Old");
    // Old game 1 picks the play-in team. Old game 2, the first main-bracket game, picks team 1.
    // Old game 64, the final, picks team 7.
    old.setPicks(1, 65);
    old.setPicks(2, 1);
    old.setPicks(64, 7);
    older.write(path("older.hv9"));

    openPool();
    PoolDocument opened(view);
    // The older pool is also opened as its own document, answering Cancel to any prompt. This
    // gives a reference conversion to compare against; the default answer is then put back to
    // Action for the import.
    messages.setDefaultAnswer(MessageDialog::Button::Cancel);
    ASSERT_TRUE(opened.OpenPoolFile(FolderItem(path("older.hv9"))));
    messages.setDefaultAnswer(MessageDialog::Button::Action);
    ASSERT_TRUE(InterchangeCommands::Import_File(*services, FolderItem(path("older.hv9"))));
    ASSERT_EQ(names().size(), 4);
    // After conversion the entry has 67 games: old game 2 becomes game 1, and old game 64 becomes
    // game 63.
    EXPECT_EQ(entry(3).UBoundPicks(), 67);
    EXPECT_EQ(entry(3).picksArray[1], 1);
    EXPECT_EQ(entry(3).picksArray[63], 7) << "the final";
    // The same conversion as opening the older pool itself.
    EXPECT_EQ(entry(3).picksArray, opened.poolEntries()[1]->picksArray);
}

// Pasted contents can hold greetings, repeated entries and stray quoted-printable marks. Only
// distinct entries are added, with new IDs, scores kept up to date, and the page reset to 0.
TEST_F(InterchangeCommandsTest, PastedWebEntriesAreAddedSelectedAndShown)
{
    PoolDocument& pool = openPool();
    // Cy appears twice and the "=\n" line sits between entries, yet only Cy and Di are expected.
    services->contents = "Hello,\n\n" + postedWebEntry("Cy") + postedWebEntry("Cy") + "=\n" + postedWebEntry("Di");
    commands.bImportContents_Action(*services);
    EXPECT_EQ(names(), QStringList({"The Results", "Ann", "Bob", "Cy", "Di"}));
    EXPECT_EQ(ids().mid(3), QList<int>({5, 6}));
    EXPECT_EQ(entry(3).picksArray[67], 68);
    EXPECT_EQ(services->selectedAfter, QList<int>({2}));
    EXPECT_EQ(services->page, 0);
    EXPECT_FALSE(pool.scoresNeedUpdating());
    // Import_Java_File reports how many entries it added; one for Ed, bringing the list to six.
    EXPECT_EQ(InterchangeCommands::Import_Java_File(*services, postedWebEntry("Ed")), 1);

    // A lowercase "javaname" tag on a single line is not taken as a web entry. The whole paste is
    // refused with one message and nothing is added.
    services->contents = "javaname:Ed:END JavaEmail:e:END JavaData:1:END";
    commands.bImportContents_Action(*services);
    EXPECT_EQ(messages.messages(),
              QStringList({"Could not import. Contents in import field are not from a Web Entry Email"}));
    EXPECT_EQ(names().size(), 6);
}

// Emails are read from a chosen folder, a single file, or a mailbox folder. The folder choice is
// remembered in the pool and reused as the start of the next open dialog.
TEST_F(InterchangeCommandsTest, EmailsFromAFolderAFileOrAMailbox)
{
    PoolDocument& pool = openPool();
    QDir(path("")).mkdir("mails");
    QDir(path("")).mkdir("mails/sub");
    writeFile("mails/1.eml", ("Subject: a\n\n" + postedWebEntry("Cy")).toUtf8());
    writeFile("mails/2.eml", "Subject: spam\n\nnothing here");
    // sub/3.eml sits in a subfolder. "Sub" is absent from the expected names, so a folder import
    // does not descend into subfolders.
    writeFile("mails/sub/3.eml", postedWebEntry("Sub").toUtf8());
    // 2.eml holds no entry and is passed over without a message.
    writeFile("mails/4.eml", postedWebEntry("Di").toUtf8());
    services->choice = 0;
    choosers.folderAnswers = {path("mails")};
    commands.bImportEmail_Action(*services);
    EXPECT_EQ(names(), QStringList({"The Results", "Ann", "Bob", "Cy", "Di"}));
    EXPECT_EQ(choosers.folderDialogs[0].prompt, "Select a Folder with Web Entry Emails");
    EXPECT_EQ(pool.fc().GetFolderItem(PoolKeys::ImportWebEntryFolder).absoluteFilePath(),
              QFileInfo(path("mails")).absoluteFilePath());
    EXPECT_EQ(services->selectedAfter, QList<int>({2}));

    // One file, then a mailbox folder without its "mbox" file.
    services->choice = 1;
    // Two answers are queued: the single 4.eml file for this call, then the sub folder for the
    // next call.
    choosers.openAnswers = {path("mails/4.eml"), path("mails/sub")};
    commands.bImportEmail_Action(*services);
    // Di was already imported from the folder but comes in again from this separate file import,
    // so the count goes from 5 to 6.
    EXPECT_EQ(names().size(), 6);
    EXPECT_EQ(choosers.openDialogs[0].initialFolder.absoluteFilePath(),
              QFileInfo(path("mails")).absoluteFilePath());
    commands.bImportEmail_Action(*services);
    EXPECT_EQ(messages.messages(),
              QStringList({"Could not import sub. File did not contain any valid 2016 Web Entry Emails"}));
    // The mbox file's two messages are separated by a "From " line, and each yields one entry.
    writeFile("mails/sub/mbox", (postedWebEntry("Mb1") + "\nFrom x\n" + postedWebEntry("Mb2")).toUtf8());
    choosers.openAnswers = {path("mails/sub")};
    commands.bImportEmail_Action(*services);
    EXPECT_EQ(names().mid(6), QStringList({"Mb1", "Mb2"}));
    EXPECT_EQ(services->selectedAfter.last(), 5);

    // Cancelled: nothing.
    services->choice = 0;
    commands.bImportEmail_Action(*services);
    EXPECT_EQ(names().size(), 8);
}

// Mail stored with bare LF line ends and quoted-printable bodies must still yield correct entries
// from both an mbox mailbox and a maildir.
TEST_F(InterchangeCommandsTest, AMailboxStoringBareLineFeedsKeepsTheLinesOfAnAnswer)
{
    openPool();
    // As mailboxes and maildirs on disk hold mail: every line ended by a bare LF, the body
    // quoted-printable with a soft line break in the picks.
    auto mail = [](const QString& name) {
        QString picks = postedWebEntry(name).section("JavaData:", 1).section(":END", 0, 0);
        // A soft line break inside the picks must be removed, or the picks list would split at
        // character 40.
        picks.insert(40, "=\n");
        return "From form@example.com Mon Mar 14 10:00:00 2016\nSubject: entry\n"
               "Content-Transfer-Encoding: quoted-printable\n\nJavaName:" +
               name + ":END\nJavaEmail:" + name.toLower() + "@example.com:END\nJavaInfo1:line one\nline two=\n and more\n\nlast:END\n"
               "JavaData:" + picks + ":END\n\n";
    };
    QDir(path("")).mkpath("Inbox.mbox");
    writeFile("Inbox.mbox/mbox", (mail("Mb") + mail("Mc")).toUtf8());
    services->choice = 1;
    choosers.openAnswers = {path("Inbox.mbox")};
    commands.bImportEmail_Action(*services);
    QDir(path("")).mkpath("maildir");
    writeFile("maildir/1.eml", mail("Md").toUtf8());
    services->choice = 0;
    choosers.folderAnswers = {path("maildir")};
    commands.bImportEmail_Action(*services);

    EXPECT_EQ(names(), QStringList({"The Results", "Ann", "Bob", "Mb", "Mc", "Md"}));
    for (int i = 3; i <= 5; ++i) {
        // The info text's hard line breaks become CR, and the soft break "=\n" joins "line two" to
        // " and more".
        EXPECT_EQ(entry(i).info[0], "line one\rline two and more\r\rlast") << i;
        EXPECT_EQ(entry(i).picksArray[67], 68) << i;
    }
}

// A pipe or a link to a device is no file any import reads: each says so, with nothing imported
// and nothing waited on; a folder of mails passes over them as it passes over its subfolders.
TEST_F(InterchangeCommandsTest, PipesAndDevicesAreRefusedUnreadByEveryImport)
{
    // A fifo and a symlink to /dev/zero stand in each place a file is read. A read that blocked or
    // never ended would hang the test, so each import must refuse them before reading.
    PoolDocument& pool = openPool();
    QDir(path("")).mkpath("mails/box");
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("pipe")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link("/dev/zero", path("zero")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("mails/pipe")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link("/dev/zero", path("mails/zero")));
    // The mailbox folder "box" has its "mbox" file pointing at a device.
    ASSERT_TRUE(QFile::link("/dev/zero", path("mails/box/mbox")));
    writeFile("mails/1.eml", postedWebEntry("Cy").toUtf8());

    using Command = std::function<void()>;
    // Each of the five imports, run with the same chosen path, must show exactly one message with
    // the same wording and explanation.
    const QList<std::pair<const char*, Command>> imports = {
        {"Import from Text File", [&] { EXPECT_FALSE(commands.FileImportfromTextFile(*services)); }},
        {"Update Info From Text File",
         [&] { EXPECT_FALSE(commands.UpdateBracketInfoFromTextFile(*services)); }},
        {"Import from Harborvale File", [&] { commands.FileImport2004orNewerFile(*services); }},
        {"Import Single Email File",
         [&] {
             // Choice 1 picks the single-file email import rather than the folder import.
             services->choice = 1;
             commands.bImportEmail_Action(*services);
         }},
        {"Import From File (teams)", [&] { InterchangeCommands::File_Import_Teams(*services); }},
    };
    const QString refused = " is not a file an import can read: an import reads ordinary files only, not "
                            "folders, devices, pipes or sockets.";
    // Messages are cleared before each run, so the count of one belongs to that import alone.
    for (const QString name : {"pipe", "zero"}) {
        for (const auto& [label, run] : imports) {
            SCOPED_TRACE(label);
            messages.clear();
            choosers.openAnswers = {path(name)};
            run();
            ASSERT_EQ(messages.shown().size(), 1) << messages.messages().join('|').toStdString();
            EXPECT_EQ(messages.shown()[0].message, "\u201C" + name + "\u201D" + refused);
            EXPECT_EQ(messages.shown()[0].explanation, "Nothing was imported.");
        }
    }
    // A mailbox whose "mbox" file is a device.
    messages.clear();
    services->choice = 1;
    choosers.openAnswers = {path("mails/box")};
    commands.bImportEmail_Action(*services);
    EXPECT_EQ(messages.messages(), QStringList{"\u201Cmbox\u201D" + refused});
    EXPECT_EQ(names(), QStringList({"The Results", "Ann", "Bob"}));
    // The team import was refused too, so team 1 keeps its name.
    EXPECT_EQ(pool.poolTeams()[1]->name, "Team 1");

    // A folder of mails: its mail is imported, the pipe and the device are passed over.
    messages.clear();
    services->choice = 0;
    choosers.folderAnswers = {path("mails")};
    // In a folder import, the pipe, the device link and the "box" subfolder are skipped without a
    // message. Only 1.eml adds Cy.
    commands.bImportEmail_Action(*services);
    EXPECT_TRUE(messages.shown().isEmpty()) << messages.messages().join('|').toStdString();
    EXPECT_EQ(names(), QStringList({"The Results", "Ann", "Bob", "Cy"}));
}
