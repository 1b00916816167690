// InterchangeCommands: the commands of the pool data interchange on the pool window.
#include "interchange/ui/InterchangeCommands.h"

#include "controls/ui/ModalRun.h"
#include "interchange/BracketText.h"
#include "interchange/PoolFileEntries.h"
#include "interchange/WebEntries.h"
#include "interchange/XmlBracketExport.h"
#include "interchange/ui/wMessage.h"
#include "mainwindow/PoolWindowServices.h"
#include "model/FolderDialogSeam.h"
#include "model/Globals.h"
#include "model/HarborvaleGlobals.h"
#include "model/MessageSeam.h"
#include "model/OpenFileSeam.h"
#include "model/PoolKeys.h"
#include "model/ProgressSeam.h"
#include "model/SaveFileSeam.h"
#include "pool/PoolDocument.h"

#include <QDir>
#include <QFile>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

namespace {

// The panel index that GoToPanel is sent to after imports, updates and added web entries.
constexpr int kBracketPage = 0;

const QString kTextFailure = QStringLiteral("Problem occured with import. Be sure this is a text file.");
const QString kPoolFileFailure =
    QStringLiteral("Problem occured with import. Be sure this is a 2004 or newer Harborvale file.");
// The message for any failure of the e-mail import other than a refused file.
const QString kEmailFileFailure =
    QStringLiteral("Harborvale encountered a problem with a file. Be sure to include only Web Entry Files in "
                   "a folder you are "
                   "importing or be sure you are importing a compatible Web Enty file.");

QObject* parentOf(PoolWindowServices& window)
{
    return window.dialogParent();
}

// The whole file as text; throws as Globals::ReadFileToImport does.
QString readFile(const FolderItem& file)
{
    // Raw bytes come from Globals::ReadFileToImport and are turned into text by
    // BracketText::ReadText. A refusal surfaces as Globals::FileRefused, which the callers catch.
    return BracketText::ReadText(Globals::ReadFileToImport(file));
}

// Names the returned web entries an import left out for picks it could not read.
void tellRefusedPicks(PoolWindowServices& window, const QStringList& refused)
{
    // Nothing is said when every block's picks were read.
    if (refused.isEmpty())
        return;
    MessageSeam::inform(WebEntries::RefusedPicksMessage(refused), parentOf(window),
                        QStringLiteral("A mail's source pasted without its headers keeps the line breaks "
                                       "added for sending it, which cut picks apart: import the mail file, or "
                                       "paste the whole source with its headers, or the text the mail program "
                                       "shows."));
}

// Tells why a file chosen for an import is not read.
void tellRefused(PoolWindowServices& window, Globals::ReadRefusal why, const FolderItem& file)
{
    MessageSeam::inform(Globals::ImportRefusalMessage(why, file), parentOf(window),
                        QStringLiteral("Nothing was imported."));
}

// Tells why a file chosen for an import is not read, when it is no regular file or too large;
// false when it may be read.
bool refusedUnread(PoolWindowServices& window, const FolderItem& file)
{
    const Globals::ReadRefusal why = Globals::RefusalOf(file);
    // Only a file that is no regular file, or is too large, is stopped here before any read. Any
    // other refusal is left to the read itself, which throws Globals::FileRefused.
    if (why != Globals::ReadRefusal::NotAFile && why != Globals::ReadRefusal::TooLarge)
        return false;
    tellRefused(window, why, file);
    return true;
}

// A long step of a command: the pool counts the job, the progress window stands over the window
// and is served as the work goes (it redraws by time, not per call).
class Job
{
public:
    // Opens the pool's job scope, then the progress window over the window. The maximum is set to
    // 0 and no value is set after it; the steps only call updateNow.
    Job(PoolWindowServices& window, const QString& label)
        : m_job(window.pool()), m_progress(ProgressWindow::open(parentOf(window)))
    {
        m_progress->setLabel(label);
        m_progress->setMaximum(0);
    }
    // The window is closed in the body, before the members are destroyed. m_job, declared first,
    // is destroyed last, so the pool's job outlasts the progress window.
    ~Job() { m_progress->close(); }
    Job(const Job&) = delete;
    Job& operator=(const Job&) = delete;

