// The Reports page's binding to its pool window, its layout preferences and its small services.
#include "reports/pane/ui/ccReports.h"

#include "controls/ui/FontEditField.h"
#include "controls/ui/SmartSplitter.h"
#include "controls/ui/SortingListbox.h"
#include "mainwindow/PoolWindowServices.h"
#include "model/FileClass.h"
#include "model/MessageSeam.h"
#include "model/PoolKeys.h"
#include "pool/PoolDocument.h"
#include "reports/engine/ReportManager.h"
#include "reports/pane/ReportsEnabling.h"
#include "reports/pane/ui/AutoUpdateControl.h"
#include "reports/pane/ui/EditReportPrompt.h"
#include "reports/pane/ui/ReportsClone.h"
#include "reports/pane/ui/efStyledText.h"
#include "reports/styleeditor/ui/wCSS.h"
#include "reports/web/ReportBuild.h"
#include "windows/ui/HTMLView.h"

#include <QResizeEvent>
#include <QSignalBlocker>
#include <QToolButton>

#include <stdexcept>

namespace {

// The page templates and style sheets: a change of one gives the report pages another look,
// which the preview shows at once.
bool changesThePagesLook(const QString& key)
{
    for (const PoolKey* look : {&PoolKeys::ReportTemplate, &PoolKeys::MasterStyles, &PoolKeys::BracketStyles,
                                &PoolKeys::BracketTemplate, &PoolKeys::BracketJavaTemplate}) {
        if (look->name.compare(key, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace

ccReports::ccReports(QWidget* parent, EditorMaker makeEditor)
    : QWidget(parent), m_makeEditor(std::move(makeEditor))
{
    BuildControls();
    SetUpControls();
    ConnectControls();
    m_auto = new AutoUpdateControl({timerStartScript(), timerStopScript(), timerRunAutoUpdate()},
                                   bAutoUpdate(), {}, this);
    m_auto->askParameters = [this] { return wAutoUpdate::Ask(pool(), dialogParent(), ShowAutoUpdateSheet); };
    m_auto->runAutoUpdate = [this] { Guarded("RunAutoUpdateScript", [this] { RunAutoUpdateScript(); }); };
    NewStyleEditor = [this](PoolWindowServices& window) -> std::unique_ptr<WindowMenuWindow> {
        return std::make_unique<wCSS>(window, std::make_unique<EditReportPrompt>(ShowEditSheet));
    };
    ShowStyleEditor = [](WindowMenuWindow& editor) { editor.ShowModal(editor.windowModality()); };
}

ccReports::~ccReports()
{
    // The pool window takes its pool down before its panes; a pool still there forgets the pane.
    if (!m_pool)
        return;
    if (ReportBuild* site = build())
        site->site().writingSite = nullptr;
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
    ReportManager* manager = document.rc().Engine();
    if (!manager)
        throw std::logic_error("the reports pane needs the report engine's report manager");
    m_pool = &document;
    rc = manager;
    m_build = document.reportBuild() ? document.reportBuild()->Engine() : nullptr;
    // The page hides itself while the site is written.
    if (ReportBuild* site = build())
        site->site().writingSite = [this](bool writing) { setVisible(!writing); };
    ListenToPool(document);

    // The remembered selection is the list's own (none), so that the first row the user or the
    // window selects, row 0 included, reaches the report manager.
    lbReportList()->currentListIndex = lbReportList()->ListIndex();

    // Both bars come back where the pool was saved with them; a pool without them keeps the
    // layout's places.
    const std::pair<const PoolKey*, SmartSplitter*> splitters[] = {
        {&PoolKeys::ReportsSplitterHorizontal, ssReportsHorz()},
        {&PoolKeys::ReportsSplitterVertical, ssReportsVert()},
    };
    for (const auto& [key, splitter] : splitters) {
        if (document.HasSetting(*key))
            splitter->setPosition(document.fc().GetInteger(*key));
    }
    CreateListboxes();
    // The pool's list as it was loaded, or as a build filled it before the page was bound; a pool
    // that lists nothing keeps the layout's rows until a build lists its reports.
    if (rc->reportList().Count() > 0)
        ReportListFilled();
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

QString ccReports::HTML_EXT() const
{
    return bound() ? pool().fc().GetString(PoolKeys::ReportExtension)
                   : PoolKeys::ReportExtension.fallback.toString();
}

ReportBuild* ccReports::build() const
{
    return bound() ? m_build : nullptr;
}

void ccReports::ListenToPool(PoolDocument& document)
{
    connect(&document, &PoolDocument::settingsChanged, this, &ccReports::SettingChanged);
    connect(&document, &PoolDocument::reportsRebuilt, this, &ccReports::TablesRebuilt);
    connect(&document, &PoolDocument::aboutToSave, this, &ccReports::KeepSplitters);
    const ReportList& list = rc->reportList();
    connect(&list, &ReportList::filled, this, &ccReports::ReportListFilled);
    connect(&list, &ReportList::moved, this, &ccReports::ReportListRowMoved);
    connect(&list, &ReportList::shownChanged, this, &ccReports::ReportListMarkChanged);
    connect(rc, &ReportManager::tablesReleased, this, &ccReports::TablesReleased);
}

void ccReports::SettingChanged(const QString& key)
{
    if (changesThePagesLook(key))
        RefreshPreview();
}

void ccReports::TablesReleased()
{
    for (::ReportsClone* table : std::as_const(lbReports))
        table->DeleteAllRows();
    // No report stands, in its table or its preview, with figures the rebuild replaces (the
    // outcome question comes before the new tables); the rebuild selects it again.
    Inactivate();
}

void ccReports::TablesRebuilt()
{
    // Reports the build added (a reset to the built-in ones) get their tables.
    CreateListboxes();
    Inactivate();
    if (!w || w->CurrentPage() != ReportsEnabling::kReportsPage)
        return;
    SortingListbox* reports = lbReportList();
    const int row = pool().Setting(PoolKeys::LastSelectedReport).toInt();
    if (row >= 0 && row < reports->ListCount())
        reports->setListIndex(row);
    else
        RefreshPreview();
}

void ccReports::KeepSplitters()
{
    pool().SetSetting(PoolKeys::ReportsSplitterVertical, ssReportsVert()->position());
    pool().SetSetting(PoolKeys::ReportsSplitterHorizontal, ssReportsHorz()->position());
}

void ccReports::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Event_Resized();
}

int ccReports::SelectedReport() const
{
    const int row = lbReportList()->ListIndex();
    return row < 0 || !rc ? -1 : rc->GetReportIndex(row);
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
    pool().ReportDefinitionsEdited();
    RefreshPreview();
}

void ccReports::SetEditorContent(const std::function<void()>& fill)
{
    const QSignalBlocker quiet(efReport());
    fill();
}
