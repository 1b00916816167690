// The prompt sheet driven as a user would, offscreen: its buttons and keys, its check box, and
// its layout over the caller's window.
#include "controls/ui/dPromptUserSheet.h"

#include "app/ShippedResources.h"

#include "ScriptedModals.h"
#include "UiTestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Asks the question within window and answers it, once the sheet is up, as user does.
int ask(dPromptUserSheet& sheet, QWidget& window, std::function<void()> user)
{
    // ScriptedModals runs the callback registered with then<> once a modal of that type appears,
    // so user acts while ShowModalWithin has not yet returned.
    ScriptedModals modals;
    modals.then<dPromptUserSheet>([&sheet, user](dPromptUserSheet& shown) {
        // The modal that appears must be this very sheet, not another instance created along the
        // way.
        EXPECT_EQ(&shown, &sheet);
        EXPECT_TRUE(shown.isVisible());
        user();
    });
    const int answer = sheet.ShowModalWithin(&window);
    // The answer counts only if the scripted modals report none left open once ShowModalWithin has
    // returned.
    EXPECT_EQ(modals.leftOpen, 0);
    return answer;
}

} // namespace

TEST(dPromptUserSheet, LaidOutAsASaveQuestionUntilTheCallerRewordsIt)
{
    QWidget poolWindow;
    poolWindow.setGeometry(400, 100, 800, 600);
    // Built with a parent window and false, the sheet stays hidden and holds no answer (myAction
    // 0) until it is shown.
    dPromptUserSheet sheet(&poolWindow, false);
    EXPECT_FALSE(sheet.isVisible());
    EXPECT_EQ(sheet.myAction, 0);
    EXPECT_EQ(sheet.size(), QSize(445, 135));
    // The sheet is centred horizontally over its parent: left 400 plus half of 800 gives 800, less
    // half of the 445 width (222 by integer division) gives 578.
    EXPECT_EQ(sheet.geometry().left(), 400 + 400 - 222);
    EXPECT_EQ(sheet.stMessage()->text(), "Do you want to save changes to this document before closing?");
    EXPECT_TRUE(sheet.stMessage()->font().bold());
    EXPECT_EQ(sheet.bAction()->text(), "Save");
    EXPECT_EQ(sheet.bCancel()->text(), "Cancel");
    EXPECT_EQ(sheet.bAlternate()->text(), "Don't Save");
    EXPECT_EQ(sheet.cbDontShowAgain()->text(), "Don't show again");
    EXPECT_TRUE(sheet.bAction()->isDefault());
    // The buttons share one row at y 95. Save's right edge is 426, 19 pixels inside the 445 width,
    // and Cancel ends 12 pixels to its left. Don't Save is 100 wide and set apart on the left.
    EXPECT_EQ(sheet.bAction()->geometry(), QRect(346, 95, 80, 20));
    EXPECT_EQ(sheet.bCancel()->geometry(), QRect(254, 95, 80, 20));
    EXPECT_EQ(sheet.bAlternate()->geometry(), QRect(91, 95, 100, 20));
    // Canvas1 is the 64-pixel square that the logo test below samples.
    EXPECT_EQ(sheet.Canvas1()->geometry(), QRect(15, 13, 64, 64));

    poolWindow.show();
    sheet.show();
    // Visibility is only meaningful with both windows shown; by default the check box is hidden
    // while Don't Save shows.
    EXPECT_FALSE(sheet.cbDontShowAgain()->isVisible());
    EXPECT_TRUE(sheet.bAlternate()->isVisible());
}

TEST(dPromptUserSheet, AnswersWithTheButtonThatHidItAndStaysForTheCallerToRead)
{
    QWidget poolWindow;
    poolWindow.show();
    struct Case
    {
        const char* what;
        std::function<void(dPromptUserSheet&)> user;
        int answer;
    };
    // The answers are 1 for the action, 2 for cancel and 3 for the alternate. Return takes the
    // default action button, and Escape or closing the window both count as cancel.
    const QList<Case> cases = {
        {"bAction", [](dPromptUserSheet& s) { s.bAction()->click(); }, 1},
        {"bCancel", [](dPromptUserSheet& s) { s.bCancel()->click(); }, 2},
        {"bAlternate", [](dPromptUserSheet& s) { s.bAlternate()->click(); }, 3},
        {"Return", [](dPromptUserSheet& s) { QTest::keyClick(&s, Qt::Key_Return); }, 1},
        {"Escape", [](dPromptUserSheet& s) { QTest::keyClick(&s, Qt::Key_Escape); }, 2},
        {"closing the window", [](dPromptUserSheet& s) { s.close(); }, 2},
    };
    for (const auto& c : cases) {
        // A fresh default-constructed sheet each time; the checks after the answer show that
        // ShowModalWithin leaves it a child of the window and window-modal.
        dPromptUserSheet sheet;
        EXPECT_EQ(ask(sheet, poolWindow, [&] { c.user(sheet); }), c.answer) << c.what;
        // The answer also stays in myAction after the sheet hides, so a caller can read it later.
        EXPECT_EQ(sheet.myAction, c.answer) << c.what;
        EXPECT_FALSE(sheet.isVisible()) << c.what;
        EXPECT_EQ(sheet.parentWidget(), &poolWindow) << c.what;
        EXPECT_EQ(sheet.windowModality(), Qt::WindowModal) << c.what;
    }
}

