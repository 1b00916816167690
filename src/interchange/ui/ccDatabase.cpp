/*
 * Builds the online entry database panel from a fixed layout and drives its actions against the
 * server: downloading the pool's submitted rows into a multi-select list, importing the selected,
 * all or only the new rows as entries, deleting rows, and editing the database settings.
 * Initialize must bind the pool window first; until then every server action returns at once and
 * the Import New box stores nothing. Replies are judged by OnlineDatabase, and failures and
 * refusals go to the status label, while connectivity problems and import results are shown in
 * message boxes. The two action captions follow the selection and the checkbox through
 * lbDatabase_Change.
 */
#include "interchange/ui/ccDatabase.h"

#include "app/ShippedResources.h"
#include "controls/ui/Listbox.h"
#include "controls/ui/WindowLayout.h"
#include "interchange/OnlineDatabase.h"
#include "interchange/WebEntries.h"
#include "interchange/ui/InterchangeCommands.h"
#include "mainwindow/PoolWindowServices.h"
#include "model/DataServer.h"
#include "model/HarborvaleGlobals.h"
#include "model/MessageSeam.h"
#include "model/PoolKeys.h"
#include "model/ServerText.h"
#include "pool/PoolDocument.h"

#include <QCheckBox>
#include <QLabel>
#include <QPixmap>
#include <QToolButton>

namespace {

// The design size the layout rows are placed in; each row's anchors decide how it moves or
// stretches when the panel is resized.
const QSize kSize(541, 343);
const QString kNotConnected = QStringLiteral("You must be connected to the internet for this feature to work.");
const QString kInvalidResponse =
    QStringLiteral("Server or connection problem: Database access returned an invalid response.");

// clang-format off
const QList<LayoutRow> kLayout = {
    // name           class                       left, top, width, height  anchors
    {"lbDatabase",    makeControl<Listbox>,       {20, 46, 501, 245},       kAllEdges},
    {"stStatus",      makeControl<QLabel>,        {20, 303, 409, 29},       Anchor::Left | Anchor::Right | Anchor::Bottom, "Status Messages"},
    {"bbSettings",    makeControl<QToolButton>,   {441, 303, 80, 22},       kRightBottom, "Settings..."},
    {"bImportData",   makeControl<QToolButton>,   {157, 12, 130, 22},       kLeftTop, "Import Selected", {}, -1, LayoutRow::Disabled},
    {"bLoad",         makeControl<QToolButton>,   {20, 12, 130, 22},        kLeftTop, "Download Brackets"},
    {"bClear",        makeControl<QToolButton>,   {411, 12, 110, 22},       Anchor::Right | Anchor::Top, "Clear Database...", {}, -1, LayoutRow::Disabled},
    {"cbImportNew",   makeControl<QCheckBox>,     {291, 12, 115, 20},       kLeftTop, "Import New Only"},
};
// clang-format on

} // namespace