    // The callable holds this, so it may only be called while the Job lives; every use here ends
    // inside the Job's block.
    std::function<void()> step()
    {
        return [this] { m_progress->updateNow(); };
    }

private:
    PoolDocument::JobScope m_job;
    std::unique_ptr<ProgressWindow> m_progress;
};

// Where the pool's exports are offered to go: beside the pool file, named after it with the
// type's extension; a pool never saved starts in the default folder as "Untitled".
void placeExport(const PoolDocument& pool, SaveFileDialog& dialog, const QString& extension)
{
    const FolderItem poolFile = pool.fc().theFile;
    const bool saved = !poolFile.filePath().isEmpty();
    dialog.initialFolder =
        saved ? FolderItem(poolFile.absolutePath()) : HarborvaleGlobals::DefaultFileDirectory();
    const QString name = saved ? poolFile.fileName() : QString();
    // The last four characters of the pool file's name are replaced by the extension: "Pool.abc"
    // with ".txt" gives "Pool.txt". A name shorter than four characters leaves just the extension.
    dialog.suggestedName =
        (saved ? name.left(std::max<qsizetype>(0, name.size() - 4)) : QStringLiteral("Untitled")) + extension;
}

QString countOf(int count, const QString& one, const QString& more)
{
    // The count is always written in digits, and only 1 takes the singular, so 0 and 2 both take
    // more: countOf(1, " Bracket was updated.", ...) gives "1 Bracket was updated.".
    return QString::number(count) + (count == 1 ? one : more);
}

// Where the e-mail import's dialogs start.
FolderItem webEntryFolder(const PoolDocument& pool)
{
    const FolderItem stored = pool.fc().GetFolderItem(PoolKeys::ImportWebEntryFolder);
    // The stored folder is used only when it is set and is still a directory; a cleared setting,
    // or a folder that is no longer a directory, falls back to the default.
    return !stored.filePath().isEmpty() && stored.isDir() ? stored
                                                          : HarborvaleGlobals::DefaultFileDirectory();
}

} // namespace

bool InterchangeCommands::Offers(Operation operation) const
{
    // The eight interchange operations this class serves; any other value falls through to false.
    switch (operation) {
    case Operation::ImportPoolFile:
    case Operation::ImportText:
    case Operation::UpdateFromText:
    case Operation::ExportText:
    case Operation::ImportWebEntries:
    case Operation::YearWarning:
    case Operation::TournamentTeams:
    case Operation::DownloadResults:
        return true;
    }
    return false;
}

// ---- Tab-delimited text and XML out ------------------------------------------------------------

namespace {

// One export: the save dialog for that type, then the file written under a job, whole or not
// at all; any failure ends in the type's message.
void exportBrackets(PoolWindowServices& window, const QString& filter, const QString& suffix,
                    const std::function<bool(const PoolDocument&, const QString& path)>& write,
                    const QString& failure)
{
    PoolDocument& pool = window.pool();
    // Everything from the dialog to the write is in one try. A thrown exception, or a write that
    // returns false, ends in the single failure message passed in.
    try {
        SaveFileDialog dialog;
        dialog.parent = parentOf(window);
        dialog.prompt = QStringLiteral("Name your file and choose a location.");
        dialog.title = QStringLiteral("Save Brackets As");
        dialog.filter = filter;
        dialog.defaultSuffix = suffix;
        placeExport(pool, dialog, QLatin1Char('.') + suffix);
        const FolderItem file = SaveFileSeam::choose(dialog);
        // An empty path means the dialog was cancelled; nothing is written and nothing is said.
        if (file.filePath().isEmpty())
            return;
        bool written = false;
        {
            // The block closes the progress window and ends the pool's job before the failure is
            // thrown and reported.
            Job job(window, QStringLiteral("Exporting Brackets..."));
            written = write(pool, file.absoluteFilePath());
        }
        if (!written)
            throw std::runtime_error("not written");
    } catch (...) {
        MessageSeam::inform(failure, parentOf(window));
    }
}

} // namespace

