#pragma once
// PrinterSettings: the page setup of report printing and the text form in which the pool keeps
// it (PoolKeys::PrinterSettings): the printer's name, the paper, the orientation and the margins.

#include <QPageLayout>
#include <QString>

#include <optional>

// A printer and the layout of its pages; none of either stands for the platform's default.
struct PageSetup
{
    QString printerName;
    std::optional<QPageLayout> layout;

    bool operator==(const PageSetup&) const = default;
};

namespace PrinterSettings {

// One line per value, in points:
//   Printer Name=<name>
//   Paper Size=<width> <height>
//   Orientation=Portrait|Landscape
//   Margins=<left> <top> <right> <bottom>
// A setup without a layout is the empty text.
QString ToText(const PageSetup& setup);
// The setup the text describes; the platform's default (no printer, no layout) for a text that
// does not read as a whole, the empty text included.
PageSetup FromText(const QString& text);

} // namespace PrinterSettings
