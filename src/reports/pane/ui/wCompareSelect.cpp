/*
 * Builds the entry-picking sheet from a layout table, fills its four-column list from
 * CompareSelection's rows with the highest score on top, and answers through Choose. Choose builds
 * the sheet on its stack, shows it modal or hands it to a Showing, then reads user_canceled and,
 * only when that is false, ChosenEntries. Compare and Cancel only set user_canceled and hide the
 * sheet, so its selection can still be read after the modal run returns. A change of selection
 * enables Compare and rewrites the count label, and Escape goes through the Cancel button.
 */
#include "reports/pane/ui/wCompareSelect.h"

#include "controls/RowComparison.h"
#include "controls/ui/DesignFonts.h"
#include "controls/ui/ModalRun.h"
#include "controls/ui/SortingListbox.h"
#include "controls/ui/WindowLayout.h"
#include "reports/pane/CompareSelection.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace {

constexpr QSize kSize(350, 425);
constexpr Anchors kLeftBottom = Anchor::Left | Anchor::Bottom;
// Rows 1, 3, 5 and so on get this tint; kCellLine is the thin line along each cell's right edge.
const QColor kOddRow(237, 243, 254);
const QColor kCellLine(230, 230, 230);

// The sheet's controls in tab order.
// clang-format off
const QList<LayoutRow> kLayout = {
    // name          class                           left, top, width, height  anchors       caption
    {"lbEntries",    makeControl<SortingListbox>,    {20, 45, 307, 328},       kAllEdges},
    {"bCompare",     makeControl<QPushButton>,       {247, 385, 80, 20},       kRightBottom, "Compare", {}, -1,
     LayoutRow::Disabled},
    {"bCancel",      makeControl<QPushButton>,       {155, 385, 80, 20},       kRightBottom, "Cancel"},
    {"StaticText1",  makeControl<QLabel>,            {20, 16, 239, 20},        kLeftTop,
     "Select Multiple Brackets to Compare..."},
    {"stSelected",   makeControl<QLabel>,            {20, 385, 123, 20},       kLeftBottom},
};
// clang-format on

} // namespace

// The dialog hangs on the parent's top-level window, not on an inner widget; a null parent gives a
// dialog with no parent.
wCompareSelect::wCompareSelect(const QList<std::shared_ptr<EntryClass>>& entries, QWidget* parent)
    : QDialog(parent ? parent->window() : nullptr, Qt::Sheet | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(QStringLiteral("Select Entries to Compare"));
    m_layout = new WindowLayout(this, kSize, kLayout);
    m_lbEntries = m_layout->required<SortingListbox>(QStringLiteral("lbEntries"));
    m_bCompare = m_layout->required<QPushButton>(QStringLiteral("bCompare"));
    m_bCancel = m_layout->required<QPushButton>(QStringLiteral("bCancel"));
    m_StaticText1 = m_layout->required<QLabel>(QStringLiteral("StaticText1"));
    m_stSelected = m_layout->required<QLabel>(QStringLiteral("stSelected"));
    setMinimumSize(200, 64);
    stSelected()->setFont(DesignFonts::SmallSystem());

    SortingListbox* list = lbEntries();
    list->setColumnCount(4);
    list->setHasHeading(true);
    const QStringList headings = {QString(), QStringLiteral(" "), QStringLiteral("Entry "),
                                  QStringLiteral("Score")};
    for (int column = 0; column < headings.size(); ++column)
        list->setHeading(column, headings.at(column));
    // Column 0 gets zero width, so it is not seen; column 1 gets 12, column 3 gets 75, and column
    // 2 takes "*".
    list->setColumnWidths(QStringLiteral("0,12,*,75"));
    list->setColumnsResizable(false);
    list->setMultipleSelection(true);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    list->Initialize();
    // Score cells are compared as numbers, so a score of 10 sorts above 9 rather than below it as
    // text would.
    list->ColType[CompareSelection::kScoreColumn] = RowComparison::kNumber;
    list->AddRows(CompareSelection::Rows(entries));
    // The list is sorted once here, after the rows are in, on score with direction -1, which puts
    // the highest score first.
    list->setSortedColumn(CompareSelection::kScoreColumn);
    list->setColumnSortDirection(CompareSelection::kScoreColumn, -1);
    list->Sort();
    list->setToolTip(QStringLiteral("To select multiple entries hold down the Ctrl key while selecting"));

    // With autoDefault off on both buttons, focus on Cancel does not take over Return; Return
    // presses Compare.
    bCompare()->setAutoDefault(false);
    bCancel()->setAutoDefault(false);
    bCompare()->setDefault(true);
    connect(list, &Listbox::Change, this, &wCompareSelect::lbEntries_Change);
    // The list hands over a painter pointer and a flag; the lambda passes the painter on as a
    // reference and stores the handler's answer in the flag.
    connect(list, &Listbox::CellBackgroundPaint, this,
            [this](QPainter* g, int row, int column, bool* handled) {
                *handled = lbEntries_CellBackgroundPaint(*g, row, column);
            });
    connect(bCompare(), &QPushButton::clicked, this, &wCompareSelect::bCompare_Action);
    connect(bCancel(), &QPushButton::clicked, this, &wCompareSelect::bCancel_Action);
}

