#include "windows/ui/wTips.h"

#include "app/ShippedResources.h"
#include "controls/ui/WindowLayout.h"
#include "model/FileClass.h"
#include "model/ui/WidgetRecords.h"
#include "reports/styles/XMLStyledText.h"
#include "windows/ui/LayoutFonts.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

namespace {

const QList<LayoutRow>& layoutRows()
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

wTips::wTips(FileClass& store, const QString& text, QWidget* parent) : QDialog(parent), model(store, text)
{
    setWindowTitle(QStringLiteral("Harborvale Tips"));
    setMinimumSize(64, 64);
    setModal(true);
    m_layout = new WindowLayout(this, QSize(360, 250), layoutRows());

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
    CheckBox1_Open();
    connect(CheckBox1(), &QCheckBox::toggled, this, &wTips::CheckBox1_Action);
    Event_Open();
}

void wTips::Show(FileClass& store, const QString& text, QWidget* parent, const QString& title,
                 bool withCheckBox)
{
    wTips window(store, text, parent);
    if (!title.isEmpty())
        window.setWindowTitle(title);
    if (!withCheckBox)
        window.CheckBox1()->setVisible(false);
    window.exec();
    window.close();
}

void wTips::ShowTips(FileClass& store, QWidget* parent)
{
    Show(store, ShippedResources::HarborvaleTips(), parent);
}

QPushButton* wTips::bClose() const
{
    return m_layout->control<QPushButton>(QStringLiteral("bClose"));
}

QPushButton* wTips::bPrev() const
{
    return m_layout->control<QPushButton>(QStringLiteral("bPrev"));
}

QPushButton* wTips::bNext() const
{
    return m_layout->control<QPushButton>(QStringLiteral("bNext"));
}

QTextEdit* wTips::efTip() const
{
    return m_layout->control<QTextEdit>(QStringLiteral("efTip"));
}

QCheckBox* wTips::CheckBox1() const
{
    return m_layout->control<QCheckBox>(QStringLiteral("CheckBox1"));
}

QWidget* wTips::Canvas1() const
{
    return m_layout->control(QStringLiteral("Canvas1"));
}

QLabel* wTips::stTipCount() const
{
    return m_layout->control<QLabel>(QStringLiteral("stTipCount"));
}

void wTips::Event_Open()
{
    model.Open();
    ShowTip();
    WidgetRecords::GetWindow(model.fc, TipsModel::kWindowKey, *this);
}

void wTips::ShowTip()
{
    XMLStyledText::LoadStyleFromString(model.CurrentTip())
        .value_or(StyledText())
        .ToDocument(*efTip()->document());
    // The insertion point went along with the text; the tip shows from its heading.
    efTip()->moveCursor(QTextCursor::Start);
    stTipCount()->setText(model.Counter());
}

void wTips::bClose_Action()
{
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
    model.SetShowAtStartup(checked);
}

void wTips::efTip_Close()
{
    model.Closed();
}

void wTips::Event_Close()
{
    WidgetRecords::SetWindow(model.fc, TipsModel::kWindowKey, this);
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
    QDialog::closeEvent(event);
}
