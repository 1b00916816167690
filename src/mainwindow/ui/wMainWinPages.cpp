// wMainWin: the pages and what a change of page does, the backdrop, help tags, the splitters,
// resizing, and the import page's controls.
#include "mainwindow/ui/wMainWin.h"

#include "app/MenuItems.h"
#include "controls/ui/Listbox.h"
#include "controls/ui/SmartSplitter.h"
#include "controls/ui/SortingListbox.h"
#include "mainwindow/BracketPane.h"
#include "mainwindow/EmailManagerPane.h"
#include "mainwindow/PoolInterchange.h"
#include "mainwindow/ReportsPane.h"
#include "model/HarborvaleGlobals.h"
#include "model/PoolKeys.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QStackedWidget>

#include <utility>

void wMainWin::GoToPanel(int page)
{
    if (ppWindow()->currentIndex() != kBracketPage)
        ccBracket()->setVisible(false);
    if (page == ppWindow()->currentIndex())
        return;
    ppWindow()->setCurrentIndex(page);
}

void wMainWin::ppWindow_Change(int page)
{
    switch (page) {
    case kBracketPage:
        // However page 0 was reached, the bracket shows on it.
        ccBracket()->setVisible(true);
        break;
    case kReportsPage:
        m_pool.RecountTeamsLeft();
        m_pool.CheckReportStatus();
        if (m_reportsPane) {
            SortingListbox* reports = m_reportsPane->lbReportList();
            const int row = m_pool.Setting(PoolKeys::LastSelectedReport).toInt();
            reports->setListIndex(row >= 0 && row < reports->ListCount() ? row : -1);
        }
        break;
    case kPoolManagerPage:
        if (m_reportsPane)
            m_reportsPane->Inactivate();
        if (m_emailManagerPane)
            m_emailManagerPane->DisplayChanged();
        break;
    default:
        break;
    }
    // Without the printing the toolbar's Print serves the Reports page only.
    EnableToolbarItems();
    // The page is saved with the pool.
    m_pool.SetSetting(PoolKeys::PagePanel, page);
}

void wMainWin::DrawBracketBackdrop()
{
    QPalette palette = m_content->palette();
    switch (m_pool.Setting(PoolKeys::BackgroundState).toInt()) {
    case 0: {
        const QImage backdrop = HarborvaleGlobals::Draw_Picture(width(), height());
        if (backdrop.isNull())
            return;
        palette.setBrush(QPalette::Window, QBrush(backdrop));
        m_content->setAutoFillBackground(true);
        break;
    }
    case 1:
        palette.setColor(QPalette::Window, m_pool.Setting(PoolKeys::BackgroundColor).value<QColor>());
        m_content->setAutoFillBackground(true);
        break;
    case 2:
        palette = QPalette();
        m_content->setAutoFillBackground(false);
        break;
    default:
        return;
    }
    m_content->setPalette(palette);
}

void wMainWin::ToggleHelpTags(bool on)
{
    // A change reaches the lists through the pool's announcement; the value the pool has already
    // is shown here, and stored where the pool stored none (which is no change, so not announced).
    const bool unchanged = m_pool.Setting(PoolKeys::DisplayHelpTags).toBool() == on;
    m_pool.SetSetting(PoolKeys::DisplayHelpTags, on);
    if (unchanged)
        ShowHelpTags(on);
}

void wMainWin::ShowHelpTags(bool on)
{
    if (m_reportsPane) {
        m_reportsPane->lbReportList()->setToolTip(
            on ? QStringLiteral("To reorder reports select and drag the report to a new position. Checked "
                                "reports will be built when selecting Build Website.")
               : QString());
        m_reportsPane->lbFields()->setToolTip(
            on ? QStringLiteral("To reorder fields select and drag a field to a new position. Checked fields "
                                "will be displayed on a report.")
               : QString());
    }
    if (m_bracketPane)
        m_bracketPane->ToggleHelpTags(on);
    MenuItems::Lookup(QStringLiteral("HelpHelpTags"))->SetChecked(on);
}

bool wMainWin::ViewResetSplitterViews_Action()
{
    // The splitters of pages not showing move as well.
    const std::pair<SmartSplitter*, int> positions[] = {
        {m_bracketPane ? m_bracketPane->SplitterBracket() : nullptr, 150},
        {m_reportsPane ? m_reportsPane->ssReportsVert() : nullptr, 190},
        {m_emailManagerPane ? m_emailManagerPane->SplitterEmail() : nullptr, 240},
        {Splitterdatabase(), 285},
    };
    for (const auto& [splitter, position] : positions) {
        if (splitter)
            splitter->setPosition(position);
    }
    // Their places are saved with the pool.
    m_pool.WindowStateChanged();
    return true;
}

void wMainWin::resizeEvent(QResizeEvent* event)
{
    WindowMenuWindow::resizeEvent(event);
    // Sizes the window gives itself while the pool opens (the saved bounds, the fit to the
    // screen) neither redraw the backdrop nor count as a change; the user's first resize ends that.
    if (event->size() != m_sizeByCode)
        m_pool.FileInitialized();
    if (!m_pool.initializingFile()) {
        DrawBracketBackdrop();
        // The window's bounds are saved with the pool.
        m_pool.SetSetting(PoolKeys::PoolWindow, geometry());
    }
}

void wMainWin::Splitterdatabase_Open()
{
    // The e-mail imports on the bar's left, the online database on its right.
    Splitterdatabase()->attachNearbyControls();
    Splitterdatabase()->setHandleType(1);
}

void wMainWin::efWebEntryContents_TextChange()
{
    rbEmailImport(2)->setChecked(true);
    bImportContents()->setEnabled(Offers(PoolInterchange::Operation::ImportWebEntries) &&
                                  !efWebEntryContents()->toPlainText().isEmpty());
}

void wMainWin::rbEmailImport_Action()
{
    bImportEmail()->setEnabled(Offers(PoolInterchange::Operation::ImportWebEntries) &&
                               !rbEmailImport(2)->isChecked());
}

void wMainWin::bImportEmail_Action()
{
    m_parts.Interchange->bImportEmail_Action(*this);
}

void wMainWin::bImportContents_Action()
{
    m_parts.Interchange->bImportContents_Action(*this);
}
