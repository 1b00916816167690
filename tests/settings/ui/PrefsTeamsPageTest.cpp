// The Teams page: the teams of each region row and their Edit Team sheet, region names with the
// Rename Region sheet and the matchups, the First Four switch and opponents, and what OK and
// Cancel of the window do with all of it.
#include "PrefsFixture.h"

#include "controls/ui/Listbox.h"
#include "controls/ui/numberTextField.h"
#include "settings/FirstFourList.h"
#include "settings/ui/ccScoring.h"
#include "settings/ui/wEditTeam.h"
#include "settings/ui/wRegion.h"

#include <QTest>

namespace {

// The four region names in list order; the region list adds a fifth row, "First Four", after them.
const QStringList kRegions = {"EAST", "WEST", "SOUTH", "MIDWEST"};

// Helpers that drive the Teams page through its lists and sheets and read back what it shows.
class TeamsPageTest : public PrefsTest
{
protected:
    // A pool with region names, its teams as the builder makes them ("Team 17", seeded).
    static PoolFileBuilder namedPool()
    {
        // Stored under "Region Names" so the page shows these names instead of whatever the pool
        // has without the key.
        PoolFileBuilder pool;
        pool.store.SetArrayString(QStringLiteral("Region Names"), kRegions);
        return pool;
    }

    // The next sheet, of that class, is handed to user once it is up.
    template <class Sheet> void answerSheet(std::function<void(Sheet&)> user) { modals.then<Sheet>(user); }

    // How many modal windows the step opened.
    int modalsDuring(const std::function<void()>& step)
    {
        // The difference of the fixture's run counter, so that sheets opened before step are not
        // counted.
        const int before = modals.runs();
        step();
        return modals.runs() - before;
    }

    // Collects every column of one row, for comparing a whole team line.
    static QStringList rowOf(const Listbox* list, int row)
    {
        QStringList cells;
        for (int column = 0; column < list->ColumnCount(); ++column)
            cells.append(list->Cell(row, column));
        return cells;
    }

    // Collects one column of every row, in list order.
    static QStringList column(const Listbox* list, int column)
    {
        QStringList cells;
        for (int row = 0; row < list->ListCount(); ++row)
            cells.append(list->Cell(row, column));
        return cells;
    }

    // Selects the team row and double-clicks it, the Edit Team sheet answered by user.
    void editTeam(ccPrefs& editor, int region, int row, std::function<void(wEditTeam&)> user)
    {
        // The region goes first: selecting it fills lbEditTeams, and row counts within that
        // region.
        editor.lbRegion()->setListIndex(region);
        editor.lbEditTeams()->setListIndex(row);
        // Queued before the double-click so that the fixture hands the sheet to user as soon as it
        // is up.
        answerSheet<wEditTeam>(std::move(user));
        emit editor.lbEditTeams()->DoubleClick();
    }

    // Selects the region row and renames it through the Rename Region sheet, answered with name
    // and OK.
    void renameRegion(ccPrefs& editor, int region, const QString& name)
    {
        editor.lbRegion()->setListIndex(region);
        answerSheet<wRegion>([name](wRegion& sheet) {
            sheet.efRegion()->setText(name);
            sheet.bOK()->click();
        });
        emit editor.lbRegion()->DoubleClick();
    }

    // Selects First Four team 65 + pair and answers the opponent pop-up's row.
    static int opponentRow(ccPrefs& editor, int pair)
    {
        // Row 4 of the region list is First Four; pair is the row of one of its four teams, 65 to
        // 68.
        editor.lbRegion()->setListIndex(4);
        editor.lbEditTeams()->setListIndex(pair);
        return editor.pmOpponentsForFF()->currentIndex();
    }

