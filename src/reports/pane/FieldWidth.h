#pragma once
// FieldWidth: a report column's width as the field editor shows and stores it. A width is a
// number with its unit: "*" relative to the other columns, "%" a share of the table, none for
// pixels. The editor shows the number alone and keeps the unit the width had.

#include <QString>

namespace FieldWidth {

// "*", "%" or the empty text (pixels). A width without any text counts as relative, the unit
// the editor offers first.
QString Unit(const QString& width);
// The width without its unit: "2*" gives "2", "25%" "25", "120" "120".
QString Shown(const QString& width);
// The entered number with the unit of the width it replaces: "3" over "2*" gives "3*", "" over
// "2*" gives "*", "30" over "25%" gives "30%".
QString Stored(const QString& entered, const QString& previous);
// Why the entered number cannot be a width: it is empty or digits with a point, from 0 to the
// most the print layout takes (1,000,000). Empty when it can be one.
QString Problem(const QString& entered);

} // namespace FieldWidth
