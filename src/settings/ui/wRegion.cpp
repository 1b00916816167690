/*
 * Builds the Rename Region sheet. PrefsSheet gets the title, the fixed size and a four-row layout
 * table: a caption, the name field and two buttons. The constructor only styles the caption and
 * puts focus in the field. The accessors fetch controls from the layout by the names in that
 * table, so a renamed row has to be renamed in its accessor as well.
 */
#include "settings/ui/wRegion.h"

#include "controls/ui/DesignFonts.h"
#include "controls/ui/WindowLayout.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr QSize kSize(300, 96);

// clang-format off
const QList<LayoutRow> kLayout = {
    // name          class                       left, top, width, height  anchors   caption
    {"StaticText1",  makeControl<QLabel>,        {14, 20, 70, 20},         kLeftTop, "Rename to"},
    {"efRegion",     makeControl<QLineEdit>,     {90, 18, 190, 22},        kLeftTop},
    {"bCancel",      makeControl<QPushButton>,   {108, 60, 80, 24},        kLeftTop, "Cancel"},
    {"bOK",          makeControl<QPushButton>,   {200, 60, 80, 24},        kLeftTop, "OK"},
};
// clang-format on

} // namespace

wRegion::wRegion(QWidget* parent) : PrefsSheet(parent, QStringLiteral("Rename Region"), kSize, kLayout)
{
    StaticText1()->setFont(DesignFonts::SmallSystem());
    StaticText1()->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    efRegion()->setFocus();
}

QLabel* wRegion::StaticText1() const
{
    return m_layout->required<QLabel>(QStringLiteral("StaticText1"));
}

QLineEdit* wRegion::efRegion() const
{
    return m_layout->required<QLineEdit>(QStringLiteral("efRegion"));
}
