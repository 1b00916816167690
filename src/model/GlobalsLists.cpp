// Globals: the pop-up menu rows and version order.
#include "model/Globals.h"

#include "model/PopupMenuContents.h"

#include <algorithm>

QList<QString> Globals::ListArray(const PopupMenuContents& menu)
{
    return menu.items;
}

// Compares the dot-separated parts pairwise as ValInt reads them, and the first unequal pair
// decides the result as -1 or 1.
int Globals::CompareVersions(const QString& a, const QString& b)
{
    const QStringList left = a.split(QLatin1Char('.'));
    const QStringList right = b.split(QLatin1Char('.'));
    // The shorter string's missing parts come from value(i) as empty strings.
    for (qsizetype i = 0; i < std::max(left.size(), right.size()); ++i) {
        const int x = ValInt(left.value(i));
        const int y = ValInt(right.value(i));
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}
