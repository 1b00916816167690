/*
 * Tests ShippedText, which reads its file once on the first text() call and keeps whatever that
 * call found, and the ShippedResources text accessors built on the same caching.
 * ScopedResourcesFolder gives each test a folder that ResourcePath resolves into, so files can be
 * written, changed and removed around the cache. After the first read, later changes to the file
 * are never seen, and release() empties the cache for good. The named accessors keep caches for
 * the life of the process, so only one test calls them. The accessor table must end with the 21
 * team lists, in the order the team-list rows use.
 */
#include "ScopedResourcesFolder.h"

#include "app/ShippedResources.h"
#include "app/ShippedText.h"

#include <QCoreApplication>
#include <QDir>

#include <gtest/gtest.h>

namespace {

// The bytes mix CR LF line ends, a tab, quotes and a UTF-8 sequence above ASCII. text() must
// return them decoded as UTF-8, with CR LF kept as it is.
TEST(ShippedText, FirstReadKeepsTheBytesAndLaterCallsKeepThatText)
{
    ScopedResourcesFolder folder;
    const QByteArray bytes = "line one\r\nl\xc3\xadnea \"dos\"\r\n\tlast\r\n";
    ASSERT_TRUE(folder.write(QStringLiteral("Item.htm"), bytes));
    ShippedText item(QStringLiteral("Item.htm"));
    // Constructing the item reads nothing; loaded() turns true only at the first text() call.
    EXPECT_FALSE(item.loaded());

    EXPECT_EQ(item.text(), QString::fromUtf8(bytes));
    EXPECT_TRUE(item.loaded());

    ASSERT_TRUE(folder.write(QStringLiteral("Item.htm"), "changed"));
    // Rewriting and then removing the file leave the cached text unchanged.
    EXPECT_EQ(item.text(), QString::fromUtf8(bytes));
    ASSERT_TRUE(folder.remove(QStringLiteral("Item.htm")));
    EXPECT_EQ(item.text(), QString::fromUtf8(bytes));
}

// A missing file still counts as loaded. The empty result is kept, so a file written later is
// never read.
TEST(ShippedText, MissingAtFirstCallStaysEmptyAfterTheFileAppears)
{
    ScopedResourcesFolder folder;
    ShippedText item(QStringLiteral("Later.txt"));
    EXPECT_TRUE(item.text().isEmpty());
    EXPECT_TRUE(item.loaded());
    ASSERT_TRUE(folder.write(QStringLiteral("Later.txt"), "here now"));
    EXPECT_TRUE(item.text().isEmpty());
}

TEST(ShippedText, EmptyFileAndFolderAsFileGiveTheEmptyText)
{
    ScopedResourcesFolder folder;
    ASSERT_TRUE(folder.write(QStringLiteral("Empty.txt"), ""));
    EXPECT_TRUE(ShippedText(QStringLiteral("Empty.txt")).text().isEmpty());
    // mkpath puts a directory where the file would be. Like the empty file, this must give empty
    // text rather than contents or an error.
    ASSERT_TRUE(QDir().mkpath(folder.path(QStringLiteral("Folder.txt"))));
    EXPECT_TRUE(ShippedText(QStringLiteral("Folder.txt")).text().isEmpty());
}

// After release(), loaded() stays true, so text() returns empty from then on instead of reading
// the file, which is still on disk.
TEST(ShippedText, ReleaseEmptiesTheCacheAndNeverReadsAgain)
{
    ScopedResourcesFolder folder;
    ASSERT_TRUE(folder.write(QStringLiteral("Tips.txt"), "tip"));
    ShippedText item(QStringLiteral("Tips.txt"));
    ASSERT_EQ(item.text(), QStringLiteral("tip"));
    item.release();
    EXPECT_TRUE(item.text().isEmpty());
    EXPECT_TRUE(item.loaded());
}

TEST(ShippedText, ResourcesFolderFollowsTheEnvironmentAndOtherwiseLiesBesideTheExecutable)
{
    {
        // The scoped folder exists only in this block, so the fallback below is checked after it
        // is gone.
        ScopedResourcesFolder folder;
        EXPECT_EQ(ShippedResources::ResourcePath(QStringLiteral("css themes")),
                  folder.path(QStringLiteral("css themes")));
    }
    // The value is saved and put back afterwards. The check in between uses EXPECT rather than
    // ASSERT, so a failure still reaches the restore.
    const QByteArray previous = qgetenv("HARBORVALE_RESOURCES");
    qunsetenv("HARBORVALE_RESOURCES");
    // With no override, the folder is "Resources" beside the executable, that is
    // applicationDirPath() plus "/Resources".
    EXPECT_EQ(ShippedResources::ResourcesFolder(),
              QCoreApplication::applicationDirPath() + QStringLiteral("/Resources"));
    qputenv("HARBORVALE_RESOURCES", previous);
}

// Pairs a file name with the no-argument accessor that must return its text. The table's order
// matters, because the team-list test takes its last 21 entries.
struct NamedText
{
    const char* file;
    QString (*accessor)();
};

// Every text accessor with the file it must read, as the shipped items are named.
const NamedText kTexts[] = {
    {"HV_WebEntryForm_Template_Vert_no_submit.html",
     &ShippedResources::HV_WebEntryForm_Template_Vert_no_submit},
    {"HV_WebEntryForm_Template_Horz.html", &ShippedResources::HV_WebEntryForm_Template_Horz},
    {"HV_WebEntryForm_Template_Vert.html", &ShippedResources::HV_WebEntryForm_Template_Vert},
    {"BracketJavaScript.htm", &ShippedResources::BracketJavaScript},
    {"BracketJavaTemplate_horz.htm", &ShippedResources::BracketJavaTemplate_horz},
    {"BracketJavaTemplate_vert.htm", &ShippedResources::BracketJavaTemplate_vert},
    {"BracketTemplate_horz.htm", &ShippedResources::BracketTemplate_horz},
    {"BracketTemplate_vert.htm", &ShippedResources::BracketTemplate_vert},
    {"ReportTemplate.htm", &ShippedResources::ReportTemplate},
    {"HV_SendMail_WebEntry_Template.asp", &ShippedResources::HV_SendMail_WebEntry_Template},
    {"PHP_SendMail_WebEntry_Template.php", &ShippedResources::PHP_SendMail_WebEntry_Template},
    {"css themes", &ShippedResources::cssthemes},
    {"DefaultPreferences.txt", &ShippedResources::DefaultPreferences},
    {"EmailHelp.htm", &ShippedResources::EmailHelp},
    {"FTPManagerTips.txt", &ShippedResources::FTPManagerTips},
    {"HarborvaleTips.txt", &ShippedResources::HarborvaleTips},
    {"ReportsList.txt", &ShippedResources::ReportsList},
    {"SampleBracket.html", &ShippedResources::SampleBracket},
    {"SampleReport.html", &ShippedResources::SampleReport},
    {"ScoringOptions.htm", &ShippedResources::ScoringOptions},
    {"SortTable.js", &ShippedResources::SortTable},
    {"WebFormHelp.txt", &ShippedResources::WebFormHelp},
    {"BracketStyles1.css", &ShippedResources::BracketStyles1},
    {"MasterStyles1.css", &ShippedResources::MasterStyles1},
    {"Teams_2014_Men.tms", &ShippedResources::Teams_2014_Men},
    {"Teams_2014_Men_FF.tms", &ShippedResources::Teams_2014_Men_FF},
    {"Teams_2014_Men_NIT.tms", &ShippedResources::Teams_2014_Men_NIT},
    {"Teams_2014_Women.tms", &ShippedResources::Teams_2014_Women},
    {"Teams_2013_Men.tms", &ShippedResources::Teams_2013_Men},
    {"Teams_2013_Men_FF.tms", &ShippedResources::Teams_2013_Men_FF},
    {"Teams_2013_Men_NIT.tms", &ShippedResources::Teams_2013_Men_NIT},
    {"Teams_2013_Women.tms", &ShippedResources::Teams_2013_Women},
    {"Teams_2012_Men.tms", &ShippedResources::Teams_2012_Men},
    {"Teams_2012_Men_FF.tms", &ShippedResources::Teams_2012_Men_FF},
    {"Teams_2012_Men_NIT.tms", &ShippedResources::Teams_2012_Men_NIT},
    {"Teams_2012_Women.tms", &ShippedResources::Teams_2012_Women},
    {"Teams_2011_Men.tms", &ShippedResources::Teams_2011_Men},
    {"Teams_2011_Men_FF.tms", &ShippedResources::Teams_2011_Men_FF},
    {"Teams_2011_Men_NIT.tms", &ShippedResources::Teams_2011_Men_NIT},
    {"Teams_2011_Women.tms", &ShippedResources::Teams_2011_Women},
    {"Teams_2010_Men.tms", &ShippedResources::Teams_2010_Men},
    {"Teams_2009_Men.tms", &ShippedResources::Teams_2009_Men},
    {"Teams_2008_Men.tms", &ShippedResources::Teams_2008_Men},
    {"Teams_2007_Men.tms", &ShippedResources::Teams_2007_Men},
    {"Teams_2006_Men.tms", &ShippedResources::Teams_2006_Men},
};

// The only test that calls the named text accessors: their caches live for the whole process.
TEST(ShippedResourcesTexts, EachAccessorReadsItsOwnFileOnceAndReleaseEmptiesThem)
{
    ScopedResourcesFolder folder;
    // One file left out: its accessor gives the empty text, and keeps giving it once it exists.
    const QString missing = QStringLiteral("SampleReport.html");
    // Each file holds its own name, so an accessor that reads the wrong file shows that other name
    // in the failure.
    for (const NamedText& item : kTexts) {
        if (QLatin1String(item.file) != missing) {
            ASSERT_TRUE(folder.write(QLatin1String(item.file), QByteArray("text of ") + item.file + "\r\n"));
        }
    }
    for (const NamedText& item : kTexts) {
        // For example, SortTable.js must give "text of SortTable.js\r\n", with CR LF kept. The
        // file left out must give an empty string.
        const QString expected = QLatin1String(item.file) == missing
                                     ? QString()
                                     : QStringLiteral("text of %1\r\n").arg(QLatin1String(item.file));
        EXPECT_EQ(item.accessor(), expected) << item.file;
    }

    // Every file, including the one left out, now holds "replaced". Each accessor has already
    // loaded, so none may return it.
    for (const NamedText& item : kTexts)
        ASSERT_TRUE(folder.write(QLatin1String(item.file), "replaced"));
    for (const NamedText& item : kTexts)
        EXPECT_NE(item.accessor(), QStringLiteral("replaced")) << item.file;

    // ReleaseTexts empties every named cache at once. Afterwards each accessor gives empty text,
    // even though every file is on disk.
    ShippedResources::ReleaseTexts();
    for (const NamedText& item : kTexts)
        EXPECT_TRUE(item.accessor().isEmpty()) << item.file;
}

// The 21 rows must carry these captions, from 2014 back to 2006, and each row's accessor must be
// the function listed at the matching place at the end of kTexts.
TEST(ShippedResourcesTexts, TeamListRowsComeInTheWizardOrder)
{
    const char* captions[] = {"2014 Teams - Men",       "2014 Teams - Men (with First Four)",
                              "2014 Teams - Men (NIT)", "2014 Teams - Women",
                              "2013 Teams - Men",       "2013 Teams - Men (with First Four)",
                              "2013 Teams - Men (NIT)", "2013 Teams - Women",
                              "2012 Teams - Men",       "2012 Teams - Men (with First Four)",
                              "2012 Teams - Men (NIT)", "2012 Teams - Women",
                              "2011 Teams - Men",       "2011 Teams - Men (with First Four)",
                              "2011 Teams - Men (NIT)", "2011 Teams - Women",
                              "2010 Teams - Men",       "2009 Teams - Men",
                              "2008 Teams - Men",       "2007 Teams - Men",
                              "2006 Teams - Men"};
    const auto& rows = ShippedResources::TeamLists();
    // Guards the fixed 21 used in the pointer arithmetic below. kTexts has 45 entries: 24 other
    // texts, then the 21 team lists starting at Teams_2014_Men.
    ASSERT_EQ(rows.size(), 21);
    // The team lists are the last 21 items of the accessor table, in row order.
    const NamedText* lists = std::end(kTexts) - 21;
    for (int row = 0; row < 21; ++row) {
        EXPECT_EQ(rows[row].caption, QLatin1String(captions[row])) << row;
        // Compared by function address, so the row must use exactly the listed accessor.
        EXPECT_EQ(rows[row].accessor, lists[row].accessor) << row;
    }
}

} // namespace
