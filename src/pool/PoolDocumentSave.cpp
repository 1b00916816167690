// PoolDocument: saving the pool to its file and the question before its window closes.
#include "pool/PoolDocument.h"
#include "pool/PoolWindowView.h"

#include "app/FileTypes.h"
#include "app/RecentFilesMgr.h"
#include "model/AppPrefKeys.h"
#include "model/FileCipher.h"
#include "model/Globals.h"
#include "model/HarborvaleGlobals.h"
#include "model/MessageSeam.h"
#include "model/OpenPoolWindows.h"
#include "model/PoolFileLock.h"
#include "model/PoolKeys.h"

#include <QCoreApplication>
#include <QFile>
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
        if (m_fc->Created() && FileTypes::SavesInPlace(m_fc->theFile))
            return SaveFile(m_fc->theFile);
        return SaveFileAs();
    } catch (...) {
        MessageSeam::inform(QStringLiteral("Problem encountered when saving the file."), parentWindow());
        return false;
    }
}

bool PoolDocument::SaveFileAs()
{
    const FolderItem chosen = m_view.AskSaveFileAs(HarborvaleGlobals::DefaultFileDirectory(),
                                                   FileTypes::SuggestedSaveName(m_fc->theFile));
    if (chosen.filePath().isEmpty() || OpenInAnotherWindow(chosen))
        return false;
    const FolderItem previous = m_fc->theFile;
    m_fc->theFile = chosen;
    if (!SaveFile(chosen)) {
        // Nothing was written: the pool stays with the file it had.
        if (sameFile(m_fc->theFile, chosen))
            m_fc->theFile = previous;
        return false;
    }
    // A refused file may have been replaced by another one chosen meanwhile, which has been
    // recorded by its own Save As.
    if (sameFile(m_fc->theFile, chosen)) {
        HarborvaleGlobals::DefaultFileDirectorySet(FolderItem(chosen.absolutePath()));
        RecentFilesMgr::Add(chosen);
        if (!sameFile(previous, chosen)) {
            auto marker =
                std::make_unique<PoolFileLock>(chosen, PoolFileLock::Purpose::Open, m_lockSightings, m_clock);
            marker->lock(std::chrono::milliseconds(0));
            KeepOpenLock(std::move(marker));
        }
    }
    return true;
}

