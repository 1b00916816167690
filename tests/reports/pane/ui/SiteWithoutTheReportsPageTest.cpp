// The report list is the pool's own: the site a pool builds with no Reports page ever made is the
// site built with the page shown, byte for byte; the page's reordering and unchecking of reports
// change the next site's pages and their order, and a saved pool keeps both.
#include "ReportsPaneFixture.h"

#include "controls/ListboxModel.h"
#include "pool/HiddenPoolWindow.h"
#include "reports/web/ReportBuild.h"

namespace {

// Every file of a folder by name, with its bytes.
QMap<QString, QByteArray> filesOf(const QString& folder)
{
    QMap<QString, QByteArray> files;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files, QDir::Name)) {
        QFile file(dir.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            files.insert(name, file.readAll());
    }
    return files;
}

// The report chooser's options of a report page, in order.
QStringList chooserOptions(const QByteArray& page)
{
    QStringList options;
    const QString text = QString::fromUtf8(page);
    const qsizetype menu = text.indexOf(QStringLiteral("name=\"SelectReport\""));
    const qsizetype end = text.indexOf(QStringLiteral("</select>"), menu);
    qsizetype at = text.indexOf(QStringLiteral("<option value=\""), menu);
    while (at >= 0 && at < end) {
        at += 15;
        options.append(text.mid(at, text.indexOf(QLatin1Char('"'), at) - at));
        at = text.indexOf(QStringLiteral("<option value=\""), at);
    }
    return options;
}

class SiteWithoutTheReportsPageTest : public ReportsPaneTest
{
protected:
    // The site of the pool file as a pool opened with nothing but its report build writes it: no
    // window, no Reports page.
    QMap<QString, QByteArray> siteWithoutAPage(const FolderItem& file, const QString& folderName)
    {
        HiddenPoolWindow hidden;
        PoolDocument alone(hidden, [](PoolDocument& document) { return std::make_unique<ReportManager>(document); });
        alone.SetReportBuild([](PoolDocument& document) { return std::make_unique<ReportBuild>(document); });
        alone.SetClock(clock());
        // A copy: the pool window still holds the file itself.
        const QString copy = path(folderName + QStringLiteral(".hvl"));
        EXPECT_TRUE(QFile::copy(file.absoluteFilePath(), copy));
        // "Don't count" picks that differ from the results stay as they are.
        messages.setDefaultAnswer(MessageDialog::Button::Cancel);
        EXPECT_TRUE(alone.OpenPoolFile(FolderItem(copy)));
        messages.setDefaultAnswer(MessageDialog::Button::Action);
        const QString site = path(folderName);
        EXPECT_TRUE(QDir().mkpath(site));
        EXPECT_TRUE(alone.reportBuild()->CreateAllWebReports(false, FolderItem(site)));
        return filesOf(site);
    }

    // The site as the Reports page builds it.
    QMap<QString, QByteArray> siteOfThePage(const QString& folderName)
    {
        const QString site = path(folderName);
        EXPECT_TRUE(QDir().mkpath(site));
        EXPECT_TRUE(pane->CreateAllWebReports(false, FolderItem(site)));
        return filesOf(site);
    }

    static std::function<QDateTime()> clock()
    {
        return [] { return QDateTime(QDate(2026, 3, 20), QTime(13, 5, 30)); };
    }

    // The page file of each report of the list marked for the site, in the list's order.
    QStringList markedPages()
    {
        QStringList pages;
        for (const int report : rc().reportList().ShownReports())
            pages.append(rc().GetReportLinkName(report, 1, 0, QString()));
        return pages;
    }

    // On the page: the summary (report 2) unchecked, the what-ifs (report 5) dragged to the top and
    // the standings sorted by name, downwards.
    void rearrangeOnThePage()
    {
        const int summary = rowOf(2);
        ASSERT_GE(summary, 0);
        reportList().table()->setData(reportList().table()->index(summary, 0), Qt::Unchecked, Qt::CheckStateRole);
        ASSERT_FALSE(rc().Reports[2]->show);
        ASSERT_GT(rowOf(5), 0);
        drag(reportList(), rowOf(5), 0);
        ASSERT_EQ(rowOf(5), 0);
        select(0);
        constexpr int kName = 2;
        Listbox& standings = tableWidget(0);
        clickHeading(standings, kName);
        if (standings.ColumnSortDirection(kName) > 0)
            clickHeading(standings, kName);
        ASSERT_EQ(rc().Reports[0]->sortcolumn, kName);
        ASSERT_EQ(rc().Reports[0]->sortdirection, -1);
    }
};

} // namespace

