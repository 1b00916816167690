#pragma once
// ReportDataPane: what the report data build asks of the reports pane: the pool window over which
// it asks and shows progress, whether the pane is on screen, and the clearing of its report
// list's selection. The reports pane implements it.

class QObject;

class ReportDataPane
{
public:
    virtual ~ReportDataPane() = default;

    // The pool window: the parent of the outcome prompt, the progress window and the messages.
    virtual QObject* window() = 0;
    // Whether the pane is visible; only then is the user asked before the outcomes are counted.
    virtual bool IsVisible() const = 0;
    // Clears the selection of the report list (no report selected).
    virtual void Inactivate() = 0;
};
