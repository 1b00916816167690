/*
 * Warns that the pool's tournament teams are not the current season's, using a heading, a body, a
 * Don't Show Again box and a Close button laid out from a fixed table. Both texts have their
 * #YEAR# placeholder filled and their carriage returns turned into line breaks once, when the
 * window is made. The box is loaded from the pool's DontShowWebWizard setting and writes back to
 * it on each toggle, so the choice is kept however the window is dismissed.
 */
#include "interchange/ui/wMessage.h"

#include "controls/ui/DesignFonts.h"
#include "controls/ui/WindowLayout.h"
#include "mainwindow/PoolWindowServices.h"
#include "model/PoolKeys.h"
#include "pool/PoolDocument.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace {

// Paragraphs are separated by CR pairs, which StaticText1_Open turns into line feeds.
const QString kBody = QStringLiteral(
    "Your Tournament Teams are not currently set up for the #YEAR# NCAA pairings. You may continue with this "
    "wizard as a test run but keep in mind that the data being used is not current.\r\r"
    "You will need to run this wizard again AFTER you have imported the #YEAR# Tournament Teams file.\r\r"
    "The Tournament Teams file will be available approximately 2 hours after announced by the NCAA.\r\r"
    "You can download the #YEAR# Tournament Teams file from within Harborvale: choose \"Get Tournament "
    "Teams...\" from the File menu.\r");

const QList<LayoutRow>& layoutRows()
{
    // Built on the first call and kept for the rest of the run.
    static const QList<LayoutRow> rows = {
        {"StaticText1(0)", makeControl<QLabel>, {20, 12, 431, 20}, kLeftTop,
         "ATTENTION: Pool Teams are not current for #YEAR#"},
        {"StaticText1(1)", makeControl<QLabel>, {20, 39, 431, 180}, kLeftTop, kBody},
        {"cbDontShow", makeControl<QCheckBox>, {20, 231, 200, 20}, kLeftTop, "Don't Show Again"},
        {"PushButton1", makeControl<QPushButton>, {371, 232, 80, 20}, kLeftTop, "Close"},
    };
    return rows;
}

} // namespace

wMessage::wMessage(PoolWindowServices& window) : QDialog(window.dialogParent()), m_wb(window)
{
    setWindowTitle(QStringLiteral("Warning"));
    setModal(true);
    setSizeGripEnabled(true);
    // Design size that the rows are placed against.
    m_layout = new WindowLayout(this, QSize(471, 271), layoutRows());
    m_heading = m_layout->required<QLabel>(QStringLiteral("StaticText1(0)"));
    m_body = m_layout->required<QLabel>(QStringLiteral("StaticText1(1)"));
    m_cbDontShow = m_layout->required<QCheckBox>(QStringLiteral("cbDontShow"));
    m_PushButton1 = m_layout->required<QPushButton>(QStringLiteral("PushButton1"));

    // "Arial" resolves to the metric-compatible sans face through fontconfig.
    m_heading->setFont(DesignFonts::Font(QStringLiteral("Arial"), 14));
    QFont heading = m_heading->font();
    heading.setBold(true);
    m_heading->setFont(heading);
    QPalette red = m_heading->palette();
    red.setColor(QPalette::WindowText, QColor(0x80, 0x00, 0x00));
    m_heading->setPalette(red);
    m_body->setFont(DesignFonts::SmallSystem());
    m_body->setWordWrap(true);
    m_body->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    for (QLabel* label : {m_heading, m_body}) {
        // Plain text keeps the labels from reading their text as rich text.
        label->setTextFormat(Qt::PlainText);
        StaticText1_Open(*label);
    }
    // Neither default nor cancel button: Return does not close the notice unread.
    m_PushButton1->setAutoDefault(false);
    m_PushButton1->setDefault(false);

    // Loaded before the toggled signal is connected, so setting the saved value does not write it
    // back to the pool.
    cbDontShow_Open();
    connect(m_cbDontShow, &QCheckBox::toggled, this, &wMessage::cbDontShow_Action);
    connect(m_PushButton1, &QPushButton::clicked, this, &wMessage::PushButton1_Action);
}

QLabel* wMessage::StaticText1(int index) const
{
    // Any index other than 0 or 1 gives nullptr.
    return index == 0 ? m_heading : index == 1 ? m_body : nullptr;
}

void wMessage::StaticText1_Open(QLabel& label)
{
    // The label shows CR as a line break only when it is a line feed.
    QString text = label.text();
    // Every #YEAR# becomes the same fixed year.
    text.replace(QLatin1String("#YEAR#"), QLatin1String("2016"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    label.setText(text);
}

void wMessage::cbDontShow_Open()
{
    m_cbDontShow->setChecked(m_wb.pool().Setting(PoolKeys::DontShowWebWizard).toBool());
}

void wMessage::cbDontShow_Action(bool checked)
{
    // Written at once, so the pool's setting already holds the choice when the window closes.
    m_wb.pool().SetSetting(PoolKeys::DontShowWebWizard, checked);
}

void wMessage::PushButton1_Action()
{
    // Hiding ends the modal run; the command closes the window.
    hide();
    done(QDialog::Accepted);
}
