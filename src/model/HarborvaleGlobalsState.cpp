// The module's own values: dialog filters, the First Four test and the slot pictures.
#include "model/HarborvaleGlobals.h"

#include "model/BracketTopology.h"
#include "model/Globals.h"

#include <algorithm>

namespace HarborvaleGlobals {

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

QImage bracketPicture(int place)
{
    if (place < 0 || place >= button_image.size())
        return {};
    return withTransparency(button_image[place], Set_Transparency(place));
}

} // namespace

QString DIALOG_FILTER(const QString& /*language*/)
{
    return QStringLiteral("2011 Document");
}

QString DIALOG_FILTER_2005(const QString& /*language*/)
{
    return QStringLiteral(
        "2011 Document;2009 Document;2008 Document;2007 Document;2006 Document;2005 Document");
}

bool UsingFirstFour(const FileClass& poolStore)
{
    const QString indexes = BracketTopology::FirstFourIndexes(poolStore);
    if (indexes.trimmed() == QLatin1String(",,,"))
        return false;
    const auto values = Globals::SplitToIntArray(indexes, QStringLiteral(","));
    return std::any_of(values.begin(), values.end(), [](int value) { return value != 0; });
}

int Set_Transparency(int place)
{
    switch (place) {
    case 2:
    case 3:
    case 8:
    case 9:
        return 0;
    default:
        return 1;
    }
}

void SetBracketPictures(int emptyPlace, int withTextPlace)
{
    bkt_pic1 = bracketPicture(emptyPlace);
    bkt_pic2 = bracketPicture(withTextPlace);
}

} // namespace HarborvaleGlobals
