/*
 * Builds the tips dialog from a fixed layout table, wires its buttons to a TipsModel, and keeps
 * the model, the shown tip and the stored window bounds in step. The constructor resolves each
 * control by name, styles it, loads the check box from the model before connecting its toggled
 * signal, and ends with Event_Open, which opens the model, shows the current tip and places the
 * window from the pool's TipsWindow setting. Previous and Next step the model and redraw through
 * ShowTip, while Close only hides the dialog. closeEvent runs efTip_Close and Event_Close once, so
 * the model hears of the closing and the bounds are saved a single time.
 */
#include "windows/ui/wTips.h"

#include "app/ShippedResources.h"
#include "controls/ui/ModalRun.h"
#include "controls/ui/WindowLayout.h"
#include "model/PoolKeys.h"
#include "model/ui/WidgetRecords.h"
#include "reports/styles/XMLStyledText.h"
#include "windows/ui/LayoutFonts.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

#include <utility>

namespace {

// Built once, as a function-local static, and shared by every tips window; each row's name must
// match a lookup in the constructor, and its rectangle sits in the 360×250 design size handed to
// WindowLayout.
const QList<LayoutRow>& tipsLayoutRows()
{
    static const QList<LayoutRow> rows = {
        {"bClose", makeControl<QPushButton>, {260, 210, 80, 20}, kRightBottom, "Close"},
        {"bPrev", makeControl<QPushButton>, {260, 176, 80, 20}, kRightBottom, "Previous"},
        {"bNext", makeControl<QPushButton>, {260, 144, 80, 20}, kRightBottom, "Next"},
        {"efTip", makeControl<QTextEdit>, {20, 14, 223, 182}, kAllEdges},
        {"CheckBox1",
         makeControl<QCheckBox>,
         {20, 210, 188, 20},
         Anchor::Left | Anchor::Bottom,
         "Show Tips at startup"},
        {"Canvas1", makeControl<QWidget>, {268, 14, 65, 67}, Anchor::Right | Anchor::Top},
        {"stTipCount", makeControl<QLabel>, {267, 83, 73, 30}, Anchor::Right | Anchor::Top, "Tip X of XX"},
    };
    return rows;
}

} // namespace

wTips::wTips(PoolSettingsAccess pool, const QString& text, QWidget* parent)
    : QDialog(parent), model(std::move(pool), text)
{
    setWindowTitle(QStringLiteral("Harborvale Tips"));
    setMinimumSize(64, 64);
    setModal(true);
    m_layout = new WindowLayout(this, QSize(360, 250), tipsLayoutRows());
    m_bClose = m_layout->required<QPushButton>(QStringLiteral("bClose"));
    m_bPrev = m_layout->required<QPushButton>(QStringLiteral("bPrev"));
    m_bNext = m_layout->required<QPushButton>(QStringLiteral("bNext"));
    m_efTip = m_layout->required<QTextEdit>(QStringLiteral("efTip"));
    m_CheckBox1 = m_layout->required<QCheckBox>(QStringLiteral("CheckBox1"));
    m_Canvas1 = m_layout->required<QWidget>(QStringLiteral("Canvas1"));
    m_stTipCount = m_layout->required<QLabel>(QStringLiteral("stTipCount"));

    bClose()->setDefault(true);
    for (QPushButton* button : {bClose(), bPrev(), bNext()})
        button->setFont(LayoutFonts::System(12));
    efTip()->setReadOnly(true);
    efTip()->setFont(LayoutFonts::Arial(12));
    efTip()->setStyleSheet(QStringLiteral("QTextEdit { color: #000000; background: #FFFFFF; }"));
    efTip()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    CheckBox1()->setFont(LayoutFonts::System(11));
    stTipCount()->setFont(LayoutFonts::System(10));
    stTipCount()->setWordWrap(true);
    stTipCount()->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    stTipCount()->setAutoFillBackground(true);

    connect(bClose(), &QPushButton::clicked, this, &wTips::bClose_Action);
    connect(bPrev(), &QPushButton::clicked, this, &wTips::bPrev_Action);
    connect(bNext(), &QPushButton::clicked, this, &wTips::bNext_Action);
    // The box is set from the model before toggled is connected, so loading the stored flag cannot
    // call CheckBox1_Action and write that flag straight back.
    CheckBox1_Open();
    connect(CheckBox1(), &QCheckBox::toggled, this, &wTips::CheckBox1_Action);
    // Runs last because ShowTip writes into efTip and stTipCount, which must already be resolved.
    Event_Open();
}

