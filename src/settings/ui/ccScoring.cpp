/*
 * Builds the scoring panel from a table of named controls: four columns of seven points fields,
 * each column with its on/off box, the round labels, and four tie-breaker radios in a group. Each
 * accessor finds its control by name through the layout, so names built here must match those
 * asked for later. Initialize loads the ScoringRules from the pool and shows them. Column_Action
 * refills a column from the loaded rules whenever its box toggles. TypedValuesProblem checks the
 * typed text, and ApplyScoringChanges writes the fields, boxes and tie-breaker back into the rules
 * and stores them in the pool. Initialize must run first, because it sets the pool that
 * ApplyScoringChanges writes to.
 */
#include "settings/ui/ccScoring.h"

#include "controls/ui/DesignFonts.h"
#include "controls/ui/WindowLayout.h"
#include "controls/ui/cButton.h"
#include "controls/ui/numberTextField.h"
#include "model/PoolKeys.h"
#include "pool/PoolDocument.h"
#include "scoring/HarborvaleGlobalsRanking.h"
#include "settings/PrefsKeys.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>

namespace {

using ScoringRules::kColumns;
using ScoringRules::kRows;

// All layout rectangles below are given in this 510 x 332 design space.
const QSize kDesignSize(510, 332);

// Where the rows start and how far apart they are.
constexpr int kFirstRowTop = 94;
// Row r's fields start at 94 + 23r; row 6 (NCAA Champ) starts at 232 and, being 20 high, ends at
// 252, above the tie-breaker group at 260.
constexpr int kRowStep = 23;

// A column of points: its box, its fields, its heading with the help tag it shares with the box.
struct ColumnLook
{
    // Object name of the column's checkbox.
    const char* box;
    // Name prefix of the column's fields, indexed by row, as in "efUpset(3)".
    const char* fields;
    const char* heading;
    const char* help;
    // Left edge of the column heading; the box sits 25 to the right of it and the fields 6 to the
    // right.
    int left;
};

// clang-format off
const ColumnLook kColumnLooks[kColumns] = {
    {"cbScoringBasic", "efScoring", "Basic",
     "Points allocated below are awarded for each correct pick.", 170},
    {"cbScoringSeedXweights", "efSeedRnd", "Seed x \nWeights",
     "Assign the appropriate weighting factors below for the Seed X Weight scoring option. \n\nFor "
     "example, with weighting factors of 0, 2, 4, 6, 8, 10, 12:\n\nA correct pick for a #14 seed in Rd 2 "
     "(Sweet 16) would net 56 points (4 x 14) whereas a correct #2 seed in the same round would net only "
     "8 points (4 x 2).", 242},
    {"cbUpsetPoints", "efUpset", "Every\nUpset",
     "Points are awarded for each correctly picked upset (based on seeding). Specify points to award "
     "below. (A value of zero means 0 points will be awarded)", 320},
    {"cbUpsetSeeds", "efDiffUpset", "Seed Diff \nx Weights",
     "Upset points awarded based on difference between seeds times weighting factors entered below. (A "
     "weight of zero means 0 points will be awarded)", 392},
};
// clang-format on

const char* const kLevels[kRows] = {"First Four", "Round of 32", "Sweet 16",  "Great Eight",
                                    "Final Four", "Final Two",   "NCAA Champ"};

// One entry per tie-breaker radio, in the order of their button ids; "None" has no help text.
const struct
{
    const char* caption;
    const char* help;
} kTiebreakers[ScoringRules::kTiebreakers] = {
    {"None", ""},
    {"Manual", "Ties will be broken manually. Can be a string or number. (Standings report will show them as "
               "tied.)"},
    {"Closest to a Number", "In case of scoring ties, final standings will show correct ranking based on "
                            "whoever is closest to the Tiebreaker value on The Results bracket."},
    {"Pick Percentage", "In case of scoring ties, final standings will show correct ranking based on whoever "
                        "has the most correct picks"},
};

// The radios in two columns of the group under the points, "First-place only" beside them.
const QRect kTiebreakerPlaces[ScoringRules::kTiebreakers] = {
    {44, 280, 130, 20}, {44, 304, 130, 20}, {180, 280, 180, 20}, {180, 304, 180, 20}};

// Builds indexed object names, for example indexed("efScoring", 3) gives "efScoring(3)".
QString indexed(const char* name, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

// StaticText1 indices 0 to 3 are the fixed headings, 4 to 7 the column headings, and 8 the round
// "1" of row 0.
QList<LayoutRow> makeScoringLayout()
{
    // clang-format off
    QList<LayoutRow> rows = {
        // name              class                       left, top, width, height  anchors   caption
        {"StaticText1(0)",   makeControl<QLabel>,        {166, 0, 146, 34},        kLeftTop, "Correct Pick\nScoring Options"},
        {"StaticText1(1)",   makeControl<QLabel>,        {316, 0, 146, 34},        kLeftTop, "Upset Pick\nScoring Options"},
        {"StaticText1(2)",   makeControl<QLabel>,        {34, 52, 24, 18},         kLeftTop, "Rd"},
        {"StaticText1(3)",   makeControl<QLabel>,        {60, 52, 104, 18},        kLeftTop, "Level"},
        {"StaticText1(8)",   makeControl<QLabel>,        {34, kFirstRowTop + 1, 24, 18}, kLeftTop, "1"},
        {"gbTie",            makeControl<QGroupBox>,     {30, 260, 460, 70},       kLeftTop, "Tie Breaker"},
        {"cbTieFirstPlace",  makeControl<QCheckBox>,     {350, 280, 136, 20},      kLeftTop, "First-place only", "gbTie",
         -1, LayoutRow::Disabled},
        // Nothing shows the help button; it is kept for its place in the layout.
        {"cHelp",            makeControl<cButton>,       {484, 0, 24, 24},         kLeftTop, {}, {}, -1, LayoutRow::Hidden},
    };
    // clang-format on
    for (int column = 0; column < kColumns; ++column) {
        const ColumnLook& look = kColumnLooks[column];
        // Column headings take StaticText1(4) to (7), which keeps them clear of the fixed indices
        // 0 to 3 and 8.
        rows.append({indexed("StaticText1", 4 + column),
                     makeControl<QLabel>,
                     {look.left, 36, 68, 32},
                     kLeftTop,
                     QLatin1String(look.heading)});
        rows.append(
            {QLatin1String(look.box), makeControl<QCheckBox>, {look.left + 25, 70, 18, 18}, kLeftTop});
        // Fields are created disabled; Column_Action enables a column's fields while its box is
        // checked.
        for (int row = 0; row < kRows; ++row)
            rows.append({indexed(look.fields, row),
                         makeControl<numberTextField>,
                         {look.left + 6, kFirstRowTop + kRowStep * row, 56, 20},
                         kLeftTop,
                         {},
                         {},
                         -1,
                         LayoutRow::Disabled});
    }
    for (int row = 0; row < kRows; ++row) {
        // The 18-high labels sit 1 below the top of the 20-high fields beside them, the same
        // offset as StaticText1(8) on row 0.
        const int top = kFirstRowTop + kRowStep * row + 1;
        // Row 0's number is StaticText1(8), so stRound(i) belongs to row i + 1 and reads i + 2:
        // stRound(0) shows "2" and stRound(5) shows "7".
        if (row > 0)
            rows.append({indexed("stRound", row - 1),
                         makeControl<QLabel>,
                         {34, top, 24, 18},
                         kLeftTop,
                         QString::number(row + 1)});
        rows.append({indexed("stRoundName", row),
                     makeControl<QLabel>,
                     {60, top, 104, 18},
                     kLeftTop,
                     QLatin1String(kLevels[row])});
    }
    // Each radio is placed inside the "gbTie" group at its rectangle in kTiebreakerPlaces.
    for (int index = 0; index < ScoringRules::kTiebreakers; ++index)
        rows.append({indexed("rbTiebreaker", index), makeControl<QRadioButton>, kTiebreakerPlaces[index],
                     kLeftTop, QLatin1String(kTiebreakers[index].caption), QStringLiteral("gbTie")});
    return rows;
}

} // namespace

ccScoring::ccScoring(QWidget* parent) : QWidget(parent)
{
    m_layout = new WindowLayout(this, kDesignSize, makeScoringLayout());

    const QFont small = DesignFonts::SmallSystem();
    // Every label first gets the small font, centred; the lines below then override the two top
    // headings and the level names, so this pass must come first.
    for (QLabel* label : findChildren<QLabel*>()) {
        label->setFont(small);
        label->setAlignment(Qt::AlignCenter);
    }
    QFont bold = small;
    bold.setBold(true);
    StaticText1(0)->setFont(bold);
    StaticText1(1)->setFont(bold);
    for (int row = 0; row < kRows; ++row)
        stRoundName(row)->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Covers the checkboxes, the radios and the help button.
    for (QAbstractButton* button : findChildren<QAbstractButton*>())
        button->setFont(small);

    for (int column = 0; column < kColumns; ++column) {
        const QString help = QLatin1String(kColumnLooks[column].help);
        StaticText1(4 + column)->setToolTip(help);
        ColumnBox(column)->setToolTip(help);
        for (int row = 0; row < kRows; ++row)
            ColumnField(column, row)->setAlignment(Qt::AlignCenter);
        // Toggling a box refills and enables or disables only that column.
        connect(ColumnBox(column), &QCheckBox::toggled, this, [this, column] { Column_Action(column); });
    }

    // The radios are added to one button group with their index as id, so only one tie-breaker can
    // be checked at a time.
    auto* radios = new QButtonGroup(this);
    for (int index = 0; index < ScoringRules::kTiebreakers; ++index) {
        radios->addButton(rbTiebreaker(index), index);
        rbTiebreaker(index)->setToolTip(QLatin1String(kTiebreakers[index].help));
        // toggled fires for the radio turned off as well as the one turned on; acting only on
        // checked records each choice once.
        connect(rbTiebreaker(index), &QRadioButton::toggled, this, [this, index](bool checked) {
            if (checked)
                rbTiebreaker_Action(index);
        });
    }
    // The connections above already exist, so this check runs rbTiebreaker_Action and starts
    // tieBreakerSelection at None before any pool is loaded.
    rbTiebreaker(HarborvaleGlobals::kTiebreakerNone)->setChecked(true);
    cbTieFirstPlace()->setToolTip(QStringLiteral(
        "Only ties for first place will be broken. All other places will remain tied in standings report."));
}

QLabel* ccScoring::stRound(int index) const
{
    return m_layout->required<QLabel>(indexed("stRound", index));
}

QLabel* ccScoring::stRoundName(int index) const
{
    return m_layout->required<QLabel>(indexed("stRoundName", index));
}

QLabel* ccScoring::StaticText1(int index) const
{
    return m_layout->required<QLabel>(indexed("StaticText1", index));
}

QCheckBox* ccScoring::cbScoringBasic() const
{
    return ColumnBox(ScoringRules::kBasic);
}

QCheckBox* ccScoring::cbScoringSeedXweights() const
{
    return ColumnBox(ScoringRules::kSeedXWeights);
}

QCheckBox* ccScoring::cbUpsetPoints() const
{
    return ColumnBox(ScoringRules::kEveryUpset);
}

QCheckBox* ccScoring::cbUpsetSeeds() const
{
    return ColumnBox(ScoringRules::kSeedDiffXWeights);
}

numberTextField* ccScoring::efScoring(int row) const
{
    return ColumnField(ScoringRules::kBasic, row);
}

numberTextField* ccScoring::efSeedRnd(int row) const
{
    return ColumnField(ScoringRules::kSeedXWeights, row);
}

numberTextField* ccScoring::efUpset(int row) const
{
    return ColumnField(ScoringRules::kEveryUpset, row);
}

numberTextField* ccScoring::efDiffUpset(int row) const
{
    return ColumnField(ScoringRules::kSeedDiffXWeights, row);
}

QGroupBox* ccScoring::gbTie() const
{
    return m_layout->required<QGroupBox>(QStringLiteral("gbTie"));
}

QRadioButton* ccScoring::rbTiebreaker(int index) const
{
    return m_layout->required<QRadioButton>(indexed("rbTiebreaker", index));
}

QCheckBox* ccScoring::cbTieFirstPlace() const
{
    return m_layout->required<QCheckBox>(QStringLiteral("cbTieFirstPlace"));
}

cButton* ccScoring::cHelp() const
{
    return m_layout->required<cButton>(QStringLiteral("cHelp"));
}

// column indexes kColumnLooks directly, so it must be 0 to 3, and row 0 to 6 in ColumnField.
QCheckBox* ccScoring::ColumnBox(int column) const
{
    return m_layout->required<QCheckBox>(QLatin1String(kColumnLooks[column].box));
}

numberTextField* ccScoring::ColumnField(int column, int row) const
{
    return m_layout->required<numberTextField>(indexed(kColumnLooks[column].fields, row));
}

void ccScoring::Initialize(PoolDocument& edited)
{
    // Kept for ApplyScoringChanges, which stores into this pool.
    pool = &edited;
    rules = ScoringRules::Load(edited.fc());
    for (int column = 0; column < kColumns; ++column) {
        {
            // With toggled blocked, Column_Action runs exactly once per column below, instead of a
            // second time for each box whose state changes.
            const QSignalBlocker quiet(ColumnBox(column));
            ColumnBox(column)->setChecked(rules.on[column]);
        }
        // Every column shows the pool's points, whether its box changed or not.
        Column_Action(column);
    }
    // This runs rbTiebreaker_Action only if the radio was not already checked; the next line sets
    // the selection either way.
    rbTiebreaker(rules.tiebreaker)->setChecked(true);
    tieBreakerSelection = rules.tiebreaker;
    // "First-place only" is shown from the loaded rules.
    cbTieFirstPlace_Open();
}

void ccScoring::Column_Action(int column)
{
    const bool on = ColumnBox(column)->isChecked();
    for (int row = 0; row < kRows; ++row) {
        numberTextField* field = ColumnField(column, row);
        // The fields are refilled from the rules, not kept, so switching a box off and on again
        // drops typed text and shows the loaded or last applied points.
        field->setText(ScoringRules::FieldText(rules.values[column].at(row)));
        field->setEnabled(on);
    }
}

void ccScoring::rbTiebreaker_Action(int index)
{
    // "First-place only" follows the choice once it is applied.
    tieBreakerSelection = index;
}

void ccScoring::cbTieFirstPlace_Open()
{
    // Whether the box can be used depends on the applied tie-breaker in rules, not on the radio
    // selected since then.
    cbTieFirstPlace()->setEnabled(ScoringRules::BreaksTiesItself(rules.tiebreaker));
    cbTieFirstPlace()->setChecked(rules.firstPlace);
}

void ccScoring::FirstFourStateChange(bool on)
{
    // Row 0 of each column is the First Four level.
    for (int column = 0; column < kColumns; ++column)
        ColumnField(column, 0)->setEnabled(on);
}

QString ccScoring::TypedValuesProblem() const
{
    // Fields are checked column by column, top row first, and the first problem found is returned;
    // blank fields are skipped.
    for (int column = 0; column < kColumns; ++column) {
        for (int row = 0; row < kRows; ++row) {
            const QString text = ColumnField(column, row)->text();
            if (text.trimmed().isEmpty())
                continue;
            // The heading is simplified to one line; for example "Seed x \nWeights" on row 2 gives
            // "Seed x Weights (Sweet 16)".
            const QString name = QString::fromLatin1(kColumnLooks[column].heading).simplified() +
                                 QStringLiteral(" (") + QLatin1String(kLevels[row]) + QLatin1Char(')');
            // Each field may hold points from -kMostPoints to kMostPoints.
            const PrefsKeys::NumberField field{name, -PoolKeys::kMostPoints, PoolKeys::kMostPoints, false};
            if (QString problem = PrefsKeys::NumberProblem(field, text); !problem.isEmpty())
                return problem;
        }
    }
    return QString();
}

void ccScoring::ApplyScoringChanges()
{
    for (int column = 0; column < kColumns; ++column) {
        for (int row = 0; row < kRows; ++row)
            rules.values[column][row] = ScoringRules::FieldValue(ColumnField(column, row)->text());
        rules.on[column] = ColumnBox(column)->isChecked();
    }
    // Only now does the radio choice reach the rules, which cbTieFirstPlace_Open and later checks
    // then read.
    rules.tiebreaker = tieBreakerSelection;
    rules.firstPlace = cbTieFirstPlace()->isChecked();
    // pool is null until Initialize has run.
    ScoringRules::Store(*pool, rules);

    // The same rule as cbTieFirstPlace_Open, now on the tie-breaker just applied; a box that
    // cannot be used is also unchecked.
    if (ScoringRules::BreaksTiesItself(tieBreakerSelection)) {
        cbTieFirstPlace()->setEnabled(true);
    } else {
        cbTieFirstPlace()->setChecked(false);
        cbTieFirstPlace()->setEnabled(false);
    }
}
