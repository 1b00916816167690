/*
 * Builds a fixed-size sheet from a table of named controls, fetches the four controls by those
 * names and wires the two buttons. Ask and AskSecret each make a dialog on the stack, fill it in,
 * run it through ModalRun::exec and then read the save flag, which only the Save button sets to
 * true.
 */
#include "ftpmanager/ui/wPromptForName.h"

#include "controls/ui/DesignFonts.h"
#include "controls/ui/ModalRun.h"
#include "controls/ui/WindowLayout.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// This one size is the layout's design size and also the dialog's fixed size.
constexpr QSize kPromptForNameSize(200, 113);

// The constructor fetches each row by its name through required, so these names must match the
// ones it asks for.
const QList<LayoutRow> kPromptForNameLayout = {
    {"efName", makeControl<QLineEdit>, {20, 39, 160, 20}, Anchor::Left | Anchor::Top | Anchor::Right},
    {"stCaption", makeControl<QLabel>, {20, 14, 160, 20}, kLeftTop, "Save Set As:"},
    {"bAction", makeControl<QPushButton>, {110, 73, 70, 20}, kRightBottom, "Save"},
    {"bCancel", makeControl<QPushButton>, {28, 73, 70, 20}, kRightBottom, "Cancel"},
};

} // namespace

// The sheet hangs on the parent's top-level window, not on the parent widget itself.
wPromptForName::wPromptForName(QWidget* parent)
    : QDialog(parent ? parent->window() : nullptr, Qt::Sheet | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(QStringLiteral("Save"));
    m_layout = new WindowLayout(this, kPromptForNameSize, kPromptForNameLayout);
    m_efName = m_layout->required<QLineEdit>(QStringLiteral("efName"));
    m_stCaption = m_layout->required<QLabel>(QStringLiteral("stCaption"));
    m_bAction = m_layout->required<QPushButton>(QStringLiteral("bAction"));
    m_bCancel = m_layout->required<QPushButton>(QStringLiteral("bCancel"));
    setFixedSize(kPromptForNameSize);
    for (QWidget* control : std::initializer_list<QWidget*>{m_efName, m_stCaption, m_bAction, m_bCancel})
        control->setFont(DesignFonts::System());
    // With Cancel never taking the default role, Return still presses Save while Cancel has focus.
    m_bCancel->setAutoDefault(false);
    m_bAction->setDefault(true);
    connect(m_bAction, &QPushButton::clicked, this, &wPromptForName::bAction_Action);
    connect(m_bCancel, &QPushButton::clicked, this, &wPromptForName::bCancel_Action);
}

std::optional<QString> wPromptForName::Ask(QWidget* parent, const QString& caption, const QString& proposal)
{
    wPromptForName prompt(parent);
    prompt.stCaption()->setText(caption);
    prompt.efName()->setText(proposal);
    prompt.efName()->selectAll();
    prompt.setWindowModality(Qt::WindowModal);
    ModalRun::exec(prompt);
    // save stays false unless bAction_Action ran, so any other way out gives no name.
    if (!prompt.save)
        return std::nullopt;
    return prompt.efName()->text();
}

std::optional<QString> wPromptForName::AskSecret(QWidget* parent, const QString& caption,
                                                 const QString& action)
{
    wPromptForName prompt(parent);
    prompt.setWindowTitle(QStringLiteral("Password"));
    prompt.stCaption()->setText(caption);
    // No text is set here, so the field starts empty and nothing is selected.
    prompt.efName()->setEchoMode(QLineEdit::Password);
    prompt.bAction()->setText(action);
    prompt.setWindowModality(Qt::WindowModal);
    ModalRun::exec(prompt);
    if (!prompt.save)
        return std::nullopt;
    return prompt.efName()->text();
}

void wPromptForName::bAction_Action()
{
    save = true;
    accept();
}

void wPromptForName::bCancel_Action()
{
    save = false;
    QDialog::reject();
}

void wPromptForName::keyPressEvent(QKeyEvent* event)
{
    // Only the Cancel button cancels.
    if (event->key() == Qt::Key_Escape) {
        // Escape is taken here so QDialog never sees it, and so never calls reject.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// A close from the window system counts as Cancel.
void wPromptForName::reject()
{
    save = false;
    QDialog::reject();
}
