// The e-mail page on real pool windows: what it shows on a pool without its keys, the settings it
// keeps and whether they mark the pool unsaved, the count label, the To field's line keys, the
// splitter, and the entry list with its paid marks and address collection.
#include "EmailPageFixture.h"

#include "controls/ui/Listbox.h"
#include "controls/ui/SmartSplitter.h"
#include "controls/ui/numberTextField.h"
#include "mail/EmailSend.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTest>
#include <QToolButton>

namespace {

// Column 0 holds each row's index into the pool's entries, not the entry's ID. Index 0 is the
// Results entry, which is never listed, so fivePeople's Ann to Eve read back as 1 to 5 even though
// their IDs are 0 to 4.
QList<int> listedEntries(ccEmailManager* page)
{
    QList<int> indexes;
    for (int row = 0; row < page->lb_entries()->ListCount(); ++row)
        indexes.append(page->lb_entries()->Cell(row, 0).toInt());
    return indexes;
}

TEST_F(EmailPageTest, APoolWithoutThePagesKeysOpensWithItsDefaults)
{
    wMainWin* window = open(fivePeople(), QStringLiteral("defaults.hvl"));
    ASSERT_TRUE(window);
    ccEmailManager* page = showPage(window);
    ASSERT_TRUE(page);
    // fivePeople stores no e-mail key, only VerifyBrackets, so each value checked here is the
    // page's fallback for a key the file lacks.
    EXPECT_EQ(page->pmDisplay()->currentText(), QStringLiteral("All"));
    EXPECT_FALSE(page->cbUse_Email_App()->isChecked());
    EXPECT_FALSE(page->efEmailDelimiter()->isVisible());
    EXPECT_TRUE(page->cbHTML()->isChecked());
    EXPECT_EQ(page->pmAttach()->currentText(), QStringLiteral("None"));
    // The Send top label and field stay hidden while the attachment is None; the unsaved-marks
    // test shows them once attachment index 1 is chosen.
    EXPECT_FALSE(page->st_top()->isVisible());
    EXPECT_FALSE(page->ef_top()->isVisible());
    EXPECT_TRUE(page->cbSend_bcc()->isChecked());
    EXPECT_FALSE(page->cbAppend()->isChecked());
    EXPECT_FALSE(page->cbShowEmailAddresses()->isChecked());
    EXPECT_EQ(page->messageFld()->toPlainText(), QString());
    EXPECT_EQ(page->subjectFld()->text(), QStringLiteral("Message From Harborvale 2016"));
    EXPECT_EQ(page->ef_top()->text(), QStringLiteral("25"));
    EXPECT_FALSE(page->ProgressBar1()->isVisible());
    EXPECT_FALSE(page->bdisconnect()->isVisible());
    // 239 is the fallback position when no splitter key is stored; compare the 240 that a reset
    // writes in the splitter test.
    EXPECT_EQ(page->SplitterEmail()->position(), 239);
    EXPECT_EQ(listedEntries(page), QList<int>({1, 2, 3, 4, 5})) << "The Results are never listed";
    // Turning to the page stores the page shown; rebuilding the list changes nothing.
    ASSERT_TRUE(window->pool().SaveFile(window->pool().fc().theFile));
    // Saving right after showPage clears the unsaved mark that the page switch made. Saved() still
    // reading true afterwards therefore shows that DisplayChanged wrote no setting.
    page->DisplayChanged();
    EXPECT_TRUE(window->pool().Saved());

    // The keys keep the spellings pool files hold.
    page->mailToFld()->setPlainText(QStringLiteral("a@x"));
    // The value is read back through fc().GetString with the literal name rather than through
    // PoolKeys, so any change to the stored spelling of the To key fails here.
    EXPECT_EQ(window->pool().fc().GetString(QStringLiteral("Manage Email Addreses"), QString()), QStringLiteral("a@x"));
}

TEST_F(EmailPageTest, EverySettingOfThePageMarksThePoolUnsaved)
{
    wMainWin* window = open(fivePeople(), QStringLiteral("unsaved.hvl"));
    ASSERT_TRUE(window);
    ccEmailManager* page = showPage(window);
    PoolDocument& pool = window->pool();
    // Each edit goes through its widget as a user would. The check therefore covers the page's
    // signal wiring from widget to setting, not only SetSetting.
    const QList<std::pair<const char*, std::function<void()>>> edits = {
        {"To", [page] { page->mailToFld()->setPlainText(QStringLiteral("z@y")); }},
        {"subject", [page] { page->subjectFld()->setText(QStringLiteral("Week 2")); }},
        {"attachment", [page] { page->pmAttach()->setCurrentIndex(1); }},
        {"show addresses", [page] { page->cbShowEmailAddresses()->click(); }},
        {"body", [page] { page->messageFld()->setPlainText(QStringLiteral("Hello")); }},
        {"Bcc", [page] { page->cbSend_bcc()->click(); }},
        {"Append", [page] { page->cbAppend()->click(); }},
        {"delimiter", [page] { page->efEmailDelimiter()->setText(QStringLiteral(";")); }},
        {"filter", [page] { page->pmDisplay()->setCurrentIndex(2); }},
    };
    // Saving before every edit resets the mark, so each EXPECT_FALSE is charged to that one edit
    // alone. Without the save, the first edit would leave the pool unsaved and every later check
    // would pass regardless.
    for (const auto& [name, edit] : edits) {
        ASSERT_TRUE(pool.SaveFile(pool.fc().theFile));
        ASSERT_TRUE(pool.Saved());
        edit();
        EXPECT_FALSE(pool.Saved()) << name;
    }
    // Each edit ran once, in order. Bcc, checked by default, is clicked once and reads false;
    // Append, unchecked by default, reads true; the attachment is stored as the combo index 1.
    EXPECT_EQ(pool.Setting(PoolKeys::EmailBody).toString(), QStringLiteral("Hello"));
    EXPECT_FALSE(pool.Setting(PoolKeys::EmailBcc).toBool());
    EXPECT_TRUE(pool.Setting(PoolKeys::EmailAppend).toBool());
    EXPECT_EQ(pool.Setting(PoolKeys::EmailDelimiter).toString(), QStringLiteral(";"));
    EXPECT_EQ(pool.Setting(PoolKeys::EmailAttachment).toInt(), 1);
    // Attachment index 1 was chosen above, so the Send top row is now shown.
    EXPECT_TRUE(page->st_top()->isVisible()) << "Send top: shows with the standings";

    // What was set comes back when the pool is opened again.
    ASSERT_TRUE(pool.SaveFile(pool.fc().theFile));
    // The save just made is what reopen reads back, so every value below came through the file
    // rather than from the old window.
    wMainWin* again = reopen(window);
    ASSERT_TRUE(again);
    ccEmailManager* reopened = showPage(again);
    EXPECT_EQ(reopened->mailToFld()->toPlainText(), QStringLiteral("z@y"));
    EXPECT_EQ(reopened->subjectFld()->text(), QStringLiteral("Week 2"));
    EXPECT_EQ(reopened->messageFld()->toPlainText(), QStringLiteral("Hello"));
    EXPECT_EQ(reopened->pmDisplay()->currentIndex(), 2);
    EXPECT_FALSE(reopened->cbSend_bcc()->isChecked());
    EXPECT_TRUE(reopened->cbShowEmailAddresses()->isChecked());
    // With Show addresses on, the stored widths include an address column. The 0% first column
    // keeps the entry-index column out of view.
    EXPECT_EQ(reopened->lb_entries()->ColumnWidths(), QStringLiteral("0%, 35%, 20%, 45%"));
}

TEST_F(EmailPageTest, TheAttachmentChoiceSurvivesAReopen)
{
    PoolFileBuilder file = fivePeople();
    // The enum is stored as the raw integer; the checks below compare it as int against both the
    // combo's index and the setting.
    file.store.SetInteger(PoolKeys::EmailAttachment.name, MailForm::Brackets);
    wMainWin* window = open(file, QStringLiteral("attachment.hvl"));
    ASSERT_TRUE(window);
    // Loaded while the window is built, before the page has ever been shown.
    EXPECT_EQ(pageOf(window)->pmAttach()->currentIndex(), int(MailForm::Brackets));
    EXPECT_EQ(window->pool().Setting(PoolKeys::EmailAttachment).toInt(), int(MailForm::Brackets));
    ccEmailManager* page = showPage(window);
    // The text ties the stored value to the label the combo shows for it.
    EXPECT_EQ(page->pmAttach()->currentText(), QStringLiteral("Brackets (picks)"));
    ASSERT_TRUE(window->pool().SaveFile(window->pool().fc().theFile));

    wMainWin* again = reopen(window);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->pool().Setting(PoolKeys::EmailAttachment).toInt(), int(MailForm::Brackets));
    EXPECT_EQ(showPage(again)->pmAttach()->currentText(), QStringLiteral("Brackets (picks)"));
}

