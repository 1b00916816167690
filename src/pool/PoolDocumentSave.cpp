// PoolDocument: saving the pool to its file and the question before its window closes.
#include "pool/BracketPaneLink.h"
#include "pool/FtpPaneLink.h"
#include "pool/PoolDocument.h"
#include "pool/PoolWindowView.h"
#include "pool/ReportsPaneLink.h"

#include "app/FileTypes.h"
#include "app/RecentFilesMgr.h"
#include "model/FileCipher.h"
#include "model/Globals.h"
#include "model/HarborvaleGlobals.h"
#include "model/MessageSeam.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <stdexcept>

namespace {

// An existing writable file, or a new file in a writable folder.
bool writeable(const FolderItem& file)
{
    if (file.filePath().isEmpty())
        return false;
    const QFileInfo current(file.absoluteFilePath());
    if (current.exists())
        return current.isFile() && current.isWritable();
    const QFileInfo folder(current.absolutePath());
    return folder.isDir() && folder.isWritable();
}

bool sameFile(const FolderItem& a, const FolderItem& b)
{
    return a.absoluteFilePath() == b.absoluteFilePath();
}

} // namespace

bool PoolDocument::MenuAction_SaveFile()
{
    if (JobRunning())
        return false;
    try {
        if (fc->Created() && FileTypes::SavesInPlace(fc->theFile))
            return SaveFile(fc->theFile);
        return SaveFileAs();
    } catch (...) {
        MessageSeam::inform(QStringLiteral("Problem encountered when saving the file."), parentWindow());
        return false;
    }
}

bool PoolDocument::SaveFileAs()
{
    const FolderItem chosen = m_view.AskSaveFileAs(HarborvaleGlobals::DefaultFileDirectory(),
                                                   FileTypes::SuggestedSaveName(fc->theFile));
    if (chosen.filePath().isEmpty())
        return false;
    const FolderItem previous = fc->theFile;
    fc->theFile = chosen;
    if (!SaveFile(chosen)) {
        // Nothing was written: the pool stays with the file it had.
        if (sameFile(fc->theFile, chosen))
            fc->theFile = previous;
        return false;
    }
    // A refused file may have been replaced by another one chosen meanwhile, which has been
    // recorded by its own Save As.
    if (sameFile(fc->theFile, chosen)) {
        HarborvaleGlobals::DefaultFileDirectorySet(FolderItem(chosen.absolutePath()));
        RecentFilesMgr::Add(chosen);
    }
    return true;
}

bool PoolDocument::SaveFile(const FolderItem& file)
{
    try {
        CopyStateIntoStore();
        if (!writeable(file)) {
            MessageSeam::inform(
                QStringLiteral("File does not exist or file is not writeable.\n\nyou will need to "
                               "resave the file to another location."),
                parentWindow());
            return SaveFileAs();
        }
        if (!Globals::LastErrorCodeIsValid(file))
            return false;
        if (!WritePool(file))
            return false;
        SetMyWindowTitle(file);
        SetSaved(true);
        return true;
    } catch (const std::out_of_range&) {
        MessageSeam::inform(QStringLiteral("Error: Item out of range."), parentWindow());
    } catch (...) {
        MessageSeam::inform(QStringLiteral("File appears to be corrupted (Error encountered in SaveFile)."),
                            parentWindow());
    }
    return false;
}

bool PoolDocument::WritePool(const FolderItem& file)
{
    JobScope job(*this);
    // The cipher writes atomically and says itself when it could not: the old file stays whole.
    return FileCipher::EncryptFile(fc->WriteDataString(parentWindow()), file);
}

void PoolDocument::CopyStateIntoStore()
{
    fc->SetInteger(QStringLiteral("Splitter Database Position"), m_view.DatabaseSplitterPosition());
    fc->Set_Report_Array(QStringLiteral("Reports"), rc->Reports);
    fc->SetString(QStringLiteral("Harborvale 2016 Version"), QCoreApplication::applicationVersion());
    fc->SetWindow(QStringLiteral("Bracket_Window"), m_view.Bounds());
    const int page = m_view.CurrentPage();
    fc->SetInteger(QStringLiteral("Page Panel Value"), page == 1 ? 0 : page);
    if (cclReports)
        cclReports->SaveReportPrefs();
    if (cclFTP)
        cclFTP->SavePrefs();
    if (ccBracket)
        ccBracket->SavePrefs();

    const QDateTime now = clock();
    if (!fc->GetBoolean(QStringLiteral("File Created Date Has Been Set"), false)) {
        fc->SetDate(QStringLiteral("File Created Date"), now);
        fc->SetBoolean(QStringLiteral("File Created Date Has Been Set"), true);
    }
    fc->SetDate(QStringLiteral("Date Modified"), now);
    fc->SetString(QStringLiteral("Application Name"), QStringLiteral("Harborvale 2016"));
    // The entries' writer moves their records to the end of the store; written last, they stay
    // there, so a reopened pool saves to the same bytes.
    fc->Set_HV_Array_Entry(QStringLiteral("Pool Entries"), poolEntries);
}

bool PoolDocument::Event_CancelClose(bool /*appQuitting*/)
{
    // A long job holds the pool; the window closes once it has ended.
    if (JobRunning())
        return true;
    QString documentName = QStringLiteral("Untitled");
    if (fc && fc->Created()) {
        HarborvaleGlobals::Prefs().SetFolderItem(QStringLiteral("Last File Opened 2016"), fc->theFile);
        documentName = fc->theFile.fileName();
    }
    if (HarborvaleGlobals::Prefs().Created())
        HarborvaleGlobals::Prefs().WriteFile();
    if (m_saved)
        return false;

    MessageDialog question;
    question.parent = parentWindow();
    question.icon = MessageDialog::Icon::Caution;
    question.message = QStringLiteral("Do you want to save the changes you made in the document '") +
                       documentName + QStringLiteral("'?");
    question.explanation = QStringLiteral("Your changes will be lost if you don\u2019t save them.");
    question.actionCaption = QStringLiteral("Save");
    question.cancelCaption = QStringLiteral("Cancel");
    question.alternateCaption = QStringLiteral("Don't Save");
    switch (MessageSeam::present(question)) {
    case MessageDialog::Button::Action:
        // The window closes only when the pool was written.
        return !MenuAction_SaveFile();
    case MessageDialog::Button::Alternate:
        return false;
    default:
        return true;
    }
}
