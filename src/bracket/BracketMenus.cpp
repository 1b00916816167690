#include "bracket/BracketMenus.h"

namespace BracketMenus {

namespace {

const char* const kAlwaysOffered[] = {
    "BracketsNewEntry",       "BracketsGenerateViriRivs",     "BracketsCreateFromMostPicked",
    "BracketsEnterResults",   "BracketsFindBracket",          "BracketsLockBrackets",
    "BracketsShowIncorrects", "BracketsMakeFirstFourCorrect",
};

struct SelectionRule
{
    const char* name;
    bool withResults; // offered while The Results is the first selected row
};

// Offered while a participant's entry is the first selected row, some also with The Results;
// never with no row selected.
// clang-format off
const SelectionRule kBySelection[] = {
    {"BracketsDeleteEntry",        false},
    {"EditDuplicateEntry",         true},
    {"FileSaveEntries",            true},
    {"FileExportSelectedBrackets", true},
    {"BracketsMarkAsPaid",         false},
    {"BracketsMarkasBogus",        false},
    {"BracketsPickFavorites",      true},
    {"PickFavoritesAll",           true},
    {"PickFavoritesRndOf32",       true},
    {"PickFavoritesSweet16",       true},
    {"PickFavoritesGreat8",        true},
    {"PickFavoritesFinalFour",     true},
    {"EditClearAll",               true},
};
// clang-format on

} // namespace

QList<ItemState> Enabling(Selection selection)
{
    QList<ItemState> states;
    for (const char* name : kAlwaysOffered)
        states.append({QLatin1String(name), true});
    for (const SelectionRule& rule : kBySelection) {
        const bool enabled =
            selection == Selection::Entry || (selection == Selection::Results && rule.withResults);
        states.append({QLatin1String(rule.name), enabled});
    }
    return states;
}

QString BogusCaption(bool bogus)
{
    return bogus ? QStringLiteral("Mark as Not Bogus") : QStringLiteral("Mark as Bogus");
}

} // namespace BracketMenus
