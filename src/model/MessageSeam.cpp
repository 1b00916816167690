#include "model/MessageSeam.h"

#include <QTextStream>

#include <cstdio>

// The seam's own slot, inside its namespace so that no other seam's slot shares its name.
namespace MessageSeam {
namespace {
Presenter& presenter()
{
    static Presenter installed;
    return installed;
}
} // namespace
} // namespace MessageSeam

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
    if (presenter())
        return presenter()(dialog);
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
    return std::exchange(presenter(), std::move(newPresenter));
}

void MessageSeam::inform(const QString& message, QObject* parent, const QString& explanation)
{
    MessageDialog dialog;
    dialog.parent = parent;
    dialog.message = message;
    dialog.explanation = explanation;
    present(dialog);
}
