#pragma once
// BracketPaneLink: what the pool document asks of the bracket pane. The pane implements it and
// hands itself to the pool document when it binds to the window.

class BracketPaneLink
{
public:
    virtual ~BracketPaneLink() = default;

    // Stores the pane's own settings (its splitter) in the pool store before a save.
    virtual void SavePrefs() = 0;
    // Selects the results entry in the entry list, so the slots show the actual winners.
    virtual void ShowResultsEntry() = 0;
};
