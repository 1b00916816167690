#pragma once
// The Reports page's widget tests: real pool windows with the real reports pane and report
// manager (the other panes stand-ins), pools generated down to a number of teams left and opened
// from their file as the application opens them, and helpers that find, select and drag reports.

#include "../../../mainwindow/ui/PoolWindowFixture.h"
#include "../../../windows/ui/WindowsTestSupport.h"
#include "OutcomePool.h"

#include "controls/ui/FontEditField.h"
#include "model/PoolKeys.h"
#include "reports/engine/ReportManager.h"
#include "reports/pane/ui/ReportsClone.h"
#include "reports/pane/ui/ccReports.h"
#include "reports/web/ReportBuild.h"
#include "windows/ui/HTMLView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>

// Saves what the window shows under artifacts/reports-pane/ in the working folder (the build
// folder under ctest), with the view's page painted where the view stands when a view is given;
// false when it could not be saved.
inline bool keepPaneScreenshot(QWidget& window, const QString& name, HTMLView* view = nullptr)
{
    QDir folder = QDir::current();
    if (!folder.mkpath(QStringLiteral("artifacts/reports-pane")))
        return false;
    QImage shot = window.grab().toImage();
    if (view) {
        // Offscreen the engine draws nothing into a grab of the window.
        const QImage page = PageImage(*view);
        if (page.isNull())
            return false;
        QPainter painter(&shot);
        painter.drawImage(QRect(view->mapTo(&window, QPoint(0, 0)), view->size()), page);
    }
    return shot.save(folder.filePath(QStringLiteral("artifacts/reports-pane/") + name + ".png"));
}

class ReportsPaneTest : public PoolWindowTest
{
protected:
    void SetUp() override
    {
        PoolWindowTest::SetUp();
        parts.installAll();
        parts.NewReportManager = [](PoolDocument& pool) { return std::make_unique<ReportManager>(pool); };
        parts.NewReportBuild = [](PoolDocument& pool) { return std::make_unique<ReportBuild>(pool); };
        parts.NewReportsPane = [this](QWidget* parent) { return pane = new ccReports(parent); };
    }

    // A pool generated down to the teams left, with quick picks among its entries; prepare may
    // change it before it is written. The window opens on it, shown, on the Reports page.
    wMainWin* openGenerated(PoolShape shape = {}, const std::function<void(OutcomePool&)>& prepare = {})
    {
        const auto generated = GeneratePool(shape);
        for (const auto& team : generated->teams) {
            if (team->ID > 0) {
                team->name = QStringLiteral("Team %1").arg(team->ID);
                team->abbr = QStringLiteral("T%1").arg(team->ID);
            }
        }
        if (prepare)
            prepare(*generated);
        const FolderItem file(path(QStringLiteral("generated %1.hvl").arg(++pools)));
        EXPECT_TRUE(WritePoolFile(*generated, file));
        return openFile(file);
    }

    // A small pool: a few regular entries and one quick pick, 68 teams left.
    wMainWin* openSmall()
    {
        return openGenerated({.seed = 3, .teamsLeft = 64, .entries = 6, .viriRivShare = 0.34});
    }

    wMainWin* openFile(const FolderItem& file)
    {
        // "Don't count" picks that differ from the results stay as they are.
        messages.setDefaultAnswer(MessageDialog::Button::Cancel);
        window = wMainWin::Constructor(parts, file);
        messages.setDefaultAnswer(MessageDialog::Button::Action);
        EXPECT_TRUE(window);
        if (!window)
            return nullptr;
        // Pages carry their time to the second: two builds of a page must see the same moment,
        // however long a busy machine takes between them.
        window->pool().SetClock([] { return QDateTime(QDate(2026, 3, 20), QTime(13, 5, 30)); });
        window->show();
        window->GoToPanel(wMainWin::kReportsPage);
        // The question whether to count the outcomes, answered Yes.
        messages.clear();
        return window;
    }

    ReportManager& rc() { return *pane->rc; }
    PoolDocument& pool() { return window->pool(); }
    const FileClass& fc() { return window->pool().fc(); }
    SortingListbox& reportList() { return *pane->lbReportList(); }
    Listbox& fieldList() { return *pane->lbFields(); }

    // The report list's row of the report; -1 when it is not listed.
    int rowOf(int reportIndex)
    {
        for (int row = 0; row < reportList().ListCount(); ++row) {
            if (rc().GetReportIndex(row) == reportIndex)
                return row;
        }
        return -1;
    }
    // Selects the report's row as a click does.
    void select(int reportIndex)
    {
        const int row = rowOf(reportIndex);
        ASSERT_GE(row, 0) << "report " << reportIndex << " is not listed";
        reportList().setListIndex(row);
    }
    // The table list box of the report.
    ReportTableView& table(int reportIndex) { return *pane->lbReports.at(reportIndex); }
    Listbox& tableWidget(int reportIndex) { return *pane->lbReports.at(reportIndex); }

    // Drags a row of the list from one row to another with the mouse.
    static void drag(Listbox& list, int from, int to)
    {
        QWidget* viewport = list.viewport();
        const QPoint start = list.visualRect(list.table()->index(from, 0)).center();
        const QPoint end = list.visualRect(list.table()->index(to, 0)).center();
        QTest::mousePress(viewport, Qt::LeftButton, {}, start);
        for (int step = 1; step <= 4; ++step)
            QTest::mouseMove(viewport, start + (end - start) * step / 4);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, end);
    }

    // A click on a column heading of a list box.
    static void clickHeading(Listbox& list, int column)
    {
        QHeaderView* header = list.horizontalHeader();
        const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                        header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
    }

    // Saves the pool to its file, so that the next edit shows in its saved state.
    void save() { ASSERT_TRUE(pool().SaveFile(fc().theFile)); }

    QPointer<ccReports> pane;
    wMainWin* window = nullptr;
    int pools = 0;
};
