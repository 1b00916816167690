#pragma once
// The bracket pane's tests: a pool window opened on a pool file built in the test, with a
// bracket pane bound to it in the window's bracket spot on the first page.

#include "../../mainwindow/PoolDocumentFixture.h"

#include "bracket/ui/CanvasClass.h"
#include "bracket/ui/ccBracketControl.h"
#include "controls/ui/dPromptUserSheet.h"
#include "mainwindow/ui/PoolWindowHooks.h"
#include "mainwindow/ui/wMainWin.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>

#include <functional>
#include <utility>

// The bracket pane installed for one test, as src/main.cpp installs it.
class BracketPaneInstalled
{
public:
    BracketPaneInstalled()
        : m_previous(std::exchange(PoolWindowHooks::NewBracketPane,
                                   [this](QWidget* parent) { return pane = new ccBracketControl(parent); }))
    {}
    ~BracketPaneInstalled() { PoolWindowHooks::NewBracketPane = m_previous; }

    QPointer<ccBracketControl> pane;

private:
    decltype(PoolWindowHooks::NewBracketPane) m_previous;
};

class BracketPaneTest : public PoolDocumentTest
{
protected:
    void TearDown() override
    {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* pool = qobject_cast<wMainWin*>(top)) {
                pool->pool().SetSaved(true);
                pool->close();
            }
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A pool of 68 teams "Team 1" to "Team 68" with four named regions, as a file holds it.
    static PoolFileBuilder namedPool()
    {
        PoolFileBuilder pool;
        pool.store.SetArrayString(QStringLiteral("Region Names"),
                                  {QStringLiteral("EAST"), QStringLiteral("WEST"), QStringLiteral("SOUTH"),
                                   QStringLiteral("MIDWEST"), QStringLiteral("FINAL FOUR")});
        return pool;
    }

    // Opens the pool in a window and binds a new bracket pane to it.
    ccBracketControl* openPane(PoolFileBuilder& pool)
    {
        window = wMainWin::Constructor(pool.write(path(QStringLiteral("pool %1.hvl").arg(++pools))));
        if (!window)
            return nullptr;
        auto* pane = new ccBracketControl(window->ccBracket());
        pane->Initialize(window);
        pane->show();
        return pane;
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

    // Answers the prompt sheet that the next step opens, as the user does: button 1 is the
    // action button, 2 the cancel button; the "don't ask again" box is set as told. Records the
    // sheet's message.
    void answerSheet(int button, bool dontAskAgain = false)
    {
        QTimer::singleShot(0, [this, button, dontAskAgain] {
            auto* sheet = qobject_cast<dPromptUserSheet*>(QApplication::activeModalWidget());
            EXPECT_TRUE(sheet) << "no prompt sheet came up";
            if (!sheet)
                return;
            sheetMessages.append(sheet->stMessage()->text());
            sheetBoxes.append(sheet->cbDontShowAgain()->isVisible() ? sheet->cbDontShowAgain()->text()
                                                                    : QString());
            sheet->cbDontShowAgain()->setChecked(dontAskAgain);
            (button == 1 ? sheet->bAction() : sheet->bCancel())->click();
        });
    }

    // Runs a step that must open no modal window; one that opens anyway is closed and counted.
    int modalsDuring(const std::function<void()>& step)
    {
        int opened = 0;
        QTimer guard;
        guard.setInterval(0);
        QObject::connect(&guard, &QTimer::timeout, [&opened] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                ++opened;
                modal->close();
            }
        });
        guard.start();
        step();
        QCoreApplication::processEvents();
        return opened;
    }

    QPointer<wMainWin> window;
    int pools = 0;
    QStringList sheetMessages;
    QStringList sheetBoxes;
};
