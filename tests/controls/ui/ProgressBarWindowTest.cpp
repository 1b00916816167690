// The progress window as the application's progress seam: its place over the job's window,
// caption and bar as drawn, modality, cancelling, and redrawing and serving the event loop by
// time however often the job reports.
#include "controls/ui/ProgressBarWindow.h"
#include "controls/ui/wProgressBar.h"

#include "UiTestSupport.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

namespace {

// Installs the real window as the progress seam for one test.
class ProgressWindowInstalled : public ::testing::Test
{
protected:
    ProgressWindowInstalled() : m_previous(ProgressWindow::installFactory({}))
    {
        ProgressBarWindow::install();
    }
    ~ProgressWindowInstalled() override { ProgressWindow::installFactory(std::move(m_previous)); }

    static wProgressBar* windowOf(ProgressWindow& progress)
    {
        return dynamic_cast<ProgressBarWindow&>(progress).window();
    }

private:
    ProgressWindow::Factory m_previous;
};

// Counts the paint events of the window it filters.
struct PaintCounter : QObject
{
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        count += event->type() == QEvent::Paint;
        return QObject::eventFilter(watched, event);
    }
    int count = 0;
};

int darkPixels(const QImage& image, const QRect& area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            count += qGray(image.pixel(x, y)) < 128;
    }
    return count;
}

} // namespace

TEST_F(ProgressWindowInstalled, StandsCentredAndWindowModalOverTheJobsWindow)
{
    QWidget poolWindow;
    poolWindow.setGeometry(400, 100, 800, 600);
    QWidget pane(&poolWindow);
    QObject job(&pane); // a job object living inside the window
    poolWindow.show();

    auto progress = ProgressWindow::open(&job);
    wProgressBar* window = windowOf(*progress);
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible()); // visible from the start
    EXPECT_EQ(window->geometry(), QRect(624, 100 + 300 - 38, 352, 77));
    EXPECT_EQ(window->parentWidget(), &poolWindow);
    EXPECT_EQ(window->windowModality(), Qt::WindowModal);
    EXPECT_TRUE(window->windowTitle().isEmpty());
    EXPECT_FALSE(window->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(window->action()->text(), "Saving...");
    EXPECT_EQ(window->ProgressBar1()->maximum(), 0); // busy until the job sets a maximum
    EXPECT_EQ(window->action()->geometry(), QRect(20, 14, 312, 20));
    EXPECT_EQ(window->ProgressBar1()->geometry(), QRect(20, 37, 312, 20));

    auto loose = ProgressWindow::open(nullptr);
    wProgressBar* alone = windowOf(*loose);
    EXPECT_EQ(alone->windowModality(), Qt::ApplicationModal);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(alone->geometry().left(), screen.left() + screen.width() / 2 - 176);
}

TEST_F(ProgressWindowInstalled, DrawsItsCaptionAndBar)
{
    QWidget poolWindow;
    poolWindow.setGeometry(100, 100, 600, 400);
    poolWindow.show();
    auto progress = ProgressWindow::open(&poolWindow);
    wProgressBar* window = windowOf(*progress);
    const QRect caption(20, 14, 312, 20);
    const int y = 47; // the bar's middle row
    // Each drawing waits for the window's next redraw.
    auto render = [&] {
        QThread::msleep(ProgressWindow::kRedrawEveryMs);
        progress->updateNow();
        return window->grab().toImage();
    };

    progress->setLabel(QString());
    EXPECT_EQ(darkPixels(render(), caption), 0);
    progress->setLabel("Opening File...");
    const int normalText = darkPixels(render(), caption);
    progress->setLabelTextSize(11);
    EXPECT_EQ(window->action()->font().pointSize(), 11);
    progress->setLabelTextSize(22);
    EXPECT_GT(darkPixels(render(), caption), normalText);
    progress->setLabelTextSize(11);
    progress->setMaximum(8);
    progress->setValue(0);
    const QImage empty = render();
    EXPECT_GT(darkPixels(empty, caption), 20);
    keepArtifact(empty, "progress-empty");

    progress->setValue(8);
    const QImage full = render();
    keepArtifact(full, "progress-full");
    EXPECT_NE(full.pixel(300, y), empty.pixel(300, y));
    EXPECT_NE(full.pixel(40, y), empty.pixel(40, y));

    progress->setValue(4);
    const QImage half = render();
    EXPECT_EQ(half.pixel(40, y), full.pixel(40, y));
    EXPECT_EQ(half.pixel(300, y), empty.pixel(300, y));

    // A value past the maximum stays full; a maximum of 0 returns to the busy bar.
    progress->setValue(9);
    EXPECT_EQ(render().pixel(300, y), full.pixel(300, y));
    EXPECT_EQ(progress->value(), 9);
    progress->setMaximum(0);
    EXPECT_EQ(window->ProgressBar1()->maximum(), 0);
    progress->setMaximum(8);
    progress->setValue(8);
    EXPECT_EQ(render().pixel(300, y), full.pixel(300, y));
}

