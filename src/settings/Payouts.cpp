#include "settings/Payouts.h"

#include "model/FileClass.h"
#include "model/Globals.h"
#include "model/HarborvaleGlobals.h"
#include "settings/PrefsKeys.h"

#include <algorithm>

namespace Payouts {

QString Suffix(const QString& number)
{
    const int lastTwo = Globals::ValInt(number.right(2));
    if (lastTwo >= 11 && lastTwo <= 13 && number.size() >= 2)
        return QStringLiteral("th");
    switch (Globals::ValInt(number.right(1))) {
    case 1:
        return QStringLiteral("st");
    case 2:
        return QStringLiteral("nd");
    case 3:
        return QStringLiteral("rd");
    default:
        return QStringLiteral("th");
    }
}

QString PlaceCaption(int place)
{
    const QString number = Globals::Str(place);
    return number + Suffix(number);
}

int RowsFor(const QString& placesText)
{
    return std::clamp(PrefsKeys::IntegerOf(placesText), 0, PrefsKeys::kMostPayoutPlaces);
}

double Sum(const QStringList& cells)
{
    double sum = 0;
    for (const QString& cell : cells)
        sum += Globals::Val(cell);
    return sum;
}

QList<double> Percentages(const QStringList& cells)
{
    QList<double> values;
    values.reserve(cells.size());
    for (const QString& cell : cells)
        values.append(Globals::Val(cell));
    return values;
}

QList<double> Load(FileClass& poolStore)
{
    QList<double> percentages;
    poolStore.GetArrayDouble(kPercentagesKey, percentages);
    if (percentages.isEmpty()) {
        percentages = kDefaultPercentages;
        poolStore.SetArrayDouble(kPercentagesKey, percentages);
    }
    const int places = int(percentages.size());
    if (poolStore.GetInteger(kPlacesKey, kPlacesDefault) != places)
        poolStore.SetInteger(kPlacesKey, places);
    return percentages;
}

void Store(FileClass& poolStore, const QList<double>& percentages, const QString& placesText,
           const QList<std::shared_ptr<EntryClass>>& entries)
{
    poolStore.SetArrayDouble(kPercentagesKey, percentages);
    const int places = PrefsKeys::IntegerOf(placesText);
    poolStore.SetInteger(kPlacesKey, places);
    HarborvaleGlobals::ReDimEntryFinishes(entries, places);
}

} // namespace Payouts
