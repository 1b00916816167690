/*
 * Saves the bracket pages of selected entries, with one save dialog per entry, and counts the
 * files written. The entry list is held by reference, so the pool's list must outlive this object.
 * The page text comes from the buildBracket callback.
 */
#include "reports/pane/SaveBracketPages.h"

#include "app/FileTypesReports.h"
#include "model/EntryClass.h"
#include "model/HarborvaleGlobals.h"
#include "reports/pane/ExportFiles.h"
#include "model/SaveFileSeam.h"

SaveBracketPages::SaveBracketPages(const QList<std::shared_ptr<EntryClass>>& poolEntries,
                                   BuildBracket buildBracket, QObject* window)
    : m_entries(poolEntries), m_buildBracket(std::move(buildBracket)), m_window(window)
{}

int SaveBracketPages::SaveSelectedEntries(const QList<int>& entryIndexes)
{
    SaveFileDialog dialog;
    dialog.parent = m_window;
    dialog.title = QStringLiteral("Save Bracket File As...");
    dialog.prompt = QStringLiteral("Name your file and choose a location.");
    dialog.initialFolder = HarborvaleGlobals::DefaultFileDirectory();
    dialog.filter = FileTypesReports::WebPage()->Name;

    int written = 0;
    for (int index : entryIndexes) {
        // An index outside the list gives a null entry, which is skipped without ending the
        // command.
        const std::shared_ptr<EntryClass> entry = m_entries.value(index);
        if (!entry)
            continue;
        // Only the suggested name changes between dialogs: entry ID 12 gives "bracket12.htm".
        dialog.suggestedName = QStringLiteral("bracket") + QString::number(entry->ID) + HTML_EXT;
        const FolderItem file = SaveFileSeam::choose(dialog);
        if (file.filePath().isEmpty())
            break;
        // The page is made only after a file is chosen, so a cancel never builds it.
        const QString page = m_buildBracket(*entry);
        if (page.isEmpty() ||
            !ExportFiles::WriteText(file, page, m_window, QStringLiteral("The bracket could not be saved.")))
            break;
        ++written;
    }
    return written;
}
