/*
 * Builds the sheet from a fixed table of rows through WindowLayout and looks each control up by
 * name. It styles the message, the logo canvas and the check box, and wires the three buttons to
 * slots that record 1, 2 or 3 in myAction and hide the sheet. ShowModalWithin runs it window-modal
 * until that hide. Present fills it from a MessageDialog and turns the recorded number into a
 * MessageAnswer. install puts Present in front of the message seam's earlier presenter, so only
 * prompt-sheet messages come here.
 */
#include "controls/ui/dPromptUserSheet.h"

#include "app/ShippedResources.h"
#include "controls/ui/ModalRun.h"
#include "controls/ui/WindowLayout.h"

#include <QCheckBox>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>

namespace {

// Used both as the layout's design size and as the fixed window size.
constexpr QSize kSize(445, 135);

// The texts of a save-before-closing question; every caller replaces the message and the two
// right-hand captions.
const QList<LayoutRow> kLayout = {
    {"stMessage",
     makeControl<QLabel>,
     {91, 13, 335, 54},
     kLeftTop,
     "Do you want to save changes to this document before closing?"},
    {"Canvas1", makeControl<QWidget>, {15, 13, 64, 64}, kLeftTop},
    {"cbDontShowAgain",
     makeControl<QCheckBox>,
     {91, 72, 334, 15},
     kLeftTop,
     "Don't show again",
     {},
     -1,
     LayoutRow::Hidden},
    {"bAction", makeControl<QPushButton>, {346, 95, 80, 20}, kLeftTop, "Save"},
    {"bCancel", makeControl<QPushButton>, {254, 95, 80, 20}, kLeftTop, "Cancel"},
    {"bAlternate", makeControl<QPushButton>, {91, 95, 100, 20}, kLeftTop, "Don't Save"},
};

} // namespace

dPromptUserSheet::dPromptUserSheet(QWidget* parent, bool)
    : QDialog(parent ? parent->window() : nullptr, Qt::Sheet | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(QString());
    m_layout = new WindowLayout(this, kSize, kLayout);
    m_stMessage = m_layout->required<QLabel>(QStringLiteral("stMessage"));
    m_Canvas1 = m_layout->required<QWidget>(QStringLiteral("Canvas1"));
    m_cbDontShowAgain = m_layout->required<QCheckBox>(QStringLiteral("cbDontShowAgain"));
    m_bAction = m_layout->required<QPushButton>(QStringLiteral("bAction"));
    m_bCancel = m_layout->required<QPushButton>(QStringLiteral("bCancel"));
    m_bAlternate = m_layout->required<QPushButton>(QStringLiteral("bAlternate"));
    setFixedSize(kSize);
    if (QWidget* over = parentWidget()) {
        const QRect window = over->geometry();
        // Top edge on the window's top, centred across it. A window at left 100 and 800 wide gives
        // 100 + 400 - 222 = 278.
        setGeometry(window.left() + window.width() / 2 - kSize.width() / 2, window.top(), kSize.width(),
                    kSize.height());
    }

    QLabel* message = stMessage();
    QFont bold = message->font();
    bold.setBold(true);
    message->setFont(bold);
    message->setWordWrap(true);
    message->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    message->setTextInteractionFlags(Qt::NoTextInteraction);

    QWidget* canvas = Canvas1();
    canvas->setFocusPolicy(Qt::NoFocus);
    if (const auto logo = ShippedResources::logo()) {
        QPalette backdrop = canvas->palette();
        backdrop.setBrush(QPalette::Window, QPixmap::fromImage(*logo));
        canvas->setPalette(backdrop);
        canvas->setAutoFillBackground(true);
    }

    QFont small = cbDontShowAgain()->font();
    // A 13-point font becomes 11 points.
    small.setPointSizeF(small.pointSizeF() * 11 / 13);
    cbDontShowAgain()->setFont(small);

    // No button takes over as default when it gets focus, so Return stays with bAction.
    for (QPushButton* button : {bAction(), bCancel(), bAlternate()})
        button->setAutoDefault(false);
    bAction()->setDefault(true);
    connect(bAction(), &QPushButton::clicked, this, &dPromptUserSheet::bAction_Action);
    connect(bCancel(), &QPushButton::clicked, this, &dPromptUserSheet::bCancel_Action);
    connect(bAlternate(), &QPushButton::clicked, this, &dPromptUserSheet::bAlternate_Action);
}