TEST_F(SiteWithoutTheReportsPageTest, TheSiteOfAPoolWithNoReportsPageIsTheSiteBuiltWithThePageShown)
{
    ASSERT_TRUE(openGenerated({.seed = 11, .teamsLeft = 4, .entries = 1000, .viriRivShare = 0.1}));
    window->pool().SetClock(clock());
    rearrangeOnThePage();
    save();
    const FolderItem file = fc().theFile;

    const QMap<QString, QByteArray> shown = siteOfThePage(QStringLiteral("with the page"));
    const QMap<QString, QByteArray> alone = siteWithoutAPage(file, QStringLiteral("without a page"));

    ASSERT_FALSE(shown.isEmpty());
    EXPECT_EQ(alone.keys(), shown.keys());
    for (auto page = shown.cbegin(); page != shown.cend(); ++page)
        EXPECT_TRUE(alone.value(page.key()) == page.value()) << page.key().toStdString() << " differs";

    // The report pages are those marked, in the list's order: the what-ifs first, no summary.
    const QStringList pages = markedPages();
    ASSERT_EQ(pages.first(), rc().GetReportLinkName(5, 1, 0, QString()));
    EXPECT_FALSE(alone.contains(rc().GetReportLinkName(2, 1, -1, QString())));
    const QString standings = rc().GetReportLinkName(0, 1, -1, QString());
    ASSERT_TRUE(alone.contains(standings));
    EXPECT_EQ(chooserOptions(alone.value(standings)), pages);
    for (const QString& page : pages)
        EXPECT_TRUE(alone.contains(page) || page.startsWith(QStringLiteral("http"))) << page.toStdString();
    // The standings page lists its rows as the page sorted them: by name, downwards.
    const HTMLDataSource& table = *rc().DataSource.at(0);
    ASSERT_GT(table.ListCount(), 2);
    const QString page = QString::fromUtf8(alone.value(standings));
    EXPECT_LT(page.indexOf(table.Cell(0, 2).toHtmlEscaped()), page.indexOf(table.Cell(1, 2).toHtmlEscaped()));
    EXPECT_GT(ListboxModel::CompareText(table.Cell(0, 2), table.Cell(1, 2)), 0);
}

TEST_F(SiteWithoutTheReportsPageTest, ReorderingAndUncheckingOnThePageReachTheNextSiteAndTheSavedPool)
{
    ASSERT_TRUE(openGenerated({.seed = 12, .teamsLeft = 4, .entries = 30}));
    const QStringList before = markedPages();
    const QMap<QString, QByteArray> first = siteOfThePage(QStringLiteral("first"));
    ASSERT_TRUE(first.contains(rc().GetReportLinkName(2, 1, -1, QString())));

    rearrangeOnThePage();
    const QStringList after = markedPages();
    ASSERT_NE(after, before);
    const QMap<QString, QByteArray> second = siteOfThePage(QStringLiteral("second"));
    EXPECT_FALSE(second.contains(rc().GetReportLinkName(2, 1, -1, QString())));
    EXPECT_EQ(chooserOptions(second.value(rc().GetReportLinkName(0, 1, -1, QString()))), after);
    EXPECT_EQ(after.first(), rc().GetReportLinkName(5, 1, 0, QString()));

    // Saved and opened again, the pool lists its reports in the same order with the same marks.
    QList<int> listed;
    for (int row = 0; row < rc().reportList().Count(); ++row)
        listed.append(rc().GetReportIndex(row));
    save();
    const FolderItem file = fc().theFile;
    closeWindows(messages);
    ASSERT_TRUE(openFile(file));
    QList<int> reopened;
    for (int row = 0; row < reportList().ListCount(); ++row)
        reopened.append(reportList().Cell(row, 2).toInt());
    EXPECT_EQ(reopened, listed);
    EXPECT_FALSE(reportList().CellCheck(rowOf(2), 0));
    EXPECT_EQ(markedPages(), after);
}
