#pragma once
// EditReportPrompt: the style editor's name-and-value question, asked with the report attributes
// sheet: its name row for a rule's or property's name, its title row for a property's value.

#include "reports/styleeditor/ui/NameValuePrompt.h"

class EditReportPrompt : public NameValuePrompt
{
public:
    std::optional<Answer> Ask(const Request& request, QWidget* window) override;
};