TEST_F(EmailPageTest, TheCountLabelCountsAtTheStoredDelimiterAndLineKeysOnlyBeep)
{
    wMainWin* window = open(fivePeople(), QStringLiteral("count.hvl"));
    ASSERT_TRUE(window);
    ccEmailManager* page = showPage(window);
    // The label counts the pieces between delimiters, empty pieces included: "a@x,,b@y" splits
    // into three pieces, hence "3 addresses". One address still reads "1 addresses"; there is no
    // singular form.
    page->mailToFld()->setPlainText(QStringLiteral("a@x,b@y"));
    EXPECT_EQ(page->st_text()->text(), QStringLiteral("2 addresses"));
    page->mailToFld()->setPlainText(QStringLiteral("a@x"));
    EXPECT_EQ(page->st_text()->text(), QStringLiteral("1 addresses"));
    page->mailToFld()->setPlainText(QStringLiteral("a@x,,b@y"));
    EXPECT_EQ(page->st_text()->text(), QStringLiteral("3 addresses"));
    // The delimiter is set through the pool, not through the field. The count of ";"-separated
    // text then reads 3, showing the label uses the stored delimiter.
    window->pool().SetSetting(PoolKeys::EmailDelimiter, QStringLiteral(";"));
    page->mailToFld()->setPlainText(QStringLiteral("a@x;b@y;c@z"));
    EXPECT_EQ(page->st_text()->text(), QStringLiteral("3 addresses"));

    // Focus and an end cursor make the keys land where typing would. Any key that got through
    // would show as extra text at the end.
    page->mailToFld()->setFocus();
    page->mailToFld()->moveCursor(QTextCursor::End);
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter})
        QTest::keyClick(page->mailToFld(), key);
    // A line feed and Enter as their characters (codes 10 and 3).
    for (const QChar code : {QChar(10), QChar(3)}) {
        // Key_unknown carrying the character as its text checks that the page filters on the typed
        // character as well as on the key code.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(code));
        QApplication::sendEvent(page->mailToFld(), &press);
    }
    // The text is unchanged after all four events, so each of them was swallowed.
    EXPECT_EQ(page->mailToFld()->toPlainText(), QStringLiteral("a@x;b@y;c@z"));
    // A semicolon does type, so the filter holds back only the line keys and not every key.
    QTest::keyClick(page->mailToFld(), Qt::Key_Semicolon);
    EXPECT_EQ(page->mailToFld()->toPlainText(), QStringLiteral("a@x;b@y;c@z;")) << "other keys type";
}