void InterchangeCommands::ExportFileToText(PoolWindowServices& window)
{
    // Written as it is made, so a large pool's text is never held whole.
    exportBrackets(
        window, QStringLiteral("Text (Tab delimited);Excel"), QStringLiteral("txt"),
        [](const PoolDocument& pool, const QString& path) {
            // Returns what WriteExportFile reports; false leads to the in-use message.
            return BracketText::WriteExportFile(path, pool.fc(), pool.poolEntries(), pool.poolTeams());
        },
        QStringLiteral("Could not create the file as it is in use."));
}

void InterchangeCommands::ExportXMLFile(PoolWindowServices& window)
{
    exportBrackets(
        window, QStringLiteral("XML"), QStringLiteral("xml"),
        [](const PoolDocument& pool, const QString& path) {
            // The XML is built whole in memory by ExportXML and then handed to
            // Globals::WriteFileAtomically as bytes, unlike the text export.
            return Globals::WriteFileAtomically(
                path, XmlBracketExport::ExportXML(pool.fc(), pool.poolEntries(), pool.poolTeams()));
        },
        QStringLiteral("Could not create XML file as it is in use."));
}

// ---- Tab-delimited text in --------------------------------------------------------------------

bool InterchangeCommands::FileImportfromTextFile(PoolWindowServices& window)
{
    OpenFileDialog dialog;
    dialog.title = QStringLiteral("Select a text or excel tab-delimited file");
    dialog.initialFolder = HarborvaleGlobals::DefaultFileDirectory();
    dialog.filter = QStringLiteral("Excel;Text (Tab delimited)");
    const FolderItem file = OpenFileSeam::choose(dialog);
    // A cancelled dialog returns true; only a refused or failed read returns false.
    if (file.filePath().isEmpty())
        return true;
    // A refusal that is found without reading stops here, before the append or overwrite question
    // is asked.
    if (refusedUnread(window, file))
        return false;

    MessageDialog question;
    question.parent = parentOf(window);
    question.message = QStringLiteral(
        "Would you like to append the brackets to this file or overwrite the entire file's contents?");
    question.explanation = QStringLiteral("This action cannot be undone.");
    question.icon = MessageDialog::Icon::Caution;
    question.actionCaption = QStringLiteral("Append");
    question.alternateCaption = QStringLiteral("Overwrite");
    question.cancelCaption = QStringLiteral("Cancel");
    const MessageDialog::Button answer = MessageSeam::present(question);
    // Append is the action button and Overwrite the alternate. Cancel, or any other way of closing
    // the dialog, returns true with nothing read.
    if (answer != MessageDialog::Button::Action && answer != MessageDialog::Button::Alternate)
        return true;
    try {
        // A FileRefused thrown by ReadFileToImport, for a refusal that refusedUnread lets through,
        // gets its own message; any other exception gets the text failure message.
        ImportBracketsFromTextFile(window, Globals::ReadFileToImport(file), BracketText::kTab,
                                   answer == MessageDialog::Button::Action);
        return true;
    } catch (const Globals::FileRefused& refused) {
        tellRefused(window, refused.why, refused.file);
        return false;
    } catch (...) {
        MessageSeam::inform(kTextFailure, parentOf(window));
        return false;
    }
}

void InterchangeCommands::ImportBracketsFromTextFile(PoolWindowServices& window, const QByteArray& text,
                                                     const QString& delimiter, bool append)
{
    PoolDocument& pool = window.pool();
    BracketText::Import import;
    {
        Job job(window, QStringLiteral("Importing Brackets..."));
        // Entry 0 is the results entry; when the pool has none, a blank entry stands in so that
        // the expected header can still be built.
        static const EntryClass blankResults;
        const EntryClass& results = pool.poolEntries().value(0) ? *pool.poolEntries()[0] : blankResults;
        import = BracketText::ImportBracketsFromText(
            text, delimiter, BracketText::CreateImportExportHeader(pool.fc(), results), job.step());
    }
    const int count = int(import.entries.size());
    // Entries go into the pool only when the file's header matched the one built from the pool.
    // Appending passes false as the second argument and keeps IDs with ImportIDs::KeepFree;
    // overwriting passes true and gives new IDs.
    if (import.headerMatches) {
        pool.ImportEntries(import.entries, !append,
                           append ? PoolDocument::ImportIDs::KeepFree : PoolDocument::ImportIDs::New);
        pool.CalculateAllScores();
        window.GoToPanel(kBracketPage);
    }
    // With zero entries read, the hint points to the export for a valid header. Otherwise countOf
    // gives, for example, "3 Brackets were updated.".
    if (count == 0)
        MessageSeam::inform(
            QStringLiteral("No Brackets were Imported. Is file correctly formatted?"), parentOf(window),
            QStringLiteral("File must be tab-delimited and contain a valid header (Hint: Use File -> "
                           "Export File menu item for valid header information)"));
    else
        MessageSeam::inform(countOf(count, QStringLiteral(" Bracket was updated."),
                                    QStringLiteral(" Brackets were updated.")),
                            parentOf(window));
}

