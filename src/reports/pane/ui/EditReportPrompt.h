#pragma once
// EditReportPrompt: the style editor's name-and-value question, asked with the report attributes
// sheet: its name row for a rule's or property's name, its title row for a property's value.

#include "reports/pane/ui/wEditReport.h"
#include "reports/styleeditor/ui/NameValuePrompt.h"

class EditReportPrompt : public NameValuePrompt
{
public:
    // The sheet is shown as show says (wEditReport::Show).
    explicit EditReportPrompt(wEditReport::Showing show = {}) : m_show(std::move(show)) {}

    std::optional<Answer> Ask(const Request& request, QWidget* window) override;

private:
    wEditReport::Showing m_show;
};
