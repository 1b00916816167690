#pragma once
// PoolWindowOpener: opens pools for the application shell, each in a new pool window.

#include "app/DocumentOpener.h"

class PoolWindowOpener : public DocumentOpener
{
public:
    void NewPoolWindow() override;
    void OpenPoolWindow(const FolderItem& file, bool renumberIDs) override;
};
