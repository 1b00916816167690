#pragma once
// The pool document's tests: a window stand-in that records what the document asks of it, pool
// files built in the test, and a fixture with a private folder, scripted messages and fresh
// application preferences.

#include "../scoring/ScoringFixture.h"
#include "TestSupport.h"

#include "app/FileTypes.h"
#include "app/RecentFilesMgr.h"
#include "app/ShippedResources.h"
#include "model/FileCipher.h"
#include "model/HarborvaleGlobals.h"
#include "pool/PoolDocument.h"
#include "pool/PoolWindowView.h"
#include "scoring/PossibilitiesWindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QObject>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

// Failure messages show texts as text.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

class FakePoolView : public PoolWindowView
{
public:
    QObject window;
    QString title = QStringLiteral("Untitled");
    QList<bool> savedStates; // every change of the pool's saved state, as the window hears of it
    int page = 0;
    int splitter = 285;
    QRect bounds{100, 120, 976, 725};
    ScreenGeometry screens{{QRect(0, 0, 1920, 1080)}, true};
    int opened = 0;
    int shown = 0;
    QList<bool> helpTags;
    QList<FolderItem> saveAnswers; // one per Save As dialog; none left: cancelled
    QList<QString> suggestedNames;
    // What the window does when it opens: a test binds its panes here.
    std::function<void()> onOpen;

    QObject* windowObject() override { return &window; }
    void SetTitle(const QString& text) override { title = text; }
    int CurrentPage() const override { return page; }
    void ShowPage(int shownPage) override { page = shownPage; }
    int DatabaseSplitterPosition() const override { return splitter; }
    void SetDatabaseSplitterPosition(int position) override { splitter = position; }
    QRect Bounds() const override { return bounds; }
    void SetBounds(const QRect& newBounds) override { bounds = newBounds; }
    ScreenGeometry Screens() const override { return screens; }
    void OpenWindow() override
    {
        ++opened;
        if (onOpen)
            onOpen();
    }
    void ShowWindow() override { ++shown; }
    void ToggleHelpTags(bool on) override { helpTags.append(on); }
    void DrawBracketBackdrop() override {}
    FolderItem AskSaveFileAs(const FolderItem&, const QString& suggestedName) override
    {
        suggestedNames.append(suggestedName);
        return saveAnswers.isEmpty() ? FolderItem() : saveAnswers.takeFirst();
    }
};

// A pool as a file holds it: settings, 68 seeded teams, the results and participants.
struct PoolFileBuilder : ScoringPool
{
    PoolFileBuilder()
    {
        store.SetString(QStringLiteral("Application Name"), QStringLiteral("Harborvale 2016"));
        store.SetString(QStringLiteral("Harborvale 2016 Version"), QStringLiteral("16.0.0"));
        // Points per round: First Four, then the first round to the final.
        store.SetArrayDouble(QStringLiteral("Scoring: Basic"), {1, 1, 2, 4, 8, 16, 32});
        for (int id = 1; id <= 68; ++id)
            teams[id]->name = QStringLiteral("Team %1").arg(id);
    }

    // The store with the teams and entries written into it.
    FileClass& poolStore()
    {
        store.Set_HV_Array_Team(QStringLiteral("Pool Teams"), teams);
        store.Set_HV_Array_Entry(QStringLiteral("Pool Entries"), entries);
        return store;
    }

    // The framed, enciphered pool file.
    FolderItem write(const QString& path)
    {
        EXPECT_TRUE(FileCipher::EncryptFile(poolStore().WriteDataString(nullptr), FolderItem(path)));
        return FolderItem(path);
    }
};

// Brings an opened pool to where a user leaves it with everything current, through the pool's own
// operations: scores and reports brought up to date, its outcomes counted (as a run ends) and the
// pool saved to its file.
inline void settle(PoolDocument& pool)
{
    pool.CalculateAllScores();
    pool.ReportsUpdated();
    pool.possibilities().OutcomesCounted();
    EXPECT_TRUE(pool.SaveFile(pool.fc().theFile));
}

// A result entered and the pool saved since: its scores stale, the pool saved.
inline void resultEnteredAndSaved(PoolDocument& pool)
{
    pool.Edited(PoolEdit::Results);
    EXPECT_TRUE(pool.SaveFile(pool.fc().theFile));
}

// What the pool owes after an edit: unsaved, scores stale, reports stale, outcomes no longer counted.
inline QList<bool> staleness(const PoolDocument& pool)
{
    return {!pool.Saved(), pool.scoresNeedUpdating(), pool.reportsNeedUpdating(), !pool.poss_calculated()};
}

class PoolDocumentTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        QCoreApplication::setApplicationVersion(QStringLiteral("16.0.0"));
        HarborvaleGlobals::SystemPrefs = std::make_shared<FileClass>();
        RecentFilesMgr::Clear();
        FileTypes::Initialize();
    }

    QString path(const QString& name) const { return folder.filePath(name); }

    // A document over the fake window, with a fixed clock so that saves are repeatable.
    std::unique_ptr<PoolDocument> newDocument() { return newDocument(view); }
    std::unique_ptr<PoolDocument> newDocument(FakePoolView& window)
    {
        auto pool = std::make_unique<PoolDocument>(window);
        QObject::connect(pool.get(), &PoolDocument::savedChanged,
                         [&window](bool saved) { window.savedStates.append(saved); });
        pool->SetClock([] { return QDateTime(QDate(2016, 3, 15), QTime(20, 0), Qt::UTC); });
        pool->SetTipsWindow([this] { ++tipsShown; });
        pool->SetBaselinesWindow([this] { ++baselinesShown; });
        return pool;
    }

    static QByteArray bytesOf(const QString& file)
    {
        QFile in(file);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }

    QTemporaryDir folder;
    ScriptedMessages messages;
    RecordingProgress progress;
    FakePoolView view;
    int tipsShown = 0;
    int baselinesShown = 0;
};

// A pool document opened on a pool file built in the test and settled, so that each test sees
// what an edit changes.
class OpenedPoolTest : public PoolDocumentTest
{
protected:
    PoolDocument& open(PoolFileBuilder& pool)
    {
        doc = newDocument();
        // "Don't count" picks that differ from the results stay as the test made them.
        messages.setDefaultAnswer(MessageDialog::Button::Cancel);
        EXPECT_TRUE(doc->OpenPoolFile(pool.write(path(QStringLiteral("pool %1.hvl").arg(++pools)))));
        messages.setDefaultAnswer(MessageDialog::Button::Action);
        settle(*doc);
        return *doc;
    }

    EntryClass& entry(int index) { return *doc->poolEntries()[index]; }

    QStringList names() const
    {
        QStringList list;
        for (const auto& e : doc->poolEntries())
            list.append(e->name);
        return list;
    }

    QList<int> ids() const
    {
        QList<int> list;
        for (const auto& e : doc->poolEntries())
            list.append(e->ID);
        return list;
    }

    std::unique_ptr<PoolDocument> doc;
    int pools = 0;
};
