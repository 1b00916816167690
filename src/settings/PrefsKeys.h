#pragma once
// PrefsKeys: the pool settings that the settings window shows and writes back: which key each
// check box keeps and its default, the keys and defaults of the texts and numbers, and the
// conversions between what a field shows and what the pool stores.

#include "reports/styles/StyledText.h"

#include <QList>
#include <QPair>
#include <QString>

#include <optional>

class FileClass;

namespace PrefsKeys {

// A check box whose value is a Boolean pool key. An inverted box shows the negation of the key.
struct BoxKey
{
    QString box; // the control's layout name
    QString key;
    bool keyDefault; // the key's value when the pool has none
    bool inverted = false;
};

// Every check box of the pages that keeps a Boolean pool key.
const QList<BoxKey>& BoxKeys();
// The key of that check box; throws std::out_of_range for a box that keeps none.
const BoxKey& BoxKeyOf(const QString& box);
// The value the box shows for the pool: from its key, or from keyDefault when given instead of
// the table's default.
bool BoxValue(const FileClass& poolStore, const QString& box, std::optional<bool> keyDefault = {});
// Writes the box's value under its key.
void SetBoxValue(FileClass& poolStore, const QString& box, bool checked);

// ---- Texts and numbers -------------------------------------------------------------------------
inline const QString kPoolTitleKey = QStringLiteral("Web Pool Title");
inline const QString kPoolTitleDefault = QStringLiteral("Harborvale 2016");
inline const QString kScoreFormatKey = QStringLiteral("Scoring Number Format");
inline const QString kScoreFormatDefault = QStringLiteral("0");
inline const QString kReportExtensionKey = QStringLiteral("Web Reports Extension");
// The extension of web report pages while no reports pane holds one.
inline const QString kReportExtensionDefault = QStringLiteral(".htm");
inline const QString kTableRowsKey = QStringLiteral("Web Table Rows Count");
inline constexpr int kTableRowsDefault = 1000;
inline const QString kPopupDimensionsKey = QStringLiteral("BracketLink Window Popup Dimensions");
inline const QString kPopupDimensionsDefault = QStringLiteral("1000,750");
inline const QString kHeaderMarginKey = QStringLiteral("Print Header Margin");
inline const QString kFooterMarginKey = QStringLiteral("Print Footer Margin");
inline constexpr double kMarginDefault = 0.5;
inline const QString kHeaderKey = QStringLiteral("Reports Header Styled Text");
inline const QString kFooterKey = QStringLiteral("Reports Footer Styled Text");
// The styled texts' font where a run names none.
inline const QString kStyledTextFont = QStringLiteral("Arial");
inline const QString kUpdateResultsKey = QStringLiteral("Update The Results");
inline const QString kRegionNamesKey = QStringLiteral("Region Names");
inline const QString kPanelIndexKey = QStringLiteral("Prefs Panel Index");
inline const QString kWindowHeightKey = QStringLiteral("Prefs Window Height");

// The seven entry field names: 0 the entry's name, 1 its e-mail address, 2 to 6 the five
// information fields.
inline constexpr int kEntryFields = 7;
QString EntryFieldNameKey(int field);
QString EntryFieldNameDefault(int field);
QString MultiLineBox(int field);  // "cbMultiline(i)"
QString IncludeInfoBox(int info); // "cbIncludeInfo(i)", information fields 0 to 4

// The styled header and footer of printed reports: the stored text, or the default when the
// pool has none; nothing when the stored text holds no styled text.
std::optional<StyledText> StyledTextOf(const FileClass& poolStore, const QString& key);
// The text to store for a styled area; empty for an empty area.
QString StyledTextToStore(const StyledText& text);
// The defaults as stored: "Report Title" in Arial 18 bold navy, "Report Footer" in Arial 10.
QString HeaderDefault();
QString FooterDefault();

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

// ---- Payout places --------------------------------------------------------------------------------
inline constexpr int kMostPayoutPlaces = 100;
inline const QString kPlacesBlankOrZero = QStringLiteral("Payout Places can not be blank or zero.");
inline const QString kPlacesOutOfRange = QStringLiteral("Payout Places must be between 1 and 100.");
// Why the places field's text cannot be the number of paid places; empty when it can.
QString PayoutPlacesProblem(const QString& text);

} // namespace PrefsKeys
