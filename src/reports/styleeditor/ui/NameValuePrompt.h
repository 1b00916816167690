#pragma once
// NameValuePrompt: the small modal dialog through which the style editor asks for a rule's name,
// or for a property's name and value. The style editor says what to ask; the reports pane, which
// lies above the styles library, answers with its report attributes dialog.

#include <QString>

#include <optional>

class QWidget;

class NameValuePrompt
{
public:
    // What to ask, in the order the dialog is set up: the name row's label, the value row's label
    // (the value row is hidden when the request asks no value), the dialog's width and height (0
    // keeps the dialog's own), the title, the starting texts. The name's text starts selected.
    struct Request
    {
        QString nameLabel;
        bool asksValue = false;
        QString valueLabel;
        int width = 0;
        int height = 0;
        QString title;
        QString name;
        QString value;
    };

    // The texts exactly as typed.
    struct Answer
    {
        QString name;
        QString value;
    };

    virtual ~NameValuePrompt() = default;

    // Shows the dialog modally within the window and closes it again; the answer after OK, none
    // after Cancel.
    virtual std::optional<Answer> Ask(const Request& request, QWidget* window) = 0;
};
