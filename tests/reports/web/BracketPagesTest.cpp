// The participants' bracket pages of a site: the script-driven page or one page per entry, their
// file names, the progress and its cancel, and pages that cannot be made or written.
#include "WebSiteFixture.h"

namespace {

class BracketPagesTest : public WebSiteTest
{
protected:
    void SetUp() override
    {
        WebSiteTest::SetUp();
        // The report list is loaded so the pages can name the reports' links.
        rc().LoadReportList();
        // Reading the pool showed progress windows of its own.
        progress.windows.clear();
    }

    void addEntries(int count)
    {
        // Entries are named "Entry 1", "Entry 2" ... in order, after the results entry at index 0.
        // Their IDs follow that order, so the static pages come out as bracket1, bracket2 ...
        for (int i = 1; i <= count; ++i)
            addPicker(QStringLiteral("Entry %1").arg(i));
    }

    void useStaticPages() { pool.SetSetting(PoolKeys::ScriptBrackets, false); }

    // The page files, "bracket1.htm" ..., for these IDs.
    static QStringList pagesOf(int first, int last, const QString& extension = ".htm")
    {
        QStringList names;
        for (int id = first; id <= last; ++id)
            names.append(QStringLiteral("bracket%1").arg(id) + extension);
        // Sorted as text, to match the order the folder's file list is compared in, for example
        // "bracket17" before "bracket3".
        names.sort();
        return names;
    }

    // Records each progress window the build opens: its parent, maximum, values, labels, and
    // whether it was shown and closed. cancelAfterUpdates lets a test press cancel.
    LabelledProgress progress;
};

} // namespace

TEST_F(BracketPagesTest, ByDefaultTheSiteHasTheOneScriptDrivenPage)
{
    addEntries(3);
    site.BuildBrackets(folder());
    EXPECT_EQ(files(), QStringList{"Bracket.htm"});
    // The single script-driven page is written without a progress window.
    EXPECT_TRUE(progress.windows.isEmpty());

    pool.SetSetting(PoolKeys::ReportExtension, ".html");
    // The earlier page is removed so the listing shows only the file of the new extension.
    QFile::remove(path("Bracket.htm"));
    site.BuildBrackets(folder());
    EXPECT_EQ(files(), QStringList{"Bracket.html"});
}

