/*
 * Shows a pool's connection settings pane in a fixed-size dialog with Save and Cancel, and reports
 * whether the user saved. ShowSettings builds the dialog on the stack, runs it through ShowModal,
 * reads the cancelled flag once the dialog has hidden itself, then closes it. Save hides the
 * dialog only when the pane stores its values, so a refused value leaves it open. Cancel, Escape
 * and the title bar's close button all reach bCancel_Action through reject. Controls are found by
 * name in the WindowLayout, so the layout must exist before any accessor is used.
 */
#include "settings/ui/dHTTP_Settings.h"

#include "controls/ui/WindowLayout.h"
#include "mainwindow/PoolWindowServices.h"
#include "controls/ui/ModalRun.h"
#include "settings/ui/ccHTTPSettings.h"

#include <QPushButton>

namespace {

const QSize kSize(440, 168);

// clang-format off
const QList<LayoutRow> kLayout = {
    // name          class                         left, top, width, height  anchors       caption
    {"ccSettings",   makeControl<ccHTTPSettings>,  {10, 10, 420, 120},       kLeftTop},
    {"bCancel",      makeControl<QPushButton>,     {248, 134, 80, 24},       kRightBottom, "Cancel"},
    {"bSave",        makeControl<QPushButton>,     {340, 134, 80, 24},       kRightBottom, "Save"},
};
// clang-format on

} // namespace

// The parent is the window given; failing that, the top-level window of the pool window's dialog
// parent; failing that, none. ShowModal picks the modality from whichever parent results.
dHTTP_Settings::dHTTP_Settings(PoolWindowServices& window, QWidget* over)
    : QDialog(over                    ? over
              : window.dialogParent() ? window.dialogParent()->window()
                                      : nullptr,
              Qt::Sheet | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      wb(&window)
{
    setWindowTitle(QStringLiteral("Internet Settings"));
    m_layout = new WindowLayout(this, kSize, kLayout);
    setFixedSize(kSize);
    // With neither button auto-default and Save the default, Enter presses Save whichever button
    // has focus.
    bSave()->setAutoDefault(false);
    bCancel()->setAutoDefault(false);
    bSave()->setDefault(true);
    connect(bSave(), &QPushButton::clicked, this, &dHTTP_Settings::bSave_Action);
    connect(bCancel(), &QPushButton::clicked, this, &dHTTP_Settings::bCancel_Action);
    ccSettings()->Initialize(window);
}

bool dHTTP_Settings::ShowSettings(PoolWindowServices& window, QWidget* over)
{
    dHTTP_Settings dialog(window, over);
    dialog.ShowModal();
    const bool saved = !dialog.cancelled;
    dialog.close();
    return saved;
}

QPushButton* dHTTP_Settings::bSave() const
{
    return m_layout->required<QPushButton>(QStringLiteral("bSave"));
}

QPushButton* dHTTP_Settings::bCancel() const
{
    return m_layout->required<QPushButton>(QStringLiteral("bCancel"));
}

ccHTTPSettings* dHTTP_Settings::ccSettings() const
{
    return m_layout->required<ccHTTPSettings>(QStringLiteral("ccSettings"));
}

void dHTTP_Settings::ShowModal()
{
    // With a parent, only that window is blocked. Without one, the whole application is.
    const Qt::WindowModality modality = parentWidget() ? Qt::WindowModal : Qt::ApplicationModal;
    ModalRun::run(*this, modality, [this, modality] {
        setWindowModality(modality);
        exec();
    });
}

// Escape and the title bar's close button answer as Cancel.
void dHTTP_Settings::reject()
{
    bCancel()->click();
}

void dHTTP_Settings::bSave_Action()
{
    // A false answer leaves the dialog showing and cancelled untouched, so the user can correct
    // the pane and try again.
    if (!ccSettings()->SaveSettings())
        return;
    cancelled = false;
    hide();
}

void dHTTP_Settings::bCancel_Action()
{
    cancelled = true;
    hide();
}
