// The module's own values: dialog filters, the First Four test and the slot pictures'
// transparency.
#include "model/HarborvaleGlobals.h"

#include "model/BracketTopology.h"
#include "model/Globals.h"

#include <algorithm>

namespace HarborvaleGlobals {

// The language is not read, so every caller gets the same filter.
QString DIALOG_FILTER(const QString& /*language*/)
{
    return QStringLiteral("2011 Document");
}

QString DIALOG_FILTER_2005(const QString& /*language*/)
{
    return QStringLiteral(
        "2011 Document;2009 Document;2008 Document;2007 Document;2006 Document;2005 Document");
}

// Four empty fields mean no First Four. Otherwise any index other than 0 turns it on, so "0,0,0,0"
// is off too.
bool UsingFirstFour(const FileClass& poolStore)
{
    const QString indexes = BracketTopology::FirstFourIndexes(poolStore);
    if (indexes.trimmed() == QLatin1String(",,,"))
        return false;
    const auto values = Globals::SplitToIntArray(indexes, QStringLiteral(","));
    return std::any_of(values.begin(), values.end(), [](int value) { return value != 0; });
}

// Places 2, 3, 8 and 9 give 0, and every other place gives 1.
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

} // namespace HarborvaleGlobals
