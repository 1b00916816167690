#pragma once
// The bracket pane's tests: a pool window opened on a pool file built in the test, with a
// bracket pane bound to it in the window's bracket spot on the first page.

#include "../../mainwindow/PoolDocumentFixture.h"

#include "bracket/ui/CanvasClass.h"
#include "bracket/ui/ccBracketControl.h"
#include "mainwindow/ui/wMainWin.h"

#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QStackedWidget>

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

    QPointer<wMainWin> window;
    int pools = 0;
};
