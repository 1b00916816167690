#pragma once
// PoolWindowView: what the pool document asks of the window that shows it. The pool window
// implements it; tests implement it without any widget, so the document's rules run headless.

#include "model/FileClass.h"
#include "model/ScreenGeometry.h"

#include <QRect>
#include <QString>

class QObject;

class PoolWindowView
{
public:
    virtual ~PoolWindowView() = default;

    // The window as the parent of message boxes, sheets and progress windows.
    virtual QObject* windowObject() = 0;
    virtual void SetTitle(const QString& title) = 0;

    // The page the page panel shows, 0 to 5.
    virtual int CurrentPage() const = 0;
    virtual void ShowPage(int page) = 0;
    // The splitter between the two halves of the import page.
    virtual int DatabaseSplitterPosition() const = 0;
    virtual void SetDatabaseSplitterPosition(int position) = 0;

    virtual QRect Bounds() const = 0;
    virtual void SetBounds(const QRect& bounds) = 0;
    virtual ScreenGeometry Screens() const = 0;

    // The opening step: the window is built and its panes bind to the pool, then, once scored
    // and placed, it is shown.
    virtual void OpenWindow() = 0;
    virtual void ShowWindow() = 0;
    virtual void ToggleHelpTags(bool on) = 0;
    virtual void DrawBracketBackdrop() = 0;

    // The save dialog; no file when the user cancels.
    virtual FolderItem AskSaveFileAs(const FolderItem& folder, const QString& suggestedName) = 0;
};
