// The embedded HTML view: page text through a file, and its navigation events.
#include "WindowsTestSupport.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(HTMLView, LoadsPageTextThroughTheFileAndReportsItsTitle)
{
    QTemporaryDir folder;
    const QString file = folder.filePath("page.htm");
    HTMLView view;
    view.resize(400, 300);
    QStringList asked;
    // Returning false lets each load go ahead, and the list records every address the view asked
    // about.
    view.CancelLoad = [&](const QString& address) {
        asked.append(address);
        return false;
    };
    QSignalSpy complete(&view, &HTMLView::DocumentComplete);
    QSignalSpy title(&view, &HTMLView::TitleChanged);
    // Above the 2 MB that setHtml() would take, with text that is not ASCII.
    const QString filler = QString(3 * 1024 * 1024, QChar('x'));
    // LoadPage writes the text into the given file and has the engine load it. That is why the
    // completed address, and the one CancelLoad is asked about, are that file's URL.
    ASSERT_TRUE(view.LoadPage("<html><head><title>Größe</title></head><body><p>Grüße</p><!--" + filler +
                                  "--></body></html>",
                              file));
    ASSERT_TRUE(WaitForDocument(complete));
    EXPECT_EQ(PlainText(view), "Grüße");
    EXPECT_EQ(complete.first().first().toString(), QUrl::fromLocalFile(file).toString());
    EXPECT_TRUE(WaitUntil([&] { return !title.isEmpty() && title.last().first() == "Größe"; }));
    EXPECT_EQ(asked, QStringList({QUrl::fromLocalFile(file).toString()}));
    // The file holds the whole text, filler included.
    EXPECT_GT(QFile(file).size(), 3 * 1024 * 1024);
}

TEST(HTMLView, ARefusedNavigationKeepsThePage)
{
    QTemporaryDir folder;
    HTMLView view;
    QSignalSpy complete(&view, &HTMLView::DocumentComplete);
    ASSERT_TRUE(view.LoadPage("<html><body>first</body></html>", folder.filePath("a.htm")));
    ASSERT_TRUE(WaitForDocument(complete));

    QStringList refused;
    view.CancelLoad = [&](const QString& address) {
        refused.append(address);
        return true;
    };
    ASSERT_TRUE(view.LoadPage("<html><body>second</body></html>", folder.filePath("b.htm")));
    // Once the refusal has been asked for, the pause gives any load that went on time to change
    // the text before it is read.
    EXPECT_TRUE(WaitUntil([&] { return !refused.isEmpty(); }));
    Pause(200);
    EXPECT_EQ(PlainText(view), "first");
    EXPECT_EQ(refused, QStringList({QUrl::fromLocalFile(folder.filePath("b.htm")).toString()}));
}

TEST(HTMLView, AFileThatCannotBeWrittenLoadsNothing)
{
    HTMLView view;
    bool asked = false;
    view.CancelLoad = [&](const QString&) { return asked = true; };
    // The folder under /proc cannot be made, so LoadPage fails and CancelLoad is never asked about
    // any address.
    EXPECT_FALSE(view.LoadPage("<p>x</p>", "/proc/no-such-folder/page.htm"));
    Pause(100);
    EXPECT_FALSE(asked);
}