ccDatabase::ccDatabase(QWidget* parent) : QWidget(parent)
{
    m_layout = new WindowLayout(this, kSize, kLayout);
    m_lbDatabase = m_layout->required<Listbox>(QStringLiteral("lbDatabase"));
    m_stStatus = m_layout->required<QLabel>(QStringLiteral("stStatus"));
    m_bbSettings = m_layout->required<QToolButton>(QStringLiteral("bbSettings"));
    m_bImportData = m_layout->required<QToolButton>(QStringLiteral("bImportData"));
    m_bLoad = m_layout->required<QToolButton>(QStringLiteral("bLoad"));
    m_bClear = m_layout->required<QToolButton>(QStringLiteral("bClear"));
    m_cbImportNew = m_layout->required<QCheckBox>(QStringLiteral("cbImportNew"));

    // Seven headings are set, the last one blank. The widths string gives zero width to ID, Mgr
    // ID, Bracket Data and the last column, 50 pixels to File Idx, and splits the rest 3 to 4
    // between Name and Email.
    lbDatabase()->setColumnCount(int(OnlineDatabase::kTags.size()));
    lbDatabase()->setHasHeading(true);
    const QStringList headings{"ID", "Mgr ID", "File Idx", "Name", "Email", "Bracket Data", ""};
    for (int column = 0; column < headings.size(); ++column)
        lbDatabase()->setHeading(column, headings[column]);
    lbDatabase()->setMultipleSelection(true);
    lbDatabase()->setColumnsResizable(true);
    lbDatabase()->setColumnWidths(QStringLiteral("0,0,50,3*,4*,0,0"));
    stStatus()->clear();
    // The server's own words are shown here: as they came, never as markup.
    stStatus()->setTextFormat(Qt::PlainText);
    stStatus()->setWordWrap(true);
    stStatus()->setStyleSheet(QStringLiteral("color: rgb(128, 0, 0);"));
    if (const auto download = ShippedResources::download())
        bLoad()->setIcon(QPixmap::fromImage(*download));
    bLoad()->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // Only a default until Initialize replaces it with the pool's stored choice.
    cbImportNew()->setChecked(true);

    // Connected before any window is bound, so each handler checks wb before it touches the pool.
    connect(lbDatabase(), &Listbox::Change, this, &ccDatabase::lbDatabase_Change);
    connect(cbImportNew(), &QCheckBox::clicked, this, &ccDatabase::cbImportNew_Action);
    connect(bLoad(), &QToolButton::clicked, this, &ccDatabase::SelectBracketsFromDatabase);
    connect(bImportData(), &QToolButton::clicked, this, &ccDatabase::bImportData_Action);
    connect(bClear(), &QToolButton::clicked, this, &ccDatabase::bClear_Action);
    connect(bbSettings(), &QToolButton::clicked, this, &ccDatabase::bbSettings_Action);
}

void ccDatabase::Initialize(PoolWindowServices& window)
{
    wb = &window;
    // setChecked does not emit clicked, so restoring the stored choice does not write it back; the
    // captions are then brought in line with it.
    cbImportNew()->setChecked(pool().Setting(PoolKeys::DatabaseImportNewOnly).toBool());
    lbDatabase_Change();
}

PoolDocument& ccDatabase::pool() const
{
    return wb->pool();
}

// ---- Captions -------------------------------------------------------------------------------

void ccDatabase::lbDatabase_Change()
{
    // For example, with two rows selected and Import New checked the import caption reads "Import
    // Selected (New)"; with nothing selected and the box unchecked it reads "Import All".
    const bool selected = lbDatabase()->SelCount() > 0;
    bClear()->setText(selected ? QStringLiteral("Delete Selected...") : QStringLiteral("Clear Database..."));
    const QString import = selected ? QStringLiteral("Import Selected") : QStringLiteral("Import All");
    bImportData()->setText(cbImportNew()->isChecked() ? import + QStringLiteral(" (New)") : import);
}

void ccDatabase::cbImportNew_Action()
{
    // Before Initialize only the captions change, since there is no pool to store the choice in.
    if (wb)
        pool().SetSetting(PoolKeys::DatabaseImportNewOnly, cbImportNew()->isChecked());
    lbDatabase_Change();
}

void ccDatabase::EnableActions()
{
    // Both actions need at least one listed row; the layout creates them disabled.
    const bool rows = lbDatabase()->ListCount() > 0;
    bImportData()->setEnabled(rows);
    bClear()->setEnabled(rows);
}

// ---- Download -------------------------------------------------------------------------------

void ccDatabase::SelectBracketsFromDatabase()
{
    if (!wb)
        return;
    if (!DataServer::IsOnline()) {
        MessageSeam::inform(kNotConnected, wb->dialogParent());
        return;
    }
    // No password in the secret store (as after a restart without a keyring) asks for it again.
    if ((pool().Secret(PoolSecret::Database).isEmpty() ||
         pool().Setting(PoolKeys::DatabaseFileID).toString().isEmpty()) &&
        !InterchangeCommands::SetDatabaseSettings(*wb))
        return;
    // When the settings dialog has just run, it already passed this check; otherwise this is where
    // a pool without connection settings is asked for them.
    if (!InterchangeCommands::CheckHTTPSettings(*wb))
        return;
    const FileClass& store = pool().fc();
    // Posts the credentials, with the code from the pool's secret store, to the list script at the
    // URL built from the stored settings, waiting at most timeoutMs.
    const DataServer::Reply reply = DataServer::PostFormTo(
        store, OnlineDatabase::ScriptUrl(store, OnlineDatabase::kListScript),
        OnlineDatabase::Credentials(store, pool().Secret(PoolSecret::Database)), timeoutMs);
    // No answer or an HTTP error only sets the status; rows from an earlier download stay listed.
    if (!reply.ok()) {
        stStatus()->setText(ServerText::WithReason(kInvalidResponse, reply.failure));
        return;
    }
    const QString& text = reply.text;
    const OnlineDatabase::Verdict verdict = OnlineDatabase::Judge(text);
    // A refusal or an invalid reply also stops here, leaving the list as it was.
    if (ShowRefusal(verdict, text))
        return;
    // Any verdict other than Rows is reported as no records for the stored File ID.
    if (verdict == OnlineDatabase::Verdict::Rows)
        populateListbox(text);
    else
        stStatus()->setText(QStringLiteral("No records were found for File ID: ") +
                            pool().Setting(PoolKeys::DatabaseFileID).toString());
}

