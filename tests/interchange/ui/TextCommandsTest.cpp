/*
 * Drives the interchange text and XML commands through the shared fixture, whose scripted file
 * choosers and message dialogs answer for the user. Each test queues save or open answers and
 * dialog buttons, then runs a command. It then reads back the dialogs and messages shown, the
 * files on disk, and the pool's names, IDs and saved state. Export tests check the suggested name
 * and that a failed write leaves the folder untouched. Import tests cover append versus overwrite,
 * ID numbering, refused files and the size limit, and the update test checks its field and bracket
 * counts.
 */
#include "InterchangeCommandsFixture.h"

#include "interchange/BracketText.h"
#include "model/Globals.h"

#include <QDir>
#include <QSignalSpy>

#include <functional>

TEST_F(InterchangeCommandsTest, ExportOffersANameAfterThePoolAndWritesNothingOnCancel)
{
    // A one-entry pool file is written and opened so the suggested names can be traced: Spring.hvl
    // is offered as Spring.txt, and the XML export below offers Spring.xml.
    PoolFileBuilder file;
    file.addEntry("Ann").ID = 1;
    doc = newDocument();
    ASSERT_TRUE(doc->OpenPoolFile(file.write(path("Spring.hvl"))));
    services = std::make_unique<InterchangeServices>(*doc);
    // No save answer has been queued yet, so the test expects one dialog and no message
    // afterwards.
    commands.ExportFileToText(*services);
    ASSERT_EQ(choosers.saveDialogs.size(), 1);
    const SaveFileDialog& dialog = choosers.saveDialogs[0];
    EXPECT_EQ(dialog.suggestedName, "Spring.txt");
    EXPECT_EQ(dialog.title, "Save Brackets As");
    EXPECT_EQ(dialog.prompt, "Name your file and choose a location.");
    // The dialog must open in the folder that holds the pool file; both sides go through QFileInfo
    // so they are compared in the same absolute form.
    EXPECT_EQ(dialog.initialFolder.absoluteFilePath(), QFileInfo(path("")).absoluteFilePath());
    EXPECT_TRUE(messages.shown().isEmpty());

    // The XML sibling.
    choosers.saveAnswers = {path("Spring.xml")};
    // ExportXMLFile is static, unlike ExportFileToText; its dialog is index 1 because the list
    // still holds the text export's dialog.
    InterchangeCommands::ExportXMLFile(*services);
    EXPECT_EQ(choosers.saveDialogs[1].suggestedName, "Spring.xml");
    EXPECT_TRUE(bytesOf(path("Spring.xml")).contains("<HarborvaleData>"));
}

TEST_F(InterchangeCommandsTest, ExportOfAPoolNeverSavedStartsAsUntitled)
{
    doc = newDocument();
    // A pool made from the first shipped team list has no file name, so the export offers
    // Untitled.txt.
    ASSERT_TRUE(doc->OpenNewPool(ShippedResources::TeamLists().first().accessor()));
    services = std::make_unique<InterchangeServices>(*doc);
    choosers.saveAnswers = {path("new.txt")};
    commands.ExportFileToText(*services);
    ASSERT_EQ(choosers.saveDialogs.size(), 1);
    EXPECT_EQ(choosers.saveDialogs[0].suggestedName, "Untitled.txt");
    // One newline in the written file shows the export wrote its content for this fresh pool.
    EXPECT_EQ(bytesOf(path("new.txt")).count('\n'), 1);
    // A file that cannot be written is reported.
    choosers.saveAnswers = {path("no such folder/new.txt")};
    commands.ExportFileToText(*services);
    EXPECT_EQ(messages.messages(), QStringList({"Could not create the file as it is in use."}));
}