TEST_F(EmailPageTest, AfterResetSplitterViewsAndASaveTheSplitterReopensAt240)
{
    PoolFileBuilder file = fivePeople();
    // 300 is stored in the file so the reset below has a value to change.
    file.store.SetInteger(PoolKeys::EmailSplitter.name, 300);
    wMainWin* window = open(file, QStringLiteral("splitter.hvl"));
    ASSERT_TRUE(window);
    ccEmailManager* page = showPage(window);
    EXPECT_EQ(page->SplitterEmail()->position(), 300);
    // RunMenuHandler reports whether a handler of that name ran. The save and reopen that follow
    // show the reset's 240 reached the file, not only the live splitter.
    ASSERT_TRUE(window->RunMenuHandler(QStringLiteral("ViewResetSplitterViews")));
    ASSERT_TRUE(window->pool().SaveFile(window->pool().fc().theFile));
    wMainWin* again = reopen(window);
    ASSERT_TRUE(again);
    EXPECT_EQ(showPage(again)->SplitterEmail()->position(), 240);
}

TEST_F(EmailPageTest, TheFilterListsPaidOrUnpaidEntriesWithTheirStyles)
{
    wMainWin* window = open(fivePeople(), QStringLiteral("filter.hvl"));
    ASSERT_TRUE(window);
    ccEmailManager* page = showPage(window);
    Listbox* list = page->lb_entries();
    // Filter index 1 lists only paid entries: Ann and Cy, indexes 1 and 3. Paid rows are not bold.
    page->pmDisplay()->setCurrentIndex(1);
    EXPECT_EQ(listedEntries(page), QList<int>({1, 3}));
    EXPECT_FALSE(list->CellBold(0, 1));
    EXPECT_EQ(list->Cell(0, 2), QStringLiteral("Paid"));
    page->pmDisplay()->setCurrentIndex(2);
    // Filter index 2 lists the unpaid entries, Dee included even though she is bogus. Their Name
    // and Status cells are bold; the Email cell is not.
    EXPECT_EQ(listedEntries(page), QList<int>({2, 4, 5}));
    EXPECT_EQ(list->Cell(0, 2), QStringLiteral("Not Paid"));
    EXPECT_TRUE(list->CellBold(0, 1) && list->CellBold(0, 2));
    EXPECT_FALSE(list->CellBold(0, 3));
    // Dee is bogus and unpaid: Name and Status bold and italic, Email italic.
    EXPECT_TRUE(list->CellBold(1, 1) && list->CellItalic(1, 1));
    EXPECT_TRUE(list->CellBold(1, 2) && list->CellItalic(1, 2));
    EXPECT_TRUE(list->CellItalic(1, 3) && !list->CellBold(1, 3));
    // Bob, in row 0, is not bogus, so his cells are not italic.
    EXPECT_FALSE(list->CellItalic(0, 1));
    // The filter choice is stored in the pool as the combo index.
    EXPECT_EQ(window->pool().Setting(PoolKeys::EmailListFilter).toInt(), 2);
}