// Access denied shows the server's own text through ServerText::Shown plus a hint; an invalid
// reply shows the fixed text. Every other verdict writes nothing and returns false.
bool ccDatabase::ShowRefusal(OnlineDatabase::Verdict verdict, const QString& reply)
{
    if (verdict == OnlineDatabase::Verdict::AccessDenied) {
        stStatus()->setText(ServerText::Shown(reply) + QStringLiteral(" Check your Database settings and try again."));
        return true;
    }
    if (verdict == OnlineDatabase::Verdict::Invalid) {
        stStatus()->setText(kInvalidResponse);
        return true;
    }
    return false;
}

void ccDatabase::populateListbox(const QString& reply)
{
    int columns = 0;
    const QList<QStringList> rows = OnlineDatabase::ReadRows(reply, &columns);
    // Returns before the list is cleared, with both action buttons disabled.
    if (rows.isEmpty()) {
        stStatus()->setText(QStringLiteral(" No records are available for import"));
        bImportData()->setEnabled(false);
        bClear()->setEnabled(false);
        return;
    }
    // The old rows go first, so a repeated download replaces the list instead of adding to it.
    lbDatabase()->DeleteAllRows();
    // Every row keeps its seven cells: the bracket data is column 5 whatever the first record holds.
    lbDatabase()->AddRows(rows);
    // Re-sorts only when the user has sorted by a column; a negative column means none.
    if (lbDatabase()->SortedColumn() >= 0)
        lbDatabase()->Sort();
    stStatus()->setText(QString::number(rows.size()) + QStringLiteral(" record(s) available for import"));
    EnableActions();
    // The captions are refreshed because the rows, and with them the selection, have just changed.
    lbDatabase_Change();
}

// ---- Import ---------------------------------------------------------------------------------

void ccDatabase::bImportData_Action()
{
    if (!wb)
        return;
    PoolDocument& pool = this->pool();
    try {
        // The index of the last entry before the import: with 10 entries it is 9, and
        // ShowEntriesAdded then selects from index 10 on.
        const int previousUpperBound = int(pool.poolEntries().size()) - 1;
        // With nothing selected, every row is imported, and the list is left fully selected
        // afterwards.
        if (lbDatabase()->SelCount() == 0)
            lbDatabase()->selectAll();
        QList<OnlineDatabase::ImportRow> rows;
        for (int row = 0; row < lbDatabase()->ListCount(); ++row) {
            if (lbDatabase()->Selected(row))
                rows.append({lbDatabase()->Cell(row, OnlineDatabase::kIdColumn),
                             lbDatabase()->Cell(row, OnlineDatabase::kDataColumn)});
        }
        // The highest row number already imported, which ReadImport uses to skip older rows when
        // Import New is checked.
        const int last = pool.Setting(PoolKeys::DatabaseLastRowImported).toInt();
        const OnlineDatabase::Import import = OnlineDatabase::ReadImport(rows, cbImportNew()->isChecked(), last);

        QString message;
        // Nothing added leaves the pool untouched: no batch, no rescore and no selection.
        if (import.added == 0) {
            message = QStringLiteral("No Brackets were added to this file. ");
        } else {
            {
                // The entries and the last-row setting change inside one batch that ends at the
                // closing brace, before ShowEntriesAdded rescores and selects.
                PoolDocument::EditBatch batch(pool);
                pool.ImportEntries(import.entries, false, PoolDocument::ImportIDs::New);
                // The stored row only rises. With 40 stored and a hand-picked import whose highest
                // row is 25, it stays at 40.
                if (import.highestRow > pool.Setting(PoolKeys::DatabaseLastRowImported).toInt())
                    pool.SetSetting(PoolKeys::DatabaseLastRowImported, import.highestRow);
            }
            InterchangeCommands::ShowEntriesAdded(*wb, previousUpperBound);
            message = QString::number(import.added) + QStringLiteral(" Brackets were added to this file. ");
        }
        // The invalid count is added to either message, so it also appears when nothing was added.
        if (import.invalid > 0)
            message += QString::number(import.invalid) +
                       QStringLiteral(" Brackets could not be added because they were not valid entries.");
        if (!import.refused.isEmpty())
            message += QLatin1Char(' ') + WebEntries::RefusedPicksMessage(import.refused);
        MessageSeam::inform(message, wb->dialogParent());
    } catch (...) {
        MessageSeam::inform(QStringLiteral("ERROR: Harborvale encountered a problem during the database import."),
                            wb->dialogParent());
    }
}

