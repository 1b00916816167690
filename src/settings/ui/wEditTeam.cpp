/*
 * Builds the Edit Team sheet from a named layout table and checks what the user typed. The
 * constructor styles the four captions, attaches a TypedKeys filter to the name, record and
 * abbreviation fields, and sets a tab order that starts at Team. TypedKeys sits between the
 * keyboard and one field and drops key presses before the field sees them. Problem overrides the
 * PrefsSheet check: it asks TeamsPage about the seed, then about the record, and passes on the
 * first complaint.
 */
#include "settings/ui/wEditTeam.h"

#include "controls/ui/DesignFonts.h"
#include "controls/ui/WindowLayout.h"
#include "controls/ui/numberTextField.h"
#include "settings/TeamsPage.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <functional>

namespace {

constexpr QSize kEditTeamSize(300, 186);
// Characters allowed in each record field, wins and losses alike.
constexpr int kRecordLength = 2;
constexpr int kAbbrLength = 10;

// clang-format off
const QList<LayoutRow> kEditTeamLayout = {
    // name           class                           left, top, width, height  anchors   caption
    {"StaticText1(1)", makeControl<QLabel>,           {10, 16, 60, 20},         kLeftTop, "Seed"},
    {"efSeed",         makeControl<QLineEdit>,        {78, 14, 50, 22},         kLeftTop},
    {"StaticText1(2)", makeControl<QLabel>,           {10, 46, 60, 20},         kLeftTop, "Team"},
    {"efTeam",         makeControl<QLineEdit>,        {78, 44, 202, 22},        kLeftTop},
    {"StaticText1(3)", makeControl<QLabel>,           {10, 76, 60, 20},         kLeftTop, "Record"},
    {"efRecordW",      makeControl<numberTextField>,  {78, 74, 34, 22},         kLeftTop},
    {"StaticText5",    makeControl<QLabel>,           {114, 76, 12, 20},        kLeftTop, QStringLiteral("\u2013")},
    {"efRecordL",      makeControl<numberTextField>,  {128, 74, 34, 22},        kLeftTop},
    {"StaticText1(4)", makeControl<QLabel>,           {10, 106, 60, 20},        kLeftTop, "Abbr"},
    {"efAbbr",         makeControl<QLineEdit>,        {78, 104, 100, 22},       kLeftTop},
    {"bCancel",        makeControl<QPushButton>,      {108, 148, 80, 24},       kLeftTop, "Cancel"},
    {"bOK",            makeControl<QPushButton>,      {200, 148, 80, 24},       kLeftTop, "OK"},
};
// clang-format on

// Keeps typed keys out of a field: those the test refuses, and any character beyond the field's
// limit (0: none). Text set by the program is taken whole.
class TypedKeys : public QObject
{
public:
    // Parented to the field, so the filter is deleted with it. The refusal test is optional: an
    // empty function refuses nothing.
    TypedKeys(QLineEdit* field, int limit, std::function<bool(const QString&)> refuse = {})
        : QObject(field), m_limit(limit), m_refuse(std::move(refuse))
    {
        field->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        // Keys with no text, or with a control character (below 32, or 127), pass through, so
        // Backspace, arrows and Enter keep working at the limit.
        if (text.isEmpty() || text.at(0).unicode() < 32 || text.at(0).unicode() == 127)
            return false;
        if (m_refuse && m_refuse(text))
            return true;
        const auto* field = static_cast<QLineEdit*>(watched);
        // Selected text is about to be replaced, so it does not count. With a limit of 2 and "12"
        // typed, a new digit is refused, but with "1" selected it is let in (2 − 1 = 1 < 2).
        return m_limit > 0 && field->text().size() - field->selectedText().size() >= m_limit;
    }

private:
    int m_limit;
    std::function<bool(const QString&)> m_refuse;
};

} // namespace

wEditTeam::wEditTeam(QWidget* parent) : PrefsSheet(parent, QStringLiteral("Edit Team"), kEditTeamSize, kEditTeamLayout)
{
    QFont bold = DesignFonts::SmallSystem();
    bold.setBold(true);
    // Captions 1 to 4 are the field labels; 5, the dash, is only centred.
    for (int i = 1; i <= 4; ++i) {
        StaticText1(i)->setFont(bold);
        StaticText1(i)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    StaticText5()->setAlignment(Qt::AlignCenter);
    // Limit 0: the name has no length cap, only the character test.
    new TypedKeys(efTeam(), 0, &wEditTeam::efTeam_KeyDown);
    new TypedKeys(efRecordW(), kRecordLength);
    new TypedKeys(efRecordL(), kRecordLength);
    new TypedKeys(efAbbr(), kAbbrLength);
    // Tab runs Team, record, Abbr, then Seed, although Seed sits at the top.
    setTabOrder(efTeam(), efRecordW());
    setTabOrder(efRecordW(), efRecordL());
    setTabOrder(efRecordL(), efAbbr());
    setTabOrder(efAbbr(), efSeed());
    setTabOrder(efSeed(), bOK());
    setTabOrder(bOK(), bCancel());
    efTeam()->setFocus();
}

QString wEditTeam::Problem() const
{
    // An empty string means no problem, so the record is checked only once the seed passes.
    if (QString problem = TeamsPage::SeedProblem(efSeed()->text()); !problem.isEmpty())
        return problem;
    return TeamsPage::RecordProblem(efRecordW()->text(), efRecordL()->text());
}

bool wEditTeam::efTeam_KeyDown(const QString& key)
{
    return !key.isEmpty() && key.at(0).unicode() == 34;
}

QLineEdit* wEditTeam::efSeed() const
{
    return m_layout->required<QLineEdit>(QStringLiteral("efSeed"));
}

QLineEdit* wEditTeam::efTeam() const
{
    return m_layout->required<QLineEdit>(QStringLiteral("efTeam"));
}

numberTextField* wEditTeam::efRecordW() const
{
    return m_layout->required<numberTextField>(QStringLiteral("efRecordW"));
}

numberTextField* wEditTeam::efRecordL() const
{
    return m_layout->required<numberTextField>(QStringLiteral("efRecordL"));
}

QLineEdit* wEditTeam::efAbbr() const
{
    return m_layout->required<QLineEdit>(QStringLiteral("efAbbr"));
}

QLabel* wEditTeam::StaticText1(int index) const
{
    // The name is built from the index, e.g. 3 gives "StaticText1(3)", matching the layout rows.
    return m_layout->required<QLabel>(QStringLiteral("StaticText1(%1)").arg(index));
}

QLabel* wEditTeam::StaticText5() const
{
    return m_layout->required<QLabel>(QStringLiteral("StaticText5"));
}