bool InterchangeCommands::UpdateBracketInfoFromTextFile(PoolWindowServices& window)
{
    OpenFileDialog dialog;
    dialog.title = QStringLiteral("Select a tab-delimited text file");
    dialog.initialFolder = HarborvaleGlobals::DefaultFileDirectory();
    dialog.filter = QStringLiteral("Excel;Text (Tab delimited)");
    const FolderItem file = OpenFileSeam::choose(dialog);
    // A cancelled dialog returns true. No refusedUnread check is made here; a refusal comes from
    // ReadFileToImport as Globals::FileRefused.
    if (file.filePath().isEmpty())
        return true;
    try {
        // Calls the overload below with the file's bytes and the tab delimiter.
        UpdateBracketInfoFromTextFile(window, Globals::ReadFileToImport(file), BracketText::kTab);
        return true;
    } catch (const Globals::FileRefused& refused) {
        tellRefused(window, refused.why, refused.file);
        return false;
    } catch (...) {
        MessageSeam::inform(kTextFailure, parentOf(window));
        return false;
    }
}

void InterchangeCommands::UpdateBracketInfoFromTextFile(PoolWindowServices& window, const QByteArray& text,
                                                        const QString& delimiter)
{
    PoolDocument& pool = window.pool();
    BracketText::Update update;
    {
        Job job(window, QStringLiteral("Updating Brackets..."));
        // The parse gets the pool's settings, entries and teams and returns the changed entries
        // with counts of lines and fields. No entry is changed until the block ends.
        update = BracketText::UpdateBracketInfoFromText(text, delimiter, pool.fc(), pool.poolEntries(),
                                                        pool.poolTeams(), job.step());
    }
    // The changes are applied, the scores recalculated and the bracket page shown even when no
    // line was read.
    pool.UpdateEntries(update.changed);
    pool.CalculateAllScores();
    window.GoToPanel(kBracketPage);
    if (update.lines == 0)
        MessageSeam::inform(
            QStringLiteral("No Brackets were updated. Is file correctly formatted?"), parentOf(window),
            QStringLiteral("File must be tab-delimited and contain valid header fields (Hint: Use File "
                           "-> Export File menu item for valid header information)"));
    else
        MessageSeam::inform(QString::number(update.fields) + QStringLiteral(" Fields of ") +
                                countOf(update.lines, QStringLiteral(" Bracket were updated."),
                                        QStringLiteral(" Brackets were updated.")),
                            parentOf(window));
}

// ---- Another pool file ------------------------------------------------------------------------

void InterchangeCommands::FileImport2004orNewerFile(PoolWindowServices& window)
{
    // Any exception, from the dialog or from Import_File, ends in the pool-file failure message;
    // Import_File's own result is not used here.
    try {
        OpenFileDialog dialog;
        dialog.title = QStringLiteral("Select an Harborvale file");
        dialog.initialFolder = HarborvaleGlobals::DefaultFileDirectory();
        dialog.filter = QStringLiteral("2011 Document;2009 Document;2008 Document;2007 Document;2006 "
                                       "Document;2005 Document;2004 Document");
        const FolderItem file = OpenFileSeam::choose(dialog);
        if (file.filePath().isEmpty())
            return;
        Import_File(window, file);
    } catch (...) {
        MessageSeam::inform(kPoolFileFailure, parentOf(window));
    }
}

