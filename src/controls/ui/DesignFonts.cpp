/*
 * Resolves the font names and design sizes of layout tables into QFont values based on the
 * application font.
 */
#include "controls/ui/DesignFonts.h"

#include <QApplication>
#include <QScreen>

#include <algorithm>

namespace DesignFonts {

namespace {

QFont sized(QFont font, int size)
{
    // A size of 0 or less keeps the font's own size.
    if (size > 0)
        font.setPixelSize(size);
    return font;
}

} // namespace

QFont Font(const QString& name, int size)
{
    if (name.isEmpty() || name == QLatin1String("System"))
        return System(size);
    if (name == QLatin1String("SmallSystem"))
        return SmallSystem(size);
    QFont font = QApplication::font();
    font.setFamily(name);
    return sized(font, size);
}

QFont System(int size)
{
    return sized(QApplication::font(), size);
}

QFont SmallSystem(int size)
{
    QFont font = QApplication::font();
    // The same step down from the system font as the prompt sheet's small check box.
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * 11 / 13);
    else
        font.setPixelSize(std::max(1, font.pixelSize() * 11 / 13));
    return sized(font, size);
}

double Points(int size)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
    // Example: size 12 at 96 dpi is 12 * 72 / 96 = 9 points; 96 dpi is assumed when there is no
    // screen.
    return size * 72.0 / dpi;
}

} // namespace DesignFonts
