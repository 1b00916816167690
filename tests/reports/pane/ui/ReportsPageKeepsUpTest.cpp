// The Reports page keeps up with the user: it opens on the report the user left selected and keeps
// that selection while the tables are rebuilt (the settings' OK, a result entered on the bracket
// page), its preview follows every change of the report it shows, and a build of the web site
// ends by saying where the site went and which page to share.
#include "ReportsPaneFixture.h"
#include "ScriptedChoosers.h"

#include "controls/ui/numberTextField.h"
#include "model/EntryClass.h"
#include "model/UrlOpenerSeam.h"
#include "reports/pane/ui/wEditReport.h"
#include "reports/styleeditor/ui/wCSS.h"
#include "reports/web/WebSiteBuilder.h"

#include <QFile>
#include <QFileInfo>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

namespace {

QString previewText()
{
    QFile file(ccReports::PreviewFile());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

class ReportsPageKeepsUpTest : public ReportsPaneTest
{
protected:
    // The score cell of each regular standings row, by the entry's name.
    QMap<QString, QString> standingsScores()
    {
        QMap<QString, QString> scores;
        for (const QString& row : rc().DataSource.at(0)->DataRecordLines()) {
            const QStringList cells = row.split(QLatin1Char('\t'));
            scores.insert(cells.value(2).section(QLatin1Char('#'), 0, 0), cells.value(9));
        }
        return scores;
    }
    int storedRow() { return pool().Setting(PoolKeys::LastSelectedReport).toInt(); }

    // A small pool with the standings shown in the HTML preview; the page the preview shows.
    QString previewTheStandings()
    {
        const bool opened = openSmall() != nullptr;
        EXPECT_TRUE(opened);
        if (!opened)
            return {};
        loaded = std::make_unique<QSignalSpy>(pane->htmlPreview(), &HTMLView::DocumentComplete);
        select(0);
        pane->cbHtmlPreview()->click();
        EXPECT_TRUE(WaitUntil([&] { return loaded->count() >= 1; }));
        return previewText();
    }

    // The pages the preview has loaded.
    std::unique_ptr<QSignalSpy> loaded;
};

} // namespace

TEST_F(ReportsPageKeepsUpTest, ThePageOpensOnTheReportTheUserLeftSelected)
{
    ASSERT_TRUE(openSmall());
    // Nothing stored: nothing selected, as the pool window's page change has it.
    EXPECT_EQ(reportList().ListIndex(), -1);

    select(0);
    const int row = reportList().ListIndex();
    EXPECT_EQ(storedRow(), row);
    // The pool manager's page clears the list; coming back selects the stored report again.
    window->GoToPanel(wMainWin::kPoolManagerPage);
    EXPECT_EQ(reportList().ListIndex(), -1);
    window->GoToPanel(wMainWin::kReportsPage);
    EXPECT_EQ(reportList().ListIndex(), row);
    EXPECT_EQ(pane->stReportName()->text(), reportList().Cell(row, 0));
}

TEST_F(ReportsPageKeepsUpTest, TheSelectionSurvivesTheSettingsOkAndAResultEnteredOnTheBracketPage)
{
    ASSERT_TRUE(openSmall());
    select(0);
    const int row = reportList().ListIndex();
    const QString name = pane->stReportName()->text();

    // The settings' OK: a report setting changed, then the page is refreshed, rebuilding the tables.
    pool().SetSetting(PoolKeys::ShowEliminated, !pool().Setting(PoolKeys::ShowEliminated).toBool());
    ASSERT_TRUE(pool().reportsNeedUpdating());
    window->RefreshPage();
    EXPECT_FALSE(pool().reportsNeedUpdating());
    EXPECT_EQ(reportList().ListIndex(), row);
    EXPECT_EQ(storedRow(), row);
    EXPECT_EQ(pane->stReportName()->text(), name);

    // A result entered through the pool on the bracket page: back on the Reports page the
    // standings show it and the report is still selected.
    const QMap<QString, QString> before = standingsScores();
    const std::shared_ptr<EntryClass> results = pool().poolEntries().at(0);
    std::shared_ptr<EntryClass> entry;
    for (const auto& candidate : pool().poolEntries().mid(1)) {
        if (before.contains(candidate->name))
            entry = candidate;
    }
    ASSERT_TRUE(entry);
    int game = 1;
    while (game <= 67 && (results->picks(game) != 0 || entry->picks(game) == 0))
        ++game;
    ASSERT_LE(game, 67);
    window->GoToPanel(wMainWin::kBracketPage);
    pool().SetPick(0, game, entry->picks(game));
    window->GoToPanel(wMainWin::kReportsPage);
    EXPECT_NE(standingsScores().value(entry->name), before.value(entry->name));
    EXPECT_EQ(reportList().ListIndex(), row);
    EXPECT_EQ(storedRow(), row);
}

TEST_F(ReportsPageKeepsUpTest, ThePreviewFollowsAWidthEditAndShowsNothingWithoutAReport)
{
    const QString before = previewTheStandings();
    ASSERT_FALSE(before.isEmpty());

    // A field's width edited through its sheet: the page is built again at once.
    fieldList().setListIndex(2);
    const int field = fieldList().Cell(2, 2).toInt();
    const QString width = rc().Reports[0]->fields[field]->width == QStringLiteral("7*") ? QStringLiteral("5")
                                                                                        : QStringLiteral("7");
    pane->ShowEditSheet = [&width](wEditReport& sheet, QWidget*) {
        sheet.efColumnWidth()->setText(width);
        sheet.bOK()->click();
    };
    const int loads = int(loaded->count());
    pane->EditField(0, field);
    ASSERT_NE(rc().Reports[0]->fields[field]->width, QString());
    EXPECT_NE(previewText(), before);
    EXPECT_TRUE(WaitUntil([&] { return loaded->count() > loads; }));

    // No report selected: the view shows no page.
    reportList().setListIndex(-1);
    EXPECT_TRUE(WaitUntil([&] { return PlainText(*pane->htmlPreview()).trimmed().isEmpty(); }));
}

// Styles... > a theme > Apply > Save: the page the preview shows takes the saved sheet at once.
TEST_F(ReportsPageKeepsUpTest, ThePreviewFollowsAStyleSheetSaved)
{
    const QString before = previewTheStandings();
    ASSERT_FALSE(before.isEmpty());
    const QString sheet = rc().GetTemplateContents(PoolKeys::MasterStyles.name);
    ASSERT_TRUE(before.contains(sheet));

    pane->ShowStyleEditor = [](WindowMenuWindow& editor) {
        auto* styles = qobject_cast<wCSS*>(&editor);
        ASSERT_TRUE(styles);
        styles->puThemes()->setCurrentIndex(1);
        styles->bApply()->click();
        styles->bSave()->click();
    };
    const int loads = int(loaded->count());
    pane->ModifyStylesAction();
    const QString saved = fc().GetString(PoolKeys::MasterStyles);
    ASSERT_NE(saved, sheet) << "the theme changed the sheet";
    const QString after = previewText();
    EXPECT_TRUE(after.contains(saved));
    EXPECT_FALSE(after.contains(sheet));
    EXPECT_TRUE(WaitUntil([&] { return loaded->count() > loads; }));
}

TEST_F(ReportsPageKeepsUpTest, ABuildSaysWhereTheSiteWentAndWhichPageToShare)
{
    ASSERT_TRUE(openSmall());
    pool().SetSetting(PoolKeys::ShowCreatedFiles, true);
    const QDir site(path(QStringLiteral("site")));
    ASSERT_TRUE(site.mkpath(QStringLiteral(".")));
    const QString standings = rc().GetReportLinkName(0, 1, -1, QString());
    ScriptedChoosers folders;
    folders.folderAnswers = {site.absolutePath()};
    RecordingUrls urls;

    messages.clear();
    pane->bReportCreateWeb()->click();
    ASSERT_TRUE(QFileInfo(site.filePath(standings)).isFile());
    EXPECT_EQ(urls.opened(), QStringList{QUrl::fromLocalFile(site.absolutePath()).toString()});
    ASSERT_EQ(messages.shown().size(), 1) << messages.messages().join(" | ").toStdString();
    const MessageDialog told = messages.shown().first();
    EXPECT_EQ(told.message, QStringLiteral("The web site was built."));
    EXPECT_TRUE(told.explanation.contains(QDir::toNativeSeparators(site.absolutePath())));
    EXPECT_TRUE(told.explanation.contains(QStringLiteral("\"%1\"").arg(standings)));

    // The desktop cannot show the folder: the one message says so, with the path to copy.
    const UrlOpenerSeam::Opener recording = UrlOpenerSeam::install([](const QString&) { return false; });
    messages.clear();
    window->RunMenuHandler(QStringLiteral("WebReportsReBuildWebsite"));
    UrlOpenerSeam::install(recording);
    ASSERT_EQ(messages.shown().size(), 1) << messages.messages().join(" | ").toStdString();
    EXPECT_EQ(messages.shown().first().message,
              QStringLiteral("The web site was built, but its folder could not be shown."));
    EXPECT_TRUE(messages.shown().first().explanation.contains(QDir::toNativeSeparators(site.absolutePath())));
    EXPECT_TRUE(messages.shown().first().explanation.contains(standings));
}

TEST_F(ReportsPageKeepsUpTest, TheFolderDialogOpensOnAFolderThatExists)
{
    ASSERT_TRUE(openSmall());
    const QString gone = path(QStringLiteral("removed site"));
    ASSERT_TRUE(QDir().mkpath(gone));
    pool().SetSetting(PoolKeys::SiteFolder, gone);
    ASSERT_TRUE(QDir(gone).removeRecursively());
    ScriptedChoosers folders; // cancelled
    pane->bReportCreateWeb()->click();
    ASSERT_EQ(folders.folderDialogs.size(), 1);
    const FolderItem initial = folders.folderDialogs.first().initialFolder;
    EXPECT_NE(QDir::cleanPath(initial.absoluteFilePath()), QDir::cleanPath(gone));
    EXPECT_TRUE(initial.isDir());
}
