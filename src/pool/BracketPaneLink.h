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
    // Refills the entry list from the pool's entries; every change to their number or order
    // (imports, the outcome enumeration) must be followed by one.
    virtual void PopulateListbox() = 0;
    // Shows no entry, so nothing of the pane refers to an entry being replaced.
    virtual void ResetEntry() = 0;
    // Selects no row of the entry list (the shown entry is left as a change of selection leaves it).
    virtual void ClearEntrySelection() = 0;
};
