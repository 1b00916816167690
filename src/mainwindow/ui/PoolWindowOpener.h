#pragma once
// PoolWindowOpener: opens pools for the application shell, each in a new pool window with the
// parts the composition root gave it.

#include "app/DocumentOpener.h"
#include "mainwindow/PoolWindowParts.h"

class PoolWindowOpener : public DocumentOpener
{
public:
    explicit PoolWindowOpener(PoolWindowParts parts) : m_parts(std::move(parts)) {}

    void NewPoolWindow() override;
    void OpenPoolWindow(const FolderItem& file, bool renumberIDs) override;

private:
    PoolWindowParts m_parts;
};
