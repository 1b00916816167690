#pragma once
// BracketPane: what the pool window asks of the bracket pane on page 0, besides what every pane
// does (PoolPane) and what the pool document asks of it (BracketPaneLink).

#include "mainwindow/PoolPane.h"

#include <QList>
#include <QString>

class SmartSplitter;
class TypeSelectListbox;

class BracketPane : public PoolPane
{
public:
    // The entry list; row 0 is the results entry, its ListIndex -1 while no row is selected.
    virtual TypeSelectListbox* eLb() const = 0;
    // The entries of the selected rows in row order; The Results too when its row is selected
    // and withResults is set.
    virtual QList<int> SelectedEntries(bool withResults) const = 0;
    // The splitter between the entry list and the bracket.
    virtual SmartSplitter* SplitterBracket() const = 0;
    // Gives the team slots their help tag, or takes it away.
    virtual void ToggleHelpTags(bool show) = 0;

    // ---- What the pool's settings change once they are applied ----
    // Rebuilds the bracket from the pool's teams, regions and First Four settings.
    virtual void DrawTeamNames() = 0;
    // The information panel lays its five fields out again from the pool's field names.
    virtual void UpdateInfoAttributes() = 0;
    // The label beside the entry's name field (field 0) or its e-mail field (field 1).
    virtual void SetFieldNameLabel(int field, const QString& name) = 0;
    // Shows or hides the button that uploads the results to the data server.
    virtual void SetUploadResultsVisible(bool visible) = 0;
    // Shows or hides the entry's tie-breaker answer and its label.
    virtual void SetTiebreakerVisible(bool visible) = 0;
};
