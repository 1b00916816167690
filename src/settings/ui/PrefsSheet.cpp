/*
 * Sheets built on this class take their controls from a layout table and report OK or Cancel
 * through saved. OK runs the subclass's Problem check before hiding the sheet, and hiding ends the
 * modal run.
 */
#include "settings/ui/PrefsSheet.h"

#include "controls/ui/ModalRun.h"
#include "controls/ui/WindowLayout.h"
#include "model/HarborvaleGlobals.h"

#include <QPushButton>

PrefsSheet::PrefsSheet(QWidget* parent, const QString& title, QSize size, const QList<LayoutRow>& layout)
    : QDialog(parent ? parent->window() : nullptr, Qt::Sheet | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(title);
    m_layout = new WindowLayout(this, size, layout);
    setFixedSize(size);
    // Neither button reacts to Return merely by having focus; only OK, as the default button,
    // answers Return.
    bOK()->setAutoDefault(false);
    bCancel()->setAutoDefault(false);
    bOK()->setDefault(true);
    connect(bOK(), &QPushButton::clicked, this, &PrefsSheet::bOK_Action);
    connect(bCancel(), &QPushButton::clicked, this, &PrefsSheet::bCancel_Action);
}

QPushButton* PrefsSheet::bOK() const
{
    return m_layout->required<QPushButton>(QStringLiteral("bOK"));
}

QPushButton* PrefsSheet::bCancel() const
{
    return m_layout->required<QPushButton>(QStringLiteral("bCancel"));
}

void PrefsSheet::ShowModalWithin(QWidget* window)
{
    if (window && parentWidget() != window->window())
        setParent(window->window(), windowFlags());
    ModalRun::run(*this, Qt::WindowModal, [this] {
        setWindowModality(Qt::WindowModal);
        exec();
    });
}

void PrefsSheet::reject()
{
    // Escape goes through the Cancel button, so it clears saved just as a click does.
    bCancel()->click();
}

void PrefsSheet::bOK_Action()
{
    if (const QString problem = Problem(); !problem.isEmpty()) {
        HarborvaleGlobals::MsgBoxPC(problem, this, QString());
        return;
    }
    saved = true;
    hide();
}

void PrefsSheet::bCancel_Action()
{
    saved = false;
    hide();
}