bool InterchangeCommands::Import_File(PoolWindowServices& window, const FolderItem& file)
{
    PoolDocument& pool = window.pool();
    PoolFileEntries::Read read;
    {
        // Only the pool's job scope is held here, with no progress window;
        // PoolFileEntries::Import_File is given the dialog parent instead.
        PoolDocument::JobScope job(pool);
        read = PoolFileEntries::Import_File(file, parentOf(window));
    }
    // Read adds the entries with new IDs, replacing none, and rescores. Refused and Damaged give
    // their own messages, and Failed breaks out to the general message below.
    switch (read.status) {
    case PoolFileEntries::Read::Status::Read:
        pool.ImportEntries(read.entries, false, PoolDocument::ImportIDs::New);
        pool.CalculateAllScores();
        return true;
    case PoolFileEntries::Read::Status::Refused:
        tellRefused(window, read.refusal, file);
        return false;
    case PoolFileEntries::Read::Status::Damaged:
        MessageSeam::inform(QStringLiteral("Nothing was imported: the file \u201C") + file.fileName() +
                                QStringLiteral("\u201D is damaged. It ends before the end of its pool."),
                            parentOf(window),
                            QStringLiteral("A copy or a sync that did not finish, or a full disk, can cut a "
                                           "file short; import from a copy made before it was damaged."));
        return false;
    case PoolFileEntries::Read::Status::Failed:
        break;
    }
    // Reached for Failed and for any status value not listed above.
    MessageSeam::inform(kPoolFileFailure, parentOf(window));
    return false;
}

// ---- Returned web entries ---------------------------------------------------------------------

int InterchangeCommands::Import_Java_File(PoolWindowServices& window, const QString& text, QStringList* refused)
{
    // The Job's block ends before the entries are imported, so the progress window is closed while
    // the pool changes.
    try {
        QList<std::shared_ptr<EntryClass>> entries;
        QStringList unread;
        {
            Job job(window, QStringLiteral("Importing Web Entries..."));
            entries = WebEntries::ReadBlocks(text, job.step(), &unread);
        }
        // Entries are added, replacing none, with new IDs. Scores are not recalculated here;
        // ShowEntriesAdded does that for the callers.
        window.pool().ImportEntries(entries, false, PoolDocument::ImportIDs::New);
        // Refused names are passed on only after the import succeeded; if anything threw, they are
        // lost and 0 is returned.
        if (refused)
            refused->append(unread);
        // The count of entries added, not counting blocks refused for their picks.
        return int(entries.size());
    } catch (...) {
        MessageSeam::inform(
            QStringLiteral(
                "There was a problem on import. The file imported contained incorrect Harborvale data."),
            parentOf(window));
        return 0;
    }
}

void InterchangeCommands::ShowEntriesAdded(PoolWindowServices& window, int previousUpperBound)
{
    // previousUpperBound is the last entry index before the import: with the results entry and 10
    // participants it is 10, and the new entries start at 11.
    window.pool().CalculateAllScores();
    window.GoToPanel(kBracketPage);
    window.Select_Last_Entries_Added(previousUpperBound);
}