TEST_F(EmailPageTest, EvenRowsAreTintedUnlessSelected)
{
    wMainWin* window = open(fivePeople(), QStringLiteral("tint.hvl"));
    ASSERT_TRUE(window);
    ccEmailManager* page = showPage(window);
    Listbox* list = page->lb_entries();
    // Row 2 (Cy) is selected. Even rows 0, 2 and 4 would be tinted, but row 2 should show the
    // selection instead.
    list->setSelected(2, true);
    QCoreApplication::processEvents();
    const QImage image = list->viewport()->grab().toImage();
    // The sample point sits 3 pixels into the name column, at each row's vertical middle.
    const int x = list->columnViewportPosition(1) + 3;
    QList<bool> tinted;
    for (int row = 0; row < 5; ++row) {
        const int y = list->rowViewportPosition(row) + list->rowHeight(row) / 2;
        // Left of any text in the name cell.
        tinted.append(image.pixelColor(x, y) == QColor(0xED, 0xF3, 0xFE));
    }
    // Only rows 0 and 4 carry the tint colour; row 2, though even, is selected.
    EXPECT_EQ(tinted, QList<bool>({true, false, false, false, true}));
}

TEST_F(EmailPageTest, PaidMarksGoThroughThePoolAndFollowTheFirstSelectedRow)
{
    wMainWin* window = open(fivePeople(), QStringLiteral("paid.hvl"));
    ASSERT_TRUE(window);
    ccEmailManager* page = showPage(window);
    PoolDocument& pool = window->pool();
    Listbox* list = page->lb_entries();
    // bEmails reads "All emails >>" with nothing selected and "Selected >>" once rows are, naming
    // what a click collects.
    EXPECT_FALSE(page->bPaid()->isEnabled()) << "nothing selected";
    EXPECT_EQ(page->bEmails()->text(), QStringLiteral("All emails >>"));

    list->setSelected(0, true); // Ann, paid
    list->setSelected(1, true); // Bob, unpaid
    EXPECT_TRUE(page->bPaid()->isEnabled());
    // The label follows the first selected row. Ann is paid, so the button offers "Not Paid", and
    // one click sets every selected row to that state, Bob included.
    EXPECT_EQ(page->bPaid()->text(), QStringLiteral("Not Paid"));
    EXPECT_EQ(page->bEmails()->text(), QStringLiteral("Selected >>"));
    // CheckReportStatus runs first, so reportsNeedUpdating reading false before the click and true
    // after it is the click's doing.
    pool.CheckReportStatus();
    ASSERT_FALSE(pool.reportsNeedUpdating());
    page->bPaid()->click();
    // poolEntries index 1 is Ann and index 2 is Bob, matching the entry indexes the list shows.
    EXPECT_FALSE(pool.poolEntries()[1]->paid);
    EXPECT_FALSE(pool.poolEntries()[2]->paid);
    // Ann's row now reads as unpaid and her name is bold.
    EXPECT_TRUE(list->CellBold(0, 1) && list->CellBold(1, 2));
    EXPECT_EQ(list->Cell(0, 2), QStringLiteral("Not Paid"));
    EXPECT_EQ(page->bPaid()->text(), QStringLiteral("Paid"));
    EXPECT_TRUE(pool.reportsNeedUpdating());
    EXPECT_FALSE(pool.Saved());

    // The first selected row is now unpaid, so the button reads "Paid" and this click marks both
    // rows paid.
    page->bPaid()->click();
    EXPECT_TRUE(pool.poolEntries()[1]->paid && pool.poolEntries()[2]->paid);
    // Cy (index 3) was never selected and keeps the paid mark set in fivePeople; Dee (index 4)
    // keeps her unpaid one.
    EXPECT_TRUE(pool.poolEntries()[3]->paid) << "unselected rows stay";
    EXPECT_FALSE(pool.poolEntries()[4]->paid);

    // A paid mark made here is in the pool file.
    ASSERT_TRUE(pool.SaveFile(pool.fc().theFile));
    wMainWin* again = reopen(window);
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->pool().poolEntries()[2]->paid);
}

