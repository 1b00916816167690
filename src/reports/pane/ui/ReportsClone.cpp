/*
 * Sets up one report table: one headed, resizable column in 10-point Arial, 15-pixel rows, single
 * selection, no grid, scroll bars only as needed and no dragging.
 */
#include "reports/pane/ui/ReportsClone.h"

#include "controls/ui/DesignFonts.h"

ReportsClone::ReportsClone(QWidget* parent) : ListboxTableView<ReportListbox>(parent)
{
    setObjectName(QStringLiteral("ReportsClone"));
    setColumnCount(1);
    setHasHeading(true);
    setColumnsResizable(true);
    setTextFont(QStringLiteral("Arial"));
    setTextSize(DesignFonts::Points(10));
    setDefaultRowHeight(15);
    setMultipleSelection(false);
    setShowGrid(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setDragEnabled(false);
}
