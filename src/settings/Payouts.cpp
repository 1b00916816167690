/*
 * Converts between the Payouts page's cell texts and the pool's stored percentages and place
 * count, and checks each cell. Load may write to the pool, storing defaults or a corrected place
 * count, before the page shows anything. Store passes both values to PoolDocument::SetPayouts in
 * one call. PlaceCaption supplies both the row captions and the place name in a cell's problem
 * text.
 */
#include "settings/Payouts.h"

#include "model/Globals.h"
#include "model/PoolKeys.h"
#include "pool/PoolDocument.h"
#include "settings/PrefsKeys.h"

#include <algorithm>

namespace Payouts {

QString Suffix(const QString& number)
{
    // Only the last two digits decide the teens: "112" takes "th" like "12", while "122" falls
    // through to the last digit and takes "nd".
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
    // "7.9" gives 7, a text without a number gives 0, a negative number gives 0 and anything above
    // the maximum gives the maximum.
    return std::clamp(PrefsKeys::IntegerOf(placesText), 0, PrefsKeys::kMostPayoutPlaces);
}

double Sum(const QStringList& cells)
{
    double sum = 0;
    // Cells are not checked here; a cell that is not a number adds 0 rather than stopping the sum.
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

QString PercentageProblem(int place, const QString& cell)
{
    // The label names the place, as in "Pct of 2nd place", so the problem text tells which cell
    // failed.
    TypedNumbers::NumberField field{QStringLiteral("Pct of %1 place").arg(PlaceCaption(place)), 0, 100};
    field.mayBeEmpty = true;
    return TypedNumbers::NumberProblem(field, cell);
}

QList<double> Load(PoolDocument& pool)
{
    pool.StoreDefault(PoolKeys::PayoutPercentages);
    QList<double> percentages = pool.fc().GetArrayDouble(PoolKeys::PayoutPercentages);
    // A pool that stores an empty list pays by the defaults as well.
    if (percentages.isEmpty()) {
        // The fallback is both returned and written back, so the next Load reads a non-empty list.
        percentages = PoolKeys::PayoutPercentages.fallback.value<QList<double>>();
        pool.SetSetting(PoolKeys::PayoutPercentages, QVariant::fromValue(percentages));
    }
    // A list longer than the cap still returns every percentage, but the place count records only
    // the cap.
    const int places = int(std::min<qsizetype>(percentages.size(), PrefsKeys::kMostPayoutPlaces));
    // The count is written only when it differs, so an unchanged pool gets no write here.
    if (pool.Setting(PoolKeys::PayoutPlaces).toInt() != places)
        pool.SetSetting(PoolKeys::PayoutPlaces, places);
    return percentages;
}

void Store(PoolDocument& pool, const QList<double>& percentages, const QString& placesText)
{
    // The text goes through IntegerOf and not RowsFor, so the count is not clamped on this path.
    pool.SetPayouts(percentages, PrefsKeys::IntegerOf(placesText));
}

} // namespace Payouts
