/*
 * Gives the pane's exports one path each for writing a file atomically through Globals, telling
 * the user of a failure through MessageSeam, and opening a folder through UrlOpenerSeam.
 */
#include "reports/pane/ExportFiles.h"

#include "model/Globals.h"
#include "model/MessageSeam.h"
#include "model/PoolKeys.h"
#include "model/UrlOpenerSeam.h"
#include "reports/engine/ReportGlobals.h"

#include <QUrl>

bool ExportFiles::WriteText(const FolderItem& file, const QString& text, QObject* parent,
                            const QString& message)
{
    // The write fills why, and WriteFailureText turns it into the cause shown after the path.
    Globals::WriteFailure why = Globals::WriteFailure::None;
    if (Globals::WriteFileAtomically(file.absoluteFilePath(), text.toUtf8(), &why))
        return true;
    TellNotWritten(message, file.absoluteFilePath(), ReportGlobals::WriteFailureText(why), parent);
    return false;
}

void ExportFiles::TellNotWritten(const QString& message, const QString& path, const QString& cause,
                                 QObject* parent)
{
    MessageSeam::inform(message, parent,
                        QStringLiteral("The file \"%1\" could not be written: %2.").arg(path, cause));
}

bool ExportFiles::RevealsCreatedFiles(const FileClass& poolStore)
{
    // Read from the pool's store each time, so a changed setting counts at the next export.
    return poolStore.GetBoolean(PoolKeys::ShowCreatedFiles);
}

void ExportFiles::RevealFolderOf(const FolderItem& file)
{
    // absolutePath is the file's folder, not the file itself, so the file manager opens on the
    // folder.
    UrlOpenerSeam::open(QUrl::fromLocalFile(file.absolutePath()).toString());
}
