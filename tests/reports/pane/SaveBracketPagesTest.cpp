// "Save Brackets as...": one save dialog per selected entry in list order, each page written into
// the file chosen.
#include "ScriptedChoosers.h"

#include "../../pool/PoolDocumentFixture.h"

#include "app/FileTypesReports.h"
#include "reports/pane/SaveBracketPages.h"

namespace {

// Index 0 is the results row with ID 0 and the others get ID 10 + i, so the suggested names run
// bracket0, bracket11, bracket12 and so on.
class SaveBracketPagesTest : public PoolDocumentTest
{
protected:
    void SetUp() override
    {
        PoolDocumentTest::SetUp();
        FileTypesReports::Initialize();
        for (int i = 0; i <= 4; ++i) {
            auto entry = std::make_shared<EntryClass>();
            entry->name = i == 0 ? QStringLiteral("The Results") : QStringLiteral("Entry %1").arg(i);
            entry->ID = i == 0 ? 0 : 10 + i;
            entries.append(entry);
        }
    }

    // The page builder records each entry it builds. For failFor's entry it returns an empty
    // string, which the command takes as a page that could not be made.
    SaveBracketPages saver(const QString& failFor = QString())
    {
        return SaveBracketPages(
            entries,
            [this, failFor](const EntryClass& entry) {
                built.append(entry.name);
                return entry.name == failFor ? QString() : QStringLiteral("<html>%1</html>").arg(entry.name);
            },
            &view.window);
    }

    QList<std::shared_ptr<EntryClass>> entries;
    QStringList built;
    ScriptedChoosers files;
};

} // namespace

TEST_F(SaveBracketPagesTest, OffersEachSelectedEntryInTurnUnderItsOwnName)
{
    files.saveAnswers = {path("one.htm"), path("two.txt"), path("three")};
    // Three answers for entries 1, 3 and 4, and the count returned is the number of pages written.
    EXPECT_EQ(saver().SaveSelectedEntries({1, 3, 4}), 3);
    ASSERT_EQ(files.saveDialogs.size(), 3);
    QStringList suggested;
    for (const SaveFileDialog& dialog : files.saveDialogs) {
        suggested.append(dialog.suggestedName);
        EXPECT_EQ(dialog.title, QStringLiteral("Save Bracket File As..."));
        EXPECT_EQ(dialog.prompt, QStringLiteral("Name your file and choose a location."));
        EXPECT_EQ(dialog.filter, QStringLiteral("Web Page"));
        EXPECT_EQ(dialog.parent, &view.window);
    }
    // The names come from the entries' IDs: indices 1, 3 and 4 carry IDs 11, 13 and 14.
    EXPECT_EQ(suggested, QStringList({"bracket11.htm", "bracket13.htm", "bracket14.htm"}));
    // Whatever the name ends in, the file holds the page.
    EXPECT_EQ(bytesOf(path("one.htm")), QByteArray("<html>Entry 1</html>"));
    EXPECT_EQ(bytesOf(path("two.txt")), QByteArray("<html>Entry 3</html>"));
    EXPECT_EQ(bytesOf(path("three")), QByteArray("<html>Entry 4</html>"));
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(SaveBracketPagesTest, ACancelEndsTheCommandAndThePagesWrittenStay)
{
    // With only one answer, the second dialog goes unanswered and counts as a cancel. No third
    // dialog opens, and Entry 2's page is never built, because a page is built only after its
    // dialog is answered.
    files.saveAnswers = {path("one.htm")};
    EXPECT_EQ(saver().SaveSelectedEntries({1, 2, 3}), 1);
    EXPECT_EQ(files.saveDialogs.size(), 2);
    EXPECT_TRUE(QFile::exists(path("one.htm")));
    EXPECT_EQ(built, QStringList({"Entry 1"}));
}

TEST_F(SaveBracketPagesTest, TheResultsRowAndThePoolsExtension)
{
    SaveBracketPages pages = saver();
    // The extension in the suggested name comes from HTML_EXT.
    pages.HTML_EXT = QStringLiteral(".html");
    files.saveAnswers = {path("results.html")};
    EXPECT_EQ(pages.SaveSelectedEntries({0}), 1);
    EXPECT_EQ(files.saveDialogs.at(0).suggestedName, QStringLiteral("bracket0.html"));
    EXPECT_EQ(bytesOf(path("results.html")), QByteArray("<html>The Results</html>"));
}

TEST_F(SaveBracketPagesTest, APageThatCannotBeMadeOrWrittenEndsTheCommand)
{
    files.saveAnswers = {path("one.htm"), path("two.htm"), path("three.htm")};
    // Entry 2's page comes back empty, so the count stays at 1, two.htm is not written and the
    // third dialog never opens.
    EXPECT_EQ(saver(QStringLiteral("Entry 2")).SaveSelectedEntries({1, 2, 3}), 1);
    EXPECT_FALSE(QFile::exists(path("two.htm")));
    EXPECT_EQ(files.saveDialogs.size(), 2);

    // A path inside a folder that doesn't exist cannot be written: nothing counts, no second
    // dialog opens, and the message names the path.
    files.saveAnswers = {path("missing folder/one.htm"), path("two.htm")};
    files.saveDialogs.clear();
    EXPECT_EQ(saver().SaveSelectedEntries({1, 2}), 0);
    EXPECT_EQ(files.saveDialogs.size(), 1);
    ASSERT_EQ(messages.messages(), QStringList({"The bracket could not be saved."}));
    EXPECT_TRUE(messages.shown().at(0).explanation.contains(path("missing folder/one.htm")));
}