TEST_F(ProgressWindowInstalled, CancelAndEscapeOnlyWhenTheJobCanStop)
{
    QWidget poolWindow;
    poolWindow.show();
    auto progress = ProgressWindow::open(&poolWindow);
    wProgressBar* window = windowOf(*progress);
    auto* cancel = window->findChild<QPushButton*>("bCancel");
    ASSERT_TRUE(cancel);
    EXPECT_FALSE(cancel->isVisible());

    QTest::keyClick(window, Qt::Key_Escape);
    window->close();
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(progress->wasCancelled());

    progress->setCancellable(true);
    EXPECT_TRUE(cancel->isVisible());
    EXPECT_EQ(window->size(), QSize(352, 109));
    EXPECT_EQ(cancel->geometry(), QRect(252, 73, 80, 24));
    keepArtifact(window->grab().toImage(), "progress-cancellable");
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_TRUE(progress->wasCancelled());
    EXPECT_TRUE(window->isVisible()); // the job closes it when it stops

    auto second = ProgressWindow::open(&poolWindow);
    second->setCancellable(true);
    windowOf(*second)->findChild<QPushButton*>("bCancel")->click();
    EXPECT_TRUE(second->wasCancelled());
}

TEST_F(ProgressWindowInstalled, ServesTheEventLoopByTimeWhileTheJobHoldsTheThread)
{
    QWidget poolWindow;
    poolWindow.show();
    auto progress = ProgressWindow::open(&poolWindow);
    progress->setCancellable(true);
    auto* cancel = windowOf(*progress)->findChild<QPushButton*>("bCancel");
    progress->updateNow();
    // The user's click waits in the event queue until the job yields.
    QMetaObject::invokeMethod(cancel, &QPushButton::click, Qt::QueuedConnection);
    QThread::msleep(ProgressWindow::kRedrawEveryMs + 10);
    EXPECT_FALSE(progress->wasCancelled());
    progress->updateNow();
    EXPECT_TRUE(progress->wasCancelled());
}

TEST_F(ProgressWindowInstalled, RedrawsByTimeHoweverOftenTheJobReports)
{
    QWidget poolWindow;
    poolWindow.show();
    auto progress = ProgressWindow::open(&poolWindow);
    wProgressBar* window = windowOf(*progress);
    PaintCounter paints;
    window->installEventFilter(&paints);
    progress->setMaximum(50000);
    progress->show();

    // A job reporting after every one of 50,000 items, as the rescoring of every entry does.
    QElapsedTimer job;
    job.start();
    for (int item = 1; item <= 50000; ++item) {
        progress->setValue(item);
        progress->updateNow();
    }
    const qint64 spent = job.elapsed();
    EXPECT_GE(paints.count, 1); // the first report draws at once
    EXPECT_LE(paints.count, 2 + spent / ProgressWindow::kRedrawEveryMs);

    // Once the time has come the window shows where the job is.
    QThread::msleep(ProgressWindow::kRedrawEveryMs);
    progress->updateNow();
    EXPECT_EQ(window->ProgressBar1()->value(), 50000);
}

TEST_F(ProgressWindowInstalled, TheJobClosesItsWindow)
{
    QWidget poolWindow;
    poolWindow.show();
    auto progress = ProgressWindow::open(&poolWindow);
    QPointer<wProgressBar> window = windowOf(*progress);
    progress->close();
    EXPECT_FALSE(window->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    progress->setValue(3); // harmless once closed
    EXPECT_FALSE(progress->wasCancelled());

    QPointer<wProgressBar> dropped = windowOf(*ProgressWindow::open(&poolWindow));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dropped.isNull()); // a job that forgets to close still takes its window away
}