void wTips::Show(PoolSettingsAccess pool, const QString& text, QWidget* parent, const QString& title,
                 bool withCheckBox)
{
    // The dialog lives on the stack for the whole modal run and is destroyed when Show returns.
    wTips window(std::move(pool), text, parent);
    if (!title.isEmpty())
        window.setWindowTitle(title);
    if (!withCheckBox)
        window.CheckBox1()->setVisible(false);
    // Returns once the dialog is hidden, either by Close or by the close box.
    ModalRun::exec(window);
    // This close runs closeEvent, which tells the model and saves the bounds; if the close box
    // already did so, m_closed keeps it from happening twice.
    window.close();
}

void wTips::ShowTips(PoolSettingsAccess pool, QWidget* parent)
{
    // Uses the default title and leaves the start-up check box visible.
    Show(std::move(pool), ShippedResources::HarborvaleTips(), parent);
}

QPushButton* wTips::bClose() const
{
    return m_bClose;
}

QPushButton* wTips::bPrev() const
{
    return m_bPrev;
}

QPushButton* wTips::bNext() const
{
    return m_bNext;
}

QTextEdit* wTips::efTip() const
{
    return m_efTip;
}

QCheckBox* wTips::CheckBox1() const
{
    return m_CheckBox1;
}

QWidget* wTips::Canvas1() const
{
    return m_Canvas1;
}

QLabel* wTips::stTipCount() const
{
    return m_stTipCount;
}

void wTips::Event_Open()
{
    model.Open();
    ShowTip();
    WidgetRecords::PlaceWindow(*this, model.pool.Setting(PoolKeys::TipsWindow).toRect());
}

void wTips::ShowTip()
{
    // The tip is parsed as XML styled text; when parsing yields nothing, a default StyledText is
    // written into the document instead.
    XMLStyledText::LoadStyleFromString(model.CurrentTip())
        .value_or(StyledText())
        .ToDocument(*efTip()->document());
    // The insertion point went along with the text; the tip shows from its heading.
    efTip()->moveCursor(QTextCursor::Start);
    // The counter text replaces the layout's "Tip X of XX" placeholder.
    stTipCount()->setText(model.Counter());
}

void wTips::bClose_Action()
{
    // Hiding ends the modal run without closing; Show does the closing afterwards.
    hide();
}

void wTips::bPrev_Action()
{
    model.Prev();
    ShowTip();
}

void wTips::bNext_Action()
{
    model.Next();
    ShowTip();
}

void wTips::CheckBox1_Open()
{
    CheckBox1()->setChecked(model.ShowAtStartup());
}

void wTips::CheckBox1_Action(bool checked)
{
    // The model holds the start-up flag, so the next opening reads it back in CheckBox1_Open.
    model.SetShowAtStartup(checked);
}

void wTips::efTip_Close()
{
    model.Closed();
}

void wTips::Event_Close()
{
    // The bounds go under TipsWindow, the same key Event_Open reads to place the next tips window.
    model.pool.SetSetting(PoolKeys::TipsWindow, WidgetRecords::WindowRecord(*this));
}

void wTips::closeEvent(QCloseEvent* event)
{
    // The close box closes the window during its modal run, and the caller's Close follows: the
    // window's closing is counted once.
    if (!m_closed) {
        m_closed = true;
        efTip_Close();
        Event_Close();
    }
    // The base handler runs on every close request, including the second one.
    QDialog::closeEvent(event);
}