    // stFirstFour holds the working opponents as comma-separated team numbers, one per pair, such
    // as "6,22,34,50"; an empty place means that pair has no opponent.
    static QString working(const ccPrefs& editor) { return editor.stFirstFour()->text(); }
};

TEST_F(TeamsPageTest, EachRegionRowListsItsTeamsAndNoRowListsNone)
{
    PoolFileBuilder pool = namedPool();
    // A seed of 0 is shown as "0" rather than left blank.
    pool.teams[17]->seed = 0;
    pool.teams[17]->record = QStringLiteral("25-7");
    FakePoolWindow* window = openPool(pool);
    auto prefs = openPrefs(window);
    ccPrefs* editor = prefs->cclPrefs();
    Listbox* teams = editor->lbEditTeams();
    // No region is selected on opening, so the team list is empty.
    EXPECT_EQ(teams->ListCount(), 0);
    EXPECT_EQ(teams->ColumnAlignment(2), 2) << "the records are centred";
    // Four regions, then the First Four row.
    EXPECT_EQ(column(editor->lbRegion(), 0), kRegions + QStringList({"First Four"}));

    // Region 1 lists teams 17 to 32.
    editor->lbRegion()->setListIndex(1);
    QStringList names;
    for (int id = 17; id <= 32; ++id)
        names.append(QStringLiteral("Team %1").arg(id));
    EXPECT_EQ(column(teams, 1), names);
    // Columns are seed, name, record and abbreviation, in that order.
    EXPECT_EQ(rowOf(teams, 0), QStringList({"0", "Team 17", "25-7", "T17"}));
    // The builder gives team 18 seed 16 and no record.
    EXPECT_EQ(rowOf(teams, 1), QStringList({"16", "Team 18", "", "T18"}));

    editor->lbRegion()->setListIndex(4);
    // The First Four row lists teams 65 to 68.
    EXPECT_EQ(column(teams, 1), QStringList({"Team 65", "Team 66", "Team 67", "Team 68"}));
    // With no region selected the team list empties again.
    editor->lbRegion()->setListIndex(-1);
    EXPECT_EQ(teams->ListCount(), 0);
}

TEST_F(TeamsPageTest, TheEditTeamSheetSplitsTheRecordAndOkStoresTheFieldsInTheWorkingTeams)
{
    PoolFileBuilder pool = namedPool();
    pool.teams[17]->record = QStringLiteral("25-7");
    // A record with wins only; the sheet shows "10" for wins and an empty losses field.
    pool.teams[18]->record = QStringLiteral("10-");
    FakePoolWindow* window = openPool(pool);
    auto prefs = openPrefs(window);
    ccPrefs* editor = prefs->cclPrefs();
    // Each case edits one row of region 1: the record split the sheet is expected to show, the
    // seed typed, and the seed and record expected in the working team.
    const struct
    {
        int row;
        const char* wins;
        const char* losses;
        const char* seed; // typed over the shown seed
        int storedSeed;
        const char* storedRecord;
    } cases[] = {
        {0, "25", "7", "4", 4, "25-7"},
        {1, "10", "", "16", 16, "10-"},
        {2, "", "", " 1", 1, "-"},
    };
    for (const auto& c : cases) {
        // Region 1 starts at team 17, so row 0 is team 17.
        const int id = 17 + c.row;
        QStringList shown;
        editTeam(*editor, 1, c.row, [&](wEditTeam& sheet) {
            // Read inside the sheet before anything is typed, to check what it loaded.
            shown = {sheet.efSeed()->text(), sheet.efTeam()->text(), sheet.efRecordW()->text(),
                     sheet.efRecordL()->text(), sheet.efAbbr()->text()};
            EXPECT_EQ(sheet.windowTitle(), QStringLiteral("Edit Team"));
            sheet.efSeed()->setText(QLatin1String(c.seed));
            sheet.bOK()->click();
        });
        // The first shown field is the seed the builder gave the team.
        EXPECT_EQ(shown, QStringList({QString::number(pool.teams[id]->seed),
                                      QStringLiteral("Team %1").arg(id), QLatin1String(c.wins),
                                      QLatin1String(c.losses), QStringLiteral("T%1").arg(id)}));
        // Row 2 shows that " 1" with a leading space is read as seed 1 and empty wins and losses
        // are stored as "-".
        EXPECT_EQ(editor->workingTeams[id]->seed, c.storedSeed) << id;
        EXPECT_EQ(editor->workingTeams[id]->record, QLatin1String(c.storedRecord)) << id;
        EXPECT_EQ(editor->lbEditTeams()->ListIndex(), c.row) << "the edited row is selected again";
        EXPECT_EQ(editor->lbEditTeams()->Cell(c.row, 0), QString::number(c.storedSeed));
        EXPECT_EQ(editor->lbEditTeams()->Cell(c.row, 2), QLatin1String(c.storedRecord));
        EXPECT_TRUE(editor->teamsDidChange);
    }
    // The pool's own teams wait for OK.
    EXPECT_EQ(window->pool().poolTeams()[17]->seed, 1);
    // Team 19, row 2, holds "-" only in the working teams; the pool's own record is still empty.
    EXPECT_EQ(window->pool().poolTeams()[19]->record, QString());
}

TEST_F(TeamsPageTest, ASeedOutsideOneToSixteenKeepsTheSheetOpenWithAMessage)
{
    PoolFileBuilder pool = namedPool();
    FakePoolWindow* window = openPool(pool);
    auto prefs = openPrefs(window);
    ccPrefs* editor = prefs->cclPrefs();
    // Empty, letters, negative, fraction, overflowing, too large, trailing letters, and 17, one
    // above the range.
    for (const char* seed : {"", "abc", "-5", "0.5", "1e400", "99999999999", "7abc", "17"}) {
        messages.clear();
        bool open = false;
        // Region 0, row 0 is team 1.
        editTeam(*editor, 0, 0, [&](wEditTeam& sheet) {
            sheet.efSeed()->setText(QLatin1String(seed));
            sheet.bOK()->click();
            // saved is read right after OK, so false means OK was refused; Cancel then closes the
            // sheet so that the next case can open it again.
            open = !sheet.saved;
            sheet.bCancel()->click();
        });
        EXPECT_TRUE(open) << seed;
        ASSERT_EQ(messages.shown().size(), 1) << seed;
        EXPECT_EQ(messages.shown()[0].message, QStringLiteral("Seed must be a whole number from 1 to 16."));
        // The refused seed leaves team 1's working seed as built.
        EXPECT_EQ(editor->workingTeams[1]->seed, pool.teams[1]->seed) << seed;
    }
    // No refused OK marks the teams as changed.
    EXPECT_FALSE(editor->teamsDidChange);
}

TEST_F(TeamsPageTest, WinsOrLossesThatAreNoWholeNumberToNinetyNineKeepTheSheetOpen)
{
    PoolFileBuilder pool = namedPool();
    FakePoolWindow* window = openPool(pool);
    auto prefs = openPrefs(window);
    ccPrefs* editor = prefs->cclPrefs();
    // Snapshot of team 1's working record; no refused value may change it.
    const QString record = editor->workingTeams[1]->record;
    // Pasted, since the fields take only digits and points as typed keys.
    for (const char* typed : {"abc", "-5", "0.5", "1e400", "99999999999", "7abc", "100"}) {
        // Each value is tried both as wins and as losses.
        for (const bool wins : {true, false}) {
            messages.clear();
            bool open = false;
            editTeam(*editor, 0, 0, [&](wEditTeam& sheet) {
                (wins ? sheet.efRecordW() : sheet.efRecordL())->setText(QLatin1String(typed));
                sheet.bOK()->click();
                open = !sheet.saved;
                sheet.bCancel()->click();
            });
            EXPECT_TRUE(open) << typed;
            ASSERT_EQ(messages.shown().size(), 1) << typed;
            // The message names the field that was refused.
            EXPECT_EQ(messages.shown()[0].message,
                      wins ? QStringLiteral("Record (wins) must be a whole number from 0 to 99.")
                           : QStringLiteral("Record (losses) must be a whole number from 0 to 99."));
            // The record stays as it was loaded.
            EXPECT_EQ(editor->workingTeams[1]->record, record) << typed;
        }
    }
    EXPECT_FALSE(editor->teamsDidChange);
}

TEST_F(TeamsPageTest, CancelInTheSheetAndADoubleClickWithoutATeamChangeNothing)
{
    PoolFileBuilder pool = namedPool();
    FakePoolWindow* window = openPool(pool);
    auto prefs = openPrefs(window);
    ccPrefs* editor = prefs->cclPrefs();
    // Region 0, row 3 is team 4; the new name is dropped by Cancel.
    editTeam(*editor, 0, 3, [](wEditTeam& sheet) {
        sheet.efTeam()->setText(QStringLiteral("Renamed"));
        sheet.bCancel()->click();
    });
    EXPECT_EQ(editor->workingTeams[4]->name, QStringLiteral("Team 4"));
    // The list row still shows the old name.
    EXPECT_EQ(editor->lbEditTeams()->Cell(3, 1), QStringLiteral("Team 4"));
    EXPECT_FALSE(editor->teamsDidChange);

    editor->lbEditTeams()->setListIndex(-1);
    // With no team row selected, a double-click opens no sheet.
    EXPECT_EQ(modalsDuring([&] { emit editor->lbEditTeams()->DoubleClick(); }), 0);
    editor->lbRegion()->setListIndex(-1);
    // With no region selected either, still no sheet.
    EXPECT_EQ(modalsDuring([&] { emit editor->lbEditTeams()->DoubleClick(); }), 0);
    EXPECT_FALSE(editor->teamsDidChange);
}

TEST_F(TeamsPageTest, TheNameRefusesATypedDoubleQuoteAndTheShortFieldsTheirLimits)
{
    wEditTeam sheet;
    sheet.show();
    // keyClicks types one key at a time, so the quote keys are refused one by one and the rest of
    // the name stays.
    QTest::keyClicks(sheet.efTeam(), QStringLiteral("St \"Mary\""));
    EXPECT_EQ(sheet.efTeam()->text(), QStringLiteral("St Mary"));
    QTest::keyClicks(sheet.efAbbr(), QStringLiteral("\"ABCDEFGHIJKL"));
    // The abbreviation takes a quote but stops at ten characters: the quote and "ABCDEFGHI".
    EXPECT_EQ(sheet.efAbbr()->text(), QStringLiteral("\"ABCDEFGHI"));
    QTest::keyClicks(sheet.efRecordW(), QStringLiteral("1x234"));
    // The record field takes digits only, two at most: "1" goes in, "x" is refused, "2" goes in,
    // and "3" and "4" meet the limit.
    EXPECT_EQ(sheet.efRecordW()->text(), QStringLiteral("12"));
    // Backspace still works at the limit, and a selection can be typed over.
    QTest::keyClick(sheet.efRecordW(), Qt::Key_Backspace);
    QTest::keyClicks(sheet.efRecordW(), QStringLiteral("9"));
    // Backspace turns "12" into "1", then "9" makes "19".
    EXPECT_EQ(sheet.efRecordW()->text(), QStringLiteral("19"));
    sheet.efRecordW()->selectAll();
    QTest::keyClicks(sheet.efRecordW(), QStringLiteral("7"));
    // With all selected, "7" replaces the two digits although the field was at its limit.
    EXPECT_EQ(sheet.efRecordW()->text(), QStringLiteral("7"));
    // What the program puts in a field is shown whole.
    sheet.efRecordL()->setText(QStringLiteral("123"));
    // setText does not pass through the typing limits, so three digits stay.
    EXPECT_EQ(sheet.efRecordL()->text(), QStringLiteral("123"));
}

TEST_F(TeamsPageTest, ARenamedRegionShowsAtOnceInTheListAndTheMatchupsAndReachesThePoolOnOk)
{
    PoolFileBuilder pool = namedPool();
    FakePoolWindow* window = openPool(pool);
    PoolDocument& doc = window->pool();
    auto prefs = openPrefs(window);
    ccPrefs* editor = prefs->cclPrefs();
    // The second region is the right-hand team of the first semi-final.
    EXPECT_EQ(editor->stRegion(1)->y(), editor->stRegion(0)->y());
    EXPECT_GT(editor->stRegion(1)->x(), editor->findChild<QLabel*>(QStringLiteral("stVs(0)"))->x());

    QString shown;
    editor->lbRegion()->setListIndex(1);
    // Captures the name the sheet opens with, before typing over it.
    answerSheet<wRegion>([&shown](wRegion& sheet) {
        shown = sheet.efRegion()->text();
        sheet.efRegion()->setText(QStringLiteral("PACIFIC"));
        sheet.bOK()->click();
    });
    emit editor->lbRegion()->DoubleClick();
    EXPECT_EQ(shown, QStringLiteral("WEST"));
    EXPECT_EQ(editor->lbRegion()->Cell(1, 0), QStringLiteral("PACIFIC"));
    EXPECT_EQ(editor->stRegion(1)->text(), QStringLiteral("PACIFIC"));
    // The document keeps the old name until OK.
    EXPECT_EQ(doc.regionName()[1], QStringLiteral("WEST"));
    // A rename marks the teams as changed.
    EXPECT_TRUE(editor->teamsDidChange);

    // An empty name is taken; a sheet cancelled changes nothing.
    renameRegion(*editor, 2, QString());
    // Region 3 is renamed in a cancelled sheet, so it stays MIDWEST.
    editor->lbRegion()->setListIndex(3);
    answerSheet<wRegion>([](wRegion& sheet) {
        sheet.efRegion()->setText(QStringLiteral("NORTH"));
        sheet.bCancel()->click();
    });
    emit editor->lbRegion()->DoubleClick();
    // The First Four row names no region; without a row there is nothing to rename.
    editor->lbRegion()->setListIndex(4);
    EXPECT_EQ(modalsDuring([&] { emit editor->lbRegion()->DoubleClick(); }), 0);
    editor->lbRegion()->setListIndex(-1);
    EXPECT_EQ(modalsDuring([&] { emit editor->lbRegion()->DoubleClick(); }), 0);
    // Region 1 renamed, region 2 emptied, region 3 untouched, and the First Four row as it was.
    EXPECT_EQ(column(editor->lbRegion(), 0), QStringList({"EAST", "PACIFIC", "", "MIDWEST", "First Four"}));

    prefs->bOK()->click();
    // mid(0, 4) compares only the four regions.
    EXPECT_EQ(doc.regionName().mid(0, 4), QList<QString>({"EAST", "PACIFIC", "", "MIDWEST"}));
    // The empty name is written as an empty value, not removed: a missing key would give "absent".
    EXPECT_EQ(doc.fc().GetString(QStringLiteral("Region Names(2)"), QStringLiteral("absent")), QString());
}

TEST_F(TeamsPageTest, CancellingTheWindowDropsRenamesAndTeamEdits)
{
    PoolFileBuilder pool = namedPool();
    FakePoolWindow* window = openPool(pool);
    PoolDocument& doc = window->pool();
    auto prefs = openPrefs(window);
    // A rename and a team edit are made in the working copy, then the window is cancelled.
    renameRegion(*prefs->cclPrefs(), 0, QStringLiteral("NORTH"));
    editTeam(*prefs->cclPrefs(), 0, 0, [](wEditTeam& sheet) {
        sheet.efTeam()->setText(QStringLiteral("Renamed"));
        sheet.bOK()->click();
    });
    prefs->bCancel()->click();
    EXPECT_EQ(doc.regionName()[0], QStringLiteral("EAST"));
    EXPECT_EQ(doc.poolTeams()[1]->name, QStringLiteral("Team 1"));
    EXPECT_EQ(doc.fc().GetString(QStringLiteral("Pool Teams(1) Name"), {}), QStringLiteral("Team 1"));
    // Cancel leaves the pool saved and announces no team change.
    EXPECT_TRUE(doc.Saved());
    EXPECT_FALSE(window->announced.contains(PoolKeys::PoolTeams.name));
    // Reopening shows the stored name, not the dropped rename.
    EXPECT_EQ(openPrefs(window)->cclPrefs()->stRegion(0)->text(), QStringLiteral("EAST"));
}

// ---- The First Four ------------------------------------------------------------------------------

TEST_F(TeamsPageTest, APoolWithoutTheKeyPlaysTheFirstFourAgainstItsDefaultOpponents)
{
    // The pool has no "First Four Next Team Indexes" key, so the First Four is on with its default
    // opponents.
    PoolFileBuilder pool = namedPool();
    FakePoolWindow* window = openPool(pool);
    auto prefs = openPrefs(window);
    ccPrefs* editor = prefs->cclPrefs();
    EXPECT_TRUE(editor->cbFirstFour()->isChecked());
    EXPECT_TRUE(box(*prefs, QStringLiteral("cbDisplayFirstFour"))->isEnabled());
    EXPECT_EQ(working(*editor), QStringLiteral("6,22,34,50"));
    // The message streamed below holds only for opening; selecting a pair later marks a change.
    EXPECT_FALSE(editor->teamsDidChange) << "opening marks nothing";
    // The opponent pop-up stays disabled until a First Four team row is selected.
    EXPECT_FALSE(editor->pmOpponentsForFF()->isEnabled());

    // Pop-up rows of the default opponents. Each region takes a heading row and then its sixteen
    // teams, so team t of region r sits at row t + r: 6 + 0, 22 + 1, 34 + 2, 50 + 3.
    const int expectedRows[] = {6, 23, 36, 53};
    for (int pair = 0; pair < 4; ++pair)
        EXPECT_EQ(opponentRow(*editor, pair), expectedRows[pair]) << pair;
    QComboBox* popup = editor->pmOpponentsForFF();
    EXPECT_TRUE(popup->isEnabled());
    EXPECT_TRUE(editor->findChild<QLabel*>(QStringLiteral("stOpponentFF"))->isEnabled());
    // 68 rows: four headings and 64 teams.
    EXPECT_EQ(popup->count(), 68);
    EXPECT_EQ(popup->itemText(0), QStringLiteral("---- EAST ----"));
    // Each team row shows the name and then the seed after "#".
    EXPECT_EQ(popup->itemText(6), QStringLiteral("Team 6 (#12)"));
    // Selecting a team writes its opponent back: the teams count as changed, the list is the same.
    EXPECT_TRUE(editor->teamsDidChange);
    EXPECT_EQ(working(*editor), QStringLiteral("6,22,34,50"));

    // Choosing another team, then a heading.
    popup->setCurrentIndex(FirstFourList::RowOfOpponent(7));
    // The loop left pair 3 selected, so team 7 replaces its opponent 50.
    EXPECT_EQ(working(*editor), QStringLiteral("6,22,34,7"));
    // Row 17 is the second heading, after EAST's heading and its sixteen teams; a heading leaves
    // pair 3 without an opponent.
    popup->setCurrentIndex(17);
    EXPECT_EQ(working(*editor), QStringLiteral("6,22,34,"));
    // A region row leaves the opponent controls disabled.
    editor->lbRegion()->setListIndex(0);
    editor->lbEditTeams()->setListIndex(0);
    // A team row of a region disables the pop-up again.
    EXPECT_FALSE(popup->isEnabled());
}

TEST_F(TeamsPageTest, SwitchingOffAPoolWithEntriesAsksAndCancelSwitchesItOnAgain)
{
    PoolFileBuilder pool = decidedPool();
    FakePoolWindow* window = openPool(pool);
    auto prefs = openPrefs(window);
    ccPrefs* editor = prefs->cclPrefs();
    ccScoring* scoring = editor->ccScorePrefs();
    // Selects pair 1 and gives it team 30, so the reload after Cancel can be seen.
    opponentRow(*editor, 1);
    editor->pmOpponentsForFF()->setCurrentIndex(FirstFourList::RowOfOpponent(30));
    ASSERT_EQ(working(*editor), QStringLiteral("6,30,34,50"));

    // The fixture answers the next question with Cancel.
    messages.answer(MessageDialog::Button::Cancel);
    // Clearing the switch in a pool with entries asks before it acts.
    editor->cbFirstFour()->setChecked(false);
    ASSERT_EQ(messages.shown().size(), 1);
    const MessageDialog& question = messages.shown()[0];
    EXPECT_EQ(question.message, QStringLiteral("The First Four games will be removed from ALL entries"));
    EXPECT_EQ(question.explanation,
              QStringLiteral("This change is permanent so be sure this is really what you want to do."));
    EXPECT_EQ(question.icon, MessageDialog::Icon::Caution);
    EXPECT_EQ(question.actionCaption, QStringLiteral("Proceed"));
    EXPECT_EQ(question.cancelCaption, QStringLiteral("Cancel"));
    EXPECT_EQ(question.defaultButton, MessageDialog::Button::Cancel)
        << "a permanent change is not made by Return";
    EXPECT_EQ(question.parent, prefs.get());

    // After Cancel the switch is on again, the First Four row is back and selected, and its four
    // teams are listed.
    EXPECT_TRUE(editor->cbFirstFour()->isChecked());
    EXPECT_EQ(column(editor->lbRegion(), 0).count(QStringLiteral("First Four")), 1);
    EXPECT_EQ(editor->lbRegion()->ListIndex(), 4);
    EXPECT_EQ(editor->lbEditTeams()->ListCount(), 4);
    EXPECT_EQ(working(*editor), QStringLiteral("6,22,34,50")) << "the opponents are loaded again";
    // The scoring page's first field follows the switch.
    EXPECT_TRUE(scoring->efScoring(0)->isEnabled());
    EXPECT_TRUE(box(*prefs, QStringLiteral("cbDisplayFirstFour"))->isEnabled());

    // Action answers with "Proceed".
    messages.answer(MessageDialog::Button::Action);
    editor->cbFirstFour()->setChecked(false);
    EXPECT_EQ(messages.shown().size(), 2);
    EXPECT_FALSE(editor->cbFirstFour()->isChecked());
    // Four empty places: no pair has an opponent.
    EXPECT_EQ(working(*editor), QStringLiteral(",,,"));
    // The First Four row leaves the region list, and so its teams leave the team list.
    EXPECT_EQ(editor->lbRegion()->ListCount(), 4);
    EXPECT_EQ(editor->lbEditTeams()->ListCount(), 0);
    EXPECT_FALSE(scoring->efScoring(0)->isEnabled());
    EXPECT_FALSE(box(*prefs, QStringLiteral("cbDisplayFirstFour"))->isEnabled());

    // Cancelling the window leaves the pool's First Four and picks as they were.
    prefs->bCancel()->click();
    // Only OK writes the key, so Cancel leaves it unwritten.
    EXPECT_FALSE(store(window).HasKey(QStringLiteral("First Four Next Team Indexes")));
    // Reopening shows the First Four on, as stored before.
    EXPECT_TRUE(openPrefs(window)->cclPrefs()->cbFirstFour()->isChecked());
}

TEST_F(TeamsPageTest, APoolWithOnlyTheResultsSwitchesOffWithoutAQuestion)
{
    // With no entries to rewrite, switching off asks nothing.
    FakePoolWindow* window = openPool(QStringList());
    auto prefs = openPrefs(window);
    ccPrefs* editor = prefs->cclPrefs();
    editor->lbRegion()->setListIndex(4);
    editor->cbFirstFour()->setChecked(false);
    EXPECT_TRUE(messages.shown().isEmpty());
    EXPECT_EQ(working(*editor), QStringLiteral(",,,"));
    EXPECT_EQ(editor->lbRegion()->ListCount(), 4);
    // The selected First Four row is gone, so nothing is selected.
    EXPECT_EQ(editor->lbRegion()->ListIndex(), -1);
    // The switch itself marks the teams as changed.
    EXPECT_TRUE(editor->teamsDidChange);
}

// A pool whose First Four team 65 beat team 6 and then team 5 in game 3. Ann picked both, Bob
// picked team 6 in the play-in game and team 65 in game 3 as a "don't count" pick; Cy picked
// teams 66 and 68 in first-round games.
PoolFileBuilder firstFourPool()
{
    PoolFileBuilder pool;
    pool.win(65, 3);
    EntryClass& ann = pool.addEntry(QStringLiteral("Ann"));
    ann.ID = 1;
    pool.win(65, 3, &ann);
    EntryClass& bob = pool.addEntry(QStringLiteral("Bob"));
    bob.ID = 2;
    bob.setPicks(64, 6);
    bob.setPicks(3, -65);
    EntryClass& cy = pool.addEntry(QStringLiteral("Cy"));
    cy.ID = 3;
    cy.setPicks(11, 66);
    cy.setPicks(25, 68);
    return pool;
}

// Reads picksArray at each game number in the order given, so picks can be compared as one list.
QList<int> picksOf(const EntryClass& entry, const QList<int>& games)
{
    QList<int> picks;
    for (int game : games)
        picks.append(entry.picksArray[game]);
    return picks;
}

TEST_F(TeamsPageTest, ANewOpponentMovesThePlayInGameAndTheScoresFollow)
{
    PoolFileBuilder pool = firstFourPool();
    FakePoolWindow* window = openPool(pool);
    PoolDocument& doc = window->pool();
    settle(doc);
    // One point a correct First Four pick, one a correct first-round pick.
    EXPECT_EQ(doc.poolEntries()[1]->score, 2);
    EXPECT_EQ(doc.poolEntries()[2]->score, 0);
    // Team 6 lost to team 65.
    EXPECT_TRUE(doc.poolTeams()[6]->eliminated);

    auto prefs = openPrefs(window);
    ccPrefs* editor = prefs->cclPrefs();
    // Selects pair 0, team 65, and gives it team 7 instead of team 6.
    opponentRow(*editor, 0);
    editor->pmOpponentsForFF()->setCurrentIndex(FirstFourList::RowOfOpponent(7));
    prefs->bOK()->click();

    // Only the first place changes, from 6 to 7.
    EXPECT_EQ(store(window).GetString(QStringLiteral("First Four Next Team Indexes"), {}),
              QStringLiteral("7,22,34,50"));
    // Game 64 is team 65's play-in game and 65 the next one; 3 is the game team 65 won, 11 and 25
    // hold Cy's picks.
    const QList<int> games = {64, 3, 65, 11, 25};
    // Team 65's picks went to team 6, whom it was to meet; its play-in game is empty.
    EXPECT_EQ(picksOf(*doc.poolEntries()[0], games), QList<int>({0, 6, 0, 0, 0}));
    EXPECT_EQ(picksOf(*doc.poolEntries()[1], games), QList<int>({0, 6, 0, 0, 0}));
    // Bob's "don't count" pick keeps its minus sign: -65 becomes -6.
    EXPECT_EQ(picksOf(*doc.poolEntries()[2], games), QList<int>({0, -6, 0, 0, 0}));
    EXPECT_EQ(picksOf(*doc.poolEntries()[3], games), QList<int>({0, 0, 0, 66, 68}))
        << "other pairs untouched";
    // The bracket model plays the pair against team 7 now.
    EXPECT_EQ(doc.bTeam().kGameIndexMap(64), 7);
    EXPECT_EQ(doc.bTeam().slot(BracketTopology::kFirstFourSlot).nextTeamIdx, 7);
    // Team 6 now holds the game 3 win, so it is no longer eliminated and team 5 is.
    EXPECT_FALSE(doc.poolTeams()[6]->eliminated);
    EXPECT_TRUE(doc.poolTeams()[5]->eliminated);
    // Ann: team 6 in game 3, 1. Bob's pick of it stays a "don't count" one: 0.
    EXPECT_EQ(doc.poolEntries()[1]->score, 1);
    EXPECT_EQ(doc.poolEntries()[2]->score, 0);
    EXPECT_EQ(staleness(doc), QList<bool>({true, false, true, true}));
    // The bracket pane follows the rewritten picks and the new First Four.
    EXPECT_EQ(window->entriesAnnounced, 1);
    // The new First Four is announced once.
    EXPECT_EQ(window->announced.count(PoolKeys::FirstFourIndexes.name), 1);
}

TEST_F(TeamsPageTest, SwitchedOffEveryPlayInPickGoesToItsOpponentAndThePlayInGamesAreEmptied)
{
    PoolFileBuilder pool = firstFourPool();
    FakePoolWindow* window = openPool(pool);
    PoolDocument& doc = window->pool();
    auto prefs = openPrefs(window);
    // The question is answered with Proceed before the switch is cleared.
    messages.answer(MessageDialog::Button::Action);
    prefs->cclPrefs()->cbFirstFour()->setChecked(false);
    prefs->bOK()->click();

    // Four empty places are stored.
    EXPECT_EQ(store(window).GetString(QStringLiteral("First Four Next Team Indexes"), {}),
              QStringLiteral(",,,"));
    // Games 64 to 67 are the play-in games; 3, 11 and 25 hold the later picks.
    const QList<int> games = {64, 65, 66, 67, 3, 11, 25};
    // Play-in games are emptied, and the game 3 pick of 65 goes to 6, its default opponent.
    EXPECT_EQ(picksOf(*doc.poolEntries()[0], games), QList<int>({0, 0, 0, 0, 6, 0, 0}));
    EXPECT_EQ(picksOf(*doc.poolEntries()[2], games), QList<int>({0, 0, 0, 0, -6, 0, 0}));
    // Cy's 66 and 68 go to 22 and 50, the default opponents of pairs 1 and 3 in "6,22,34,50".
    EXPECT_EQ(picksOf(*doc.poolEntries()[3], games), QList<int>({0, 0, 0, 0, 0, 22, 50}));
    // Game 64 maps to no team.
    EXPECT_EQ(doc.bTeam().kGameIndexMap(64), 0);
    // The First Four teams stay in the pool.
    EXPECT_EQ(store(window).GetString(QStringLiteral("Pool Teams(65) Name"), {}), QStringLiteral("Team 65"));
    // Ann keeps one point, for team 6 in game 3.
    EXPECT_EQ(doc.poolEntries()[1]->score, 1);
    EXPECT_FALSE(openPrefs(window)->cclPrefs()->cbFirstFour()->isChecked());
}

TEST_F(TeamsPageTest, SwitchedOnOverAPoolWithoutOpponentsAndAppliedItStaysWithoutTheFirstFour)
{
    PoolFileBuilder pool = firstFourPool();
    // Four empty places: the pool already has no First Four opponents.
    pool.store.SetString(QStringLiteral("First Four Next Team Indexes"), QStringLiteral(",,,"));
    FakePoolWindow* window = openPool(pool);
    PoolDocument& doc = window->pool();
    auto prefs = openPrefs(window);
    ccPrefs* editor = prefs->cclPrefs();
    // Without opponents the switch shows off, and the First Four row is not listed.
    EXPECT_FALSE(editor->cbFirstFour()->isChecked());
    EXPECT_EQ(editor->lbRegion()->ListCount(), 4);
    EXPECT_FALSE(box(*prefs, QStringLiteral("cbDisplayFirstFour"))->isEnabled());

    // Switching on brings back the First Four row, selected with its four teams, but leaves the
    // working opponents empty.
    editor->cbFirstFour()->setChecked(true);
    EXPECT_EQ(editor->lbRegion()->ListIndex(), 4);
    EXPECT_EQ(editor->lbEditTeams()->ListCount(), 4);
    EXPECT_EQ(working(*editor), QStringLiteral(",,,"));
    EXPECT_TRUE(editor->ccScorePrefs()->efScoring(0)->isEnabled());
    // Each pair shows pop-up row 0, the first heading, since it has no opponent.
    for (int pair = 0; pair < 4; ++pair)
        EXPECT_EQ(opponentRow(*editor, pair), 0) << pair;
    prefs->bOK()->click();

    // OK keeps the empty places, so the First Four stays off.
    EXPECT_EQ(store(window).GetString(QStringLiteral("First Four Next Team Indexes"), {}),
              QStringLiteral(",,,"));
    // No play-in pick is created for any entry.
    for (const auto& entry : doc.poolEntries())
        EXPECT_EQ(picksOf(*entry, {64, 65, 66, 67}), QList<int>({0, 0, 0, 0})) << entry->name.toStdString();
}

TEST_F(TeamsPageTest, ATeamEditReachesThePoolAndItsStoreOnlyOnOk)
{
    PoolFileBuilder pool = namedPool();
    FakePoolWindow* window = openPool(pool);
    PoolDocument& doc = window->pool();
    // Renames team 17, region 1 row 0, through the Edit Team sheet.
    const auto rename = [this](wPrefsWin& prefs) {
        editTeam(*prefs.cclPrefs(), 1, 0, [](wEditTeam& sheet) {
            sheet.efTeam()->setText(QStringLiteral("Stonebridge State"));
            sheet.bOK()->click();
        });
    };
    {
        // The first window renames and cancels, and is gone before the pool is checked.
        auto prefs = openPrefs(window);
        rename(*prefs);
        prefs->bCancel()->click();
    }
    EXPECT_EQ(doc.poolTeams()[17]->name, QStringLiteral("Team 17"));
    EXPECT_EQ(store(window).GetString(QStringLiteral("Pool Teams(17) Name"), {}), QStringLiteral("Team 17"));
    // Cancel announces no team change.
    EXPECT_FALSE(window->announced.contains(PoolKeys::PoolTeams.name));

    auto prefs = openPrefs(window);
    rename(*prefs);
    prefs->bOK()->click();
    // OK copies the working team into the pool and writes its store key.
    EXPECT_EQ(doc.poolTeams()[17]->name, QStringLiteral("Stonebridge State"));
    EXPECT_EQ(store(window).GetString(QStringLiteral("Pool Teams(17) Name"), {}),
              QStringLiteral("Stonebridge State"));
    // The bracket pane draws its team names again on this.
    EXPECT_EQ(window->announced.count(PoolKeys::PoolTeams.name), 1);
}

TEST_F(TeamsPageTest, ScreenshotOfTheTeamsPage)
{
    // The First Four pool, with region names, gives the pop-up opponents to show.
    PoolFileBuilder pool = firstFourPool();
    pool.store.SetArrayString(QStringLiteral("Region Names"), kRegions);
    FakePoolWindow* window = openPool(pool);
    auto prefs = openPrefs(window);
    prefs->cclPrefs()->GoToPanel(QStringLiteral("tbTeams"));
    clock.finish();
    // Pair 2, team 67, is selected so that the picture shows its opponent in the pop-up.
    opponentRow(*prefs->cclPrefs(), 2);
    keepArtifact(prefs->grab().toImage(), QStringLiteral("prefs-teams-first-four.png"));
    // A region row, for the second picture of the team list.
    prefs->cclPrefs()->lbRegion()->setListIndex(1);
    keepArtifact(prefs->grab().toImage(), QStringLiteral("prefs-teams-region.png"));
}

} // namespace
