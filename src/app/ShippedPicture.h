#pragma once
// ShippedPicture: one picture file of the Resources folder (toolbar icon, button face, slot
// background). It is looked for on every request until found, then the one picture is kept and
// shared. A composite also gets a transparency mask from a second shipped picture.

#include <QImage>
#include <QString>

#include <functional>
#include <memory>

class ShippedPicture
{
public:
    using Accessor = std::function<std::shared_ptr<QImage>()>;

    // maskAccessor: for a composite, the accessor of its mask picture; empty for a plain picture.
    explicit ShippedPicture(QString fileName, Accessor maskAccessor = {});

    // The cached picture (the same object on every call), or null while the file is missing or
    // holds no readable picture.
    std::shared_ptr<QImage> picture();

    // Mask pictures are shaded as the platform's masks are: black shows the picture, white hides
    // it, greys are partly transparent. The mask picture is drawn unscaled at the top-left corner
    // into a mask that starts from the picture's own transparency (opaque when it has none).
    static void ApplyMask(QImage& picture, const QImage* maskPicture);

private:
    QString m_fileName;
    Accessor m_maskAccessor;
    std::shared_ptr<QImage> m_cache;
};