bool PoolDocument::SaveFile(const FolderItem& file)
{
    try {
        CopyStateIntoStore();
        // A save through a link writes the file it leads to, also one not written yet: that file
        // is the one judged.
        const FolderItem target = Globals::EndOfLinks(file);
        if (!writeable(target)) {
            MessageSeam::inform(
                QStringLiteral("File does not exist or file is not writeable.\n\nyou will need to "
                               "resave the file to another location."),
                parentWindow());
            return SaveFileAs();
        }
        if (!Globals::LastErrorCodeIsValid(target))
            return false;
        // The check that the file is the one this pool read and the write that replaces it are
        // one step for every copy of the program: none can save in between.
        PoolFileLock saving(file, PoolFileLock::Purpose::Save, m_lockSightings, m_clock);
        if (!LockForSave(saving, file))
            return false;
        bool saveElsewhere = false;
        if (!MaySaveOver(file, saveElsewhere)) {
            saving.unlock();
            return saveElsewhere && SaveFileAs();
        }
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
    return FileCipher::EncryptStore(*m_fc, file, &m_onDisk, parentWindow());
}

bool PoolDocument::MaySaveOver(const FolderItem& file, bool& saveElsewhere)
{
    saveElsewhere = false;
    // A file this pool never read or wrote, or one gone since, has no change to lose here.
    const QFileInfo now(file.absoluteFilePath());
    if (m_onDisk.size < 0 || m_onDisk.path != now.absoluteFilePath() || !now.exists())
        return true;
    // The content decides, whatever the time says: a change can keep it, and a touch alone
    // changes nothing. Another size is another content, with no need to read it.
    if (now.size() == m_onDisk.size && FileCipher::StampOf(file).fingerprint == m_onDisk.fingerprint)
        return true;

    MessageDialog question;
    question.parent = parentWindow();
    question.icon = MessageDialog::Icon::Caution;
    question.message =
        QStringLiteral("The file \u201C") + file.fileName() +
        QStringLiteral("\u201D has been changed by another program since it was opened or last "
                       "saved.");
    question.explanation =
        QStringLiteral("Saving replaces those changes with this pool. Save As... keeps them and "
                       "saves this pool in another file.");
    question.actionCaption = QStringLiteral("Save Anyway");
    question.cancelCaption = QStringLiteral("Cancel");
    question.alternateCaption = QStringLiteral("Save As...");
    switch (MessageSeam::present(question)) {
    case MessageDialog::Button::Action:
        return true;
    case MessageDialog::Button::Alternate:
        saveElsewhere = true;
        return false;
    default:
        return false;
    }
}

bool PoolDocument::LockForSave(PoolFileLock& saving, const FolderItem& file)
{
    switch (saving.lock(m_saveLockWait)) {
    case PoolFileLock::Outcome::Locked:
    case PoolFileLock::Outcome::Unavailable:
        return true;
    case PoolFileLock::Outcome::NameTooLong:
        // Unlocked, another copy's save could come in between and be lost unsaid.
        FileCipher::TellNotSaved(file, Globals::WriteFailure::NameTooLong);
        return false;
    case PoolFileLock::Outcome::HeldElsewhere:
        break;
    }
    MessageSeam::inform(QStringLiteral("The pool \u201C") + file.fileName() +
                            QStringLiteral("\u201D is being saved by another window."),
                        parentWindow(),
                        QStringLiteral("Another copy of Harborvale is saving it now, so it was not saved "
                                       "here. Save again in a moment: you will be asked before its changes "
                                       "are replaced."));
    return false;
}

bool PoolDocument::OpenInAnotherWindow(const FolderItem& file)
{
    for (const OpenPoolWindows::PoolWindow& open : OpenPoolWindows::frontToBack()) {
        if (open.window == parentWindow() || !open.store ||
            !HarborvaleGlobals::SameFile(open.store->theFile, file))
            continue;
        const QString title = open.window ? open.window->property("windowTitle").toString() : QString();
        MessageSeam::inform(
            QStringLiteral("The pool \u201C") + (title.isEmpty() ? file.fileName() : title) +
                QStringLiteral("\u201D is open in another window."),
            parentWindow(),
            QStringLiteral("Saving here would replace it behind that window's back. Close that "
                           "window first, or save this pool under another name."));
        return true;
    }
    return false;
}

void PoolDocument::CopyStateIntoStore()
{
    m_fc->SetInteger(PoolKeys::DatabaseSplitter.name, m_view.DatabaseSplitterPosition());
    m_fc->Set_Report_Array(PoolKeys::ReportList.name, m_rc->Reports);
    m_fc->SetString(PoolKeys::Version.name, QCoreApplication::applicationVersion());
    m_fc->SetWindow(PoolKeys::PoolWindow.name, m_view.Bounds());
    const int page = m_view.CurrentPage();
    m_fc->SetInteger(PoolKeys::PagePanel.name, page == 1 ? 0 : page);
    emit aboutToSave();

    const QDateTime now = m_clock();
    if (!m_fc->GetBoolean(PoolKeys::FileCreatedDateSet)) {
        m_fc->SetDate(PoolKeys::FileCreatedDate.name, now);
        m_fc->SetBoolean(PoolKeys::FileCreatedDateSet.name, true);
    }
    m_fc->SetDate(PoolKeys::DateModified.name, now);
    m_fc->SetString(PoolKeys::ApplicationName.name, QStringLiteral("Harborvale 2016"));
    // The entries' writer moves their records to the end of the store; written last, they stay
    // there, so a reopened pool saves to the same bytes.
    m_fc->Set_HV_Array_Entry(PoolKeys::PoolEntries.name, m_poolEntries);
}

bool PoolDocument::Event_CancelClose(bool /*appQuitting*/)
{
    // A long job holds the pool; the window closes once it has ended.
    if (JobRunning())
        return true;
    QString documentName = QStringLiteral("Untitled");
    if (m_fc && m_fc->Created()) {
        HarborvaleGlobals::Prefs().SetFolderItem(AppPrefKeys::LastFileOpened, m_fc->theFile);
        documentName = m_fc->theFile.fileName();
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
