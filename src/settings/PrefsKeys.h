#pragma once
// PrefsKeys: the pool settings that the settings window shows and writes back: which pool key
// each check box keeps, and the conversions between what a field shows and what the pool stores.
// The keys and their defaults are declared once, in PoolKeys.

#include "model/PoolKeys.h"
#include "model/TypedNumber.h"
#include "reports/styles/StyledText.h"

#include <QList>
#include <QPair>
#include <QString>

#include <optional>

class FileClass;
class PoolDocument;

namespace PrefsKeys {

// A check box whose value is a Boolean pool key. An inverted box shows the negation of the key.
struct BoxKey
{
    QString box; // the control's layout name
    PoolKey key;
    bool inverted = false;
};

// Every check box of the pages that keeps a Boolean pool key.
const QList<BoxKey>& BoxKeys();
// The key of that check box; throws std::out_of_range for a box that keeps none.
const BoxKey& BoxKeyOf(const QString& box);
// The value the box shows for the pool: its key's value, the declared default while the pool
// has none.
bool BoxValue(const FileClass& poolStore, const QString& box);
// Sets the box's key to the value the box shows.
void SetBoxValue(PoolDocument& pool, const QString& box, bool checked);

// ---- Texts and numbers -------------------------------------------------------------------------
// The styled texts' font where a run names none.
inline const QString kStyledTextFont = QStringLiteral("Arial");

// The seven entry fields: 0 the entry's name, 1 its e-mail address, 2 to 6 the five information
// fields.
inline constexpr int kEntryFields = 7;
// The name the pages suggest for a field the pool does not name yet.
QString EntryFieldNameDefault(int field);
// Whether a field's multi-line box is laid out checked: the address and comments fields usually
// run over several lines. A pool that stores no flag for a field keeps the box so.
bool MultiLineLaidOut(int field);
QString MultiLineBox(int field);  // "cbMultiline(i)"
QString IncludeInfoBox(int info); // "cbIncludeInfo(i)", information fields 0 to 4

// The styled header or footer of printed reports (PoolKeys::PrintHeader or PrintFooter): the
// stored text, or the declared default while the pool has none; nothing when the stored text
// holds no styled text.
std::optional<StyledText> StyledTextOf(const FileClass& poolStore, const PoolKey& key);
// The text to store for a styled area; empty for an empty area.
QString StyledTextToStore(const StyledText& text);

// The bracket window's width and height from their stored text "width,height"; a missing field
// gives an empty text.
QPair<QString, QString> PopupDimensions(const QString& stored);
QString PopupDimensionsToStore(const QString& width, const QString& height);

// A whole number as a field shows it, and a field's text as the whole number stored: the number
// at its start, the fraction dropped, 0 without one.
QString IntegerText(int value);
int IntegerOf(const QString& text);
// A margin in inches as its field shows it ("0.5"), and back.
QString MarginText(double inches);
double MarginOf(const QString& text);

// ---- Typed numbers ----------------------------------------------------------------------------------
// The settings' number fields, read as every number field is (model/TypedNumber.h).
using TypedNumbers::NumberField;
using TypedNumbers::NumberProblem;
using TypedNumbers::TypedNumber;
inline const NumberField kTableRowsField{QStringLiteral("Rows Per Page for Web Reports"), 0, 1000000, true};
inline const NumberField kHeaderMarginField{QStringLiteral("Header Margin"), 0, PoolKeys::kMostPrintMargin,
                                            false};
inline const NumberField kFooterMarginField{QStringLiteral("Footer Margin"), 0, PoolKeys::kMostPrintMargin,
                                            false};
inline const NumberField kPopupWidthField{QStringLiteral("Bracket Window Width"), 1, 99999, true};
inline const NumberField kPopupHeightField{QStringLiteral("Bracket Window Height"), 1, 99999, true};

// ---- The web report extension --------------------------------------------------------------------
inline const QString kExtensionRefused = QStringLiteral(
    "The Web Reports Extension must be a dot followed by up to 8 letters and digits, such as .htm.");
// Why the text cannot be the web pages' extension; empty when it can.
QString ExtensionProblem(const QString& text);

// ---- Payout places --------------------------------------------------------------------------------
inline constexpr int kMostPayoutPlaces = PoolKeys::kMostPayoutPlaces;
inline const QString kPlacesBlankOrZero = QStringLiteral("Payout Places can not be blank or zero.");
inline const QString kPlacesOutOfRange = QStringLiteral("Payout Places must be between 1 and 100.");
// Why the places field's text cannot be the number of paid places; empty when it can.
QString PayoutPlacesProblem(const QString& text);

} // namespace PrefsKeys
