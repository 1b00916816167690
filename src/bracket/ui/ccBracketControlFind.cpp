// The bracket pane's find, the export of the selected brackets, and the results on the data
// server: the upload and the start of the download.
#include "bracket/ui/ccBracketControl.h"

#include "app/FileTypes.h"
#include "bracket/EntryList.h"
#include "bracket/FindBracket.h"
#include "bracket/ResultsUpload.h"
#include "bracket/ui/wFind.h"
#include "controls/ui/DesignFonts.h"
#include "controls/ui/TypeSelectListbox.h"
#include "mainwindow/PoolWindowServices.h"
#include "model/HarborvaleGlobals.h"
#include "model/SaveFileSeam.h"
#include "pool/PoolDocument.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QScopedValueRollback>

// The module, apart from the pane's command of the same name.
namespace Finder = FindBracket;

namespace {

// The name the export's save dialog suggests.
const QString kExportName = QStringLiteral("Brackets Export.hvl");

} // namespace

// ---- Find -------------------------------------------------------------------------------------------

bool ccBracketControl::BracketsFindBracket_Action()
{
    GoToPanel(0);
    FindBracket();
    return true;
}

void ccBracketControl::FindBracket()
{
    wFind dialog(parentWindow());
    const QFontMetrics measure(DesignFonts::SmallSystem());
    const Finder::Choices shown = Finder::StoredChoices(fc());
    for (int i = 0; i < Finder::kFieldCount; ++i) {
        QCheckBox* box = dialog.cbInfo(i);
        const QString caption = Finder::FieldCaption(fc(), i);
        box->setText(caption);
        box->resize(measure.horizontalAdvance(caption) + 25, box->height());
        box->setChecked(shown[size_t(i)]);
    }
    dialog.ShowModalWithin(parentWindow());
    const QString text = dialog.efFind()->text();
    if (!dialog.doTheFind) {
        dialog.close();
        return;
    }
    Finder::Choices chosen{};
    for (int i = 0; i < Finder::kFieldCount; ++i)
        chosen[size_t(i)] = dialog.cbInfo(i)->isChecked();
    Finder::StoreChoices(*m_pool, chosen);
    dialog.close();

    const QList<int> found = Finder::Matches(poolEntries(), text, chosen);
    TypeSelectListbox* list = eLb();
    int firstFound = -1;
    {
        QScopedValueRollback<bool> changing(m_listChanging, true);
        list->setListIndex(-1);
        // Rows of entries the filters hide do not exist, so those entries stay unselected.
        for (int row = 1; row < list->ListCount(); ++row) {
            if (!found.contains(EntryIndexOfRow(row)))
                continue;
            list->setSelected(row, true);
            if (firstFound < 0)
                firstFound = row;
        }
    }
    // The hit may lie far down a long list: show it.
    if (firstFound >= 0)
        list->scrollTo(list->model()->index(firstFound, EntryList::kNameColumn));
    // The new selection is handled once, as one change of the list.
    eLb_Change();
}

// ---- Export -----------------------------------------------------------------------------------------

bool ccBracketControl::FileExportSelectedBrackets_Action()
{
    ExportBrackets();
    return true;
}

void ccBracketControl::ExportBrackets()
{
    SaveFileDialog dialog;
    dialog.parent = parentWindow();
    dialog.prompt = QStringLiteral("Name your file and choose a location.");
    dialog.title = QStringLiteral("Save File As...");
    dialog.initialFolder = HarborvaleGlobals::DefaultFileDirectory();
    dialog.suggestedName = kExportName;
    dialog.filter = HarborvaleGlobals::DIALOG_FILTER();
    FolderItem file = SaveFileSeam::choose(dialog);
    if (file.filePath().isEmpty())
        return;
    // A name typed without an extension takes the pool file's.
    if (file.suffix().isEmpty())
        file = FolderItem(file.filePath() + FileTypes::HarborvaleDocumentHvl()->Extensions);
    m_pool->ExportEntries(SelectedEntries(false), file);
}

// ---- The results on the data server -------------------------------------------------------------------

void ccBracketControl::bUploadResults_Action()
{
    constexpr int kYesNo = 4;
    if (HarborvaleGlobals::MsgBoxPC(ResultsUpload::kQuestion, parentWindow(), kYesNo,
                                    ResultsUpload::kQuestionExplanation) != 1)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const ResultsUpload::Outcome outcome = ResultsUpload::Upload_Results(*m_pool);
    QApplication::restoreOverrideCursor();
    HarborvaleGlobals::MsgBoxPC(outcome.message, parentWindow(), outcome.explanation);
}

void ccBracketControl::SetDownloadStatus(const QString& text)
{
    socket_status()->setText(text);
}

void ccBracketControl::ShowDownloadProgress(bool shown)
{
    socket_pb()->setVisible(shown);
}

void ccBracketControl::bbUpdate_Action()
{
    if (wb && wb->CanDownloadResults())
        wb->DownloadResults();
}