// Each export that cannot write its file says so in its own words and leaves the folder as it
// was: the file's folder is not there, or a folder stands where the file would go (root cannot
// write past either).
TEST_F(InterchangeCommandsTest, AnExportThatCannotWriteItsFileSaysSoAndLeavesNothing)
{
    openPool();
    // Lists every entry in the test folder, hidden ones included, so any file a failed export left
    // behind shows as a difference.
    const auto listing = [&] {
        return QDir(path("")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    };
    // Each row pairs an export's extension with the command to run and the exact failure message
    // it must show; the text and XML exports word theirs differently.
    const struct
    {
        const char* type;
        std::function<void()> run;
        QString failure;
    } exports[] = {
        {"txt", [&] { commands.ExportFileToText(*services); }, "Could not create the file as it is in use."},
        {"xml", [&] { InterchangeCommands::ExportXMLFile(*services); },
         "Could not create XML file as it is in use."},
    };
    for (const auto& type : exports) {
        const QString taken = QStringLiteral("taken.") + type.type;
        // A folder named like the target file occupies the path for the second case; it is made
        // before the listing is taken, so it is not counted as a change.
        ASSERT_TRUE(QDir(path("")).mkdir(taken));
        // Two targets per export: one under a folder that does not exist, and one that is the
        // folder made above.
        for (const QString& target : {QStringLiteral("no such folder/brackets.") + type.type, taken}) {
            SCOPED_TRACE(target.toStdString());
            const QStringList before = listing();
            // Messages are cleared for each target so the check sees only this run's single
            // failure.
            messages.clear();
            choosers.saveAnswers = {path(target)};
            type.run();
            EXPECT_EQ(messages.messages(), QStringList({type.failure}));
            EXPECT_EQ(listing(), before);
            // The occupying folder stays empty, so the export wrote nothing inside it either.
            EXPECT_TRUE(QDir(path(taken)).isEmpty());
        }
    }
}

TEST_F(InterchangeCommandsTest, AppendingThePoolsOwnExportAddsCopiesUnderNewIDsAsOneChange)
{
    PoolDocument& pool = openPool();
    // exported() is the pool's own text export, so appending it brings in copies of the same Ann
    // and Bob.
    const QByteArray text = exported();
    writeFile("brackets.txt", text);
    QSignalSpy entries(&pool, &PoolDocument::entriesChanged);
    choosers.openAnswers = {path("brackets.txt")};
    // Action answers the append-or-overwrite question with Append; Overwrite is the alternate
    // caption checked below.
    messages.answer(MessageDialog::Button::Action); // Append
    EXPECT_TRUE(commands.FileImportfromTextFile(*services));
    EXPECT_EQ(names(), QStringList({"The Results", "Ann", "Bob", "Ann", "Bob"}));
    // The original Ann and Bob hold IDs 3 and 4, so the copies, whose file IDs are already taken,
    // are numbered 5 and 6.
    EXPECT_EQ(ids(), QList<int>({0, 3, 4, 5, 6}));
    // entry(3) is the copied Ann and must carry the same picks as the original at index 1.
    EXPECT_EQ(entry(3).picksArray, entry(1).picksArray);
    // One entriesChanged signal for two added brackets shows the append is applied as a single
    // change.
    EXPECT_EQ(entries.count(), 1);
    EXPECT_EQ(services->page, 0);
    // The import rescores the pool, so nothing is left flagged for a score update.
    EXPECT_FALSE(pool.scoresNeedUpdating()) << "rescored";
    ASSERT_EQ(messages.shown().size(), 2);
    EXPECT_EQ(messages.shown()[0].message,
              "Would you like to append the brackets to this file or overwrite the entire file's contents?");
    EXPECT_EQ(messages.shown()[0].alternateCaption, "Overwrite");
    EXPECT_EQ(messages.shown()[1].message, "2 Brackets were updated.");
    EXPECT_EQ(choosers.openDialogs[0].title, "Select a text or excel tab-delimited file");
}

TEST_F(InterchangeCommandsTest, AppendKeepsTheFilesIDsWhereTheyAreFreeAndOverwriteRenumbers)
{
    PoolDocument& pool = openPool();
    // Ann's exported line is edited in place: column 0 holds the unique ID, column 1 the name and
    // column 82 the picks list, as the checks below read back.
    const QString header = BracketText::CreateImportExportHeader(pool.fc(), entry(0));
    QStringList line = BracketText::Export_Entry(entry(1), pool.poolTeams()).split('\t');
    line[0] = "20";
    line[1] = "Cy";
    // The first two picks become -5 and 99; the check below reads them back as -5 and 0.
    line[82] = "-5,99";
    services->page = 3;
    // Append mode: ID 20 is free, so the bracket keeps it, and the stored NextID is then read as
    // 20.
    InterchangeCommands::ImportBracketsFromTextFile(*services, (header + "\r\n" + line.join('\t') + "\r\n").toUtf8(),
                                                    "\t", true);
    EXPECT_EQ(ids().last(), 20);
    EXPECT_EQ(entry(3).picksArray.mid(1, 3), QList<int>({-5, 0, 0})) << "99 names no team";
    EXPECT_EQ(pool.fc().GetInteger(PoolKeys::NextID), 20);
    EXPECT_EQ(messages.messages().last(), "1 Bracket was updated.");

    // Overwrite mode, with a bare LF line end: every bracket is replaced by Cy alone beside The
    // Results, and Cy is renumbered 21 instead of keeping its file ID.
    InterchangeCommands::ImportBracketsFromTextFile(*services, (header + "\n" + line.join('\t')).toUtf8(), "\t",
                                                    false);
    EXPECT_EQ(names(), QStringList({"The Results", "Cy"}));
    EXPECT_EQ(ids(), QList<int>({0, 21}));
}

TEST_F(InterchangeCommandsTest, ImportsThatCannotBeTakenLeaveThePoolAsItWas)
{
    PoolDocument& pool = openPool();
    const QString header = BracketText::CreateImportExportHeader(pool.fc(), entry(0));
    QStringList line = BracketText::Export_Entry(entry(1), pool.poolTeams()).split('\t');
    // The second bracket line gets a picks list of 68 values; the first line, Bob's unedited
    // export, is valid, yet the checks below find the pool unchanged.
    QStringList many;
    for (int i = 0; i < 68; ++i)
        many.append("1");
    line[82] = many.join(',');
    writeFile("bad.txt", (header + "\n" + BracketText::Export_Entry(entry(2), pool.poolTeams()) + "\n" +
                          line.join('\t') + "\n")
                             .toUtf8());
    // A header with only an ID and a name column yields no bracket, which gives the not-formatted
    // report.
    writeFile("other.txt", "Unique ID\tName\n1\tAnn\n");
    // Three opens: bad.txt answered with Overwrite, other.txt with Append, then bad.txt again,
    // whose question is cancelled.
    choosers.openAnswers = {path("bad.txt"), path("other.txt"), path("bad.txt")};
    // Overwrite, OK to the failure; Append, OK to the report; Cancel.
    for (MessageDialog::Button button :
         {MessageDialog::Button::Alternate, MessageDialog::Button::Action, MessageDialog::Button::Action,
          MessageDialog::Button::Action, MessageDialog::Button::Cancel})
        messages.answer(button);

    // Only the failed read of bad.txt returns false; the next two calls return true although
    // nothing is imported.
    EXPECT_FALSE(commands.FileImportfromTextFile(*services));
    EXPECT_EQ(messages.messages().last(), "Problem occured with import. Be sure this is a text file.");
    EXPECT_TRUE(commands.FileImportfromTextFile(*services));
    EXPECT_EQ(messages.shown().last().message, "No Brackets were Imported. Is file correctly formatted?");
    EXPECT_TRUE(messages.shown().last().explanation.startsWith(
        "File must be tab-delimited and contain a valid header"));
    EXPECT_TRUE(commands.FileImportfromTextFile(*services)) << "cancelled";
    EXPECT_EQ(names(), QStringList({"The Results", "Ann", "Bob"}));
    // The pool still reads as saved, so none of the three attempts counted as an edit.
    EXPECT_TRUE(pool.Saved());
    EXPECT_EQ(services->page, 3);
}

// A file past the size imports read is refused before anything of it is read: each import says
// so and changes nothing. (The files are sparse: they take no room on the disk.)
TEST_F(InterchangeCommandsTest, FilesLargerThanAnImportReadsAreRefusedUnread)
{
    PoolDocument& pool = openPool();
    QDir(path("")).mkpath("box");
    for (const char* name : {"huge.txt", "huge.hvl", "box/mbox"}) {
        QFile huge(path(name));
        ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
        // Each file is grown to one byte past kLargestRead by resizing alone, without writing any
        // data.
        ASSERT_TRUE(huge.resize(Globals::kLargestRead + 1));
    }
    // Only the end of the message is compared, because its start varies with the file named.
    const QString refused = QStringLiteral("is too large to import: an import reads files of up to 256 MB.");
    using Command = std::function<void()>;
    const QList<std::pair<const char*, Command>> imports = {
        {"huge.txt", [&] { EXPECT_FALSE(commands.FileImportfromTextFile(*services)); }},
        {"huge.txt", [&] { EXPECT_FALSE(commands.UpdateBracketInfoFromTextFile(*services)); }},
        {"huge.hvl", [&] { commands.FileImport2004orNewerFile(*services); }},
        {"huge.txt",
         [&] {
             // Both e-mail import runs set choice to 1 before the action; the second points at the
             // box folder, which holds the oversized mbox file.
             services->choice = 1;
             commands.bImportEmail_Action(*services);
         }},
        {"box",
         [&] {
             services->choice = 1;
             commands.bImportEmail_Action(*services);
         }},
        // Last: the team file's import counts as an edit once a file is chosen.
        {"huge.txt", [&] { InterchangeCommands::File_Import_Teams(*services); }},
    };
    // Each import runs with its file queued and must show exactly one message, the refusal, with
    // no question asked before it.
    for (qsizetype i = 0; i < imports.size(); ++i) {
        const auto& [name, run] = imports[i];
        messages.clear();
        choosers.openAnswers = {path(name)};
        run();
        ASSERT_EQ(messages.shown().size(), 1) << i << " " << name << ": no question first";
        EXPECT_TRUE(messages.shown()[0].message.endsWith(refused)) << messages.messages().join('|').toStdString();
        EXPECT_EQ(messages.shown()[0].explanation, "Nothing was imported.");
        // Every import but the team import must leave the pool saved; the team import may mark it
        // edited, which is why it runs last.
        EXPECT_TRUE(pool.Saved() || i + 1 == imports.size()) << i;
    }
    EXPECT_EQ(names(), QStringList({"The Results", "Ann", "Bob"}));
    // Team 1 keeps its name, so the team import took nothing from the oversized file.
    EXPECT_EQ(pool.poolTeams()[1]->name, "Team 1");

    // One byte less is read as any file.
    QFile largest(path("huge.txt"));
    // At exactly kLargestRead bytes RefusalOf reports no refusal, so the limit itself is still
    // allowed.
    ASSERT_TRUE(largest.resize(Globals::kLargestRead));
    EXPECT_EQ(Globals::RefusalOf(FolderItem(path("huge.txt"))), Globals::ReadRefusal::None);
}

TEST_F(InterchangeCommandsTest, UpdateSetsTheNamedFieldsAndReportsFieldsAndBrackets)
{
    PoolDocument& pool = openPool();
    // IDs 3 and 4 are Ann and Bob; only Paid is named, and true is accepted in either case.
    writeFile("paid.txt", "Unique ID\tPaid\n3\ttrue\n4\tTRUE\n");
    choosers.openAnswers = {path("paid.txt")};
    EXPECT_TRUE(commands.UpdateBracketInfoFromTextFile(*services));
    EXPECT_TRUE(entry(1).paid && entry(2).paid);
    // The report counts distinct fields updated (one, Paid) against the brackets touched (two).
    EXPECT_EQ(messages.messages().last(), "1 Fields of 2 Brackets were updated.");
    EXPECT_EQ(choosers.openDialogs[0].title, "Select a tab-delimited text file");
    // A successful update marks the pool unsaved, unlike the refused imports.
    EXPECT_FALSE(pool.Saved());
    EXPECT_EQ(services->page, 0);

    const QStringList lines = QString::fromUtf8(exported()).split('\n');
    // The header and first bracket line of the pool's own export update one bracket through every
    // named column, 78 in all.
    InterchangeCommands::UpdateBracketInfoFromTextFile(*services, (lines[0] + "\n" + lines[1] + "\n").toUtf8(), "\t");
    EXPECT_EQ(messages.messages().last(), "78 Fields of 1 Bracket were updated.");

    // A header with no bracket line updates nothing and shows the formatting hint.
    InterchangeCommands::UpdateBracketInfoFromTextFile(*services, lines[0].toUtf8(), "\t");
    EXPECT_EQ(messages.shown().last().message, "No Brackets were updated. Is file correctly formatted?");
    EXPECT_EQ(
        messages.shown().last().explanation,
        "File must be tab-delimited and contain valid header fields (Hint: Use File -> Export File menu item "
        "for valid header information)");
}
