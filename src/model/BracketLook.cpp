/*
 * Turns a pool's offered slot backgrounds into the two pictures its bracket draws: the place is
 * looked up, and a nonzero transparency makes each pure white pixel fully see-through.
 */
#include "model/BracketLook.h"

#include "model/HarborvaleGlobals.h"

namespace {

// The picture as a slot draws it: with transparency 1 its pure white pixels are see-through.
QImage withTransparency(const QImage& picture, int transparency)
{
    if (transparency == 0 || picture.isNull())
        return picture;
    QImage seeThrough = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < seeThrough.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(seeThrough.scanLine(y));
        for (int x = 0; x < seeThrough.width(); ++x)
            if ((line[x] & RGB_MASK) == 0xFFFFFFu)
                line[x] = 0;
    }
    return seeThrough;
}

QImage bracketPicture(const QList<QImage>& pictures, int place)
{
    // A negative or too large place gives a null image rather than an exception.
    if (place < 0 || place >= pictures.size())
        return {};
    return withTransparency(pictures[place], HarborvaleGlobals::Set_Transparency(place));
}

} // namespace

void BracketLook::SetBracketPictures(int emptyPlace, int withTextPlace)
{
    bkt_pic1 = bracketPicture(button_image, emptyPlace);
    bkt_pic2 = bracketPicture(button_image, withTextPlace);
}
