#pragma once
// ButtonIcons: the pressed and disabled faces that an icon button derives, pixel by pixel, from
// its one picture. Pure white is transparent in every face; the disabled face shows every other
// pixel in its own colour at an opacity of 130/255; the pressed face is darker by a step of HSV
// value, opaque.

#include <QImage>
#include <QSize>

namespace ButtonIcons {

inline constexpr int kDisabledAlpha = 130;

// Makes the picture's opaque pure white pixels fully transparent, in place.
void MarkWhiteTransparent(QImage& picture);
// A new picture of the given size (white where the source does not reach) holding the source
// drawn at (0, 0) at its own size; the start of both faces.
QImage Canvas(const QImage& source, QSize size);
// The disabled face. Marks the source's white transparent first, as the enabled face shows it.
QImage DisabledIcon(QImage& source, QSize size);
// The pressed face: every pixel that is not pure white loses darkness from its HSV value (not
// below 0).
QImage PressedIcon(const QImage& source, QSize size, double darkness);

} // namespace ButtonIcons
