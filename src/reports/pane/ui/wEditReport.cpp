/*
 * Builds the generic attribute sheet from a layout table in which the width, unit and alignment
 * rows start hidden; each caller shows the rows it needs. Show uses the caller's Showing when one
 * is given and ShowModalWithin otherwise. OK checks the width only while that field is shown; it
 * then sets action to 1 and hides the sheet. Cancel only hides it, and Escape and the close box go
 * through Cancel. alignmentChanged is set by every index change of the alignment pop-up after the
 * constructor has connected it.
 */
#include "reports/pane/ui/wEditReport.h"

#include "controls/ui/ModalRun.h"
#include "controls/ui/WindowLayout.h"
#include "controls/ui/numberTextField.h"
#include "model/MessageSeam.h"
#include "reports/pane/FieldWidth.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr QSize kEditReportSize(348, 189);
constexpr Anchors kGrows = Anchor::Left | Anchor::Top | Anchor::Right;
// Rows flagged with this start hidden; a caller that needs them shows them.
constexpr int kHidden = LayoutRow::Hidden;
const QString kShowsOnReports = QStringLiteral("This field shows up on printed reports and web reports");
const QString kRelativeWidth =
    QStringLiteral("Column width is relative to other widths. So a value of 2 would means the column is 2 "
                   "times bigger than a column with a value of 1");

// The sheet's controls in tab order.
// clang-format off
const QList<LayoutRow> kEditReportLayout = {
    // name            class                           left, top, width, height  anchors       caption
    {"stLabel(0)",     makeControl<QLabel>,            {20, 15, 97, 20},         kLeftTop,     "Name"},
    {"efName",         makeControl<QLineEdit>,         {128, 14, 200, 22},       kGrows},
    {"efWebName",      makeControl<QLineEdit>,         {129, 44, 200, 22},       kGrows},
    {"efColumnWidth",  makeControl<numberTextField>,   {129, 76, 50, 22},        kLeftTop,     {}, {}, -1, kHidden},
    {"pmWidthUnit",    makeControl<QComboBox>,         {191, 76, 137, 20},       kLeftTop,
     "Relative (*)\nPercentage (%)\nPixels", {}, -1, kHidden},
    {"bOK",            makeControl<QPushButton>,       {248, 149, 80, 20},       kRightBottom, "OK"},
    {"bCancel",        makeControl<QPushButton>,       {156, 149, 80, 20},       kRightBottom, "Cancel"},
    {"stLabel(1)",     makeControl<QLabel>,            {13, 45, 104, 20},        kLeftTop,     "Display Name"},
    {"stLabel(2)",     makeControl<QLabel>,            {20, 77, 97, 20},         kLeftTop,     "Column Width", {}, -1, kHidden},
    {"stLabel(3)",     makeControl<QLabel>,            {20, 109, 97, 20},        kLeftTop,     "Alignment", {}, -1, kHidden},
    {"pmAlign",        makeControl<QComboBox>,         {129, 108, 119, 20},      kLeftTop,
     "Default\nLeft\nCenter\nRight", {}, -1, kHidden},
};
// clang-format on

} // namespace

