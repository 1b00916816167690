/*
 * A modal SMTP Information dialog that embeds an email settings panel above Save and Cancel
 * buttons. Edit builds it, loads the panel from the pool, runs it and answers whether the user
 * saved. Save stores the settings through the panel's SaveValues and closes the dialog only when
 * that succeeds; otherwise it shows the reason and keeps the dialog open. Cancel, Escape and the
 * close box all go through bCancel_Action, so each of them marks the dialog as cancelled.
 */
#include "mail/ui/dSMTP_Server.h"

#include "controls/ui/ModalRun.h"
#include "controls/ui/WindowLayout.h"
#include "mail/ui/ccEmailSettings.h"
#include "model/HarborvaleGlobals.h"

#include <QPushButton>

namespace {

// clang-format off
const QList<LayoutRow> kSmtpServerLayout = {
    // name        class                            left, top, width, height  anchors
    {"ccSettings", makeControl<ccEmailSettings>,    {0, 0, 401, 295},         kLeftTop},
    {"bCancel",    makeControl<QPushButton>,        {209, 307, 80, 20},       kRightBottom, "Cancel"},
    {"bSave",      makeControl<QPushButton>,        {301, 307, 80, 20},       kRightBottom, "Save"},
};
// clang-format on

} // namespace

dSMTP_Server::dSMTP_Server(PoolWindowServices& window, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("SMTP Information"));
    m_layout = new WindowLayout(this, QSize(401, 345), kSmtpServerLayout);
    m_ccSettings = m_layout->required<ccEmailSettings>(QStringLiteral("ccSettings"));
    m_bSave = m_layout->required<QPushButton>(QStringLiteral("bSave"));
    m_bCancel = m_layout->required<QPushButton>(QStringLiteral("bCancel"));
    m_bSave->setDefault(true);
    m_bSave->setAutoDefault(true);
    m_bCancel->setAutoDefault(false);
    // Tabbing runs from Save to Cancel to the panel's fields.
    setTabOrder(m_bSave, m_bCancel);
    setTabOrder(m_bCancel, m_ccSettings);
    connect(m_bSave, &QPushButton::clicked, this, &dSMTP_Server::bSave_Action);
    connect(m_bCancel, &QPushButton::clicked, this, &dSMTP_Server::bCancel_Action);
    // The panel reads the pool only after the buttons are wired.
    m_ccSettings->Initialize(window);
}

bool dSMTP_Server::Edit(PoolWindowServices& window, QWidget* parent)
{
    // The dialog lives on the stack, so it and its panel are destroyed when Edit returns.
    dSMTP_Server dialog(window, parent);
    dialog.setWindowModality(Qt::ApplicationModal);
    ModalRun::exec(dialog);
    // True only when Save's checks passed and the settings were stored.
    return !dialog.cancelled;
}

void dSMTP_Server::bSave_Action()
{
    QString message;
    // When SaveValues fails, the reason it gives is shown and cancelled is left as it was.
    if (!m_ccSettings->SaveValues(message)) {
        HarborvaleGlobals::MsgBoxPC(message, this, QString());
        return;
    }
    cancelled = false;
    accept();
}

void dSMTP_Server::bCancel_Action()
{
    cancelled = true;
    QDialog::reject();
}

// Routing through bCancel_Action sets cancelled before the dialog closes, so Edit answers false.
void dSMTP_Server::reject()
{
    // Escape and the close box are Cancel.
    bCancel_Action();
}
