/*
 * Loads one picture from the Resources folder on request and caches it. A failed load leaves the
 * cache empty, so the next call tries the file again. With a mask accessor, the mask picture is
 * fetched right after the first successful load and folded into the picture's alpha channel by
 * ApplyMask. Later calls return the same shared image untouched.
 */
#include "app/ShippedPicture.h"

#include "app/ShippedResources.h"

#include <QPainter>

ShippedPicture::ShippedPicture(QString fileName, Accessor maskAccessor)
    : m_fileName(std::move(fileName)), m_maskAccessor(std::move(maskAccessor))
{}

std::shared_ptr<QImage> ShippedPicture::picture()
{
    if (m_cache)
        return m_cache;
    QImage image(ShippedResources::ResourcePath(m_fileName));
    if (image.isNull())
        return m_cache;
    // Cached before the mask is drawn, so the picture is never read twice.
    m_cache = std::make_shared<QImage>(std::move(image));
    if (m_maskAccessor) {
        const std::shared_ptr<QImage> mask = m_maskAccessor();
        ApplyMask(*m_cache, mask.get());
    }
    return m_cache;
}

void ShippedPicture::ApplyMask(QImage& picture, const QImage* maskPicture)
{
    QImage mask(picture.size(), QImage::Format_RGB32);
    if (picture.hasAlphaChannel()) {
        const QImage alpha = picture.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < mask.height(); ++y) {
            const auto* from = reinterpret_cast<const QRgb*>(alpha.constScanLine(y));
            auto* to = reinterpret_cast<QRgb*>(mask.scanLine(y));
            for (int x = 0; x < mask.width(); ++x) {
                // Transparency becomes shade: alpha 255 (opaque) gives black and alpha 0 gives
                // white, so the starting mask hides exactly what was already transparent.
                const int shade = 255 - qAlpha(from[x]);
                to[x] = qRgb(shade, shade, shade);
            }
        }
    } else {
        mask.fill(Qt::black);
    }
    if (maskPicture && !maskPicture->isNull()) {
        QPainter painter(&mask);
        painter.drawImage(QPoint(0, 0), *maskPicture);
    }

    picture.convertTo(QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y) {
        const auto* shades = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
        auto* pixels = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb p = pixels[x];
            // Alpha is the inverse of the mask's grey. For example, black (0) gives 255, white
            // (255) gives 0, and mid-grey 128 gives 127.
            pixels[x] = qRgba(qRed(p), qGreen(p), qBlue(p), 255 - qGray(shades[x]));
        }
    }
}
