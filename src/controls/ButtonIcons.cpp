/*
 * Derives the button faces from one picture. Both faces start from Canvas, which paints the source
 * over opaque white, so the source's transparent pixels and any area it does not cover read as
 * pure white and then turn transparent. DisabledIcon first changes the caller's picture in place,
 * then keeps each remaining pixel's colour at alpha kDisabledAlpha. PressedIcon lowers each
 * pixel's HSV value by darkness.
 */
#include "controls/ButtonIcons.h"

#include <QColor>
#include <QPainter>

#include <algorithm>

namespace ButtonIcons {

namespace {

constexpr QRgb kOpaqueWhite = 0xFFFFFFFF;

} // namespace

void MarkWhiteTransparent(QImage& picture)
{
    if (picture.isNull())
        return;
    // The loops read each scan line as 32-bit QRgb values, which Format_ARGB32 provides.
    if (picture.format() != QImage::Format_ARGB32)
        picture = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            // Only exact opaque white matches; near-white pixels keep their colour.
            if (line[x] == kOpaqueWhite)
                line[x] = qRgba(255, 255, 255, 0);
        }
    }
}

QImage Canvas(const QImage& source, QSize size)
{
    QImage canvas(size, QImage::Format_ARGB32);
    canvas.fill(kOpaqueWhite);
    QPainter painter(&canvas);
    painter.drawImage(0, 0, source);
    return canvas;
}

QImage DisabledIcon(QImage& source, QSize size)
{
    MarkWhiteTransparent(source);
    QImage icon = Canvas(source, size);
    for (int y = 0; y < icon.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(icon.scanLine(y));
        for (int x = 0; x < icon.width(); ++x) {
            const QRgb pixel = line[x];
            line[x] = pixel == kOpaqueWhite ? qRgba(255, 255, 255, 0)
                                            : qRgba(qRed(pixel), qGreen(pixel), qBlue(pixel), kDisabledAlpha);
        }
    }
    return icon;
}

QImage PressedIcon(const QImage& source, QSize size, double darkness)
{
    QImage icon = Canvas(source, size);
    for (int y = 0; y < icon.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(icon.scanLine(y));
        for (int x = 0; x < icon.width(); ++x) {
            if (line[x] == kOpaqueWhite) {
                line[x] = qRgba(255, 255, 255, 0);
                continue;
            }
            float hue, saturation, value;
            QColor::fromRgb(line[x]).getHsvF(&hue, &saturation, &value);
            // Clamped, so a darkness greater than the pixel's value gives black instead of a
            // negative value.
            const float darker = std::max(0.0f, value - float(darkness));
            // rgb() gives alpha 255, so pressed pixels are opaque, even where Canvas blended a
            // partly transparent source with the white.
            line[x] = QColor::fromHsvF(hue, saturation, darker).rgb();
        }
    }
    return icon;
}

} // namespace ButtonIcons
