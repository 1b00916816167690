#pragma once
// DesignFonts: the fonts that layout tables name. "System" is the application's font and
// "SmallSystem" a smaller cut of it; any other name is that face. Sizes are design units, one
// pixel each as the tables were drawn; 0 is the font's standard size.

#include <QFont>
#include <QString>

namespace DesignFonts {

QFont Font(const QString& name, int size = 0);
QFont System(int size = 0);
QFont SmallSystem(int size = 0);
// A design size in the points that Qt's own size settings take.
double Points(int size);

} // namespace DesignFonts
