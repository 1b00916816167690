#pragma once
// PoolKeys: every setting and record a pool file keeps, each declared once: the name it is
// stored under, its type, its default, what a change of it makes stale and, for the few whose
// readers look for the key itself, that its absence means something else. Readers take the
// default from here; the pool document writes them and applies their effect. The application's
// own preferences file keeps its own keys, not these.

#include "model/PoolKey.h"

#include <QColor>
#include <QList>
#include <QRect>
#include <QRegularExpression>
#include <QString>

#include <algorithm>
#include <cmath>
#include <optional>

namespace PoolKeys {

// Registers a key or a family of numbered keys; the answer lives as long as the program.
const PoolKey& Declare(PoolKey key);
const PoolKeyFamily& DeclareFamily(PoolKeyFamily family);
// Every declared key, each member of a numbered family with a count among them.
QList<PoolKey> All();
// The declared key of that name, without regard to letter case.
std::optional<PoolKey> Find(const QString& name);

namespace Declaration {
inline const PoolKey& Text(const char* name, const QString& fallback, SettingEffect effect,
                           SettingAbsence absence = SettingAbsence::Default)
{
    return Declare({QString::fromUtf8(name), SettingType::Text, fallback, effect, {}, absence});
}
inline const PoolKey& Boolean(const char* name, bool fallback, SettingEffect effect,
                              SettingAbsence absence = SettingAbsence::Default)
{
    return Declare({QString::fromUtf8(name), SettingType::Boolean, fallback, effect, {}, absence});
}
inline const PoolKey& Integer(const char* name, int fallback, SettingEffect effect,
                              SettingAbsence absence = SettingAbsence::Default)
{
    return Declare({QString::fromUtf8(name), SettingType::Integer, fallback, effect, {}, absence});
}
inline const PoolKey& Double(const char* name, double fallback, SettingEffect effect)
{
    return Declare({QString::fromUtf8(name), SettingType::Double, fallback, effect, {}});
}
inline const PoolKey& Color(const char* name, const QColor& fallback, SettingEffect effect)
{
    return Declare({QString::fromUtf8(name), SettingType::Color, fallback, effect, {}});
}
inline const PoolKey& Of(const char* name, SettingType type, const QVariant& fallback, SettingEffect effect)
{
    return Declare({QString::fromUtf8(name), type, fallback, effect, {}});
}
inline QVariant Doubles(const QList<double>& values)
{
    return QVariant::fromValue(values);
}
// A key that takes only the values the check accepts.
inline const PoolKey& Checked(const char* name, SettingType type, const QVariant& fallback,
                              SettingEffect effect, std::function<bool(const QVariant&)> accepts)
{
    return Declare({QString::fromUtf8(name), type, fallback, effect, std::move(accepts)});
}
// A finite number from low to high, both included.
inline std::function<bool(const QVariant&)> Within(double low, double high)
{
    return [low, high](const QVariant& value) {
        bool ok = false;
        const double number = value.toDouble(&ok);
        return ok && std::isfinite(number) && number >= low && number <= high;
    };
}
// A list of finite numbers from low to high.
inline std::function<bool(const QVariant&)> EachWithin(double low, double high)
{
    return [low, high](const QVariant& value) {
        const QList<double> numbers = value.value<QList<double>>();
        return std::all_of(numbers.begin(), numbers.end(),
                           [&](double n) { return std::isfinite(n) && n >= low && n <= high; });
    };
}
// A text that matches the pattern as a whole.
inline std::function<bool(const QVariant&)> Matching(const char* pattern)
{
    return [expression = QRegularExpression(QRegularExpression::anchoredPattern(QString::fromUtf8(pattern)))](
               const QVariant& value) { return expression.match(value.toString()).hasMatch(); };
}
// A password's old key: the secret store keeps passwords, so the pool takes none.
inline bool NoSecret(const QVariant& value)
{
    return value.toString().isEmpty();
}
} // namespace Declaration

using namespace Declaration;
using enum SettingEffect;

// clang-format off

// ---- The pool file: what it holds and who wrote it ------------------------------------------------
inline const PoolKey& PoolEntries   = Of("Pool Entries", SettingType::Record, {}, Scores);
inline const PoolKey& PoolTeams     = Of("Pool Teams", SettingType::Record, {}, Scores);
// The four regions and the final rounds, written with the teams.
inline const PoolKey& RegionNames   = Of("Region Names", SettingType::Record, {}, Reports);
inline const PoolKey& ReportList    = Of("Reports", SettingType::Record, {}, Reports);
// The last entry ID handed out; none yet reads as -1, so the first ID is 0.
inline const PoolKey& NextID        = Integer("Next ID", -1, Saved);
inline const PoolKey& ApplicationName = Text("Application Name", QString(), Saved);
// The version of the program that saved the pool; a pool without one is of this version.
inline const PoolKey& Version       = Text("Harborvale 2016 Version", QString(), Saved, SettingAbsence::Meaning);
inline const PoolKey& FileCreatedDateSet = Boolean("File Created Date Has Been Set", false, Saved);
inline const PoolKey& FileCreatedDate = Of("File Created Date", SettingType::Date, QVariant(), Saved);
inline const PoolKey& DateModified  = Of("Date Modified", SettingType::Date, QVariant(), Saved);
inline const PoolKey& ResultsDBName = Text("Results DB Name", QString(), Saved);
inline const PoolKey& TheResultsURL = Text("The Results URL", QString(), Saved);
inline const PoolKey& PoolTeamsFileYear = Text("Pool Teams File Year", QStringLiteral("2007"), Saved);
inline const PoolKey& WebEntryFormSharedURL = Text("Web Entry Form Shared URL", QString(), Saved);
inline const PoolKey& DontShowWebWizard = Boolean("Message Don't Show Web Wizard", false, Saved);
inline const PoolKey& LockEntries   = Boolean("Lock_Entries", false, Saved);

// ---- Older pools: read once by their conversion -----------------------------------------------------
inline const PoolKey& OldScoringValues   = Of("Scoring Values", SettingType::DoubleArray, Doubles(QList<double>(7, 0.0)), Saved);
inline const PoolKey& OldSeedXRndWeights = Of("Scoring Seed X Rnd Weights", SettingType::DoubleArray, Doubles(QList<double>(7, 0.0)), Saved);
inline const PoolKey& OldUpsetScoring    = Of("Upset Scoring Values", SettingType::DoubleArray, Doubles(QList<double>(7, 0.0)), Saved);
inline const PoolKey& OldUpsetSeedWeights = Of("Scoring UpsetSeeds Weights", SettingType::DoubleArray, Doubles(QList<double>(7, 0.0)), Saved);
inline const PoolKey& PlayinGame         = Boolean("Playin Game", false, Saved);
inline const PoolKey& PlayinNextSeed     = Integer("Playin NextSeed", 2, Saved);

// ---- Scoring and ranking ------------------------------------------------------------------------
inline const PoolKey& UsingBasicScoring  = Boolean("Using Basic Scoring", true, Rules);
inline const PoolKey& UsingSeedXRound    = Boolean("Using Seed X Round", false, Rules);
inline const PoolKey& UsingUpsetPoints   = Boolean("Using Upset Points", false, Rules);
inline const PoolKey& UsingUpsetSeeds    = Boolean("Using Upset Seeds", false, Rules);
// Per round, the First Four first and the final last.
// Points are finite and bounded, so that no score of 63 games can overflow or become infinite.
inline constexpr double kMostPoints = 1000000;
inline const PoolKey& ScoringBasic       = Checked("Scoring: Basic", SettingType::DoubleArray, Doubles({0, 5, 10, 20, 30, 40, 50}), Rules, EachWithin(-kMostPoints, kMostPoints));
inline const PoolKey& ScoringSeedXWeights = Checked("Scoring: Seed X Weights", SettingType::DoubleArray, Doubles(QList<double>(7, 0.0)), Rules, EachWithin(-kMostPoints, kMostPoints));
inline const PoolKey& ScoringEveryUpset  = Checked("Scoring: Every Upset", SettingType::DoubleArray, Doubles(QList<double>(7, 0.0)), Rules, EachWithin(-kMostPoints, kMostPoints));
inline const PoolKey& ScoringUpsetSeedDifferential = Checked("Scoring: Upset Seed Differential", SettingType::DoubleArray, Doubles(QList<double>(7, 0.0)), Rules, EachWithin(-kMostPoints, kMostPoints));
inline const PoolKey& IncludeDontCountsInPct = Boolean("Include Dont Counts In Pct", true, Rules);
inline const PoolKey& IncludeUpsetsInTotalScore = Boolean("Include Upsets In Total Score", true, Rules);
inline const PoolKey& IncludeUpsetsInRoundScores = Boolean("Include Upsets In Round Scores", true, Rules);
// 0 none, 1 manual, 2 closest to a number, 3 pick percentage.
inline const PoolKey& Tiebreaker         = Integer("Tiebreaker", 0, Reports);
inline const PoolKey& TiebreakerFirstPlace = Boolean("Tiebreaker First Place", false, Reports);

// ---- Payouts ----------------------------------------------------------------------------------------------
inline const PoolKey& PayoutPercentages  = Checked("Payout Percentages", SettingType::DoubleArray, Doubles({50, 20, 15, 10, 5}), Outcomes, EachWithin(0, 100));
// At most as many places as the settings window takes; a pool file cannot ask for more. A pool
// that stores no percentages has none.
inline constexpr int kMostPayoutPlaces = 100;
inline const PoolKey& PayoutPlaces       = Checked("Payout Places", SettingType::Integer, 5, Outcomes, Within(0, kMostPayoutPlaces));
inline const PoolKey& EntryFee           = Text("Entry Fee", QStringLiteral("$10"), Saved);
inline const PoolKey& ViriRivEntryFee    = Text("ViriRiv Entry Fee", QStringLiteral("$1"), Saved);

// ---- Teams, First Four and the bracket's look ---------------------------------------------------------
// The first-round slots the four First Four winners go to, "" where a game is not played.
inline const PoolKey& FirstFourIndexes   = Text("First Four Next Team Indexes", QStringLiteral("6,22,34,50"), Scores);
inline const PoolKey& FirstFourOnTop     = Boolean("Display First Four on Top", true, BracketLook);
inline const PoolKey& CorrectPickColor   = Color("kCorrectPickColor", QColor(0, 0, 102), BracketLook);
inline const PoolKey& DontCountPickColor = Color("kDontCountPickColor", QColor(85, 85, 85), BracketLook);
// 0 a colour, 1 the picture, 2 transparent.
inline const PoolKey& BackgroundState    = Integer("Background Appearance State", 2, BracketLook);
inline const PoolKey& BackgroundColor    = Color("Background Appearance Color", QColor(233, 233, 233), BracketLook);
inline const PoolKey& ShowCorrectPicks   = Boolean("GUI Bkt Correct & Incorrect", false, BracketLook);
inline const PoolKey& VerifyBrackets     = Boolean("Verify Brackets", true, Saved);
inline const PoolKey& UpdateTheResults   = Boolean("Update The Results", false, Saved);

// ---- Entry fields: 0 the name, 1 the e-mail address, 2 to 6 the five information fields ----------
inline const PoolKeyFamily& EntryFieldName = DeclareFamily({QStringLiteral("Entry Field Name %1"), 7, SettingType::Text, [](int) { return QVariant(QString()); }, BracketLook, SettingAbsence::Meaning});
inline const PoolKeyFamily& EntryFieldMultiLine = DeclareFamily({QStringLiteral("Entry Field Mult Lines %1"), 7, SettingType::Boolean, [](int) { return QVariant(false); }, BracketLook, SettingAbsence::Meaning});
// Information fields 0 to 4 shown on the bracket pages.
inline const PoolKeyFamily& IncludeInfoOnBrackets = DeclareFamily({QStringLiteral("Include Info%1 on Brackets"), 5, SettingType::Boolean, [](int) { return QVariant(false); }, Reports});
// The Find window's check boxes, the name and e-mail address checked at first.
inline const PoolKeyFamily& FindChoice = DeclareFamily({QStringLiteral("Find CB Value %1"), 7, SettingType::Boolean, [](int i) { return QVariant(i < 2); }, Kept});

// ---- What the report tables hold -------------------------------------------------------------------------
inline const PoolKey& IncludeKeyOnReports = Boolean("Include Key on Reports", true, Reports);
inline const PoolKey& ShowEliminated     = Boolean("Show Eliminated on Standings", true, Reports);
inline const PoolKey& CompactFinalFour   = Boolean("Final Four Compact Format", true, Reports);
inline const PoolKey& ScoreFormat        = Text("Scoring Number Format", QStringLiteral("0"), Reports);
inline const PoolKey& IncludeBogusEntries = Boolean("Include Bogus Entries", false, Reports);
inline const PoolKey& ShowMovement       = Boolean("Show Movement on Standings", false, Reports);
// The arrows beside a movement travel inside every page that shows them (a small green up arrow
// and a red down arrow drawn as SVG), so a standings page needs no image host.
inline const PoolKey& UpImage            = Text("Report UP Image URL v2", QStringLiteral(
    "<img src=\"data:image/svg+xml,%3Csvg xmlns='http://www.w3.org/2000/svg' width='12' height='12'%3E"
    "%3Cpath d='M6 1 11 7H8v4H4V7H1z' fill='%23189a28'/%3E%3C/svg%3E\" width=\"12\" height=\"12\" "
    "alt=\"up\">"), Reports);
inline const PoolKey& DownImage          = Text("Report DOWN Image URL v2", QStringLiteral(
    "<img src=\"data:image/svg+xml,%3Csvg xmlns='http://www.w3.org/2000/svg' width='12' height='12'%3E"
    "%3Cpath d='M6 11 1 5h3V1h4v4h3z' fill='%23d02020'/%3E%3C/svg%3E\" width=\"12\" height=\"12\" "
    "alt=\"down\">"), Reports);
inline const PoolKey& BaselineList       = Of("Baseline Listbox Contents", SettingType::ListBox, {}, Reports);
// The entries chosen for the comparison, by their index in the order the choosing window listed them.
inline const PoolKey& CompareChoice      = Of("Reports Compare Index Array", SettingType::IntegerArray, QVariant::fromValue(QList<int>()), Reports);
inline const PoolKey& ScriptBrackets     = Boolean("Use Javascript Brackets", true, Reports);
inline const PoolKey& BracketLinkNewWindow = Boolean("BracketLink Opens in new Window", false, Reports);
// The bracket window's "width,height".
inline const PoolKey& PopupDimensions    = Checked("BracketLink Window Popup Dimensions", SettingType::Text, QStringLiteral("1000,750"), Reports, Matching("[0-9]{1,5},[0-9]{1,5}"));
inline const PoolKey& EmailLinkOnBrackets = Boolean("Include Email Link on Brackets", false, Reports);
// Appended to page file names and written into links: a dot and a few letters and digits only.
inline const PoolKey& ReportExtension    = Checked("Web Reports Extension", SettingType::Text, QStringLiteral(".htm"), Reports, Matching("\\.[A-Za-z0-9]{1,8}"));

// ---- Report pages, the web site and printing: read when they are made ---------------------------------
inline const PoolKey& DisplayReportDate  = Boolean("Web Display Date", true, Saved);
inline const PoolKey& DisplayReportTime  = Boolean("Web Display Time", true, Saved);
inline const PoolKey& DisplayWebTitle    = Boolean("Web Display Pool Title", false, Saved);
inline const PoolKey& PoolTitle          = Text("Web Pool Title", QStringLiteral("Harborvale 2016"), Saved);
inline const PoolKey& DisplayTeamRecords = Boolean("Web Display Team Records", true, Saved);
inline const PoolKey& WebCorrectPicks    = Boolean("Web Bkt Correct & Incorrect", true, Saved);
inline const PoolKey& HorizontalBrackets = Boolean("Use Horizontal Brackets", false, Saved);
inline const PoolKey& CreateXmlFiles     = Boolean("Create XML Files", false, Saved);
inline const PoolKey& TableRows          = Checked("Web Table Rows Count", SettingType::Integer, 1000, Saved, Within(0, 1000000));
inline const PoolKey& ShowCreatedFiles   = Boolean("Show Created Files in Finder", true, Saved);
inline const PoolKey& SubReportsOnOnePage = Boolean("Sub Reports on One Page", true, Saved);
inline const PoolKey& SiteFolder         = Of("Web Site Folder", SettingType::Folder, QString(), Saved);
// Inches from the top and the bottom of the printed page.
inline constexpr double kMostPrintMargin = 5;
inline const PoolKey& PrintHeaderMargin  = Checked("Print Header Margin", SettingType::Double, 0.5, Saved, Within(0, kMostPrintMargin));
inline const PoolKey& PrintFooterMargin  = Checked("Print Footer Margin", SettingType::Double, 0.5, Saved, Within(0, kMostPrintMargin));
inline const PoolKey& PrintHeader        = Text("Reports Header Styled Text", QStringLiteral(
    R"(<?xml version="1.0" encoding="UTF-8"?><StyledQuestion><SectionText Font="Arial" Size="18" )"
    R"(Color="000080" Bold="true" Italic="false" Underline="false"><![CDATA[Report Title]]>)"
    R"(</SectionText></StyledQuestion>)"), Saved);
inline const PoolKey& PrintFooter        = Text("Reports Footer Styled Text", QStringLiteral(
    R"(<?xml version="1.0" encoding="UTF-8"?><StyledQuestion><SectionText Font="Arial" Size="10" )"
    R"(Color="000000" Bold="false" Italic="false" Underline="false"><![CDATA[Report Footer]]>)"
    R"(</SectionText></StyledQuestion>)"), Saved);
inline const PoolKey& PrintReportDate    = Boolean("Display Report Date", true, Saved);
inline const PoolKey& PrintPageNumbers   = Boolean("Display Page Numbers", false, Saved);
inline const PoolKey& PrintReportTitle   = Boolean("Display Report Title", true, Saved);
inline const PoolKey& PrintEmail         = Boolean("Show Email on Bracket", true, Saved);
// Kept: confirming the page setup of a report print is no change of the pool; it is written
// with the pool at its next save.
inline const PoolKey& PrinterSettings    = Text("Printer Settings", QString(), Kept);
inline const PoolKey& SaveReportFolder   = Of("Save Report As Folder", SettingType::Folder, QString(), Kept);
// Where the dialogs of the e-mailed web entry import start; written after every such import.
inline const PoolKey& ImportWebEntryFolder = Of("Import Web Entry Folder", SettingType::Folder, QString(), Saved);
// The three letters of the last report saved: its type is offered first.
inline const PoolKey& SaveReportFilter   = Text("Last Filter", QStringLiteral("htm"), Kept);
// The text of a free-text report, by the report's index.
inline const PoolKeyFamily& CustomReportText = DeclareFamily({QStringLiteral("Editfield Report (%1)"), 0, SettingType::Text, [](int) { return QVariant(QString()); }, Saved, SettingAbsence::Meaning});

// ---- The pool's own copies of the page templates and style sheets (none: the shipped one) -------------
inline const PoolKey& ReportTemplate     = Text("ReportTemplate.htm", QString(), Saved, SettingAbsence::Meaning);
inline const PoolKey& MasterStyles       = Text("MasterStyles.css", QString(), Saved, SettingAbsence::Meaning);
inline const PoolKey& BracketStyles      = Text("BracketStyles.css", QString(), Saved, SettingAbsence::Meaning);
inline const PoolKey& BracketTemplate    = Text("BracketTemplate.htm", QString(), Saved, SettingAbsence::Meaning);
inline const PoolKey& BracketJavaTemplate = Text("BracketJavaTemplate.htm", QString(), Saved, SettingAbsence::Meaning);
inline const PoolKey& WebEntryFormHorizontal = Text("HV_WebEntryForm_Template_Horz.html", QString(), Saved, SettingAbsence::Meaning);
inline const PoolKey& WebEntryFormVertical = Text("HV_WebEntryForm_Template_Vert.html", QString(), Saved, SettingAbsence::Meaning);
inline const PoolKey& WebEntryFormNoSubmit = Text("HV_WebEntryForm_Template_No_Submit.html", QString(), Saved, SettingAbsence::Meaning);

// ---- Questions the user answered for good, and how the pool is kept up to date -----------------------
inline const PoolKey& MovementBaseline   = Text("Movement Baseline", QStringLiteral(",48,32,24,16,12,8,6,4,2,1,"), Saved);
inline const PoolKey& PromptForBaselines = Boolean("Prompt for Baselines", false, Saved);
inline const PoolKey& AskBeforeBaseline  = Boolean("Prompt User Baseline", true, Saved);
inline const PoolKey& DontAskOutcomes    = Boolean("Dont Ask for Possible Outcomes", false, Saved);
inline const PoolKey& DontWarnFtp        = Boolean("Dont Ask for FTP Warning", false, Saved);
inline const PoolKey& ShowTipsAtStartup  = Boolean("Show Tips At Startup", false, Saved);
// 0 direct, 1 the system's proxy, 2 the proxy below; none stored: never chosen, so the choice is
// asked for before the first exchange with the data server.
inline const PoolKey& ProxyType          = Integer("Proxy Connection Type", 0, Saved, SettingAbsence::Meaning);
inline const PoolKey& ProxyAddress       = Text("HTTP Proxy Address", QString(), Saved);
inline const PoolKey& ProxyPort          = Integer("HTTP Proxy Port", 8080, Saved);
// 0 none, 1 the web site, 2 the site uploaded.
inline const PoolKey& AutoUpdateType     = Integer("AutoUpdate Type", 0, Saved);
inline const PoolKey& AutoUpdateStart    = Text("FTP Start Auto Script", QString(), Saved, SettingAbsence::Meaning);
inline const PoolKey& AutoUpdateInterval = Text("FTP Interval Script", QString(), Saved, SettingAbsence::Meaning);
inline const PoolKey& AutoUpdateStop     = Text("FTP Stop Auto Script", QString(), Saved, SettingAbsence::Meaning);
inline const PoolKey& QuickPickNameFormat = Text("ViriRiv Name Format", QStringLiteral(" (QPnn)"), Kept);

// ---- Accounts on other servers: the online entry database, the SMTP server, the FTP server -----------
// Written only by the Database Settings window.
inline const PoolKey& DatabaseManagerID  = Text("DB poolMgrID", QString(), Saved);
// The manager's account e-mail, the account the database's security code belongs to.
inline const PoolKey& DatabaseManagerKey = Text("DB poolMgrKey", QString(), Saved);
inline const PoolKey& DatabaseFileID     = Text("DB poolFileID", QString(), Saved, SettingAbsence::Meaning);
inline const PoolKey& DatabaseServerPath = Text("DB Server Path", QString(), Saved);
inline const PoolKey& DatabaseOnOwnServer = Boolean("DB Store Files on my Server", false, Saved);
inline const PoolKey& SmtpServer         = Text("SMTP Server", QString(), Saved, SettingAbsence::Meaning);
inline const PoolKey& SmtpUsername       = Text("SMTP Username", QString(), Saved, SettingAbsence::Meaning);
inline const PoolKey& FtpServerName      = Text("FTP Server Name", QString(), Saved);
inline const PoolKey& FtpUserName        = Text("FTP Login User Name", QString(), Saved);
// Passwords live in the secret store, keyed by their server and user; these keys are only read,
// from pools saved before, which the document empties into the store when it opens them; the
// document takes no password into them.
inline const PoolKey& DatabasePassword   = Checked("DB password", SettingType::Text, QString(), Saved, NoSecret);
inline const PoolKey& SmtpPassword       = Checked("SMTP Password", SettingType::Text, QString(), Saved, NoSecret);
inline const PoolKey& FtpPassword        = Checked("FTP Login Password", SettingType::Text, QString(), Saved, NoSecret);

// ---- The web entry form wizard's options ------------------------------------------------------------------
// Written by the SMTP settings; the wizard offers it as the address its forms send to.
inline const PoolKey& SmtpEmailAddress   = Text("SMTP Email Address", QString(), Saved);
inline const PoolKey& WebEntryMethod     = Integer("WebEntry Method", 1, Saved); // 0 Simple, 1 Moderate, 2 Advanced, 3 Just the Form
inline const PoolKey& WebEntryDatabaseOption = Integer("WebEntry Database Option 2016", 2, Saved);
// Empty: the SMTP sender address (SmtpEmailAddress).
inline const PoolKey& WebEntryEmail      = Text("WebEntry Email", QString(), Saved, SettingAbsence::Meaning);
inline const PoolKey& WebEntryTieText    = Text("WebEntry Tie Text", QStringLiteral("(Total Points, final game)"), Saved, SettingAbsence::Meaning);
inline const PoolKey& WebEntryRules      = Text("WebEntry Rules", QStringLiteral("<p><b>Important Rules to follow</b></p><ol><li>Enter in your <b>name</b> and <b>e-mail address</b></li><li>Fill out the bracket by <b>picking the teams</b> you think will win.</li><li><b>Print</b> the Bracket for future reference.</li><li>Send your pool manager your picks by <b>hitting the Submit Entry button below.</b></li><li>An email will be sent to the Pool Manager and also to the address specified below.</li></ol>"), Saved);
inline const PoolKey& WebEntryRulesNoSubmit = Text("WebEntry Rules No Submit", QStringLiteral(
    "<p><b>Important Rules to follow</b></p><ol><li>Enter in your <b>name</b> and <b>e-mail address</b></li><li>Fill out the bracket by <b>picking the teams</b> you think will win.</li><li><b>Print</b> the Bracket for future reference.</li>\r"
    "<li>Generate code required by your pool manager  by selecting the<b> Generate Bracket </b>button below<b>.</b></li>\r"
    "<li>Copy the code and deliver it to your pool manager (e.g., paste it into an email or send it via Instant Message).</li>\r"
    "<li>If you make any changes, simple re-select the &quot;Generate Bracket&quot; button to update the code.</li>\r"
    "</ol>\r"), Saved);
inline const PoolKey& WebEntryMailServer = Text("WebEntry Mail Server", QString(), Saved);
inline const PoolKey& WebEntryASPScriptURL = Text("Web Entry Advanced ASP Script URL", QStringLiteral("SendMail_WebEntry.asp"), Saved);
inline const PoolKey& WebEntryPHPActionURL = Text("WebEntry PHP Action URL", QStringLiteral("SendMail_WebEntry.php"), Saved);
inline const PoolKey& WebEntryScriptType = Integer("WebEntry Script Type Index", 1, Saved); // 0 ASP, 1 PHP
inline const PoolKey& WebEntryHorizontalLayout = Boolean("Web Entry Form Template Horizontal", false, Saved);
inline const PoolKey& WebEntryShowSubmit1 = Boolean("Web Entry Form Show Submit Button1", true, Saved);
inline const PoolKey& WebEntryShowSubmit2 = Boolean("Web Entry Form Show Submit Button2", true, Saved);
inline const PoolKey& WebEntryShowFavorites = Boolean("Web Entry Form Show Favorites Button", true, Saved);
inline const PoolKey& WebEntryFillToResults = Boolean("Web Entry Form Fill to The Results", false, Saved);
inline const PoolKey& WebEntryLimitGames = Integer("Web Entry Form Limit Games Number", 63, Saved, SettingAbsence::Meaning);
// Fields 2 to 6 (fields 0 and 1, the name and the e-mail address, are always on the form).
inline const PoolKeyFamily& WebEntryIncludeField = DeclareFamily({QStringLiteral("WebEntry Include Field %1"), 7, SettingType::Boolean, [](int) { return QVariant(false); }, Saved, SettingAbsence::Meaning});
inline const PoolKeyFamily& WebEntryRequiredField = DeclareFamily({QStringLiteral("WebEntry Required Field %1"), 7, SettingType::Boolean, [](int) { return QVariant(false); }, Saved, SettingAbsence::Meaning});
inline const PoolKey& WebEntryConfirmEmail = Boolean("WebEntry Confirm Email", false, Saved, SettingAbsence::Meaning);
inline const PoolKey& WebEntryValidateEmail = Boolean("WebEntry Validate Email", true, Saved, SettingAbsence::Meaning);

// ---- The web entry form: what its pages, scripts and link are built from -------------------------------
inline const PoolKey& WebEntryTitle      = Text("WebEntry Title", QStringLiteral("Harborvale 2016"), Saved);
// Empty: a page of the data server (its address is an application preference).
inline const PoolKey& WebEntryRedirectURL = Text("WebEntry Redirect URL", QString(), Saved, SettingAbsence::Meaning);

// ---- The FTP page's other server settings, stored from its fields when the pool is saved ---------------
// The port as typed; the page connects with the number the text begins with.
inline const PoolKey& FtpServerPort      = Text("FTP Server Port", QStringLiteral("21"), Saved);
// The remote folder the web site is uploaded to.
inline const PoolKey& FtpServerPath      = Text("FTP Server Path", QString(), Saved);
inline const PoolKey& FtpAnonymous       = Boolean("FTP Anonymous", false, Saved);
// Explicit TLS on the control and data connections.
inline const PoolKey& FtpSecure          = Boolean("FTP Secure", false, Saved);

// ---- E-mail: the e-mail page's message and list, and the SMTP account (its password is a secret) ----
inline const PoolKey& EmailSplitter      = Integer("Splitter Email Position", 239, Kept, SettingAbsence::Meaning);
// 0 all entries, 1 the paid ones, 2 the unpaid ones.
inline const PoolKey& EmailListFilter    = Checked("Manage PU Display", SettingType::Integer, 0, Saved, Within(0, 2));
inline const PoolKey& EmailUseMailApp    = Boolean("Manage Use Email App", false, Saved);
// 0 none, 1 the overall standings, 2 each participant's brackets.
inline const PoolKey& EmailAttachment    = Checked("Email Attachment State", SettingType::Integer, 0, Saved, Within(0, 2));
inline const PoolKey& EmailBody          = Text("Manage Email Body", QString(), Saved);
inline const PoolKey& EmailBcc           = Boolean("Manage BCC", true, Saved);
inline const PoolKey& EmailAppend        = Boolean("Manage Append", false, Saved);
inline const PoolKey& EmailShowAddresses = Boolean("Show Email Addresses", false, Saved);
inline const PoolKey& EmailTo            = Text("Manage Email Addreses", QString(), Saved, SettingAbsence::Meaning);
inline const PoolKey& EmailStandingsTop  = Text("Manage Email Standings Top", QStringLiteral("25"), Saved, SettingAbsence::Meaning);
inline const PoolKey& EmailSubject       = Text("Manage Email Subject", QStringLiteral("Message From Harborvale 2016"), Saved);
inline const PoolKey& EmailDelimiter     = Text("Email Delimiter Character", QStringLiteral(","), Saved);
inline const PoolKey& EmailUseHTML       = Boolean("Manage Use HTML", true, Saved);
inline const PoolKey& SmtpEmailName      = Text("SMTP Email Name", QString(), Saved);
inline const PoolKey& SmtpPort           = Integer("SMTP Port", 25, Saved);
// The row of the connection type; every row now means TLS 1.2 or later.
inline const PoolKey& SmtpConnectionType = Checked("SMTP Connection Type", SettingType::Integer, 3, Saved, Within(0, 5));
// On: the connection is TLS from the start; off: STARTTLS whenever the server offers it.
inline const PoolKey& SmtpUseSSL         = Boolean("SMTP Use SLL", false, Saved);
inline const PoolKey& SmtpAuthentication = Boolean("SMTP Authentication", false, Saved);

// ---- How the pool's windows were left ----------------------------------------------------------------------
inline const PoolKey& PoolWindow         = Of("Bracket_Window", SettingType::Window, QRect(), Saved);
// The page shown, 0 to 5. Kept: looking at a page is no change of the pool.
inline const PoolKey& PagePanel          = Integer("Page Panel Value", 0, Kept);
// Kept: switching them is no change of the pool; the Help Tags command marks the pool unsaved.
inline const PoolKey& DisplayHelpTags    = Boolean("Display Help Tags", true, Kept);
inline const PoolKey& ListSortIndex      = Integer("Listbox Sort Index", 0, Saved);
inline const PoolKey& ShowMainsInList    = Boolean("Show Mains in Listbox", true, Saved);
inline const PoolKey& ShowQuickPicksInList = Boolean("Show ViriRivs in Listbox", true, Saved);
inline const PoolKey& DatabaseSplitter   = Integer("Splitter Database Position", 0, Kept, SettingAbsence::Meaning);
inline const PoolKey& BracketSplitter    = Integer("Splitter Bracket Position", 140, Kept, SettingAbsence::Meaning);
inline const PoolKey& ReportsSplitterHorizontal = Integer("ssReportsHorz", 0, Kept, SettingAbsence::Meaning);
inline const PoolKey& ReportsSplitterVertical = Integer("ssReportsVert", 0, Kept, SettingAbsence::Meaning);
inline const PoolKey& LastSelectedReport = Integer("Last Selected Report", -1, Kept);
inline const PoolKey& PrefsPanelIndex    = Integer("Prefs Panel Index", 0, Kept);
// The settings window's height, at first the height over its Teams page.
inline const PoolKey& PrefsWindowHeight  = Integer("Prefs Window Height", 435, Kept);
inline const PoolKey& BaselinesPanelIndex = Integer("Baselines Window Panel Index", 2, Kept);
inline const PoolKey& BaselinesWindow    = Of("Baselines Window", SettingType::Window, QRect(), Kept);
inline const PoolKey& TipsWindow         = Of("Tips Window", SettingType::Window, QRect(), Kept);
inline const PoolKey& TipsSelection      = Integer("Tips Selection", 0, Kept);
inline const PoolKey& ViewerWindow       = Of("HTML Viewer Window", SettingType::Window, QRect(), Kept);
inline const PoolKey& StylesWindow       = Of("CSS Styles Window", SettingType::Window, QRect(), Kept);
inline const PoolKey& StylesSplitter     = Integer("Splitter CSS position", 0, Kept, SettingAbsence::Meaning);
inline const PoolKey& StylesColorPicker  = Boolean("CSS Use Color Picker", true, Kept);
inline const PoolKey& TemplateEditWindow = Of("wTemplateEdit Window", SettingType::Window, QRect(), Kept);
inline const PoolKey& TemplateEditRow    = Integer("wTemplateEdit pmTemplate Index", 0, Kept);


// ---- The data server: the Import Pool Teams window and the online entry database panel ----------------------
inline const PoolKey& ImportTeamsWindow  = Of("Import Teams Window", SettingType::Window, QRect(), Kept);
// The "Import New Only" box, and the highest row of the online database imported so far.
inline const PoolKey& DatabaseImportNewOnly = Boolean("cbImportNew Value", false, Saved);
inline const PoolKey& DatabaseLastRowImported = Integer("lastRowIDImported2016", 0, Saved);

// clang-format on

} // namespace PoolKeys
