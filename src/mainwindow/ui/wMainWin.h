#pragma once
// wMainWin: the pool window, one per open pool. It holds the pool document, which owns the pool
// and its rules, and shows it: the title, the pages, the save dialog and the close question come
// from here. The panes bind to it when it opens.

#include "app/ui/WindowMenuWindow.h"
#include "mainwindow/PoolDocument.h"
#include "mainwindow/PoolWindowView.h"

#include <functional>

class QListWidget;
class QStackedWidget;

class wMainWin : public WindowMenuWindow, private PoolWindowView
{
    Q_OBJECT

public:
    // A window for the pool file; nullptr when the file could not be opened as a pool (the user
    // has been told, and nothing was shown).
    static wMainWin* Constructor(const FolderItem& file);
    // A window for a new pool, untitled and unsaved; nullptr when it could not be made.
    static wMainWin* Constructor();

    ~wMainWin() override;

    PoolDocument& pool() { return m_pool; }
    // The page panel: pages 0 to 5, one per pane.
    QStackedWidget* ppWindow() const { return m_pages; }

    // The tips window of the auxiliary windows, shown at start-up when the pool asks for it;
    // installed by the composition root once it exists.
    static inline std::function<void(wMainWin& window)> TipsWindow;

protected:
    void closeEvent(QCloseEvent* event) override;
    void EnableMenuItems() override;

private:
    wMainWin();

    QObject* windowObject() override { return this; }
    void SetTitle(const QString& title) override;
    void SavedChanged(bool saved) override;
    int CurrentPage() const override;
    void ShowPage(int page) override;
    int DatabaseSplitterPosition() const override { return m_databaseSplitter; }
    void SetDatabaseSplitterPosition(int position) override { m_databaseSplitter = position; }
    QRect Bounds() const override { return geometry(); }
    void SetBounds(const QRect& bounds) override { setGeometry(bounds); }
    ScreenGeometry Screens() const override { return ScreenGeometry::current(); }
    void OpenWindow() override;
    void ShowWindow() override;
    void ToggleHelpTags(bool on) override;
    void DrawBracketBackdrop() override;
    FolderItem AskSaveFileAs(const FolderItem& folder, const QString& suggestedName) override;

    void FillSummary();

    PoolDocument m_pool;
    QStackedWidget* m_pages = nullptr;
    QListWidget* m_summary = nullptr;
    // Where the import page's splitter sits; the layout puts it at 407.
    int m_databaseSplitter = 407;
};