TEST_F(BracketPagesTest, StaticPagesAreNamedByTheEntriesIDsAndExtension)
{
    useStaticPages();
    addEntries(3);
    pool.poolEntries()[2]->ID = 17;
    pool.SetSetting(PoolKeys::ReportExtension, ".html");
    EXPECT_TRUE(site.BuildBrackets(folder()));
    EXPECT_EQ(files(), QStringList({"bracket1.html", "bracket17.html", "bracket3.html"}));
    EXPECT_TRUE(read(path("bracket17.html")).contains("Bracket: Entry 2"));
    // Each file holds its entry's page whole, also when it replaces an earlier one.
    write(path("bracket3.html"), "the page of an earlier build");
    EXPECT_TRUE(site.BuildBrackets(folder()));
    for (int j = 1; j <= 3; ++j) {
        const EntryClass& entry = *pool.poolEntries()[j];
        EXPECT_EQ(read(path(QStringLiteral("bracket%1.html").arg(entry.ID))), site.BuildBracket(entry));
    }
    EXPECT_EQ(files(), QStringList({"bracket1.html", "bracket17.html", "bracket3.html"}));
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(BracketPagesTest, APoolWithOnlyTheResultsWritesNothing)
{
    useStaticPages();
    // With only the results entry there is no participant, so no page is written and no window
    // opens.
    site.BuildBrackets(folder());
    EXPECT_TRUE(files().isEmpty());
    EXPECT_TRUE(progress.windows.isEmpty());
}

TEST_F(BracketPagesTest, TheProgressCountsDownTheEntriesLeft)
{
    useStaticPages();
    const struct
    {
        int entries;
        int maximum;
        QList<int> labels; // the entries left, as each label says
        QList<int> values;
    } cases[] = {
        // The bar moves from the second entry on, one step per entry.
        {19,
         19,
         {17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0},
         {-1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}},
        // Twenty steps of two: the bar moves at entries 3, 5, 7 ... and stops at its end.
        {45,
         20,
         {42, 40, 38, 36, 34, 32, 30, 28, 26, 24, 22, 20, 18, 16, 14, 12, 10, 8, 6, 4, 2, 0},
         {-1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 20}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entries);
        QList<int> participants;
        // Deleting every entry but the results one gives each case a fresh set of participants.
        // Clearing the windows afterwards leaves only the build's own window to check.
        for (int index = 1; index < pool.poolEntries().size(); ++index)
            participants.append(index);
        pool.DeleteEntries(participants);
        progress.windows.clear();
        addEntries(c.entries);
        site.BuildBrackets(folder());
        // The count must equal the case's entries, one page per entry.
        EXPECT_EQ(QDir(dir.path()).entryList({"bracket*"}, QDir::Files).size(), c.entries);
        ASSERT_EQ(progress.windows.size(), 1);
        const auto& window = *progress.windows[0];
        EXPECT_EQ(window.parent, view.windowObject());
        EXPECT_EQ(window.maximum, c.maximum);
        EXPECT_EQ(window.values, c.values);
        QStringList labels;
        for (int left : c.labels)
            labels.append(QStringLiteral("Brackets remaing to be built: %1").arg(left));
        EXPECT_EQ(window.labels, labels);
        EXPECT_TRUE(window.cancellable);
        EXPECT_TRUE(window.shown);
        // The window is cancellable, and it is closed once the job ends.
        EXPECT_TRUE(window.closed);
    }
}

TEST_F(BracketPagesTest, ACancelKeepsThePagesWritten)
{
    useStaticPages();
    addEntries(12);
    // Pressing cancel after five updates stops the job with bracket1 to bracket5 written. Those
    // pages are kept, the window is closed, and no error message is shown.
    progress.cancelAfterUpdates = 5;
    site.BuildBrackets(folder());
    EXPECT_EQ(files(), pagesOf(1, 5));
    ASSERT_EQ(progress.windows.size(), 1);
    EXPECT_TRUE(progress.windows[0]->closed);
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(BracketPagesTest, AnEntryWhosePageCannotBeMadeKeepsItsEarlierPageAndIsNamed)
{
    useStaticPages();
    addEntries(4);
    // Entry 2 names an unknown team in game 5, and entry 4 a First Four team out of range. Their
    // pages are skipped while entries 1 and 3 are still written.
    pool.poolEntries()[2]->picksArray[5] = 99;
    pool.poolEntries()[4]->picksArray[64] = 70;
    // An earlier page is kept for entry 2 to show that a failed page does not overwrite it.
    write(path("bracket2.htm"), "the page of an earlier build");
    site.BuildBrackets(folder());
    EXPECT_EQ(files(), pagesOf(1, 3));
    EXPECT_EQ(read(path("bracket2.htm")), "the page of an earlier build");
    EXPECT_TRUE(read(path("bracket3.htm")).contains("Bracket: Entry 3"));
    // Both failures are gathered into one message whose explanation names each failing entry, and
    // only those.
    ASSERT_EQ(messages.shown().size(), 1);
    const MessageDialog& shown = messages.shown()[0];
    EXPECT_EQ(shown.message, "Could not create the 'Bracket' file as it appears to be in use.");
    EXPECT_TRUE(shown.explanation.contains("Entry 2: The pick of game 5 names team 99"))
        << shown.explanation.toStdString();
    EXPECT_TRUE(shown.explanation.contains("Entry 4: The pick of game 64 names team 70"));
    EXPECT_FALSE(shown.explanation.contains("Entry 3"));
    EXPECT_TRUE(progress.windows[0]->closed);
}

TEST_F(BracketPagesTest, AFolderThatTakesNoPageEndsTheJobAndSaysWhichFile)
{
    useStaticPages();
    addEntries(3);
    const FolderItem gone(path("gone"));
    // A missing folder ends the job at the first page. The single message names that file's full
    // path, and the progress window is still closed.
    site.BuildBrackets(gone);
    ASSERT_EQ(messages.shown().size(), 1);
    // The title says the cause, as the text does.
    EXPECT_EQ(messages.shown()[0].message, "Could not create the 'Bracket' file: its folder does not exist.");
    EXPECT_TRUE(messages.shown()[0].explanation.contains(path("gone/bracket1.htm")));
    ASSERT_EQ(progress.windows.size(), 1);
    EXPECT_TRUE(progress.windows[0]->closed);

    // The script-driven page the same way.
    messages.clear();
    pool.SetSetting(PoolKeys::ScriptBrackets, true);
    // The script-driven page fails the same way, naming its own file.
    site.BuildBrackets(gone);
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].message, "Could not create the 'Bracket' file: its folder does not exist.");
    EXPECT_TRUE(messages.shown()[0].explanation.contains(path("gone/Bracket.htm")));
}
