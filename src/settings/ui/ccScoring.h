#pragma once
// ccScoring: the scoring options panel: four columns of points per round, each switched on or
// off by its box, and the tie-breaker. The settings window's Scoring page and the new-pool wizard
// hold one each; it sets the pool's rules when its host confirms.

#include "settings/ScoringRules.h"

#include <QWidget>

class PoolDocument;
class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class WindowLayout;
class cButton;
class numberTextField;

class ccScoring : public QWidget
{
    Q_OBJECT

public:
    explicit ccScoring(QWidget* parent = nullptr);

    // The pool whose rules the panel edits; none until Initialize.
    PoolDocument* pool = nullptr;
    // The rules as last loaded or applied: each column's points, which the fields show again
    // whenever the column's box changes, and its switch. What the user types stays in the fields
    // until the host confirms.
    ScoringRules::Rules rules;
    // The tie-breaker radio selected, 0 to 3.
    int tieBreakerSelection = 0;

    // ---- Controls ------------------------------------------------------------------------------
    QLabel* stRound(int index) const;     // the rounds "2" to "7" of rows 1 to 6
    QLabel* stRoundName(int index) const; // the levels of rows 0 to 6
    QLabel* StaticText1(int index) const; // headings, and the round "1" of row 0 (8)
    QCheckBox* cbScoringBasic() const;
    QCheckBox* cbScoringSeedXweights() const;
    QCheckBox* cbUpsetPoints() const;
    QCheckBox* cbUpsetSeeds() const;
    numberTextField* efScoring(int row) const;
    numberTextField* efSeedRnd(int row) const;
    numberTextField* efUpset(int row) const;
    numberTextField* efDiffUpset(int row) const;
    QGroupBox* gbTie() const;
    QRadioButton* rbTiebreaker(int index) const;
    QCheckBox* cbTieFirstPlace() const;
    cButton* cHelp() const;
    // A column's box and fields by its ScoringRules::Column.
    QCheckBox* ColumnBox(int column) const;
    numberTextField* ColumnField(int column, int row) const;

    // ---- Operations ----------------------------------------------------------------------------
    // Binds the panel to the pool and shows its rules. Writes nothing.
    void Initialize(PoolDocument& pool);
    // Sets the rules as the panel shows them: every field (an empty one as 0), the switches and
    // the tie-breaker; then "First-place only" is offered only where the tie-breaker can break
    // ties itself.
    void ApplyScoringChanges();
    // Why a points field's text cannot be stored, naming the field and its range; empty when
    // every field holds a number of points or nothing (no points).
    QString TypedValuesProblem() const;
    // Enables or disables the First Four row of all four columns, whatever their boxes show.
    void FirstFourStateChange(bool on);

private:
    // A column's box changed: its fields show its points again, enabled while it is checked.
    void Column_Action(int column);
    void rbTiebreaker_Action(int index);
    void cbTieFirstPlace_Open();

    WindowLayout* m_layout = nullptr;
};
