#pragma once
// Whether the texts of a window's labels fit the places its layout gives them: for every visible
// label, check box, radio button, push button and group box under a widget, the width its text
// needs in the font it is drawn with against the width its control has for it. The windows are
// laid out by hand, so a text that is too wide is cut off, not wrapped or moved.

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTextDocument>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace LabelFit {

// The text as drawn: a mnemonic's "&" takes no room.
inline QString drawn(QString text)
{
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

// What is cut off, one line per control: its name, its text, the width the text needs and the
// width it has.
inline QStringList cutOff(const QWidget& top)
{
    QStringList found;
    const auto report = [&found](const QWidget* control, const QString& text, int needed, int has) {
        if (needed > has)
            found.append(QStringLiteral("%1 \"%2\": needs %3, has %4").arg(control->objectName(), text).arg(needed).arg(has));
    };
    for (const QWidget* control : top.findChildren<QWidget*>()) {
        if (!control->isVisibleTo(&top) || control->width() <= 0)
            continue;
        const QFontMetrics metrics = control->fontMetrics();
        if (const auto* label = qobject_cast<const QLabel*>(control)) {
            if (label->text().isEmpty() || !label->pixmap().isNull())
                continue;
            const int has = label->contentsRect().width() - 2 * label->margin() - std::max(0, label->indent());
            if (label->wordWrap()) {
                if (label->heightForWidth(label->width()) > label->height())
                    found.append(QStringLiteral("%1 \"%2\": needs %3 lines' height, has %4")
                                     .arg(label->objectName(), label->text())
                                     .arg(label->heightForWidth(label->width()))
                                     .arg(label->height()));
                continue;
            }
            int needed = 0;
            if (Qt::mightBeRichText(label->text()) && label->textFormat() != Qt::PlainText) {
                QTextDocument document;
                document.setDefaultFont(label->font());
                document.setDocumentMargin(0);
                document.setHtml(label->text());
                needed = int(std::ceil(document.idealWidth()));
            } else {
                for (const QString& line : label->text().split(QLatin1Char('\n')))
                    needed = std::max(needed, metrics.horizontalAdvance(drawn(line)));
            }
            report(label, label->text(), needed, has);
        } else if (const auto* box = qobject_cast<const QGroupBox*>(control)) {
            if (box->title().isEmpty())
                continue;
            QStyleOptionGroupBox option;
            option.initFrom(box);
            option.text = box->title();
            option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
            const int needed = metrics.horizontalAdvance(drawn(box->title()));
            const QRect place = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
            report(box, box->title(), place.left() + needed, box->width());
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
            if (button->text().isEmpty() || qobject_cast<const QToolButton*>(button))
                continue;
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            QStyle::SubElement contents = QStyle::SE_PushButtonContents;
            if (qobject_cast<const QCheckBox*>(button))
                contents = QStyle::SE_CheckBoxContents;
            else if (qobject_cast<const QRadioButton*>(button))
                contents = QStyle::SE_RadioButtonContents;
            else if (!qobject_cast<const QPushButton*>(button))
                continue;
            const int needed = metrics.horizontalAdvance(drawn(button->text())) +
                               (button->icon().isNull() ? 0 : button->iconSize().width() + 4);
            report(button, button->text(), needed, button->style()->subElementRect(contents, &option, button).width());
        }
    }
    return found;
}

// The faces the application installs (DejaVu Sans and Liberation Sans), each at the application's
// standard size: what the windows may be drawn with on a machine of its own.
inline QList<QFont> installedFonts()
{
    QList<QFont> fonts;
    const QFont standard = QApplication::font();
    for (const QString& family : {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")}) {
        if (!QFontDatabase::hasFamily(family))
            continue;
        QFont font = standard;
        font.setFamily(family);
        fonts.append(font);
    }
    return fonts;
}

// The application's font for the life of the object.
class ApplicationFont
{
public:
    explicit ApplicationFont(const QFont& font) : m_previous(QApplication::font()) { QApplication::setFont(font); }
    ~ApplicationFont() { QApplication::setFont(m_previous); }
    ApplicationFont(const ApplicationFont&) = delete;
    ApplicationFont& operator=(const ApplicationFont&) = delete;

private:
    QFont m_previous;
};

} // namespace LabelFit
