// The web entry form wizard on real pool windows composed as the application composes them:
// File > Create Web Entry Form... and the toolbar's Web Form show the notice when the pool's
// teams are last year's, then the wizard on page 4; a contact sheet of its pages is kept in the
// build folder (artifacts/webform/).
#include "../../pool/PoolDocumentFixture.h"
#include "ScriptedChoosers.h"
#include "ScriptedModals.h"

#include "composition/ui/PoolWindowComposition.h"
#include "interchange/ui/wMessage.h"
#include "mainwindow/ui/MainToolbar.h"
#include "mainwindow/ui/wMainWin.h"
#include "model/PoolKeys.h"
#include "webform/ui/ccWebEntryForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>

namespace {

class WebEntryFormInPoolWindowTest : public PoolDocumentTest
{
protected:
    void TearDown() override
    {
        messages.setDefaultAnswer(MessageDialog::Button::Alternate);
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* pool = qobject_cast<wMainWin*>(top))
                pool->close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(modals.unanswered, 0) << modals.shown.join(", ").toStdString();
        EXPECT_EQ(modals.leftOpen, 0) << modals.shown.join(", ").toStdString();
    }

    // A window on a pool of the builder's 68 teams, with the team year and notice setting given,
    // opened and settled so that the command's own marks show.
    wMainWin* open(const QString& year, bool dontShow = false)
    {
        PoolFileBuilder file;
        file.addEntry(QStringLiteral("Ann"));
        if (!year.isNull())
            file.store.SetString(PoolKeys::PoolTeamsFileYear.name, year);
        file.store.SetBoolean(PoolKeys::DontShowWebWizard.name, dontShow);
        messages.setDefaultAnswer(MessageDialog::Button::Cancel);
        QPointer<wMainWin> window = wMainWin::Constructor(parts, file.write(path(QStringLiteral("pool %1.hvl").arg(++pools))));
        messages.setDefaultAnswer(MessageDialog::Button::Action);
        EXPECT_TRUE(window);
        if (!window)
            return nullptr;
        window->show();
        settle(window->pool());
        return window;
    }

    static ccWebEntryForm* wizardOf(wMainWin* window) { return window->findChild<ccWebEntryForm*>(); }

    PoolWindowParts parts = ApplicationPoolWindowParts();
    ScriptedModals modals;
    ScriptedChoosers choosers;
    int pools = 0;
};

} // namespace

TEST_F(WebEntryFormInPoolWindowTest, LastYearsTeamsShowTheNoticeThenTheWizardFromTheMenuAndTheToolbar)
{
    for (bool toolbar : {false, true}) {
        wMainWin* window = open(QString());
        ASSERT_TRUE(window && wizardOf(window));
        ccWebEntryForm* wizard = wizardOf(window);
        wizard->PagePanel1()->setCurrentIndex(6);
        QString heading;
        modals.then<wMessage>([&](wMessage& notice) {
            heading = notice.StaticText1(0)->text();
            notice.PushButton1()->click();
        });
        if (toolbar)
            window->MainToolbar1()->tbWebForm->trigger();
        else
            window->RunMenuHandler(QStringLiteral("FileCreateWebEntryForm"));
        EXPECT_EQ(modals.shown.value(modals.runs() - 1), QStringLiteral("wMessage"));
        EXPECT_EQ(heading, QStringLiteral("ATTENTION: Pool Teams are not current for 2016"));
        EXPECT_EQ(window->ppWindow()->currentIndex(), wMainWin::kWebFormPage);
        EXPECT_EQ(wizard->PagePanel1()->currentIndex(), 0);
        EXPECT_FALSE(window->pool().Saved());
        EXPECT_FALSE(window->pool().Setting(PoolKeys::DontShowWebWizard).toBool());
        window->close();
    }
}

TEST_F(WebEntryFormInPoolWindowTest, ThisSeasonsTeamsGoStraightToTheWizardAndDontShowAgainSkipsTheNotice)
{
    wMainWin* current = open(QStringLiteral("2016"));
    ASSERT_TRUE(current);
    // Already on the wizard's page, so that only the command's own marks could show.
    current->GoToPanel(wMainWin::kWebFormPage);
    settle(current->pool());
    current->RunMenuHandler(QStringLiteral("FileCreateWebEntryForm"));
    EXPECT_EQ(modals.runs(), 0);
    EXPECT_EQ(current->ppWindow()->currentIndex(), wMainWin::kWebFormPage);
    EXPECT_TRUE(current->pool().Saved());
    EXPECT_TRUE(wizardOf(current)->stWarning()->isHidden());

    wMainWin* silenced = open(QStringLiteral("2015"), true);
    ASSERT_TRUE(silenced);
    silenced->GoToPanel(wMainWin::kWebFormPage);
    settle(silenced->pool());
    silenced->RunMenuHandler(QStringLiteral("FileCreateWebEntryForm"));
    EXPECT_EQ(modals.runs(), 0);
    EXPECT_EQ(silenced->ppWindow()->currentIndex(), wMainWin::kWebFormPage);
    EXPECT_FALSE(silenced->pool().Saved());
}

TEST_F(WebEntryFormInPoolWindowTest, ContactSheetOfTheTenPagesAndTheNotice)
{
    wMainWin* window = open(QString());
    ASSERT_TRUE(window);
    ccWebEntryForm* wizard = wizardOf(window);
    QImage notice;
    modals.then<wMessage>([&](wMessage& shown) {
        notice = shown.grab().toImage();
        shown.PushButton1()->click();
    });
    window->RunMenuHandler(QStringLiteral("FileCreateWebEntryForm"));
    ASSERT_FALSE(notice.isNull());

    QList<QImage> pages;
    for (int page = 0; page < 10; ++page) {
        wizard->PagePanel1()->setCurrentIndex(page);
        pages.append(wizard->grab().toImage());
    }
    const QSize cell = pages.first().size();
    QImage sheet(cell.width() * 3, cell.height() * 4, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    {
        QPainter painter(&sheet);
        for (int page = 0; page < 10; ++page)
            painter.drawImage((page % 3) * cell.width(), (page / 3) * cell.height(), pages[page]);
        painter.drawImage(cell.width(), 3 * cell.height(), notice);
    }
    // Every page drew something of its own.
    for (int page = 1; page < 10; ++page)
        EXPECT_NE(pages[page], pages[page - 1]) << page;
    ASSERT_TRUE(QDir().mkpath(QStringLiteral("artifacts/webform")));
    EXPECT_TRUE(sheet.save(QStringLiteral("artifacts/webform/web-entry-form-wizard.png")));
}
