#pragma once
// efStyledText: a hidden styled text area of the Reports page that holds a printed report's page
// header or footer while the report engine prints it. The pane's layout makes the first; printing
// makes more.

#include "reports/styles/ui/HTMLField.h"

class efStyledText : public HTMLField
{
    Q_OBJECT
public:
    explicit efStyledText(QWidget* parent = nullptr);

    // The member's number among the pane's header and footer holders; 0 is the layout's.
    int index = 0;
};