wEditReport::wEditReport(QWidget* parent)
    : QDialog(parent ? parent->window() : nullptr, Qt::Sheet | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(QStringLiteral("Edit Report Attributes"));
    m_layout = new WindowLayout(this, kEditReportSize, kEditReportLayout);
    // The table names the labels "stLabel(0)" to "stLabel(3)", and this loop builds the same
    // names.
    for (int i = 0; i < 4; ++i)
        m_stLabel.append(m_layout->required<QLabel>(QStringLiteral("stLabel(%1)").arg(i)));
    m_efName = m_layout->required<QLineEdit>(QStringLiteral("efName"));
    m_efWebName = m_layout->required<QLineEdit>(QStringLiteral("efWebName"));
    m_efColumnWidth = m_layout->required<numberTextField>(QStringLiteral("efColumnWidth"));
    m_pmWidthUnit = m_layout->required<QComboBox>(QStringLiteral("pmWidthUnit"));
    m_bOK = m_layout->required<QPushButton>(QStringLiteral("bOK"));
    m_bCancel = m_layout->required<QPushButton>(QStringLiteral("bCancel"));
    m_pmAlign = m_layout->required<QComboBox>(QStringLiteral("pmAlign"));
    setMinimumSize(64, 64);
    for (int i = 0; i < 4; ++i)
        stLabel(i)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    efWebName()->setToolTip(kShowsOnReports);
    stLabel(1)->setToolTip(kShowsOnReports);
    stLabel(3)->setToolTip(kShowsOnReports);
    efColumnWidth()->setToolTip(kRelativeWidth);
    stLabel(2)->setToolTip(kRelativeWidth);
    // Both pop-ups are set before pmAlign is connected at the end of the constructor, so these
    // lines cannot set alignmentChanged.
    pmWidthUnit()->setCurrentIndex(0);
    pmAlign()->setCurrentIndex(0);
    // The table lists pmAlign after the buttons; this chain moves it so that focus goes through
    // every field before OK and Cancel.
    setTabOrder(efName(), efWebName());
    setTabOrder(efWebName(), efColumnWidth());
    setTabOrder(efColumnWidth(), pmWidthUnit());
    setTabOrder(pmWidthUnit(), pmAlign());
    setTabOrder(pmAlign(), bOK());
    setTabOrder(bOK(), bCancel());
    // Only OK is the default button, so Return presses OK even while Cancel has focus.
    bOK()->setAutoDefault(false);
    bCancel()->setAutoDefault(false);
    bOK()->setDefault(true);
    connect(bOK(), &QPushButton::clicked, this, &wEditReport::bOK_Action);
    connect(bCancel(), &QPushButton::clicked, this, &wEditReport::bCancel_Action);
    connect(pmAlign(), &QComboBox::currentIndexChanged, this, &wEditReport::pmAlign_Change);
}

QLabel* wEditReport::stLabel(int index) const
{
    // QList::value returns nullptr for an index outside 0 to 3 instead of failing.
    return m_stLabel.value(index);
}

QLineEdit* wEditReport::efName() const
{
    return m_efName;
}

QLineEdit* wEditReport::efWebName() const
{
    return m_efWebName;
}

numberTextField* wEditReport::efColumnWidth() const
{
    return m_efColumnWidth;
}

QComboBox* wEditReport::pmWidthUnit() const
{
    return m_pmWidthUnit;
}

QPushButton* wEditReport::bOK() const
{
    return m_bOK;
}

QPushButton* wEditReport::bCancel() const
{
    return m_bCancel;
}

QComboBox* wEditReport::pmAlign() const
{
    return m_pmAlign;
}

void wEditReport::ShowModalWithin(QWidget* window)
{
    // Moves the sheet onto the window's top level when it hangs elsewhere; passing the current
    // flags keeps it a sheet.
    if (window && parentWidget() != window->window())
        setParent(window->window(), windowFlags());
    setWindowModality(Qt::WindowModal);
    ModalRun::exec(*this);
}

void wEditReport::Show(QWidget* window, const Showing& show)
{
    if (show)
        show(*this, window);
    else
        ShowModalWithin(window);
}

// Escape and the close box answer as Cancel.
void wEditReport::reject()
{
    // A click runs Cancel's slot, so these ways out also leave action at 0 and hide the sheet.
    bCancel()->click();
}

void wEditReport::bOK_Action()
{
    // A width the layout cannot take is refused; the sheet stays open on it.
    if (!efColumnWidth()->isHidden()) {
        // FieldWidth::Problem gives an empty text for a width it accepts; otherwise the text is
        // shown, focus returns to the field, and action and visibility stay as they were.
        if (const QString problem = FieldWidth::Problem(efColumnWidth()->text()); !problem.isEmpty()) {
            MessageSeam::inform(problem, this);
            efColumnWidth()->setFocus();
            return;
        }
    }
    // action is set before the sheet is hidden, so the caller reads 1 once the modal run returns;
    // Cancel never resets it.
    action = 1;
    hide();
}

void wEditReport::bCancel_Action()
{
    hide();
}

void wEditReport::pmAlign_Change()
{
    // The flag is never cleared again, so a change made and then undone still counts.
    alignmentChanged = true;
}
