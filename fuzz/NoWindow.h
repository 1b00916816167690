/*
 * A pool window view whose setters and show calls do nothing and whose queries answer zero, null
 * or empty. Saving under a new name gets an empty FolderItem, so a harness can open a pool without
 * a screen.
 */
#pragma once
// A pool window that shows nothing, for the harnesses that open pools.

#include "pool/PoolWindowView.h"

class NoWindow : public PoolWindowView
{
public:
    QObject* windowObject() override { return nullptr; }
    void SetTitle(const QString&) override {}
    int CurrentPage() const override { return 0; }
    void ShowPage(int) override {}
    int DatabaseSplitterPosition() const override { return 0; }
    void SetDatabaseSplitterPosition(int) override {}
    // A fixed 976 by 725 rectangle at the origin, whatever SetBounds was given.
    QRect Bounds() const override { return {0, 0, 976, 725}; }
    void SetBounds(const QRect&) override {}
    ScreenGeometry Screens() const override { return {}; }
    void OpenWindow() override {}
    void ShowWindow() override {}
    void ToggleHelpTags(bool) override {}
    void DrawBracketBackdrop() override {}
    FolderItem AskSaveFileAs(const FolderItem&, const QString&) override { return {}; }
};
