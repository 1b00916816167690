/*
 * The connection settings pane lays its controls out from a table and reads the pool's proxy
 * settings into them through Initialize. It keeps the chosen radio button in rb_index and writes
 * back through SaveSettings after ProxySettings' check. Initialize must run first, since it sets
 * the pool that SaveSettings and HasChoice use. Choosing Direct clears and disables both fields.
 */
#include "settings/ui/ccHTTPSettings.h"

#include "controls/ui/DesignFonts.h"
#include "controls/ui/WindowLayout.h"
#include "controls/ui/numberTextField.h"
#include "mainwindow/PoolWindowServices.h"
#include "model/HarborvaleGlobals.h"
#include "model/PoolKeys.h"
#include "pool/PoolDocument.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {

const QSize kSize(420, 120);

// clang-format off
const QList<LayoutRow> kLayout = {
    // name              class                           left, top, width, height  anchors   caption
    {"rbConnection(0)",  makeControl<QRadioButton>,      {20, 12, 380, 20},        kLeftTop, "Direct connection to the internet"},
    {"rbConnection(1)",  makeControl<QRadioButton>,      {20, 38, 380, 20},        kLeftTop, "Manual proxy configuration"},
    {"StaticText1(0)",   makeControl<QLabel>,            {20, 70, 90, 20},         kLeftTop, "HTTP Proxy"},
    {"fldProxy",         makeControl<QLineEdit>,         {118, 69, 180, 22},       kLeftTop},
    {"StaticText1(2)",   makeControl<QLabel>,            {300, 70, 40, 20},        kLeftTop, "Port"},
    {"fldPort",          makeControl<numberTextField>,   {346, 69, 54, 22},        kLeftTop},
};
// clang-format on

} // namespace

ccHTTPSettings::ccHTTPSettings(QWidget* parent) : QWidget(parent)
{
    m_layout = new WindowLayout(this, kSize, kLayout);
    // Only the two captions beside the fields are styled; the table has no StaticText1(1).
    for (int index : {0, 2}) {
        StaticText1(index)->setFont(DesignFonts::SmallSystem());
        StaticText1(index)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    auto* group = new QButtonGroup(this);
    for (int index : {0, 1}) {
        group->addButton(rbConnection(index), index);
        // Reacts only when a button becomes checked, so one choice runs the rule once and not
        // again for the other button's uncheck.
        connect(rbConnection(index), &QRadioButton::toggled, this, [this, index](bool checked) {
            if (checked)
                rbConnection_Action(index);
        });
    }
    // Tabbing visits the two fields first, then the radio buttons.
    setTabOrder(fldProxy(), fldPort());
    setTabOrder(fldPort(), rbConnection(0));
    setTabOrder(rbConnection(0), rbConnection(1));
}

QLabel* ccHTTPSettings::StaticText1(int index) const
{
    return m_layout->required<QLabel>(QStringLiteral("StaticText1(%1)").arg(index));
}

numberTextField* ccHTTPSettings::fldPort() const
{
    return m_layout->required<numberTextField>(QStringLiteral("fldPort"));
}

QLineEdit* ccHTTPSettings::fldProxy() const
{
    return m_layout->required<QLineEdit>(QStringLiteral("fldProxy"));
}

QRadioButton* ccHTTPSettings::rbConnection(int index) const
{
    return m_layout->required<QRadioButton>(QStringLiteral("rbConnection(%1)").arg(index));
}

void ccHTTPSettings::Initialize(PoolWindowServices& poolWindow)
{
    pool = &poolWindow.pool();
    const ProxySettings::Settings settings = ProxySettings::Load(pool->fc());
    // Load yields only 0 or 1, so a matching button always exists.
    QRadioButton* chosen = rbConnection(settings.connection);
    // The rule runs for the stored choice even where the button shows it already.
    if (chosen->isChecked())
        rbConnection_Action(settings.connection);
    else
        chosen->setChecked(true);
    // With Direct chosen the disabled fields still show what the pool holds.
    fldProxy()->setText(settings.address);
    fldPort()->setText(settings.port);
    // Kept as the parent of SaveSettings' message box.
    cw = window();
}

bool ccHTTPSettings::SaveSettings()
{
    // rb_index, not the buttons, gives the choice; every run of the rule sets it.
    const ProxySettings::Settings settings{rb_index, fldProxy()->text(), fldPort()->text()};
    if (const auto problem = ProxySettings::Check(settings)) {
        HarborvaleGlobals::MsgBoxPC(problem->message, cw, problem->explanation);
        return false;
    }
    ProxySettings::Save(*pool, settings);
    return true;
}

bool ccHTTPSettings::HasChoice() const
{
    // Before Initialize there is no pool and nothing to save.
    if (!pool)
        return false;
    const ProxySettings::Settings shown{rb_index, fldProxy()->text(), fldPort()->text()};
    // True when the pool already stores a type or the pane differs from it: choosing Manual and
    // then Direct clears the fields, so a stored address now differs.
    return pool->HasSetting(PoolKeys::ProxyType) || shown != ProxySettings::Load(pool->fc());
}

void ccHTTPSettings::rbConnection_Action(int index)
{
    const bool manual = index == ProxySettings::kManualProxy;
    // This clearing is why Initialize sets the field texts only after running the rule.
    if (!manual) {
        fldProxy()->clear();
        fldPort()->clear();
    }
    fldProxy()->setEnabled(manual);
    fldPort()->setEnabled(manual);
    rb_index = index;
}
