#include "settings/PrefsKeys.h"

#include "model/FileClass.h"
#include "model/Globals.h"
#include "reports/styles/XMLStyledText.h"

#include <stdexcept>

namespace PrefsKeys {

namespace {

QList<BoxKey> makeBoxKeys()
{
    // clang-format off
    QList<BoxKey> boxes = {
        // Teams
        {"cbDisplayFirstFour",      "Display First Four on Top",       true},
        // Appearance
        {"cbHelpTags",              "Display Help Tags",               true},
        {"cbGUIvisuals",            "GUI Bkt Correct & Incorrect",     false},
        {"cbVerifyBrackets",        "Verify Brackets",                 true},
        // Reports
        {"cbDisplayTitle",          "Web Display Pool Title",          false},
        {"cbCompactView",           "Final Four Compact Format",       true},
        {"cbTeamsEliminated",       "Show Eliminated on Standings",    true},
        {"cbMovement",              "Show Movement on Standings",      false},
        {"cbShowResults",           "Include Key on Reports",          true},
        {"cbIncludeUpsetsInTotal",  "Include Upsets In Total Score",   true},
        {"cbIncludeUpsetsInScores", "Include Upsets In Round Scores",  true},
        {"cbDisplayDate",           "Web Display Date",                true},
        {"cbDisplayTime",           "Web Display Time",                true},
        {"cbTeamRecords",           "Web Display Team Records",        true},
        {"cbPromptPossibles",       "Dont Ask for Possible Outcomes",  false, true},
        {"cbInclDontCountsinPct",   "Include Dont Counts In Pct",      true},
        {"cbIncludeBogusEntires",   "Include Bogus Entries",           false},
        {"cbBracketLinks",          "BracketLink Opens in new Window", false},
        {"cbWebScores",             "Web Bkt Correct & Incorrect",     true},
        {"cbBracketType",           "Use Javascript Brackets",         true},
        {"cbIncludeEmalLink",       "Include Email Link on Brackets",  false},
        {"cbBracketHorizontal",     "Use Horizontal Brackets",         false},
        {"cbShowFiles",             "Show Created Files in Finder",    true},
        {"cbCreateXMLFiles",        "Create XML Files",                false},
        // Printing
        {"cbReportsDisplayTitle",   "Display Report Title",            true},
        {"cbReportsShowDate",       "Display Report Date",             true},
        {"cbDisplayPageNumbers",    "Display Page Numbers",            false},
        {"cbPrintEmail",            "Show Email on Bracket",           true},
    };
    // clang-format on
    for (int info = 0; info < 5; ++info)
        boxes.append({IncludeInfoBox(info), QStringLiteral("Include Info%1 on Brackets").arg(info), false});
    // The address and comments fields usually run over several lines.
    for (int field = 0; field < kEntryFields; ++field)
        boxes.append(
            {MultiLineBox(field), QStringLiteral("Entry Field Mult Lines %1").arg(field), field >= 5});
    return boxes;
}

QString styledDefault(const QString& size, const QString& color, bool bold, const QString& text)
{
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?><StyledQuestion><SectionText Font=\"Arial\" "
               "Size=\"%1\" Color=\"%2\" Bold=\"%3\" Italic=\"false\" Underline=\"false\">"
               "<![CDATA[%4]]></SectionText></StyledQuestion>")
        .arg(size, color, XMLStyledText::booleanToEnglishString(bold), text);
}

} // namespace

const QList<BoxKey>& BoxKeys()
{
    static const QList<BoxKey> boxes = makeBoxKeys();
    return boxes;
}

const BoxKey& BoxKeyOf(const QString& box)
{
    for (const BoxKey& entry : BoxKeys()) {
        if (entry.box == box)
            return entry;
    }
    throw std::out_of_range("no pool key for the check box " + box.toStdString());
}

bool BoxValue(const FileClass& poolStore, const QString& box, std::optional<bool> keyDefault)
{
    const BoxKey& entry = BoxKeyOf(box);
    return poolStore.GetBoolean(entry.key, keyDefault.value_or(entry.keyDefault)) != entry.inverted;
}

void SetBoxValue(FileClass& poolStore, const QString& box, bool checked)
{
    const BoxKey& entry = BoxKeyOf(box);
    poolStore.SetBoolean(entry.key, checked != entry.inverted);
}

QString EntryFieldNameKey(int field)
{
    return QStringLiteral("Entry Field Name %1").arg(field);
}

QString EntryFieldNameDefault(int field)
{
    static const QStringList names = {"Display Name", "Email",   "First Name", "Last Name",
                                      "Phone",        "Address", "Smack"};
    return names.value(field);
}

QString MultiLineBox(int field)
{
    return QStringLiteral("cbMultiline(%1)").arg(field);
}

QString IncludeInfoBox(int info)
{
    return QStringLiteral("cbIncludeInfo(%1)").arg(info);
}

std::optional<StyledText> StyledTextOf(const FileClass& poolStore, const QString& key)
{
    const QString fallback = key == kHeaderKey   ? HeaderDefault()
                             : key == kFooterKey ? FooterDefault()
                                                 : QString();
    return XMLStyledText::LoadStyleFromString(poolStore.GetString(key, fallback));
}

QString StyledTextToStore(const StyledText& text)
{
    return XMLStyledText::ToString(text, kStyledTextFont);
}

QString HeaderDefault()
{
    return styledDefault(QStringLiteral("18"), QStringLiteral("000080"), true,
                         QStringLiteral("Report Title"));
}

QString FooterDefault()
{
    return styledDefault(QStringLiteral("10"), QStringLiteral("000000"), false,
                         QStringLiteral("Report Footer"));
}

QPair<QString, QString> PopupDimensions(const QString& stored)
{
    const QStringList fields = stored.split(QLatin1Char(','));
    return {fields.value(0), fields.value(1)};
}

QString PopupDimensionsToStore(const QString& width, const QString& height)
{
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
    if (places == 0)
        return kPlacesBlankOrZero;
    if (places < 0 || places > kMostPayoutPlaces)
        return kPlacesOutOfRange;
    return QString();
}

} // namespace PrefsKeys
