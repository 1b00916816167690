// The Reports page's binding to its pool window, its layout preferences and its small services.
#include "reports/pane/ui/ccReports.h"

#include "controls/ui/FontEditField.h"
#include "controls/ui/SmartSplitter.h"
#include "controls/ui/SortingListbox.h"
#include "mainwindow/PoolWindowServices.h"
#include "model/FileClass.h"
#include "model/MessageSeam.h"
#include "pool/PoolDocument.h"
#include "reports/engine/ReportManager.h"
#include "reports/pane/ui/AutoUpdateControl.h"
#include "reports/pane/ui/EditReportPrompt.h"
#include "reports/pane/ui/ReportsClone.h"
#include "reports/pane/ui/ccReportsLink.h"
#include "reports/pane/ui/efStyledText.h"
#include "reports/styles/ui/wCSS.h"
#include "reports/web/ReportData.h"
#include "reports/web/WebSiteBuilder.h"
#include "windows/ui/HTMLView.h"

#include <QResizeEvent>
#include <QSignalBlocker>
#include <QToolButton>

#include <stdexcept>

namespace {

const QString kHorizontalKey = QStringLiteral("ssReportsHorz");
const QString kVerticalKey = QStringLiteral("ssReportsVert");

} // namespace

ccReports::ccReports(QWidget* parent) : QWidget(parent), m_link(std::make_unique<ccReportsLink>(*this))
{
    BuildControls();
    SetUpControls();
    ConnectControls();
    m_auto = new AutoUpdateControl({timerStartScript(), timerStopScript(), timerRunAutoUpdate()},
                                   bAutoUpdate(), {}, this);
    m_auto->askParameters = [this] { return wAutoUpdate::Ask(*fc, dialogParent()); };
    m_auto->runAutoUpdate = [this] { Guarded("RunAutoUpdateScript", [this] { RunAutoUpdateScript(); }); };
    NewStyleEditor = [](PoolWindowServices& window) -> std::unique_ptr<WindowMenuWindow> {
        return std::make_unique<wCSS>(window, std::make_unique<EditReportPrompt>());
    };
}

ccReports::~ccReports()
{
    // The pool window takes its pool down before its panes; a pool still there forgets the pane.
    if (!m_pool)
        return;
    if (rc && rc->ccl == m_link.get()) {
        rc->ccl = nullptr;
        rc->lbReports.clear();
    }
    if (m_pool->cclReports == this)
        m_pool->cclReports = nullptr;
}

PoolDocument& ccReports::pool() const
{
    return *m_pool;
}

QWidget* ccReports::dialogParent() const
{
    return w ? w->dialogParent() : window();
}

void ccReports::Initialize(PoolWindowServices& window)
{
    OpenControls();
    w = &window;
    PoolDocument& document = window.pool();
    auto* manager = dynamic_cast<ReportManager*>(&document.rc());
    if (!manager)
        throw std::logic_error("the reports pane needs the report engine's report manager");
    m_pool = &document;
    fc = document.legacyFc().get();
    rc = manager;
    rc->ccl = m_link.get();
    document.cclReports = this;
    m_data = std::make_unique<ReportData>(document, *rc, *m_link);
    m_site = std::make_unique<WebSiteBuilder>(document, *rc, *m_link);

    // The remembered selection is the list's own (none), so that the first row the user or the
    // window selects, row 0 included, reaches the report manager.
    lbReportList()->currentListIndex = lbReportList()->ListIndex();

    ssReportsHorz()->setPosition(fc->GetInteger(kHorizontalKey, ssReportsHorz()->position()));
    // The vertical bar comes back where the pool was saved with it, like the horizontal one.
    ssReportsVert()->setPosition(fc->GetInteger(kVerticalKey, ssReportsVert()->position()));
    CreateListboxes();
    m_HTML_EXT = fc->GetString(QStringLiteral("Web Reports Extension"), m_HTML_EXT);
    m_displayTeamRecords = fc->GetBoolean(QStringLiteral("Web Display Team Records"), true);
    EnableButtons();
    AddMenuHandlers(window);

    // The Edit menu acts on the preview while it has the focus.
    for (const QString& name : HTMLView::EditCommandNames()) {
        if (!window.HasMenuHandler(name))
            window.AddMenuHandler(name, [this, name] { return htmlPreview()->AnswerEditCommand(name); });
    }
}

void ccReports::Inactivate()
{
    lbReportList()->setListIndex(-1);
}

void ccReports::SaveReportPrefs()
{
    fc->SetInteger(kVerticalKey, ssReportsVert()->position());
    fc->SetInteger(kHorizontalKey, ssReportsHorz()->position());
}

void ccReports::CreateDataSources()
{
    m_data->CreateDataSources();
}

void ccReports::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Event_Resized();
}

int ccReports::SelectedReport() const
{
    const int row = lbReportList()->ListIndex();
    return row < 0 ? -1 : ReportManager::GetReportIndex(row, reportListView());
}

void ccReports::Guarded(const char* handler, const std::function<void()>& work)
{
    try {
        work();
    } catch (const std::exception& failure) {
        MessageSeam::inform(QStringLiteral("ERROR: Problem occured in %1. Please report this error.")
                                .arg(QLatin1String(handler)),
                            dialogParent(), QString::fromLocal8Bit(failure.what()));
    }
}

void ccReports::DefinitionEdited()
{
    pool().Edited(PoolEdit::Setting);
}

void ccReports::ViewEdited()
{
    pool().Edited(PoolEdit::View);
}

void ccReports::SetEditorContent(const std::function<void()>& fill)
{
    const QSignalBlocker quiet(efReport());
    fill();
}
