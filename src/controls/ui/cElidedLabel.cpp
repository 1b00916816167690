/*
 * Fits a QLabel's plain text into its contents rect less its margins. ShownText lays the text out
 * with QTextLayout at the area's width and counts how many lines the height holds. When lines
 * overflow, or one line is wider than the area, it keeps the lines that fit and ends the last one
 * in an ellipsis. paintEvent draws that text itself only when it differs from text(), and
 * otherwise leaves the drawing to QLabel. UpdateTip runs before each paint and on each tool-tip
 * event; every one of these calls lays the text out again, since nothing is cached.
 */
#include "controls/ui/cElidedLabel.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>

#include <algorithm>

cElidedLabel::cElidedLabel(QWidget* parent) : QLabel(parent)
{
    // Plain text, so the characters measured here are the characters drawn.
    setTextFormat(Qt::PlainText);
}

// The same rect paintEvent draws into, so the measuring and the drawing agree.
QRect cElidedLabel::TextArea() const
{
    return contentsRect().adjusted(margin(), margin(), -margin(), -margin());
}

QString cElidedLabel::ShownText() const
{
    const QString whole = text();
    const QRect area = TextArea();
    if (whole.isEmpty() || area.width() <= 0)
        return whole;
    const QFontMetrics metrics(font());
    // Whole lines the height holds, at least one. A height of 40 with a line spacing of 16 gives
    // 2, and a height below one line still keeps 1; the inner max guards the division.
    const int room = std::max(1, area.height() / std::max(1, metrics.lineSpacing()));

    // Line breaks of the text become forced breaks of one layout, so it is laid out as drawn.
    QString flowing = whole;
    flowing.replace(QLatin1String("\r\n"), QString(QChar::LineSeparator));
    flowing.replace(QLatin1Char('\n'), QChar::LineSeparator).replace(QLatin1Char('\r'), QChar::LineSeparator);
    QTextLayout layout(flowing, font());
    QTextOption option;
    option.setWrapMode(wordWrap() ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    layout.setTextOption(option);
    QList<int> starts;
    bool tooWide = false;
    layout.beginLayout();
    // With NoWrap a line ends only at a forced break, so a natural width beyond the area marks a
    // line that must be cut.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(area.width());
        starts.append(line.textStart());
        tooWide = tooWide || line.naturalTextWidth() > area.width();
    }
    layout.endLayout();
    if (starts.size() <= room && !tooWide)
        return whole;

    const auto lineText = [&flowing](qsizetype start, qsizetype end) {
        QString line = flowing.mid(start, end - start);
        // Drops the break and trailing spaces at the end of a line's span, so they neither show
        // nor take width.
        while (!line.isEmpty() && (line.back() == QChar::LineSeparator || line.back().isSpace()))
            line.chop(1);
        return line;
    };
    QStringList shown;
    // At least one, because non-empty text always gives a line. Each line before the last is cut
    // on its own.
    const int kept = std::min(room, int(starts.size()));
    for (int index = 0; index + 1 < kept; ++index)
        shown.append(metrics.elidedText(lineText(starts.at(index), starts.at(index + 1)), Qt::ElideRight,
                                        area.width()));
    // The last line holds the rest of the text, so what is cut off ends in the ellipsis.
    QString rest = flowing.mid(starts.at(kept - 1));
    // The remaining breaks become spaces, so everything left is cut as one line.
    rest.replace(QChar::LineSeparator, QLatin1Char(' '));
    shown.append(metrics.elidedText(rest.trimmed(), Qt::ElideRight, area.width()));
    return shown.join(QLatin1Char('\n'));
}

bool cElidedLabel::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip)
        UpdateTip();
    return QLabel::event(event);
}

void cElidedLabel::paintEvent(QPaintEvent* event)
{
    UpdateTip();
    const QString shown = ShownText();
    if (shown == text()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), alignment());
    style()->drawItemText(&painter, TextArea(), int(align), palette(), isEnabled(), shown, foregroundRole());
}

void cElidedLabel::UpdateTip()
{
    // Elided lays the text out again through ShownText.
    const QString tip = Elided() ? text() : QString();
    if (toolTip() != tip)
        setToolTip(tip);
}