SortingListbox* wCompareSelect::lbEntries() const
{
    return m_lbEntries;
}

QPushButton* wCompareSelect::bCompare() const
{
    return m_bCompare;
}

QPushButton* wCompareSelect::bCancel() const
{
    return m_bCancel;
}

QLabel* wCompareSelect::StaticText1() const
{
    return m_StaticText1;
}

QLabel* wCompareSelect::stSelected() const
{
    return m_stSelected;
}

// Walks every row in the order the list shows it now and collects the index cell of each selected
// row; CompareSelection::Chosen then trims that list.
QList<int> wCompareSelect::ChosenEntries() const
{
    const SortingListbox* list = lbEntries();
    QList<int> indexes;
    for (int row = 0; row < list->ListCount(); ++row) {
        if (list->Selected(row))
            indexes.append(list->Cell(row, CompareSelection::kIndexColumn).toInt());
    }
    return CompareSelection::Chosen(indexes);
}

void wCompareSelect::ShowModalWithin(QWidget* window)
{
    // Moves the sheet onto the window's top level when it hangs elsewhere; passing the current
    // flags keeps it a sheet.
    if (window && parentWidget() != window->window())
        setParent(window->window(), windowFlags());
    setWindowModality(Qt::WindowModal);
    ModalRun::exec(*this);
}

std::optional<QList<int>> wCompareSelect::Choose(const QList<std::shared_ptr<EntryClass>>& entries,
                                                 QWidget* window, const Showing& show)
{
    // The dialog lives until Choose returns, so its selection is still there to read after it has
    // been hidden.
    wCompareSelect dialog(entries, window);
    if (show)
        show(dialog, window);
    else
        dialog.ShowModalWithin(window);
    // user_canceled starts false, so a Showing that returns without pressing either button is read
    // as Compare.
    if (dialog.user_canceled)
        return std::nullopt;
    return dialog.ChosenEntries();
}

// Escape answers as Cancel; the sheet has no close box.
void wCompareSelect::reject()
{
    // Clicking the button runs the same slot as a real Cancel, which hides the sheet and marks it
    // cancelled.
    bCancel()->click();
}

void wCompareSelect::lbEntries_Change()
{
    // With 3 of 12 rows selected, Compare is enabled and the label comes from SelectedLabel(3,
    // 12); with none selected, Compare is disabled.
    const int selected = lbEntries()->SelCount();
    bCompare()->setEnabled(selected > 0);
    stSelected()->setText(CompareSelection::SelectedLabel(selected, lbEntries()->ListCount()));
}

// Every other row tinted, each cell with a thin line along its right edge; a selected row shows
// the list's highlight over it.
bool wCompareSelect::lbEntries_CellBackgroundPaint(QPainter& g, int row, int)
{
    // The painter's window rectangle is taken as the cell's rectangle.
    const QRect cell = g.window();
    if (row % 2 == 1)
        g.fillRect(cell, kOddRow);
    g.setPen(kCellLine);
    g.drawLine(cell.right(), cell.top(), cell.right(), cell.bottom());
    // Returning false leaves the cell unhandled, so the list still paints it after the tint and
    // the line.
    return false;
}

void wCompareSelect::bCompare_Action()
{
    user_canceled = false;
    hide();
}

void wCompareSelect::bCancel_Action()
{
    user_canceled = true;
    hide();
}
