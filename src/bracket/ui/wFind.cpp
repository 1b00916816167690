/*
 * Builds the find sheet from a fixed table of controls that WindowLayout places, looks each
 * control up once by its table name and keeps the pointers for the accessors. The constructor sets
 * fonts and alignment, checks the first two boxes and makes Find the Return key's button. Find and
 * Cancel only set doTheFind and hide the sheet, which ends ShowModalWithin; the caller then reads
 * doTheFind, the text and the boxes. Escape reaches reject, which clicks Cancel, so it clears
 * doTheFind like the button.
 */
#include "bracket/ui/wFind.h"

#include "controls/ui/ModalRun.h"

#include "controls/ui/DesignFonts.h"
#include "controls/ui/WindowLayout.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The sheet's fixed size; the same value sizes the layout and is passed to setFixedSize, so the
// control rectangles below never move.
constexpr QSize kSize(348, 197);

// clang-format off
const QList<LayoutRow> kLayout = {
    // name           class                        left, top, width, height  anchors   caption
    {"StaticText1",   makeControl<QLabel>,         {20, 16, 40, 20},         kLeftTop, "Find:"},
    {"efFind",        makeControl<QLineEdit>,      {72, 14, 237, 22},        kLeftTop},
    {"StaticText2",   makeControl<QLabel>,         {20, 43, 40, 20},         kLeftTop, "In:"},
    {"cbInfo(0)",     makeControl<QCheckBox>,      {72, 43, 125, 20},        kLeftTop, "Info #1"},
    {"cbInfo(1)",     makeControl<QCheckBox>,      {72, 69, 125, 20},        kLeftTop, "Info #2"},
    {"cbInfo(2)",     makeControl<QCheckBox>,      {72, 96, 125, 20},        kLeftTop, "Info #3"},
    {"cbInfo(3)",     makeControl<QCheckBox>,      {72, 123, 125, 20},       kLeftTop, "Info #4"},
    {"cbInfo(4)",     makeControl<QCheckBox>,      {209, 43, 125, 20},       kLeftTop, "Info #5"},
    {"cbInfo(5)",     makeControl<QCheckBox>,      {209, 69, 125, 20},       kLeftTop, "Info #6"},
    {"cbInfo(6)",     makeControl<QCheckBox>,      {209, 96, 125, 20},       kLeftTop, "Info #7"},
    {"bCancel",       makeControl<QPushButton>,    {156, 157, 80, 20},       kLeftTop, "Cancel"},
    {"bFind",         makeControl<QPushButton>,    {248, 157, 80, 20},       kLeftTop, "Find"},
};
// clang-format on

constexpr int kBoxes = 7;

} // namespace

// The sheet attaches to the top-level window of the widget passed in, not to the widget itself,
// because a sheet belongs to a window.
wFind::wFind(QWidget* parent)
    : QDialog(parent ? parent->window() : nullptr, Qt::Sheet | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    m_layout = new WindowLayout(this, kSize, kLayout);
    m_efFind = m_layout->required<QLineEdit>(QStringLiteral("efFind"));
    m_StaticText1 = m_layout->required<QLabel>(QStringLiteral("StaticText1"));
    m_bFind = m_layout->required<QPushButton>(QStringLiteral("bFind"));
    m_bCancel = m_layout->required<QPushButton>(QStringLiteral("bCancel"));
    // These names must match the cbInfo rows of kLayout, so kBoxes has to equal the number of
    // those rows; the list index is the number in the name.
    for (int i = 0; i < kBoxes; ++i)
        m_cbInfo.append(m_layout->required<QCheckBox>(QStringLiteral("cbInfo(%1)").arg(i)));
    m_StaticText2 = m_layout->required<QLabel>(QStringLiteral("StaticText2"));
    setFixedSize(kSize);
    const QFont small = DesignFonts::SmallSystem();
    for (QLabel* label : {StaticText1(), StaticText2()}) {
        label->setFont(small);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    for (int i = 0; i < kBoxes; ++i) {
        cbInfo(i)->setFont(small);
        // Only boxes 0 and 1 start checked; the other five start clear.
        cbInfo(i)->setChecked(i < 2);
    }
    // With autoDefault off on both buttons, moving the focus to Cancel does not make it the
    // default, so Return keeps pressing Find.
    bFind()->setAutoDefault(false);
    bCancel()->setAutoDefault(false);
    bFind()->setDefault(true);
    connect(bFind(), &QPushButton::clicked, this, &wFind::bFind_Action);
    connect(bCancel(), &QPushButton::clicked, this, &wFind::bCancel_Action);
}

QLineEdit* wFind::efFind() const
{
    return m_efFind;
}

QLabel* wFind::StaticText1() const
{
    return m_StaticText1;
}

QPushButton* wFind::bFind() const
{
    return m_bFind;
}

QPushButton* wFind::bCancel() const
{
    return m_bCancel;
}

QCheckBox* wFind::cbInfo(int index) const
{
    // QList::value gives a null pointer for an index outside 0 to 6 instead of failing.
    return m_cbInfo.value(index);
}

QLabel* wFind::StaticText2() const
{
    return m_StaticText2;
}

void wFind::ShowModalWithin(QWidget* window)
{
    // The sheet moves only when it hangs on another window; passing the current flags keeps it a
    // sheet, where a plain setParent would turn it into a child widget.
    if (window && parentWidget() != window->window())
        setParent(window->window(), windowFlags());
    // Window modality blocks only the window the sheet hangs on, not the application's other
    // windows.
    setWindowModality(Qt::WindowModal);
    ModalRun::exec(*this);
}

// Escape and the platform's other ways of dismissing a sheet answer as Cancel.
void wFind::reject()
{
    bCancel()->click();
}

void wFind::bFind_Action()
{
    // The flag is set before hide because hiding ends the modal run and the caller reads the flag
    // straight after.
    doTheFind = true;
    hide();
}

void wFind::bCancel_Action()
{
    // Cancel always clears the flag, so a true value left by an earlier Find does not carry over.
    doTheFind = false;
    hide();
}
