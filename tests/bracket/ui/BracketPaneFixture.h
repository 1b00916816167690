#pragma once
// The bracket pane's tests. Most bind a pane to a pool document opened on a pool file built in
// the test and to stand-in window services, as a pool window binds its pane while the pool opens;
// a few plug the pane into a real pool window, as the application does.

#include "../../pool/PoolDocumentFixture.h"
#include "../../mainwindow/ui/ClosePoolWindows.h"
#include "ScriptedModals.h"

#include "bracket/ui/CanvasClass.h"
#include "bracket/ui/ccBracketControl.h"
#include "mainwindow/PoolWindowParts.h"
#include "mainwindow/PoolWindowServices.h"
#include "mainwindow/ui/wMainWin.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QHash>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>

#include <functional>
#include <utility>

// The pool window as its pane sees it, without a window: the pool, a plain widget standing for
// the window, the page shown, the menu handlers bound, the settings windows asked for and the
// results downloads started.
class FakeWindowServices : public PoolWindowServices
{
public:
    explicit FakeWindowServices(PoolDocument& pool) : m_pool(pool) { window.resize(976, 724); }

    PoolDocument& pool() override { return m_pool; }
    QWidget* dialogParent() override { return &window; }
    int CurrentPage() const override { return page; }
    void GoToPanel(int shown) override { page = shown; }
    void AddMenuHandler(const QString& name, std::function<bool()> handler) override
    {
        handlers.insert(name, std::move(handler));
    }
    bool HasMenuHandler(const QString& name) const override { return handlers.contains(name); }
    void ShowPreferences(const QString& page) override { preferencesPages.append(page); }
    bool CanDownloadResults() const override { return canDownload; }
    void DownloadResults() override { ++downloads; }

    // Runs the handler bound to the menu item, as the menu does; false when none is bound.
    bool RunMenuHandler(const QString& name)
    {
        const auto handler = handlers.value(name);
        return handler && handler();
    }

    QWidget window;
    int page = 0;
    QHash<QString, std::function<bool()>> handlers;
    bool canDownload = false;
    int downloads = 0;
    QStringList preferencesPages; // the settings window, each time on the page asked for

private:
    PoolDocument& m_pool;
};

// What the bracket pane's tests share: pools with named teams and regions, answers to the
// pane's questions, and pictures kept for a reader.
class BracketTestBase : public PoolDocumentTest
{
protected:
    // A pool of 68 teams "Team 1" to "Team 68" with four named regions, as a file holds it.
    static PoolFileBuilder namedPool()
    {
        PoolFileBuilder pool;
        pool.store.SetArrayString(QStringLiteral("Region Names"),
                                  {QStringLiteral("EAST"), QStringLiteral("WEST"), QStringLiteral("SOUTH"),
                                   QStringLiteral("MIDWEST"), QStringLiteral("FINAL FOUR")});
        return pool;
    }

    // Where a control of the pane stands in the pane's own coordinates.
    static QPoint inPane(const ccBracketControl* pane, const QWidget* control)
    {
        return control->mapTo(pane, QPoint(0, 0));
    }

    // Keeps an image under artifacts/bracket/ in the build folder.
    static void keepArtifact(const QImage& image, const QString& name)
    {
        QDir().mkpath(QStringLiteral("artifacts/bracket"));
        image.save(QStringLiteral("artifacts/bracket/") + name);
    }

    // Answers the next question the pane asks, as the user does: button 1 is the action button,
    // 2 the cancel button; a prompt sheet's "don't ask again" box is left as told.
    void answerSheet(int button, bool dontAskAgain = false)
    {
        messages.answer(button == 1 ? MessageDialog::Button::Action : MessageDialog::Button::Cancel,
                        dontAskAgain);
    }

    // The prompt sheets asked so far, and the caption of each one's check box (empty: none).
    QStringList sheetMessages() const { return sheets(&MessageDialog::message); }
    QStringList sheetBoxes() const { return sheets(&MessageDialog::dontShowAgainCaption); }

    // The next sheet the pane runs is one of that class, and the user does this on it.
    template <class Dialog> void whenModal(std::function<void(Dialog*)> user)
    {
        modals.then<Dialog>([user = std::move(user)](Dialog& dialog) {
            user(&dialog);
            EXPECT_FALSE(dialog.isVisible()) << "the sheet was left open";
        });
    }

    // How many messages, questions, sheets and menus a step brings up.
    int modalsDuring(const std::function<void()>& step)
    {
        const qsizetype before = messages.shown().size() + modals.runs() + modals.menusShown.size();
        step();
        return int(messages.shown().size() + modals.runs() + modals.menusShown.size() - before);
    }

    ScriptedModals modals;

private:
    QStringList sheets(QString MessageDialog::*field) const
    {
        QStringList texts;
        for (const MessageDialog& shown : messages.shown()) {
            if (shown.kind == MessageDialog::Kind::PromptSheet)
                texts.append(shown.*field);
        }
        return texts;
    }
};

// A bracket pane bound to a pool document and stand-in window services.
class BracketPaneTest : public BracketTestBase
{
protected:
    void TearDown() override
    {
        window.reset();
        doc.reset();
    }

    // Opens the pool; while it opens, a new bracket pane binds to it, as in a pool window. The
    // pane shows, at the size the window gives it.
    ccBracketControl* openPane(PoolFileBuilder& pool)
    {
        window.reset();
        doc = newDocument(view);
        window = std::make_unique<FakeWindowServices>(*doc);
        auto* pane = new ccBracketControl(&window->window);
        pane->resize(window->window.size());
        view.onOpen = [this, pane] { pane->Initialize(*window); };
        if (!doc->OpenPoolFile(pool.write(path(QStringLiteral("pool %1.hvl").arg(++pools))))) {
            window.reset();
            return nullptr;
        }
        window->window.show();
        return pane;
    }

    std::unique_ptr<PoolDocument> doc;
    // The pool window, as the pane sees it.
    std::unique_ptr<FakeWindowServices> window;
    int pools = 0;
};

// The bracket pane plugged into real pool windows, as the application does it.
class BracketInPoolWindowTest : public BracketTestBase
{
protected:
    BracketInPoolWindowTest()
    {
        parts.NewBracketPane = [this](QWidget* parent) { return pane = new ccBracketControl(parent); };
    }

    void TearDown() override
    {
        closePoolWindows(messages);
    }

    PoolWindowParts parts;
    // The pane made last, and its window.
    QPointer<ccBracketControl> pane;
    QPointer<wMainWin> poolWindow;
};
