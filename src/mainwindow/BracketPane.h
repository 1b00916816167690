#pragma once
// BracketPane: what the pool window asks of the bracket pane on page 0, besides what every pane
// does (PoolPane) and what the pool document asks of it (BracketPaneLink).

#include "mainwindow/PoolPane.h"

class SmartSplitter;
class TypeSelectListbox;

class BracketPane : public PoolPane
{
public:
    // The entry list; row 0 is the results entry, its ListIndex -1 while no row is selected.
    virtual TypeSelectListbox* eLb() const = 0;
    // The splitter between the entry list and the bracket.
    virtual SmartSplitter* SplitterBracket() const = 0;
    // Gives the team slots their help tag, or takes it away.
    virtual void ToggleHelpTags(bool show) = 0;
};
