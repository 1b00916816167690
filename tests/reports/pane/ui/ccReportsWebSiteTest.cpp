// The Reports page's web-site methods, which the pool's web-site builder carries out over the
// pane: the site written into a folder with the pool window as the parent of its progress, and
// an entry's bracket page.
#include "ReportsPaneFixture.h"

#include "model/EntryClass.h"

#include <QFileInfo>

TEST_F(ReportsPaneTest, TheSiteIsBuiltThroughThePaneAndThePaneComesBack)
{
    ASSERT_TRUE(openSmall());
    QDir site(path(QStringLiteral("site")));
    ASSERT_TRUE(site.mkpath(QStringLiteral(".")));

    const qsizetype before = progress.windows().size();
    EXPECT_TRUE(pane->CreateAllWebReports(false, FolderItem(site.absolutePath())));
    EXPECT_TRUE(messages.shown().isEmpty()) << messages.messages().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(QFileInfo(site.filePath(rc().GetReportLinkName(0, 1, -1, QString()))).isFile());
    EXPECT_TRUE(QFileInfo(site.filePath(QStringLiteral("Bracket.htm"))).isFile());
    // The pool window carries the progress; the pane, hidden while the site was written, shows again.
    ASSERT_GT(progress.windows().size(), before);
    for (const auto& shown : progress.windows().mid(before)) {
        EXPECT_EQ(shown->parent, window);
        EXPECT_TRUE(shown->closed);
    }
    EXPECT_TRUE(pane->isVisible());

    const EntryClass& entry = *window->pool().poolEntries().at(1);
    EXPECT_TRUE(pane->BuildBracket(entry).contains(QStringLiteral("Bracket: ") + entry.name.toHtmlEscaped()));
}
