// The web entry form wizard on real pool windows composed as the application composes them:
// File > Create Web Entry Form... and the toolbar's Web Form show the notice when the pool's
// teams are last year's, then the wizard on page 4, whose walk writes a working form; a contact
// sheet of its pages is kept in the build folder (artifacts/webform/).
#include "../../pool/PoolDocumentFixture.h"
#include "../../mainwindow/ui/ClosePoolWindows.h"
#include "HeadlessChromium.h"
#include "../../webform/PhpServer.h"
#include "ScriptedChoosers.h"
#include "ScriptedModals.h"

#include "composition/ui/PoolWindowComposition.h"
#include "interchange/ui/wDatabaseSettings.h"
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
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QStackedWidget>
#include <QTest>

namespace {

class WebEntryFormInPoolWindowTest : public PoolDocumentTest
{
protected:
    void TearDown() override
    {
        closePoolWindows(messages);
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

TEST_F(WebEntryFormInPoolWindowTest, TheDatabaseSettingsButtonOpensThePoolsDatabaseSettings)
{
    wMainWin* window = open(QStringLiteral("2016"));
    ASSERT_TRUE(window);
    // A pool that has chosen its connection (a direct one), so the database settings come first.
    window->pool().SetSetting(PoolKeys::ProxyType, 0);
    window->GoToPanel(wMainWin::kWebFormPage);
    ccWebEntryForm* wizard = wizardOf(window);
    wizard->rbDatabase(2)->setChecked(true);
    modals.then<wDatabaseSettings>([](wDatabaseSettings& settings) { settings.bCancel()->click(); });
    wizard->bbSettings()->click();
    EXPECT_EQ(modals.shown, QStringList{QStringLiteral("wDatabaseSettings")});
    // Left without saving: the form will not use the database.
    EXPECT_TRUE(wizard->rbDatabase(0)->isChecked());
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

// The whole road: the notice, then an Advanced PHP walk to "Create", the script and the page
// saved where the manager says; the script passes php -l and the page, served beside it by
// php -S, draws the pool's 68 teams in their regions in headless Chromium.
TEST_F(WebEntryFormInPoolWindowTest, AnAdvancedPHPWalkWritesAFormThatDrawsThePoolsTeams)
{
    QString php;
    HV_SKIP_WITHOUT_PHP(php);
    const QString chromium = HeadlessChromium::executable();
    if (chromium.isEmpty())
        GTEST_SKIP() << "chromium is not installed on this machine: the form was not opened in a browser";

    PoolFileBuilder file;
    file.addEntry(QStringLiteral("Ann"));
    const QStringList regions = {"Northfield", "Southport", "Eastbay", "Westgate", "Final Four"};
    file.store.SetArrayString(PoolKeys::RegionNames.name, regions);
    messages.setDefaultAnswer(MessageDialog::Button::Cancel);
    QPointer<wMainWin> window = wMainWin::Constructor(parts, file.write(path(QStringLiteral("form.hvl"))));
    messages.setDefaultAnswer(MessageDialog::Button::Action);
    ASSERT_TRUE(window);
    window->show();

    modals.then<wMessage>([](wMessage& notice) { notice.PushButton1()->click(); });
    window->RunMenuHandler(QStringLiteral("FileCreateWebEntryForm"));
    ASSERT_EQ(modals.shown, QStringList{QStringLiteral("wMessage")});
    ccWebEntryForm* wizard = wizardOf(window);
    ASSERT_TRUE(wizard && window->ppWindow()->currentIndex() == wMainWin::kWebFormPage);

    QDir().mkpath(path(QStringLiteral("site")));
    const QString script = path(QStringLiteral("site/SendMail_WebEntry.php"));
    const QString page = path(QStringLiteral("site/WebEntry_Form.htm"));
    choosers.saveAnswers = {script, page};
    wizard->bNext()->click();
    wizard->rbWebType(ccWebEntryForm::kAdvanced)->click();
    wizard->bNext()->click();
    wizard->efEmail()->setFocus();
    QTest::keyClicks(wizard->efEmail(), QStringLiteral("boss@example.com"));
    for (int press = 0; press < 4; ++press)
        wizard->bNext()->click();
    ASSERT_EQ(wizard->PagePanel1()->currentIndex(), 9);
    EXPECT_EQ(wizard->bNext()->text(), QStringLiteral("Create"));
    ASSERT_EQ(choosers.saveDialogs.size(), 2) << messages.messages().join(", ").toStdString();
    EXPECT_EQ(phpLint(php, script), QString());

    PhpServer server(php, path(QStringLiteral("site")));
    ASSERT_NE(server.port(), 0) << server.errors().toStdString();
    QTemporaryDir profile;
    HeadlessChromium::Browser browser(chromium, profile.path());
    QString dom = QString::fromUtf8(browser.dumpDom(QUrl(server.url(QStringLiteral("WebEntry_Form.htm")))));
    EXPECT_TRUE(dom.contains(QStringLiteral("SendMail_WebEntry.php")));
    // What the page drew, without the data its scripts drew it from.
    dom.remove(QRegularExpression(QStringLiteral("<script[^>]*>.*?</script>"),
                                  QRegularExpression::DotMatchesEverythingOption | QRegularExpression::CaseInsensitiveOption));
    QSet<int> teams;
    const QRegularExpression team(QStringLiteral("Team (\\d+)\\b"));
    for (auto match = team.globalMatch(dom); match.hasNext();)
        teams.insert(match.next().captured(1).toInt());
    EXPECT_EQ(teams.size(), 68);
    EXPECT_TRUE(teams.contains(1) && teams.contains(68));
    for (int r = 0; r < 4; ++r)
        EXPECT_TRUE(dom.contains(regions[r], Qt::CaseInsensitive)) << regions[r].toStdString();
    window->close();
}