void InterchangeCommands::bImportEmail_Action(PoolWindowServices& window)
{
    PoolDocument& pool = window.pool();
    // Taken before anything is imported. Size minus 1 is the last index, with the results entry
    // counted.
    const int previousUpperBound = int(pool.poolEntries().size()) - 1;
    bool imported = false;
    QStringList refused;
    try {
        // Choice 0 reads a folder of mail files, and choice 1 reads one file or a mailbox folder;
        // any other value returns without doing anything.
        switch (window.EmailImportChoice()) {
        case 0: {
            FolderDialog dialog;
            dialog.parent = parentOf(window);
            dialog.prompt = QStringLiteral("Select a Folder with Web Entry Emails");
            dialog.actionCaption = QStringLiteral("Select");
            dialog.initialFolder = webEntryFolder(pool);
            const FolderItem folder = FolderDialogSeam::choose(dialog);
            // A cancelled dialog returns at once, with no rescore and no refused names.
            if (folder.filePath().isEmpty())
                return;
            // The folder's own files only, in name order; nothing is read from its subfolders.
            const QFileInfoList files =
                QDir(folder.absoluteFilePath()).entryInfoList(QDir::Files, QDir::Name);
            // The whole folder is one change of the entries.
            PoolDocument::EditBatch batch(pool);
            // Files whose text fails Valid_Pool_File are passed over without a word. imported
            // turns true once any file passes, even if all of its blocks were refused.
            for (const QFileInfo& file : files) {
                // A pipe or a device is no mail, as a subfolder is none.
                if (Globals::RefusalOf(file) == Globals::ReadRefusal::NotAFile)
                    continue;
                // A file that is too large or cannot be read throws Globals::FileRefused out of
                // readFile. That ends the whole folder at the catch below, and the folder setting
                // is then not stored.
                const QString text = Globals::StripEmailEncodings(readFile(file));
                if (WebEntries::Valid_Pool_File(text)) {
                    Import_Java_File(window, text, &refused);
                    imported = true;
                }
            }
            // Stored only after every file was read, so the next import starts here.
            pool.SetSetting(PoolKeys::ImportWebEntryFolder, folder.absoluteFilePath());
            break;
        }
        case 1: {
            OpenFileDialog dialog;
            dialog.parent = parentOf(window);
            dialog.title = QStringLiteral("Select a Web Entry Email file");
            dialog.initialFolder = webEntryFolder(pool);
            dialog.filter = QStringLiteral("All Files");
            const FolderItem item = OpenFileSeam::choose(dialog);
            if (item.filePath().isEmpty())
                return;
            // A chosen directory is taken as a mail application's folder and its "mbox" file is
            // read; any other item is read as one file.
            const QString raw = item.isDir() ? WebEntries::Get_OSX_Mailbox(item) : readFile(item);
            const QString text = Globals::StripEmailEncodings(raw);
            if (WebEntries::Valid_Pool_File(text)) {
                Import_Java_File(window, text, &refused);
                imported = true;
            } else {
                MessageSeam::inform(
                    QStringLiteral("Could not import ") + item.fileName() +
                        QStringLiteral(". File did not contain any valid 2016 Web Entry Emails"),
                    parentOf(window));
            }
            // Remembered even when the file held no web entry. item.absolutePath() is used here,
            // where the folder case stores the folder's own absoluteFilePath().
            pool.SetSetting(PoolKeys::ImportWebEntryFolder, item.absolutePath());
            break;
        }
        default:
            return;
        }
    } catch (const Globals::FileRefused& file) {
        // The refusal names its own file, which in the folder case may be any file of the folder.
        tellRefused(window, file.why, file.file);
        imported = false;
    } catch (...) {
        MessageSeam::inform(kEmailFileFailure, parentOf(window));
        imported = false;
    }
    // A failure skips the rescore and the selection; the entries refused before it are named all
    // the same.
    if (imported)
        ShowEntriesAdded(window, previousUpperBound);
    tellRefusedPicks(window, refused);
}

void InterchangeCommands::bImportContents_Action(PoolWindowServices& window)
{
    const int previousUpperBound = int(window.pool().poolEntries().size()) - 1;
    // The pasted text is stripped of mail encodings, as a mail file is, before it is checked.
    const QString text = Globals::StripEmailEncodings(window.WebEntryContents());
    // Text without the web entry tags is refused whole, before any entry or refusal list is
    // touched.
    if (!WebEntries::Valid_Pool_File(text)) {
        MessageSeam::inform(
            QStringLiteral("Could not import. Contents in import field are not from a Web Entry Email"),
            parentOf(window));
        return;
    }
    QStringList refused;
    // Its count is not used. The rescore and selection below run even when no entry was added, and
    // also after a failed import, whose message Import_Java_File has already shown.
    Import_Java_File(window, text, &refused);
    ShowEntriesAdded(window, previousUpperBound);
    tellRefusedPicks(window, refused);
}

// ---- The notice before the web entry form ---------------------------------------------------------

void InterchangeCommands::ShowYearWarning(PoolWindowServices& window)
{
    // The notice is built on the window and run by ModalRun::exec; it is closed after that call
    // returns.
    wMessage notice(window);
    ModalRun::exec(notice);
    notice.close();
}