TEST(dPromptUserSheet, AYesNoQuestionWithItsCheckBox)
{
    QWidget poolWindow;
    poolWindow.show();
    dPromptUserSheet sheet;
    sheet.stMessage()->setText("Possible Outcomes have not been computed. Would you like to run these now?");
    sheet.bAction()->setText("Yes");
    sheet.bCancel()->setText("No");
    // Hiding the alternate button and showing the check box turns the three-way save question into
    // a yes/no one.
    sheet.bAlternate()->setVisible(false);
    sheet.cbDontShowAgain()->setText("Always Yes. Don't ask again.");
    sheet.cbDontShowAgain()->setChecked(false);
    sheet.cbDontShowAgain()->setVisible(true);
    const int answer = ask(sheet, poolWindow, [&] {
        keepArtifact(sheet.grab().toImage(), "prompt-sheet");
        EXPECT_FALSE(sheet.bAlternate()->isVisible());
        // A left click at (6, 7) inside the check box toggles it from unchecked to checked before
        // Return confirms.
        QTest::mouseClick(sheet.cbDontShowAgain(), Qt::LeftButton, {}, QPoint(6, 7));
        QTest::keyClick(&sheet, Qt::Key_Return);
    });
    EXPECT_EQ(answer, 1);
    EXPECT_TRUE(sheet.cbDontShowAgain()->isChecked());

    // A check box left hidden keeps the value its caller gave it.
    dPromptUserSheet quiet;
    quiet.cbDontShowAgain()->setChecked(true);
    EXPECT_EQ(ask(quiet, poolWindow, [&] { quiet.bCancel()->click(); }), 2);
    EXPECT_TRUE(quiet.cbDontShowAgain()->isChecked());
}

TEST(dPromptUserSheet, AsksThePromptSheetMessagesOfTheMessageSeam)
{
    QWidget poolWindow;
    poolWindow.show();
    // The question's parent is a child widget, and the check inside the callback expects the sheet
    // to end up parented to poolWindow rather than to that child.
    QWidget* inside = new QWidget(&poolWindow);
    // The presenter before it stands for the message boxes.
    QList<QString> boxes;
    // install returns the presenter it replaces. This one records each message and answers
    // Alternate, a button the sheet case never gives, so any message that reaches it shows up in
    // boxes.
    const auto previous = MessageSeam::install([&boxes](const MessageDialog& dialog) {
        boxes.append(dialog.message);
        return MessageAnswer{MessageDialog::Button::Alternate};
    });
    // The sheet presenter goes on top of the recording one, which still receives the messages the
    // sheet does not take, as the notice below shows.
    dPromptUserSheet::install();

    MessageDialog question;
    question.kind = MessageDialog::Kind::PromptSheet;
    question.parent = inside;
    question.message = QStringLiteral("This Bracket is not complete. Would you like to complete it?");
    question.actionCaption = QStringLiteral("Yes");
    question.cancelCaption = QStringLiteral("No");
    question.dontShowAgainCaption = QStringLiteral("Don't check brackets anymore");
    ScriptedModals modals;
    modals.then<dPromptUserSheet>([&poolWindow](dPromptUserSheet& shown) {
        dPromptUserSheet* sheet = &shown;
        EXPECT_EQ(sheet->parentWidget(), &poolWindow);
        EXPECT_EQ(sheet->stMessage()->text(), "This Bracket is not complete. Would you like to complete it?");
        EXPECT_EQ(sheet->bAction()->text(), "Yes");
        EXPECT_EQ(sheet->bCancel()->text(), "No");
        EXPECT_FALSE(sheet->bAlternate()->isVisible());
        EXPECT_TRUE(sheet->cbDontShowAgain()->isVisible());
        EXPECT_EQ(sheet->cbDontShowAgain()->text(), "Don't check brackets anymore");
        // The caption came through, but the box starts unchecked; checking it here must surface as
        // dontShowAgain in the answer.
        EXPECT_FALSE(sheet->cbDontShowAgain()->isChecked());
        sheet->cbDontShowAgain()->setChecked(true);
        sheet->bCancel()->click();
    });
    const MessageAnswer answer = MessageSeam::ask(question);
    // Clicking Cancel on the sheet maps to Button::Cancel, and the checked box maps to
    // dontShowAgain true.
    EXPECT_EQ(answer.button, MessageDialog::Button::Cancel);
    EXPECT_TRUE(answer.dontShowAgain);
    EXPECT_TRUE(boxes.isEmpty());

    // Every other message still goes to the presenter that was there before.
    MessageSeam::inform(QStringLiteral("A notice"), inside);
    EXPECT_EQ(boxes, QList<QString>{"A notice"});
    // Puts back the presenter that was installed before this test, so the sheet presenter does not
    // stay installed for later tests.
    MessageSeam::install(previous);
}

TEST(dPromptUserSheet, ShowsTheLogoAsItsPicture)
{
    ASSERT_TRUE(ShippedResources::logo()) << "the shipped logo picture";
    dPromptUserSheet sheet;
    sheet.show();
    const QImage image = sheet.grab().toImage();
    // The pixel at (5, 5) lies outside the picture rectangle (15, 13, 64, 64) and serves as the
    // background colour.
    const QRgb background = image.pixel(5, 5);
    int drawn = 0;
    for (int y = 13; y < 13 + 64; ++y) {
        for (int x = 15; x < 15 + 64; ++x)
            drawn += image.pixel(x, y) != background;
    }
    // More than a tenth of the 4096 pixels, that is over 409, must differ from the background for
    // the logo to count as drawn.
    EXPECT_GT(drawn, 64 * 64 / 10);
}
