/*
 * Fills the report attributes sheet from the request, shows it and turns the result into an
 * answer; when the request asks no value, the value row and its label are hidden.
 */
#include "reports/pane/ui/EditReportPrompt.h"

#include <QLabel>
#include <QLineEdit>

std::optional<NameValuePrompt::Answer> EditReportPrompt::Ask(const Request& request, QWidget* window)
{
    wEditReport sheet(window);
    sheet.stLabel(0)->setText(request.nameLabel);
    if (request.asksValue)
        sheet.stLabel(1)->setText(request.valueLabel);
    else
        sheet.stLabel(1)->hide();
    // A requested width or height of zero or less keeps the sheet's own size in that direction.
    sheet.resize(request.width > 0 ? request.width : sheet.width(),
                 request.height > 0 ? request.height : sheet.height());
    sheet.setWindowTitle(request.title);
    sheet.efName()->setText(request.name);
    if (request.asksValue)
        sheet.efWebName()->setText(request.value);
    else
        sheet.efWebName()->hide();
    sheet.efName()->selectAll();
    sheet.Show(window, m_show);
    // Only action 1 counts as accepted; any other way of closing gives no answer.
    if (sheet.action != 1)
        return std::nullopt;
    return Answer{sheet.efName()->text(), sheet.efWebName()->text()};
}
