// Paints the application's pictures and writes them into the given Resources folder, so that the
// shipped pictures are rebuilt from source with every build.
#include "Drawings.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>

namespace {

QImage Render(const Drawing& drawing)
{
    QImage image(drawing.size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    drawing.paint(painter);
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

// The colours of a transparent drawing, opaque, with white wherever nothing was painted; and its
// mask: black where the drawing shows, white where it does not, greys along soft edges.
QImage OpaqueColours(const QImage& drawn)
{
    QImage colours(drawn.size(), QImage::Format_RGB32);
    for (int y = 0; y < drawn.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(drawn.constScanLine(y));
        auto* to = reinterpret_cast<QRgb*>(colours.scanLine(y));
        for (int x = 0; x < drawn.width(); ++x)
            to[x] = qAlpha(from[x]) == 0 ? qRgb(255, 255, 255) : (from[x] | 0xff000000u);
    }
    return colours;
}

QImage Mask(const QImage& drawn)
{
    QImage mask(drawn.size(), QImage::Format_Grayscale8);
    for (int y = 0; y < drawn.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(drawn.constScanLine(y));
        uchar* to = mask.scanLine(y);
        for (int x = 0; x < drawn.width(); ++x)
            to[x] = uchar(255 - qAlpha(from[x]));
    }
    return mask;
}

QImage OverWhite(const QImage& drawn)
{
    QImage flat(drawn.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, drawn);
    return flat;
}

bool Write(const QImage& image, const QString& folder, const QString& file)
{
    const QString path = QDir(folder).filePath(file);
    // BMP readers differ on grey-scale files; true colour reads everywhere.
    const QImage stored =
        file.endsWith(QLatin1String(".bmp")) ? image.convertToFormat(QImage::Format_RGB32) : image;
    if (stored.save(path, nullptr, file.endsWith(QLatin1String(".jpg")) ? 95 : -1))
        return true;
    std::fprintf(stderr, "makepictures: cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: makepictures <Resources folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "makepictures: cannot create %s\n", argv[1]);
        return 1;
    }
    bool ok = true;
    for (const Drawing& drawing : Drawings()) {
        const QImage drawn = Render(drawing);
        switch (drawing.storage) {
        case Storage::Composite:
            ok = Write(OpaqueColours(drawn), folder, drawing.file) && ok;
            ok = Write(Mask(drawn), folder, drawing.maskFile) && ok;
            break;
        case Storage::Transparent:
            ok = Write(drawn, folder, drawing.file) && ok;
            break;
        case Storage::Opaque:
            ok = Write(OverWhite(drawn), folder, drawing.file) && ok;
            break;
        }
    }
    return ok ? 0 : 1;
}
