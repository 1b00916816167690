/*
 * Builds the quick-pick sheet from a fixed control table, looks each control up once by name and
 * keeps the pointers for the accessors. The constructor checks the first randomize button, fixes
 * the tab order and installs the sheet as event filter on the name and number fields, so on focus
 * their text is selected from the cursor to the end. Create accepts only a format containing nn in
 * any case and otherwise shows kFormatMessage and leaves the sheet open. Create and Cancel set
 * saved before hiding the sheet, which ends ShowModalWithin.
 */
#include "bracket/ui/wViriRiv.h"

#include "controls/ui/ModalRun.h"

#include "controls/ui/WindowLayout.h"
#include "controls/ui/numberTextField.h"
#include "model/MessageSeam.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

// The text shown when Create finds no nn in the format; being a public static, other code can
// refer to the same text.
const QString wViriRiv::kFormatMessage = QStringLiteral("Format must contain 'nn' within the text.");

namespace {

constexpr QSize kViriRivSize(326, 247);

// A factory of its own because the format box must be editable, so the user can type a format that
// is not in its list.
QWidget* makeFormatBox(QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setEditable(true);
    return box;
}

// clang-format off
const QList<LayoutRow> kViriRivLayout = {
    // name            class                          left, top, width, height  anchors   caption
    {"StaticText1",    makeControl<QLabel>,           {14, 16, 68, 20},         kLeftTop, "Name:"},
    {"efName",         makeControl<QLineEdit>,        {90, 15, 216, 22},        kLeftTop},
    {"StaticText2",    makeControl<QLabel>,           {14, 48, 68, 20},         kLeftTop, "E-mail:"},
    {"efEmail",        makeControl<QLineEdit>,        {90, 47, 216, 22},        kLeftTop},
    {"StaticText3",    makeControl<QLabel>,           {14, 80, 68, 20},         kLeftTop, "Number:"},
    {"efNumber",       makeControl<numberTextField>,  {90, 79, 60, 22},         kLeftTop, "1"},
    {"rbRandom(0)",    makeControl<QRadioButton>,     {90, 111, 216, 20},       kLeftTop, "Randomize All Picks"},
    {"rbRandom(1)",    makeControl<QRadioButton>,     {90, 133, 216, 20},       kLeftTop, "Randomize Blank Picks Only"},
    {"StaticText4",    makeControl<QLabel>,           {14, 167, 68, 20},        kLeftTop, "Format:"},
    {"cbFormat",       makeFormatBox,                 {90, 165, 120, 24},       kLeftTop, " (QPnn)\n-nn"},
    {"bCancel",        makeControl<QPushButton>,      {134, 209, 80, 22},       kLeftTop, "Cancel"},
    {"bCreate",        makeControl<QPushButton>,      {226, 209, 80, 22},       kLeftTop, "Create"},
};
// clang-format on

} // namespace

// The sheet attaches to the top-level window of the widget passed in, as a sheet belongs to a
// window.
wViriRiv::wViriRiv(QWidget* parent)
    : QDialog(parent ? parent->window() : nullptr, Qt::Sheet | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(QStringLiteral("Generate ViriRivs"));
    m_layout = new WindowLayout(this, kViriRivSize, kViriRivLayout);
    m_efName = m_layout->required<QLineEdit>(QStringLiteral("efName"));
    m_efEmail = m_layout->required<QLineEdit>(QStringLiteral("efEmail"));
    m_efNumber = m_layout->required<numberTextField>(QStringLiteral("efNumber"));
    m_bCreate = m_layout->required<QPushButton>(QStringLiteral("bCreate"));
    m_bCancel = m_layout->required<QPushButton>(QStringLiteral("bCancel"));
    m_StaticText1 = m_layout->required<QLabel>(QStringLiteral("StaticText1"));
    m_StaticText2 = m_layout->required<QLabel>(QStringLiteral("StaticText2"));
    m_StaticText3 = m_layout->required<QLabel>(QStringLiteral("StaticText3"));
    m_cbFormat = m_layout->required<QComboBox>(QStringLiteral("cbFormat"));
    m_StaticText4 = m_layout->required<QLabel>(QStringLiteral("StaticText4"));
    for (int i = 0; i < 2; ++i)
        m_rbRandom.append(m_layout->required<QRadioButton>(QStringLiteral("rbRandom(%1)").arg(i)));
    setFixedSize(kViriRivSize);
    for (QLabel* label : {StaticText1(), StaticText2(), StaticText3(), StaticText4()})
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The two radio buttons share one parent and so are exclusive; checking the first means
    // exactly one is checked from the start.
    rbRandom(0)->setChecked(true);
    rbRandom(0)->setToolTip(
        QStringLiteral("If the Selected brackets have picks filled in than selecting \"Blank "
                       "Picks Only\" will randomize only the picks which have not been entered."));
    // Index 0 selects the first listed format; NoInsert keeps Return in the editable box from
    // adding the typed text to the list.
    cbFormat()->setCurrentIndex(0);
    cbFormat()->setInsertPolicy(QComboBox::NoInsert);
    // With autoDefault off on both buttons, focus on Cancel does not make it the default, so
    // Return keeps pressing Create.
    bCreate()->setAutoDefault(false);
    bCancel()->setAutoDefault(false);
    bCreate()->setDefault(true);
    // Tab runs name, e-mail, number, Create, Cancel, the two radio buttons and last the format
    // box, rather than the order of creation.
    setTabOrder(efName(), efEmail());
    setTabOrder(efEmail(), efNumber());
    setTabOrder(efNumber(), bCreate());
    setTabOrder(bCreate(), bCancel());
    setTabOrder(bCancel(), rbRandom(0));
    setTabOrder(rbRandom(0), rbRandom(1));
    setTabOrder(rbRandom(1), cbFormat());
    // Only the name and number fields get the select-on-focus behaviour; the e-mail field keeps
    // the normal focus handling.
    efName()->installEventFilter(this);
    efNumber()->installEventFilter(this);
    connect(bCreate(), &QPushButton::clicked, this, &wViriRiv::bCreate_Action);
    connect(bCancel(), &QPushButton::clicked, this, &wViriRiv::bCancel_Action);
}

