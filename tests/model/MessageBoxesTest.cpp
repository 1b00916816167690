// The system's message boxes: style codes, button sets, default explanations and answers.
#include "model/HarborvaleGlobals.h"

#include "TestSupport.h"

#include <QObject>

#include <gtest/gtest.h>

using Button = MessageDialog::Button;
using Icon = MessageDialog::Icon;

namespace {

// The explanation that style sets 3 and 5 show when none is passed. Its trailing blank is counted
// in the 46 checked below.
const QString kDontSave = QStringLiteral("If you don't save, your changes will be lost. ");

// One style code and the explanation passed with it, then the icon, the three button captions and
// the explanation the box must show.
struct StyleCase
{
    int style;
    QString explanation;
    Icon icon;
    QString action, cancel, alternate;
    QString shownExplanation;
};

} // namespace

// A style code adds a button set below 16 to an icon value. For example, 52 is 48 + 4, the Caution
// icon with Yes and No. Likewise 18 is 16 + 2, Stop with Yes, No and Cancel. Adding 16 to 64 gives
// 80, which shows a Note.
TEST(MessageBoxes, StyleCodesGiveIconButtonsAndExplanation)
{
    // A dialog made with nothing set, whose captions set 7 must leave in place.
    const MessageDialog platformDefault;
    const QList<StyleCase> cases = {
        {0, "", Icon::Note, "OK", "", "", ""},
        {1, "", Icon::Note, "OK", "Cancel", "", ""},
        {2, "", Icon::Note, "Yes", "No", "Cancel", ""},
        {3, "", Icon::Note, "Save", "Don't Save", "Cancel", kDontSave},
        {3, "Keep this.", Icon::Note, "Save", "Don't Save", "Cancel", "Keep this."},
        {4, "", Icon::Note, "Yes", "No", "", ""},
        {5, "", Icon::Note, "Save", "Don't Save", "", kDontSave},
        {6, "", Icon::Note, "Fix", "Ignore", "", ""},
        // A set outside the table leaves the dialog's own buttons.
        {7, "", Icon::Note, platformDefault.actionCaption, platformDefault.cancelCaption,
         platformDefault.alternateCaption, ""},
        {16, "", Icon::Stop, "OK", "", "", ""},
        {32, "", Icon::Question, "OK", "", "", ""},
        {48, "", Icon::Caution, "OK", "", "", ""},
        {52, "This action can not be undone.", Icon::Caution, "Yes", "No", "",
         "This action can not be undone."},
        {64, "", Icon::None, "OK", "", "", ""},
        {80, "", Icon::Note, "OK", "", "", ""},
        {18, "", Icon::Stop, "Yes", "No", "Cancel", ""},
    };
    for (const auto& c : cases) {
        // A fresh ScriptedMessages for each case, so shown() holds only this case's box.
        ScriptedMessages messages;
        HarborvaleGlobals::MsgBoxPC("Message", nullptr, c.style, c.explanation);
        ASSERT_EQ(messages.shown().size(), 1);
        const MessageDialog& shown = messages.shown().first();
        SCOPED_TRACE(c.style);
        EXPECT_EQ(shown.message, "Message");
        EXPECT_EQ(shown.icon, c.icon);
        EXPECT_EQ(shown.actionCaption, c.action);
        EXPECT_EQ(shown.cancelCaption, c.cancel);
        EXPECT_EQ(shown.alternateCaption, c.alternate);
        EXPECT_EQ(shown.explanation, c.shownExplanation);
    }
    EXPECT_EQ(kDontSave.size(), 46);
}

TEST(MessageBoxes, AnswersFollowTheButtonClicked)
{
    // Each row holds a style code, the button clicked and the number MsgBoxPC must return. The
    // action gives 1, the alternate gives 2, and cancel or no button gives 0.
    const QList<std::tuple<int, Button, int>> cases = {
        {52, Button::Action, 1},   {52, Button::Cancel, 0}, // "Yes", "No" or Escape
        {2, Button::Action, 1},    {2, Button::Cancel, 0},  {2, Button::Alternate, 2},
        {3, Button::Alternate, 2}, {3, Button::Cancel, 0}, // "Cancel", "Don't Save"
        {0, Button::Action, 1},    {4, Button::None, 0},   // closed without a button
    };
    for (const auto& [style, clicked, answer] : cases) {
        ScriptedMessages messages;
        // The button the next box is answered with.
        messages.answer(clicked);
        EXPECT_EQ(HarborvaleGlobals::MsgBoxPC("Sure?", nullptr, style, ""), answer) << style;
    }
}

TEST(MessageBoxes, ParentDecidesWhereTheBoxIsModal)
{
    QObject window;
    ScriptedMessages messages;
    HarborvaleGlobals::MsgBoxPC("Alone", nullptr, 0, "");
    // The call without a style code: a Note with only an OK button, on the window passed.
    HarborvaleGlobals::MsgBoxPC("On the window", &window, "Details");
    ASSERT_EQ(messages.shown().size(), 2);
    // A box given no parent is shown with a null parent.
    EXPECT_EQ(messages.shown()[0].parent, nullptr);

    const MessageDialog& notice = messages.shown()[1];
    EXPECT_EQ(notice.parent, &window);
    EXPECT_EQ(notice.explanation, "Details");
    EXPECT_EQ(notice.icon, Icon::Note);
    EXPECT_EQ(notice.actionCaption, "OK");
    EXPECT_TRUE(notice.cancelCaption.isEmpty());
    EXPECT_TRUE(notice.alternateCaption.isEmpty());
}
