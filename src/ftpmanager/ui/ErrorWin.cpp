/*
 * Builds the error sheet from a fixed layout table and styles its controls once in the
 * constructor. Set then fills the title and message, sizes the sheet to the message and shows it
 * window-modal on the parent's window. FitMessage starts again from the design rectangles each
 * time it runs. It widens the message field, the title field and the sheet by the same amount, and
 * moves OK by the growth in both directions, so the button stays in the bottom-right corner. Set
 * must put the message in before FitMessage measures it.
 */
#include "ftpmanager/ui/ErrorWin.h"

#include "controls/ui/DesignFonts.h"
#include "controls/ui/WindowLayout.h"
#include "controls/ui/cElidedLabel.h"
#include "model/ui/WindowPlacer.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include <algorithm>

namespace {

// The design sizes, which are also the smallest the sheet and its fields ever get; FitMessage only
// adds to them.
constexpr QSize kSize(303, 105);
constexpr QRect kOKButton(214, 72, 69, 20);
constexpr QRect kTitleField(73, 10, 210, 19);
constexpr QRect kMessageField(73, 30, 210, 28);
// The most a message grows to, so that the sheet still suits its window.
constexpr QSize kLargestMessage(480, 330);

// The icon is a plain label that holds a pixmap; the message field is the eliding label that cuts
// what still does not fit.
const QList<LayoutRow> kLayout = {
    {"IconCanvas", makeControl<QLabel>, {13, 10, 48, 48}},
    {"OKButton", makeControl<QPushButton>, kOKButton, kLeftTop, "OK"},
    {"TitleField", makeControl<QLabel>, kTitleField},
    {"MessageField", makeControl<cElidedLabel>, kMessageField},
};

} // namespace

ErrorWin::ErrorWin(QWidget* parent)
    : QDialog(parent ? parent->window() : nullptr, Qt::Sheet | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(QStringLiteral("Error"));
    // The sheet deletes itself once closed, so no caller may keep its pointer past that.
    setAttribute(Qt::WA_DeleteOnClose);
    m_layout = new WindowLayout(this, kSize, kLayout);
    m_IconCanvas = m_layout->required<QLabel>(QStringLiteral("IconCanvas"));
    m_OKButton = m_layout->required<QPushButton>(QStringLiteral("OKButton"));
    m_TitleField = m_layout->required<QLabel>(QStringLiteral("TitleField"));
    m_MessageField = m_layout->required<cElidedLabel>(QStringLiteral("MessageField"));
    setFixedSize(kSize);

    // The icon control is held as a plain widget, so it is cast back to the label it was made as
    // to take the pixmap.
    static_cast<QLabel*>(m_IconCanvas)
        ->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(48, 48));
    m_IconCanvas->setFocusPolicy(Qt::NoFocus);
    QFont title = DesignFonts::System();
    title.setBold(true);
    m_TitleField->setFont(title);
    m_MessageField->setFont(DesignFonts::System());
    // A server's words are shown exactly as they came, never read as markup.
    m_TitleField->setTextFormat(Qt::PlainText);
    m_MessageField->setTextFormat(Qt::PlainText);
    m_MessageField->setWordWrap(true);
    m_MessageField->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_OKButton->setFont(DesignFonts::System());
    // Return presses it as the default button, Escape as the dialog's own cancel.
    m_OKButton->setDefault(true);
    connect(m_OKButton, &QPushButton::clicked, this, &QDialog::accept);
}

// The texts go in before FitMessage, since it measures the message as it is now.
void ErrorWin::Set(QWidget* parent, const QString& title, const QString& message)
{
    m_TitleField->setText(title);
    m_MessageField->setText(message);
    FitMessage();
    WindowPlacer::Attach(*this, parent ? parent->window() : nullptr);
    setWindowModality(Qt::WindowModal);
    show();
}

void ErrorWin::FitMessage()
{
    // As wide as its longest line needs, then as tall as its lines wrapped to that width need.
    const QFontMetrics metrics(m_MessageField->font());
    int widest = 0;
    for (const QString& line : m_MessageField->text().split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line) + 2);
    const int width = std::clamp(widest, kMessageField.width(), kLargestMessage.width());
    // The height is what the label needs when wrapped to that width, kept between the design's 28
    // and the largest 330.
    const int height =
        std::clamp(m_MessageField->heightForWidth(width), kMessageField.height(), kLargestMessage.height());
    // With width 480 and height 100, the growth is (270, 72). The title gets 270 wider, OK moves
    // to (484, 144), and the sheet becomes 573 by 177.
    const QSize grown(width - kMessageField.width(), height - kMessageField.height());
    m_layout->setGeometry(m_MessageField, QRect(kMessageField.topLeft(), QSize(width, height)));
    m_layout->setGeometry(m_TitleField, kTitleField.adjusted(0, 0, grown.width(), 0));
    m_layout->setGeometry(m_OKButton, kOKButton.translated(grown.width(), grown.height()));
    setFixedSize(kSize + grown);
}