QLineEdit* wViriRiv::efName() const
{
    return m_efName;
}

QLineEdit* wViriRiv::efEmail() const
{
    return m_efEmail;
}

numberTextField* wViriRiv::efNumber() const
{
    return m_efNumber;
}

QPushButton* wViriRiv::bCreate() const
{
    return m_bCreate;
}

QPushButton* wViriRiv::bCancel() const
{
    return m_bCancel;
}

QLabel* wViriRiv::StaticText1() const
{
    return m_StaticText1;
}

QLabel* wViriRiv::StaticText2() const
{
    return m_StaticText2;
}

QLabel* wViriRiv::StaticText3() const
{
    return m_StaticText3;
}

QRadioButton* wViriRiv::rbRandom(int index) const
{
    return m_rbRandom.value(index);
}

QComboBox* wViriRiv::cbFormat() const
{
    return m_cbFormat;
}

QLabel* wViriRiv::StaticText4() const
{
    return m_StaticText4;
}

void wViriRiv::ShowModalWithin(QWidget* window)
{
    if (window && parentWidget() != window->window())
        setParent(window->window(), windowFlags());
    setWindowModality(Qt::WindowModal);
    ModalRun::exec(*this);
}

bool wViriRiv::eventFilter(QObject* watched, QEvent* event)
{
    // The filter only watches focus-in events and always passes the event on to the base class, so
    // the field still receives its focus.
    if (event->type() == QEvent::FocusIn) {
        if (watched == efName())
            efName_GotFocus(efName());
        else if (watched == efNumber())
            efNumber_GotFocus(efNumber());
    }
    return QDialog::eventFilter(watched, event);
}

// Escape and the platform's other ways of dismissing a sheet answer as Cancel.
void wViriRiv::reject()
{
    bCancel()->click();
}

// The selection runs on to the end of the text, so typing from its start replaces it. Set once
// the field has taken the focus, which places its own cursor first.
void wViriRiv::efName_GotFocus(QLineEdit* field)
{
    // The selection is deferred through the event loop; the field as context object drops the call
    // if the field is destroyed before it runs.
    QTimer::singleShot(0, field, [field] {
        // A selection already present keeps its start; otherwise the cursor is the start. For
        // "QuickPick" with the cursor at 5, start is 5 and length 9 - 5 = 4, selecting "Pick";
        // after Tab the cursor is 0 and the whole text is selected.
        const int start = field->hasSelectedText() ? field->selectionStart() : field->cursorPosition();
        field->setSelection(start, int(field->text().size()) - start);
    });
}

void wViriRiv::efNumber_GotFocus(QLineEdit* field)
{
    // The number field gets exactly the name field's behaviour.
    efName_GotFocus(field);
}

void wViriRiv::bCreate_Action()
{
    // The check is a case-insensitive substring test: "#NN" and " (QPnn)" pass, "n-n" fails.
    if (!cbFormat()->currentText().contains(QLatin1String("nn"), Qt::CaseInsensitive)) {
        // After the message the sheet stays shown and saved keeps whatever value it had.
        MessageSeam::inform(kFormatMessage);
        return;
    }
    // Set before hide, because hiding ends the modal run and the caller reads saved right after.
    saved = true;
    hide();
}

void wViriRiv::bCancel_Action()
{
    // Cancel always clears saved, so a true value from an earlier Create does not carry over.
    saved = false;
    hide();
}
