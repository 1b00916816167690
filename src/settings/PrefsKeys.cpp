/*
 * Maps the settings pages' check-box names to Boolean pool keys and converts field texts to stored
 * values and back. BoxKeys is built once from a fixed table plus generated rows for the
 * information and multi-line boxes. BoxKeyOf searches that list, and BoxValue and SetBoxValue both
 * go through BoxKeyOf, so an unknown box name throws from either of them. The text and number
 * helpers pass straight through to Globals and XMLStyledText, so every page reads and writes a
 * field the same way.
 */
#include "settings/PrefsKeys.h"

#include "model/FileClass.h"
#include "model/Globals.h"
#include "model/PoolKeys.h"
#include "pool/PoolDocument.h"
#include "reports/styles/XMLStyledText.h"

#include <stdexcept>

namespace PrefsKeys {

namespace {

// Only cbPromptPossibles is inverted: it shows the opposite of DontAskOutcomes.
QList<BoxKey> makeBoxKeys()
{
    using namespace PoolKeys;
    // clang-format off
    QList<BoxKey> boxes = {
        // Teams
        {"cbDisplayFirstFour",      FirstFourOnTop},
        // Appearance
        {"cbHelpTags",              DisplayHelpTags},
        {"cbGUIvisuals",            ShowCorrectPicks},
        {"cbVerifyBrackets",        VerifyBrackets},
        // Reports
        {"cbDisplayTitle",          DisplayWebTitle},
        {"cbCompactView",           CompactFinalFour},
        {"cbTeamsEliminated",       ShowEliminated},
        {"cbMovement",              ShowMovement},
        {"cbShowResults",           IncludeKeyOnReports},
        {"cbIncludeUpsetsInTotal",  IncludeUpsetsInTotalScore},
        {"cbIncludeUpsetsInScores", IncludeUpsetsInRoundScores},
        {"cbDisplayDate",           DisplayReportDate},
        {"cbDisplayTime",           DisplayReportTime},
        {"cbTeamRecords",           DisplayTeamRecords},
        {"cbPromptPossibles",       DontAskOutcomes, true},
        {"cbInclDontCountsinPct",   IncludeDontCountsInPct},
        {"cbIncludeBogusEntires",   IncludeBogusEntries},
        {"cbBracketLinks",          BracketLinkNewWindow},
        {"cbWebScores",             WebCorrectPicks},
        {"cbBracketType",           ScriptBrackets},
        {"cbIncludeEmalLink",       EmailLinkOnBrackets},
        {"cbBracketHorizontal",     HorizontalBrackets},
        {"cbShowFiles",             ShowCreatedFiles},
        {"cbCreateXMLFiles",        CreateXmlFiles},
        // Printing
        {"cbReportsDisplayTitle",   PrintReportTitle},
        {"cbReportsShowDate",       PrintReportDate},
        {"cbDisplayPageNumbers",    PrintPageNumbers},
        {"cbPrintEmail",            PrintEmail},
    };
    // clang-format on
    for (int info = 0; info < 5; ++info)
        boxes.append({IncludeInfoBox(info), IncludeInfoOnBrackets(info)});
    // These rows follow the fixed ones. The information loop gives cbIncludeInfo(0) to
    // cbIncludeInfo(4), and this loop gives cbMultiline(0) to cbMultiline(6), both built with the
    // same name functions the pages use.
    for (int field = 0; field < kEntryFields; ++field)
        boxes.append({MultiLineBox(field), EntryFieldMultiLine(field)});
    return boxes;
}

} // namespace

const QList<BoxKey>& BoxKeys()
{
    // A function-local static: built on the first call, and the returned reference stays valid for
    // the rest of the program.
    static const QList<BoxKey> boxes = makeBoxKeys();
    return boxes;
}

const BoxKey& BoxKeyOf(const QString& box)
{
    // This is a linear search over forty rows, and the first row with a matching name wins.
    for (const BoxKey& entry : BoxKeys()) {
        if (entry.box == box)
            return entry;
    }
    // There is no default row for an unknown name, so callers may pass only names that BoxKeys
    // holds.
    throw std::out_of_range("no pool key for the check box " + box.toStdString());
}

bool BoxValue(const FileClass& poolStore, const QString& box)
{
    const BoxKey& entry = BoxKeyOf(box);
    // != works as exclusive or here: an inverted row flips the stored value, so DontAskOutcomes
    // true shows cbPromptPossibles unchecked.
    return poolStore.GetBoolean(entry.key) != entry.inverted;
}

void SetBoxValue(PoolDocument& pool, const QString& box, bool checked)
{
    const BoxKey& entry = BoxKeyOf(box);
    // The same exclusive or in reverse: checking an inverted box stores false.
    pool.SetSetting(entry.key, checked != entry.inverted);
}

QString EntryFieldNameDefault(int field)
{
    // A field outside 0 to 6 gets an empty name from value().
    static const QStringList names = {"Display Name", "Email",   "First Name", "Last Name",
                                      "Phone",        "Address", "Smack"};
    return names.value(field);
}

bool MultiLineLaidOut(int field)
{
    // Fields 5 and 6 come out true; every other number, negative ones included, comes out false.
    return field >= 5;
}

QString MultiLineBox(int field)
{
    // makeBoxKeys builds its multi-line rows with this function, so the table and the pages
    // produce the same names.
    return QStringLiteral("cbMultiline(%1)").arg(field);
}

QString IncludeInfoBox(int info)
{
    return QStringLiteral("cbIncludeInfo(%1)").arg(info);
}

std::optional<StyledText> StyledTextOf(const FileClass& poolStore, const PoolKey& key)
{
    return XMLStyledText::LoadStyleFromString(poolStore.GetString(key));
}

QString StyledTextToStore(const StyledText& text)
{
    return XMLStyledText::ToString(text, kStyledTextFont);
}

QPair<QString, QString> PopupDimensions(const QString& stored)
{
    const QStringList fields = stored.split(QLatin1Char(','));
    // Only the first two fields are read: "640" gives ("640", "") and "640,480,9" drops the 9.
    return {fields.value(0), fields.value(1)};
}

QString PopupDimensionsToStore(const QString& width, const QString& height)
{
    // The texts are joined as typed and not checked, so PopupDimensions reads back the same pair
    // only while neither text holds a comma.
    return width + QLatin1Char(',') + height;
}

QString IntegerText(int value)
{
    return Globals::Str(value);
}

int IntegerOf(const QString& text)
{
    return Globals::ValInt(text);
}

QString MarginText(double inches)
{
    return Globals::Str(inches);
}

double MarginOf(const QString& text)
{
    return Globals::Val(text);
}

QString PayoutPlacesProblem(const QString& text)
{
    // A fraction is dropped as the count is stored, so "0.5" counts as zero places.
    const int places = IntegerOf(text);
    // Zero covers a blank text, a text without a leading number and any value below one.
    if (places == 0)
        return kPlacesBlankOrZero;
    // "7abc" and "1e2" would be stored as 7 and 100 while the field shows the text: the field
    // takes digits and a point only.
    NumberField field{QString(), 0, double(kMostPayoutPlaces)};
    // digitsOnly is what turns away "7abc" and "1e2", whose leading numbers alone would pass the
    // range check.
    field.digitsOnly = true;
    // The field allows a point, so "3.5" passes and is stored as 3.
    if (places < 0 || places > kMostPayoutPlaces || !TypedNumber(field, text))
        return kPlacesOutOfRange;
    return QString();
}

QString ExtensionProblem(const QString& text)
{
    // The rule comes from the key's own Accepts, and any refused text gets the same fixed message.
    return PoolKeys::ReportExtension.Accepts(text) ? QString() : kExtensionRefused;
}

} // namespace PrefsKeys
