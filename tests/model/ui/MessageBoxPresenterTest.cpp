// The real message presenter: the QMessageBox it builds and the answer it reads back.
#include "model/ui/MessageBoxPresenter.h"
#include "model/HarborvaleGlobals.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Sorted so the comparison does not depend on the order in which the box lays out its buttons.
QStringList captions(const QMessageBox& box)
{
    QStringList texts;
    for (QAbstractButton* button : box.buttons())
        texts.append(button->text());
    texts.sort();
    return texts;
}

// Matches the caption exactly and returns null when no button carries it.
QAbstractButton* buttonWithText(const QMessageBox& box, const QString& text)
{
    for (QAbstractButton* button : box.buttons()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

// Once the box is up, clicks the button with this caption, or presses the key ("<Return>",
// "<Escape>").
void answerWhenShown(const QString& caption)
{
    // The answer has to come from the event loop while the box is up, so a heap timer polls every
    // 10 milliseconds for it instead of answering before the call that shows the box.
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, caption] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // Until a message box is the active modal widget, the tick does nothing and the timer
        // keeps firing.
        if (!box)
            return;
        // Stopped and scheduled for deletion before answering, so each timer answers exactly one
        // box; deleteLater defers the delete until control is back in the event loop, after this
        // lambda returns.
        timer->deleteLater();
        timer->stop();
        if (caption == "<Return>")
            QTest::keyClick(box, Qt::Key_Return);
        else if (caption == "<Escape>")
            QTest::keyClick(box, Qt::Key_Escape);
        else
            buttonWithText(*box, caption)->click();
    });
    timer->start(10);
}

} // namespace

TEST(MessageBoxPresenter, BuildsTheButtonsIconAndKeysOfTheDialog)
{
    QWidget window;
    QWidget child(&window);
    MessageDialog dialog;
    dialog.parent = &child;
    dialog.message = "Save changes?";
    dialog.explanation = "If you don't save, your changes will be lost. ";
    dialog.icon = MessageDialog::Icon::Caution;
    dialog.actionCaption = "Save";
    dialog.cancelCaption = "Don't Save";
    dialog.alternateCaption = "Cancel";

    const auto box = buildMessageBox(dialog);
    EXPECT_EQ(box->text(), "Save changes?");
    EXPECT_EQ(box->informativeText(), dialog.explanation);
    // Caution shows as QMessageBox's warning icon.
    EXPECT_EQ(box->icon(), QMessageBox::Warning);
    EXPECT_EQ(captions(*box), QStringList({"Cancel", "Don't Save", "Save"}));
    // The action caption is the default button and the cancel caption answers Escape, even though
    // the alternate button is the one captioned Cancel.
    EXPECT_EQ(box->defaultButton()->text(), "Save");
    EXPECT_EQ(box->escapeButton()->text(), "Don't Save");
    // The dialog's parent is a child widget, yet the box goes on the top-level window holding it,
    // modal to that window alone.
    EXPECT_EQ(box->parentWidget(), &window);
    EXPECT_EQ(box->windowModality(), Qt::WindowModal);
}

TEST(MessageBoxPresenter, ReturnCanPressCancelOrTheAlternateButton)
{
    MessageDialog dialog;
    dialog.actionCaption = "Proceed";
    dialog.cancelCaption = "Cancel";
    dialog.alternateCaption = "Other";
    const QList<std::pair<MessageDialog::Button, QString>> defaults = {
        {MessageDialog::Button::Action, "Proceed"},
        {MessageDialog::Button::Cancel, "Cancel"},
        {MessageDialog::Button::Alternate, "Other"},
    };
    // Whichever of the three buttons is made the default, Escape stays on the cancel caption.
    for (const auto& [button, caption] : defaults) {
        dialog.defaultButton = button;
        const auto box = buildMessageBox(dialog);
        EXPECT_EQ(box->defaultButton()->text(), caption);
        EXPECT_EQ(box->escapeButton()->text(), "Cancel");
    }
}

TEST(MessageBoxPresenter, OkAloneWithoutParentIsApplicationModal)
{
    const QList<std::pair<MessageDialog::Icon, QMessageBox::Icon>> icons = {
        {MessageDialog::Icon::Note, QMessageBox::Information},
        {MessageDialog::Icon::Stop, QMessageBox::Critical},
        {MessageDialog::Icon::Question, QMessageBox::Question},
        {MessageDialog::Icon::None, QMessageBox::NoIcon},
    };
    for (const auto& [icon, boxIcon] : icons) {
        // A MessageDialog left at its defaults shows a single OK button and, with no parent,
        // blocks the whole application.
        MessageDialog dialog;
        dialog.icon = icon;
        const auto box = buildMessageBox(dialog);
        EXPECT_EQ(box->icon(), boxIcon);
        EXPECT_EQ(captions(*box), QStringList({"OK"}));
        EXPECT_EQ(box->parentWidget(), nullptr);
        EXPECT_EQ(box->windowModality(), Qt::ApplicationModal);
    }
}

TEST(MessageBoxPresenter, AnswersWithTheButtonClicked)
{
    // install returns the presenter it replaces, so the real QMessageBox presenter is used here
    // and the previous one is put back at the end for the tests that follow.
    const auto previous = MessageSeam::install(presentMessageBox);
    QWidget window;
    // Yes answers 1, No 0 and Cancel 2; Return answers as Yes does and Escape as No does.
    const QList<std::pair<QString, int>> cases = {
        {"Yes", 1}, {"No", 0}, {"Cancel", 2}, {"<Return>", 1}, {"<Escape>", 0}};
    for (const auto& [caption, answer] : cases) {
        answerWhenShown(caption);
        EXPECT_EQ(HarborvaleGlobals::MsgBoxPC("Replace it?", &window, 2, ""), answer)
            << caption.toStdString();
    }
    MessageSeam::install(previous);
}

// Texts from outside show as they are: markup and links in them do nothing. They can be
// selected, to copy an address or a path.
TEST(MessageBoxPresenter, ShowsTextsAsPlainSelectableText)
{
    MessageDialog dialog;
    // The message holds bold markup, a link and a newline, none of which may be interpreted.
    dialog.message = QStringLiteral("<b>Ann</b> <a href=\"http://example.org\">here</a>\nsecond line");
    dialog.explanation = QStringLiteral("<i>from the data server</i>");
    const auto box = buildMessageBox(dialog);
    box->show();
    int labels = 0;
    for (const QLabel* label : box->findChildren<QLabel*>()) {
        // Only labels whose text equals the given strings exactly are checked, which also shows
        // the texts reached the box unchanged.
        if (label->text() != dialog.message && label->text() != dialog.explanation)
            continue;
        ++labels;
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->text().toStdString();
        EXPECT_FALSE(label->openExternalLinks());
        EXPECT_EQ(label->textInteractionFlags(), Qt::TextSelectableByMouse) << label->text().toStdString();
    }
    // Both the message and the explanation must have been found as labels, so the loop cannot pass
    // by checking nothing.
    EXPECT_EQ(labels, 2);
}
