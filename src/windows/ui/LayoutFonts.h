#pragma once
// LayoutFonts: the faces the auxiliary windows' layouts name. Sizes are in pixels, as the layouts
// were drawn; "Times" and "Arial" resolve through fontconfig to the installed serif and sans
// families (Liberation, metric-compatible), so text widths are the same on every machine.

#include <QFont>

namespace LayoutFonts {

// No style hint: with one, Qt prefers the desktop's default family of that kind over the
// metric-compatible one that fontconfig names for the family.
inline QFont Face(const QString& family, int pixels, bool bold = false)
{
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

inline QFont Times(int pixels, bool bold = false)
{
    return Face(QStringLiteral("Times"), pixels, bold);
}

inline QFont Arial(int pixels, bool bold = false)
{
    return Face(QStringLiteral("Arial"), pixels, bold);
}

// The system font at the layout's size.
inline QFont System(int pixels, bool bold = false)
{
    QFont font;
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

} // namespace LayoutFonts
