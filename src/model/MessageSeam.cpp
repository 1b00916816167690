/*
 * Sends every dialog through one presenter held in SeamSlot<Presenter>(): ask calls it when one is
 * set, present and inform reduce to ask, and install swaps it.
 */
#include "model/MessageSeam.h"
#include "model/SeamSlot.h"

#include <QTextStream>

#include <cstdio>

MessageDialog MessageDialog::YesNoSheet(QObject* parent, const QString& message)
{
    MessageDialog sheet;
    sheet.kind = Kind::PromptSheet;
    sheet.parent = parent;
    sheet.message = message;
    sheet.actionCaption = QStringLiteral("Yes");
    sheet.cancelCaption = QStringLiteral("No");
    return sheet;
}

MessageAnswer MessageSeam::ask(const MessageDialog& dialog)
{
    if (SeamSlot<Presenter>())
        return SeamSlot<Presenter>()(dialog);
    // With no presenter the message and any explanation go to standard error as one line, and the
    // answer is Cancel with the check box unchecked.
    QTextStream err(stderr);
    err << dialog.message;
    if (!dialog.explanation.isEmpty())
        err << " - " << dialog.explanation;
    err << Qt::endl;
    return {MessageDialog::Button::Cancel, false};
}

MessageDialog::Button MessageSeam::present(const MessageDialog& dialog)
{
    return ask(dialog).button;
}

MessageSeam::Presenter MessageSeam::install(Presenter newPresenter)
{
    // std::exchange puts the new presenter in the slot and hands back the old one.
    return std::exchange(SeamSlot<Presenter>(), std::move(newPresenter));
}

void MessageSeam::inform(const QString& message, QObject* parent, const QString& explanation)
{
    MessageDialog dialog;
    dialog.parent = parent;
    dialog.message = message;
    dialog.explanation = explanation;
    // The dialog keeps its defaults: a Note icon, one OK button, the Box kind.
    present(dialog);
}