// ---- Delete ---------------------------------------------------------------------------------

void ccDatabase::bClear_Action()
{
    if (!wb)
        return;
    // The deletion goes ahead only when the confirmation returns 1.
    if (HarborvaleGlobals::MsgBoxPC(QStringLiteral("Are you sure you want to delete the brackets in the database?"),
                                    wb->dialogParent(), 52, QStringLiteral(" This can not be undone.")) != 1)
        return;
    if (!DataServer::IsOnline()) {
        MessageSeam::inform(kNotConnected, wb->dialogParent());
        return;
    }
    if (!InterchangeCommands::CheckHTTPSettings(*wb))
        return;
    // The IDs of the selected rows; when none are selected, the request asks for every row to be
    // deleted.
    QStringList selected;
    for (int row = 0; row < lbDatabase()->ListCount(); ++row) {
        if (lbDatabase()->Selected(row))
            selected.append(lbDatabase()->Cell(row, OnlineDatabase::kIdColumn));
    }
    const bool all = selected.isEmpty();
    const FileClass& store = pool().fc();
    DataServer::FormFields fields = OnlineDatabase::Credentials(store, pool().Secret(PoolSecret::Database));
    // rowsToDelete carries either "ALL" or the selected IDs joined by
    // OnlineDatabase::RowsToDelete.
    fields.append({QStringLiteral("rowsToDelete"), all ? QStringLiteral("ALL") : OnlineDatabase::RowsToDelete(selected)});
    const DataServer::Reply reply =
        DataServer::PostFormTo(store, OnlineDatabase::ScriptUrl(store, OnlineDatabase::kDeleteScript), fields, timeoutMs);
    // A delete's reply is the server's own sentence, shown as it came: only no answer, an HTTP
    // error or a refusal of the credentials deleted nothing, and then the rows stay listed.
    if (!reply.ok()) {
        stStatus()->setText(ServerText::WithReason(kInvalidResponse, reply.failure));
        return;
    }
    // Only access denied is treated as a refusal here; any other reply text counts as a completed
    // delete.
    if (OnlineDatabase::Judge(reply.text) == OnlineDatabase::Verdict::AccessDenied) {
        ShowRefusal(OnlineDatabase::Verdict::AccessDenied, reply.text);
        return;
    }
    // Only a database that was emptied drops the last row imported: the rows not imported yet
    // would otherwise come back as duplicates.
    if (all)
        pool().SetSetting(PoolKeys::DatabaseLastRowImported, 0);
    // The whole list is cleared even when only the selected rows were deleted, so the rows that
    // remain appear again only after another download.
    stStatus()->setText(ServerText::Shown(reply.text));
    lbDatabase()->DeleteAllRows();
    EnableActions();
    lbDatabase_Change();
}

void ccDatabase::bbSettings_Action()
{
    if (!wb)
        return;
    // A cancelled connection-settings dialog also reports that no changes were made.
    stStatus()->setText(InterchangeCommands::SetDatabaseSettings(*wb)
                            ? QStringLiteral("Password and ID have been set.")
                            : QStringLiteral("No changes were made to database settings"));
}
