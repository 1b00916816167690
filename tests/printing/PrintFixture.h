#pragma once
// The printing's tests: a pool opened from a file built in the test, seen through a window's
// services that answer which entries the bracket list selects, and its bracket pages drawn onto
// a recording device.

#include "../pool/PoolDocumentFixture.h"
#include "RecordingDevice.h"
#include "ScriptedChoosers.h"

#include "mainwindow/PoolWindowServices.h"
#include "printing/BracketPrintJob.h"
#include "printing/PrintModule.h"

#include <QPainter>

class FakeServices : public PoolWindowServices
{
public:
    explicit FakeServices(PoolDocument& pool) : m_pool(pool) {}

    PoolDocument& pool() override { return m_pool; }
    QWidget* dialogParent() override { return nullptr; }
    int CurrentPage() const override { return 0; }
    void GoToPanel(int) override {}
    void AddMenuHandler(const QString&, std::function<bool()>) override {}
    bool HasMenuHandler(const QString&) const override { return false; }
    void ShowPreferences(const QString&) override {}
    bool CanDownloadResults() const override { return false; }
    void DownloadResults() override {}
    QList<int> SelectedEntries() const override { return selected; }

    QList<int> selected;

private:
    PoolDocument& m_pool;
};

class PrintFixture : public OpenedPoolTest
{
protected:
    // A pool of the builder's 68 named teams with records (set up before a test changes them) and
    // the given participants.
    void SetUp() override
    {
        OpenedPoolTest::SetUp();
        for (int id = 1; id <= 68; ++id)
            builder.teams[id]->record = QStringLiteral("%1-%2").arg(20 + id % 10).arg(id % 7);
        builder.teams[0]->name = QStringLiteral("No Team");
    }

    PoolDocument& openPool(int participants = 3)
    {
        for (int p = 1; p <= participants; ++p) {
            EntryClass& entry = builder.addEntry(QStringLiteral("Player %1").arg(p));
            entry.email = QStringLiteral("player%1@example.com").arg(p);
        }
        PoolDocument& pool = open(builder);
        services = std::make_unique<FakeServices>(pool);
        return pool;
    }

    // One bracket page as a job draws it, onto a recording device.
    DrawnPage drawPage(const EntryClass* entry, const QString& title = QStringLiteral("Office Pool"))
    {
        RecordingDevice device;
        job = std::make_unique<BracketPrintJob>(*services);
        const QPicture grid = job->Get_Bracket_Pict();
        job->xCenter = 364;
        QPainter g(&device);
        job->PrintPage(g, grid, title, entry);
        g.end();
        return device.page();
    }

    // The texts drawn at a baseline, left to right.
    static QList<DrawnText> onBaseline(const DrawnPage& page, double y)
    {
        QList<DrawnText> found;
        for (const DrawnText& text : page.texts)
            if (text.at.y() == y)
                found.append(text);
        std::sort(found.begin(), found.end(),
                  [](const DrawnText& a, const DrawnText& b) { return a.at.x() < b.at.x(); });
        return found;
    }

    PoolFileBuilder builder;
    std::unique_ptr<FakeServices> services;
    // The job that drew the last page.
    std::unique_ptr<BracketPrintJob> job;
};
