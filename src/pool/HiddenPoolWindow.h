#pragma once
// A pool window that shows nothing: for a pool opened only to be read (another pool's entries,
// the harnesses and benchmarks). Its messages go to the window it borrows, if any.

#include "pool/PoolWindowView.h"

class HiddenPoolWindow : public PoolWindowView
{
public:
    explicit HiddenPoolWindow(QObject* messagesParent = nullptr) : m_parent(messagesParent) {}

    QObject* windowObject() override { return m_parent; }
    void SetTitle(const QString&) override {}
    int CurrentPage() const override { return 0; }
    void ShowPage(int) override {}
    int DatabaseSplitterPosition() const override { return 0; }
    void SetDatabaseSplitterPosition(int) override {}
    QRect Bounds() const override { return {0, 0, 976, 725}; }
    void SetBounds(const QRect&) override {}
    ScreenGeometry Screens() const override { return {}; }
    void OpenWindow() override {}
    void ShowWindow() override {}
    void ToggleHelpTags(bool) override {}
    void DrawBracketBackdrop() override {}
    FolderItem AskSaveFileAs(const FolderItem&, const QString&) override { return {}; }

private:
    QObject* m_parent;
};
