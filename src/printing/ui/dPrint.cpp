/*
 * Shows a fixed-size sheet of three print options laid out from a name table; Choose runs it
 * modally over the pool window. Turning a radio button on stores its index in result. Print sets
 * OKed; Cancel, Escape or the close button clear it. Choose turns the pair into 1 to 3, or 0.
 */
#include "printing/ui/dPrint.h"

#include "controls/ui/ModalRun.h"
#include "controls/ui/WindowLayout.h"
#include "mainwindow/PoolWindowServices.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

// clang-format off
const QList<LayoutRow> kLayout = {
    // name          class                       left, top, width, height  anchors   caption
    {"rbPrint(1)",   makeControl<QRadioButton>,  {27, 42, 160, 20},        kLeftTop, "Blank Bracket"},
    {"rbPrint(2)",   makeControl<QRadioButton>,  {27, 67, 160, 20},        kLeftTop, "Selected Entries", {}, -1,
     LayoutRow::Disabled},
    {"rbPrint(3)",   makeControl<QRadioButton>,  {27, 92, 242, 20},        kLeftTop, "All Brackets (including RESULTS)"},
    {"bCancel",      makeControl<QPushButton>,   {103, 134, 80, 20},       kLeftTop, "Cancel"},
    {"bOK",          makeControl<QPushButton>,   {196, 134, 80, 20},       kLeftTop, "Print"},
    {"stMessage",    makeControl<QLabel>,        {20, 10, 249, 20},        kLeftTop, "Select a Print option..."},
};
// clang-format on

constexpr Qt::WindowFlags kSheet =
    Qt::Sheet | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

} // namespace

dPrint::dPrint() : QDialog(nullptr, kSheet)
{
    Build();
}

dPrint::dPrint(QWidget* parent) : QDialog(parent, kSheet)
{
    if (parent) {
        const QRect over = parent->geometry();
        // A parent at x 100 and 800 wide gives 900 / 2 − 148 = 302, not its centre at 352; the
        // sheet keeps its own y.
        move(LeftEdge(over.x(), over.width()), y());
    }
    Build();
}

int dPrint::LeftEdge(int parentLeft, int parentWidth)
{
    // Not the parent's centre: the sum of edge and width is halved, as the sheet always was placed.
    return int((parentLeft + parentWidth) / 2.0) - int(kWidth / 2.0);
}

void dPrint::Build()
{
    setWindowTitle(QStringLiteral("Print"));
    m_layout = new WindowLayout(this, QSize(kWidth, kHeight), kLayout);
    setFixedSize(kWidth, kHeight);
    // toggled also fires when a button turns off; only the one turned on sets result.
    for (int index = 1; index <= 3; ++index)
        connect(rbPrint(index), &QRadioButton::toggled, this, [this, index](bool checked) {
            if (checked)
                rbPrint_Action(index);
        });
    // No button becomes the default by taking focus, so Return always presses Print.
    bOK()->setAutoDefault(false);
    bCancel()->setAutoDefault(false);
    bOK()->setDefault(true);
    connect(bOK(), &QPushButton::clicked, this, &dPrint::bOK_Action);
    connect(bCancel(), &QPushButton::clicked, this, &dPrint::bCancel_Action);
}

int dPrint::Choose(PoolWindowServices& window, int preselected, bool selectedEntries)
{
    QWidget* parent = window.dialogParent() ? window.dialogParent()->window() : nullptr;
    dPrint dialog(parent);
    dialog.stMessage()->setText(QStringLiteral("Select a Print option..."));
    dialog.rbPrint(2)->setEnabled(selectedEntries);
    // With Selected Entries disabled, a preselected 2 becomes 1; a value outside 1 to 3 checks
    // nothing, so result stays 0.
    const int checked = !selectedEntries && preselected == 2 ? 1 : preselected;
    if (checked >= 1 && checked <= 3)
        dialog.rbPrint(checked)->setChecked(true);
    // Window-modal over a parent window, application-modal when there is none.
    dialog.setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
    ModalRun::exec(dialog);
    // Print with nothing checked answers 0, as does any cancel.
    const int answer = dialog.OKed && dialog.result >= 1 && dialog.result <= 3 ? dialog.result : 0;
    dialog.close();
    return answer;
}

QRadioButton* dPrint::rbPrint(int index) const
{
    // The index picks the layout row named "rbPrint(1)" to "rbPrint(3)".
    return m_layout->required<QRadioButton>(QStringLiteral("rbPrint(%1)").arg(index));
}

QPushButton* dPrint::bCancel() const
{
    return m_layout->required<QPushButton>(QStringLiteral("bCancel"));
}

QPushButton* dPrint::bOK() const
{
    return m_layout->required<QPushButton>(QStringLiteral("bOK"));
}

QLabel* dPrint::stMessage() const
{
    return m_layout->required<QLabel>(QStringLiteral("stMessage"));
}

void dPrint::rbPrint_Action(int index)
{
    result = index;
}

void dPrint::bOK_Action()
{
    // Choose reads OKed after the modal run returns.
    OKed = true;
    hide();
    done(QDialog::Accepted);
}

void dPrint::bCancel_Action()
{
    OKed = false;
    hide();
    done(QDialog::Rejected);
}

// Escape and the title bar's close button answer as Cancel.
void dPrint::reject()
{
    bCancel_Action();
}