QLabel* dPromptUserSheet::stMessage() const
{
    return m_stMessage;
}

QWidget* dPromptUserSheet::Canvas1() const
{
    return m_Canvas1;
}

QCheckBox* dPromptUserSheet::cbDontShowAgain() const
{
    return m_cbDontShowAgain;
}

QPushButton* dPromptUserSheet::bAction() const
{
    return m_bAction;
}

QPushButton* dPromptUserSheet::bCancel() const
{
    return m_bCancel;
}

QPushButton* dPromptUserSheet::bAlternate() const
{
    return m_bAlternate;
}

int dPromptUserSheet::ShowModalWithin(QWidget* window)
{
    if (window && parentWidget() != window->window())
        setParent(window->window(), windowFlags());
    setWindowModality(Qt::WindowModal);
    ModalRun::exec(*this);
    return myAction;
}

MessageAnswer dPromptUserSheet::Present(const MessageDialog& dialog)
{
    QWidget* window = nullptr;
    // Walks up from the dialog's parent to the first object that is a widget; with none, the sheet
    // has no window to stand in.
    for (QObject* object = dialog.parent; object && !window; object = object->parent())
        window = qobject_cast<QWidget*>(object);
    dPromptUserSheet sheet(window);
    sheet.stMessage()->setText(dialog.message);
    const std::pair<QPushButton*, QString> buttons[] = {{sheet.bAction(), dialog.actionCaption},
                                                        {sheet.bCancel(), dialog.cancelCaption},
                                                        {sheet.bAlternate(), dialog.alternateCaption}};
    for (const auto& [button, caption] : buttons) {
        button->setText(caption);
        // An empty caption hides its button.
        button->setVisible(!caption.isEmpty());
    }
    sheet.cbDontShowAgain()->setText(dialog.dontShowAgainCaption);
    // Always starts unchecked, whatever the sheet was built with.
    sheet.cbDontShowAgain()->setChecked(false);
    sheet.cbDontShowAgain()->setVisible(!dialog.dontShowAgainCaption.isEmpty());
    MessageAnswer answer;
    switch (sheet.ShowModalWithin(window)) {
    case 1:
        answer.button = MessageDialog::Button::Action;
        break;
    case 2:
        answer.button = MessageDialog::Button::Cancel;
        break;
    case 3:
        answer.button = MessageDialog::Button::Alternate;
        break;
    // Myaction 0 means no button was recorded, so answer.button keeps the value MessageAnswer is
    // built with.
    default:
        break;
    }
    // Read before close, while the check box still exists in the sheet on the stack.
    answer.dontShowAgain = sheet.cbDontShowAgain()->isChecked();
    sheet.close();
    return answer;
}

void dPromptUserSheet::install()
{
    // An empty holder captured by the new presenter; the earlier presenter is stored into it once
    // install returns that presenter.
    auto previous = std::make_shared<MessageSeam::Presenter>();
    *previous = MessageSeam::install([previous](const MessageDialog& dialog) {
        if (dialog.kind == MessageDialog::Kind::PromptSheet)
            return Present(dialog);
        // With no earlier presenter, every other message is answered Cancel.
        return *previous ? (*previous)(dialog) : MessageAnswer{MessageDialog::Button::Cancel};
    });
}

// Escape (and the platform's other ways of dismissing a sheet) answer as Cancel.
void dPromptUserSheet::reject()
{
    // Goes through bCancel's clicked signal, so Escape ends like a Cancel press with myAction 2
    // rather than through QDialog::reject.
    bCancel()->click();
}

void dPromptUserSheet::bAction_Action()
{
    answer(1);
}

void dPromptUserSheet::bCancel_Action()
{
    answer(2);
}

void dPromptUserSheet::bAlternate_Action()
{
    answer(3);
}

// Hiding ends the modal display; the caller reads the answer and closes the sheet.
void dPromptUserSheet::answer(int action)
{
    // Recorded before hiding, so it is set when the modal run returns.
    myAction = action;
    hide();
}
