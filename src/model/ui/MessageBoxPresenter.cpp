/*
 * Renders MessageDialog requests as QMessageBox: buildMessageBox makes the box with plain-text
 * labels and up to three buttons keyed by role, presentMessageBox places and runs it and maps the
 * clicked button's role back to the dialog's button. ownerWidget, also used by the chooser and
 * printer presenters, climbs QObject parents to a top-level window.
 */
#include "model/ui/MessageBoxPresenter.h"

#include "model/ui/WindowPlacer.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

namespace {

QMessageBox::Icon boxIcon(MessageDialog::Icon icon)
{
    switch (icon) {
    case MessageDialog::Icon::Note:
        return QMessageBox::Information;
    case MessageDialog::Icon::Caution:
        return QMessageBox::Warning;
    case MessageDialog::Icon::Stop:
        return QMessageBox::Critical;
    case MessageDialog::Icon::Question:
        return QMessageBox::Question;
    case MessageDialog::Icon::None:
        break;
    }
    // None, and any value outside the enumeration, fall through to no icon.
    return QMessageBox::NoIcon;
}

} // namespace

QWidget* ownerWidget(QObject* parent)
{
    // Walks up from the parent until a widget turns up, so a non-widget object owned by a window
    // still yields that window; a null parent or a chain without widgets gives null.
    for (QObject* object = parent; object; object = object->parent()) {
        if (auto* widget = qobject_cast<QWidget*>(object))
            return widget->window();
    }
    return nullptr;
}

void installMessageBoxPresenter()
{
    MessageSeam::install(presentMessageBox);
}

std::unique_ptr<QMessageBox> buildMessageBox(const MessageDialog& dialog)
{
    QWidget* owner = ownerWidget(dialog.parent);
    auto box = std::make_unique<QMessageBox>(owner);
    box->setWindowModality(owner ? Qt::WindowModal : Qt::ApplicationModal);
    // Messages carry names and texts from outside (files, entries, the data server's replies):
    // they show as they are, never as markup, and nothing in them opens a link. They can be
    // selected and copied (an address that would not open, a file's path, a server's reply).
    box->setTextFormat(Qt::PlainText);
    box->setText(dialog.message);
    box->setInformativeText(dialog.explanation);
    // Runs after setText and setInformativeText so the labels those calls made are among the
    // children found and get the same settings.
    for (auto* label : box->findChildren<QLabel*>()) {
        label->setTextFormat(Qt::PlainText);
        label->setOpenExternalLinks(false);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }
    box->setIcon(boxIcon(dialog.icon));

    // The action button is added even with an empty caption; a Cancel or Alternate default set
    // below replaces it, otherwise Return presses it.
    QPushButton* action = box->addButton(dialog.actionCaption, QMessageBox::AcceptRole);
    box->setDefaultButton(action);
    if (!dialog.cancelCaption.isEmpty()) {
        QPushButton* cancel = box->addButton(dialog.cancelCaption, QMessageBox::RejectRole);
        box->setEscapeButton(cancel);
        if (dialog.defaultButton == MessageDialog::Button::Cancel)
            box->setDefaultButton(cancel);
    }
    if (!dialog.alternateCaption.isEmpty()) {
        QPushButton* alternate = box->addButton(dialog.alternateCaption, QMessageBox::ActionRole);
        if (dialog.defaultButton == MessageDialog::Button::Alternate)
            box->setDefaultButton(alternate);
    }
    return box;
}

MessageAnswer presentMessageBox(const MessageDialog& dialog)
{
    const auto box = buildMessageBox(dialog);
    WindowPlacer::Attach(*box, box->parentWidget());
    box->exec();
    QAbstractButton* clicked = box->clickedButton();
    // No clicked button gives an empty answer, as does any role not added above.
    if (!clicked)
        return {};
    switch (box->buttonRole(clicked)) {
    case QMessageBox::AcceptRole:
        return {MessageDialog::Button::Action};
    case QMessageBox::RejectRole:
        return {MessageDialog::Button::Cancel};
    case QMessageBox::ActionRole:
        return {MessageDialog::Button::Alternate};
    default:
        return {};
    }
}
