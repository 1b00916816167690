/*
 * Converts a page setup to and from four key=value lines in points. ToText writes the printer, the
 * paper size, the orientation and the margins. FromText parses the lines into a map, checks every
 * value and rebuilds the QPageLayout, giving the default setup on any deviation.
 */
#include "model/PrinterSettings.h"

#include <QHash>
#include <QPageSize>
#include <QSizeF>
#include <QStringList>

namespace {

const QString kPrinterName = QStringLiteral("Printer Name");
const QString kPaperSize = QStringLiteral("Paper Size");
const QString kOrientation = QStringLiteral("Orientation");
const QString kMargins = QStringLiteral("Margins");
const QString kPortrait = QStringLiteral("Portrait");
const QString kLandscape = QStringLiteral("Landscape");

QString numbers(std::initializer_list<qreal> values)
{
    QStringList texts;
    // Up to ten significant digits in 'g' form, so 612 stays 612 and 595.28 stays 595.28, with no
    // trailing zeros.
    for (qreal value : values)
        texts.append(QString::number(value, 'g', 10));
    return texts.join(QLatin1Char(' '));
}

// The count of non-negative numbers the text holds, blank-separated; none otherwise.
std::optional<QList<qreal>> readNumbers(const QString& text, int count)
{
    const QStringList parts = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.size() != count)
        return std::nullopt;
    QList<qreal> values;
    for (const QString& part : parts) {
        bool ok = false;
        const qreal value = part.toDouble(&ok);
        // !(value >= 0) also rejects NaN, which fails every comparison; the 1e6 ceiling rejects
        // infinity.
        if (!ok || !(value >= 0) || value > 1e6)
            return std::nullopt;
        values.append(value);
    }
    return values;
}

} // namespace

QString PrinterSettings::ToText(const PageSetup& setup)
{
    if (!setup.layout)
        return {};
    const QPageLayout& layout = *setup.layout;
    const QSizeF paper = layout.pageSize().size(QPageSize::Point);
    const QMarginsF margins = layout.margins(QPageLayout::Point);
    QString name = setup.printerName;
    // Line breaks are removed so the name cannot spill into extra lines that FromText would
    // reject.
    name.remove(QLatin1Char('\n')).remove(QLatin1Char('\r'));
    return QStringList{
        kPrinterName + QLatin1Char('=') + name,
        kPaperSize + QLatin1Char('=') + numbers({paper.width(), paper.height()}),
        kOrientation + QLatin1Char('=') +
            (layout.orientation() == QPageLayout::Landscape ? kLandscape : kPortrait),
        kMargins + QLatin1Char('=') +
            numbers({margins.left(), margins.top(), margins.right(), margins.bottom()}),
    }
        .join(QLatin1Char('\n'));
}

PageSetup PrinterSettings::FromText(const QString& text)
{
    QHash<QString, QString> values;
    for (const QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        const QString key = line.left(equals);
        // A line without '=' or a key seen twice rejects the whole text. Splitting at the first
        // '=' lets a printer name contain '='.
        if (equals < 0 || values.contains(key))
            return {};
        values.insert(key, line.mid(equals + 1));
    }
    // An unknown key among the four leaves one of the others empty, and that value's check below
    // fails.
    if (values.size() != 4 || !values.contains(kPrinterName))
        return {};
    const auto paper = readNumbers(values.value(kPaperSize), 2);
    const auto margins = readNumbers(values.value(kMargins), 4);
    const QString orientation = values.value(kOrientation);
    // Zero width or height is refused here, although readNumbers allows zero.
    if (!paper || !margins || paper->at(0) <= 0 || paper->at(1) <= 0 ||
        (orientation != kPortrait && orientation != kLandscape))
        return {};

    // FuzzyMatch lets a size close to a standard one become that standard size.
    const QPageSize size(QSizeF(paper->at(0), paper->at(1)), QPageSize::Point, QString(),
                         QPageSize::FuzzyMatch);
    const QPageLayout layout(size, orientation == kLandscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                             QMarginsF(margins->at(0), margins->at(1), margins->at(2), margins->at(3)),
                             QPageLayout::Point);
    if (!layout.isValid())
        return {};
    return {values.value(kPrinterName), layout};
}
