#pragma once
// ReportsPaneLink: what the pool document asks of the reports pane. The pane implements it and
// hands itself to the pool document when it binds to the window.

class ReportsPaneLink
{
public:
    virtual ~ReportsPaneLink() = default;

    // Stores the pane's own settings (its two splitters) in the pool store before a save.
    virtual void SaveReportPrefs() = 0;
    // Rebuilds the data of every report from the entries; it ends by clearing the pool
    // document's reportsNeedUpdating.
    virtual void CreateDataSources() = 0;
};