TEST_F(EmailPageTest, AddressesAreCollectedSortedOnceAndAppended)
{
    // Four entries, all named P. Two addresses differ only in case and one is empty.
    PoolFileBuilder file;
    for (const char* address : {"b@x.com", "a@x.com", "A@X.com", ""})
        file.addEntry(QStringLiteral("P")).email = QString::fromLatin1(address);
    wMainWin* window = open(file, QStringLiteral("collect.hvl"));
    ASSERT_TRUE(window);
    ccEmailManager* page = showPage(window);
    page->bEmails()->click();
    EXPECT_EQ(page->mailToFld()->toPlainText(), QStringLiteral("a@x.com,b@x.com"));
    EXPECT_EQ(window->pool().Setting(PoolKeys::EmailTo).toString(), QStringLiteral("a@x.com,b@x.com"));

    page->lb_entries()->setSelected(0, true);
    page->bEmails()->click();
    EXPECT_EQ(page->mailToFld()->toPlainText(), QStringLiteral("b@x.com")) << "the selected rows only";

    page->cbAppend()->click();
    page->mailToFld()->setPlainText(QStringLiteral("z@y"));
    // setListIndex leaves only row 3 selected, the entry with the empty address. With Append on,
    // the field gains the delimiter and nothing after it, giving "z@y,".
    page->lb_entries()->setListIndex(3); // the empty address
    page->bEmails()->click();
    EXPECT_EQ(page->mailToFld()->toPlainText(), QStringLiteral("z@y,"));
}

TEST_F(EmailPageTest, ScreenshotOfThePageOnAPoolOfAFewEntries)
{
    PoolFileBuilder file = fivePeople();
    file.store.SetString(PoolKeys::EmailSubject.name, QStringLiteral("Standings after the first round"));
    file.store.SetString(PoolKeys::EmailBody.name, QStringLiteral("Hello all,\nthe standings are attached."));
    // Show addresses is turned on so the picture includes the address column.
    file.store.SetBoolean(PoolKeys::EmailShowAddresses.name, true);
    wMainWin* window = open(file, QStringLiteral("screenshot.hvl"));
    ASSERT_TRUE(window);
    ccEmailManager* page = showPage(window);
    page->bEmails()->click();
    page->lb_entries()->setSelected(1, true);
    QCoreApplication::processEvents();
    const QImage image = window->grab().toImage();
    ASSERT_FALSE(image.isNull());
    // The path is relative, so the picture lands under the test's working directory.
    QDir().mkpath(QStringLiteral("artifacts/mail"));
    EXPECT_TRUE(image.save(QStringLiteral("artifacts/mail/email-page.png")));
}

} // namespace
