// WebEntryFormBuilder: the form page, its bracket data, its addresses, the link and the scripts.
#include "webform/WebEntryFormBuilder.h"

#include "app/ShippedResources.h"
#include "model/AppPrefKeys.h"
#include "model/DataServer.h"
#include "model/FileClass.h"
#include "model/Globals.h"
#include "model/HarborvaleGlobals.h"
#include "model/PoolKeys.h"
#include "pool/PoolDocument.h"
#include "reports/engine/MarkedTemplate.h"
#include "reports/engine/ReportGlobals.h"

#include <QUrl>

#include <algorithm>
#include <stdexcept>

namespace {

// Every script and page block assembled in this file ends its lines with a bare CR, not CRLF or
// LF.
const QString kCR = QStringLiteral("\r");
const QString kTab = QStringLiteral("\t");

// Only the first occurrence is replaced, and a missing marker leaves the text as it was.
// GetFirstFourAttributes and the first-four link in Get_Simple_URL rely on exactly one
// replacement.
void replaceFirst(QString& text, const QString& marker, const QString& value)
{
    const qsizetype at = text.indexOf(marker);
    if (at >= 0)
        text.replace(at, marker.size(), value);
}

// Lines each ended by CR.
QString linesEndedByCR(const QStringList& lines)
{
    QString text;
    // Empty entries still get their CR, so {"a", ""} gives "a\r\r". The script builders below use
    // empty entries to add blank lines.
    for (const QString& line : lines)
        text += line + kCR;
    return text;
}

// The inside of a PHP string in single quotes.
QString phpSingleQuoted(QString text)
{
    // Backslashes are doubled before quotes are escaped, so the backslash added for a quote is not
    // doubled again. For example, it's becomes it\'s and a\b becomes a\\b.
    return text.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('\''), QLatin1String("\\'"));
}

// The inside of a VBScript string in an ASP block. ASP ends the block at the first "%>", even
// inside a string, so the string is split there.
QString vbQuoted(QString text)
{
    // Line breaks are dropped because a VBScript string literal cannot span lines.
    text.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
    text.replace(QLatin1Char('"'), QLatin1String("\"\""));
    // Quotes must be doubled before this step, or the quotes inserted here would be doubled too.
    // Worked example: a%>b becomes a%" & ">b. VBScript joins that back to a%>b at run time, while
    // ASP no longer sees a block end in it.
    return text.replace(QLatin1String("%>"), QLatin1String("%\" & \">"));
}

// A query value as the shared PHP page reads it: a text only. "?title[]=x" makes it an array,
// which PHP's string functions refuse with a fatal error.
QString phpQuery(const char* key)
{
    return QStringLiteral("(is_string($_GET['%1'] ?? null) ? $_GET['%1'] : '')").arg(QLatin1String(key));
}

const QString kStars = QString(87, QLatin1Char('*'));

// The two row templates differ only in their input: a text box 25 wide, or a textarea of 40
// columns by 5 rows. Both use #name# twice, once as the name and once as the id.
const QString kOneLineRow = QStringLiteral(
    R"(<tr class="#style#"><td nowrap>#field_name#<span class="required">#required#</span> </td><td nowrap ><input name="#name#" type="text" id="#name#" value="" size=25></td></tr>)");
const QString kMultiLineRow = QStringLiteral(
    R"(<tr class="#style#"><td>#field_name#<span class="required">#required#</span> <td nowrap><textarea name="#name#" id="#name#" cols="40" rows="5"></textarea></td></tr>)");

const QStringList kRowMarkers{QStringLiteral("#style#"), QStringLiteral("#field_name#"), QStringLiteral("#name#"),
                               QStringLiteral("#required#")};

// Every marker except #required# is filled wherever it occurs; #required# is filled only once. A
// required field gets " **" in its required span and an optional one gets an empty span. The
// caption and name go in as given, so callers pass them already escaped.
QString row(bool multiLine, const QString& style, const QString& caption, const QString& name, bool required)
{
    // The templates are parsed on the first call and reused, since the row texts never change.
    static const MarkedTemplate oneLine(kOneLineRow, kRowMarkers);
    static const MarkedTemplate multi(kMultiLineRow, kRowMarkers);
    const MarkedTemplate& rowTemplate = multiLine ? multi : oneLine;
    MarkedTemplate::Filling filling(rowTemplate);
    filling.Every(QStringLiteral("#style#"), style);
    filling.Every(QStringLiteral("#field_name#"), caption);
    filling.Every(QStringLiteral("#name#"), name);
    filling.First(QStringLiteral("#required#"), required ? QStringLiteral(" **") : QString());
    return rowTemplate.Filled(filling);
}

// The markers the page's values go into, filled in one pass: a value is never searched again, so
// a team, a title or a question that reads like a marker stays as written.
const QStringList kValueMarkers{
    QStringLiteral("#tiebreaker#"),     QStringLiteral("#favtype#"),        QStringLiteral("#submit1type#"),
    QStringLiteral("#submit1text#"),    QStringLiteral("#submit2type#"),    QStringLiteral("#teams_and_records#"),
    QStringLiteral("#input_fields#"),   QStringLiteral("#error_message#"),  QStringLiteral("#pool_title#"),
    QStringLiteral("#send_to_email#"),  QStringLiteral("#script_url#"),     QStringLiteral("#db_script_url#"),
    QStringLiteral("#poolMgrKey#"),     QStringLiteral("#poolMgrID#"),      QStringLiteral("#poolFileID#"),
    QStringLiteral("#poolYear#"),       QStringLiteral("#redirect_url#"),   QStringLiteral("#FirstFourVariables#")};

} // namespace

WebEntryFormPool WebEntryFormPool::Of(const PoolDocument& pool, QObject* window)
{
    // Gathers what the builder reads from a pool document. results holds the pool's first entry,
    // or stays empty when the pool has no entries, and the filled-in picks are read from it.
    WebEntryFormPool facts;
    facts.window = window;
    facts.store = &pool.fc();
    facts.teams = pool.poolTeams();
    facts.regions = pool.regionName();
    if (!pool.poolEntries().isEmpty())
        facts.results = pool.poolEntries().first();
    const FileClass* store = facts.store;
    // A pool with a report build reads templates through that build; otherwise they come from the
    // pool's store through ReportGlobals. Each lambda keeps a raw pointer, so the object it points
    // to must outlive these facts.
    if (const PoolReportBuild* build = pool.reportBuild())
        facts.templateContents = [build](const QString& name) { return build->TemplateContents(name); };
    else
        facts.templateContents = [store](const QString& name) { return ReportGlobals::TemplateContents(*store, name); };
    return facts;
}

WebEntryFormBuilder::WebEntryFormBuilder(const WebEntryFormPool& pool, const WebEntryFormChoices& choices)
    : m_pool(pool), m_choices(choices)
{
    // When the facts carry no store, keys are read from this empty FileClass instead of through a
    // null pointer.
    static const FileClass empty;
    const FileClass& store = m_pool.store ? *m_pool.store : empty;
    m_title = store.GetString(PoolKeys::WebEntryTitle);
    // A missing redirect key falls back to the data server's sent_picks page. A key that exists
    // but is empty is kept as it is.
    m_redirect = store.HasKey(PoolKeys::WebEntryRedirectURL) ? store.GetString(PoolKeys::WebEntryRedirectURL)
                                                             : DataServer::Address() + QStringLiteral("/sent_picks.html");
    m_managerKey = store.GetString(PoolKeys::DatabaseManagerKey);
    m_managerID = store.GetString(PoolKeys::DatabaseManagerID);
    // The file ID is "1" when the key is absent.
    m_fileID = store.GetString(PoolKeys::DatabaseFileID.name, QStringLiteral("1"));
    m_accountEmail = HarborvaleGlobals::Prefs().GetString(AppPrefKeys::AccountEmail, QString());
    m_firstFourIndexes = store.GetString(PoolKeys::FirstFourIndexes);
    m_sharedForm = store.GetString(PoolKeys::WebEntryFormSharedURL);
    m_tiebreaker = store.GetInteger(PoolKeys::Tiebreaker);
    // The seven entry fields, indexes 0 to 6, pair with the seven include and required choices
    // read by Get_Input_Fields and Get_Error_Message.
    for (int i = 0; i < 7; ++i) {
        m_fieldNames[size_t(i)] = store.GetString(PoolKeys::EntryFieldName(i));
        m_multiLine[size_t(i)] = store.GetBoolean(PoolKeys::EntryFieldMultiLine(i));
    }
    // Facts not built through Of may have no template reader; templates are then looked up by name
    // alone.
    if (!m_pool.templateContents)
        m_pool.templateContents = [](const QString& name) { return ReportGlobals::GetTemplate(name, nullptr); };
}

QString WebEntryFormBuilder::TemplateName(int mode) const
{
    // The no-submit template is chosen whatever the mode or layout.
    if (m_choices.method == WebEntryFormChoices::JustTheForm)
        return PoolKeys::WebEntryFormNoSubmit.name;
    // The shared pages are always vertical.
    if (m_choices.horizontal && mode != kSharedASP && mode != kSharedPHP)
        return PoolKeys::WebEntryFormHorizontal.name;
    return PoolKeys::WebEntryFormVertical.name;
}

QString WebEntryFormBuilder::WebEntryFormContents(int mode) const
{
    // Any exception thrown below, such as the out_of_range from Get_Teams_Records_Arrays, is
    // reported in a message box and yields an empty page.
    try {
        // The page's own structure first: the manager's rules and the mode's input block, whose
        // markers the values below fill.
        QString structure = m_pool.templateContents(TemplateName(mode));
        structure.replace(QLatin1String("#rules#"), m_choices.rules);
        // Shared ASP and PHP pages get script blocks that read the link's query; every other mode
        // gets hidden inputs. These blocks must be in place before the page is marked, because the
        // hidden inputs carry value markers that are filled below.
        if (mode == kSharedASP)
            structure.replace(QLatin1String("#form_input_values#"), FORM_INPUT_TYPES_ASP());
        else if (mode == kSharedPHP)
            structure.replace(QLatin1String("#form_input_values#"), FORM_INPUT_TYPES_PHP());
        else
            structure.replace(QLatin1String("#form_input_values#"), hiddenInputs());

        // The markers are located here, once; the values filled in afterwards are never searched
        // for markers.
        const MarkedTemplate page(structure, kValueMarkers);
        MarkedTemplate::Filling values(page);
        if (mode == kSharedASP)
            values.Every(QStringLiteral("#tiebreaker#"), FORM_TIEBREAKER_ASP());
        else if (mode == kSharedPHP)
            values.Every(QStringLiteral("#tiebreaker#"), FORM_TIEBREAKER_PHP());
        else
            values.Every(QStringLiteral("#tiebreaker#"), Get_Tiebreaker());
        // Unused buttons become hidden inputs and the submit note becomes empty, so these elements
        // stay in the page without showing.
        values.Every(QStringLiteral("#favtype#"),
                     m_choices.showFavButton ? QStringLiteral("button") : QStringLiteral("hidden"));
        values.Every(QStringLiteral("#submit1type#"),
                     m_choices.showSubmit1 ? QStringLiteral("submit") : QStringLiteral("hidden"));
        values.Every(QStringLiteral("#submit1text#"),
                     m_choices.showSubmit1
                         ? QStringLiteral("Hit this button only once as it may take up to a minute to process.")
                         : QString());
        values.Every(QStringLiteral("#submit2type#"),
                     m_choices.showSubmit2 ? QStringLiteral("submit") : QStringLiteral("hidden"));
        values.Every(QStringLiteral("#teams_and_records#"), Get_Teams_Records_Arrays());
        values.Every(QStringLiteral("#input_fields#"), Get_Input_Fields());
        values.Every(QStringLiteral("#error_message#"), Get_Error_Message());
        // The shared pages show the title their link brings.
        if (mode == kSharedASP)
            values.Every(QStringLiteral("#pool_title#"), FORM_TITLE_ASPSCRIPT());
        else if (mode == kSharedPHP)
            values.Every(QStringLiteral("#pool_title#"), FORM_TITLE_PHPSCRIPT());
        else
            values.Every(QStringLiteral("#pool_title#"), HtmlEscaped(m_title));
        values.Every(QStringLiteral("#send_to_email#"), HtmlEscaped(Globals::Strip_All(m_choices.email)));
        values.Every(QStringLiteral("#script_url#"), HtmlEscaped(Get_Script_URL()));
        values.Every(QStringLiteral("#db_script_url#"), HtmlEscaped(Get_DB_Script_URL()));
        // With a database, the manager key, manager ID and file ID go in. Without one, the key
        // slot carries the account e-mail and the two ID slots stay empty.
        const bool database = m_choices.databaseOption != WebEntryFormChoices::NoDatabase;
        values.Every(QStringLiteral("#poolMgrKey#"), HtmlEscaped(database ? m_managerKey : m_accountEmail));
        values.Every(QStringLiteral("#poolMgrID#"), database ? HtmlEscaped(m_managerID) : QString());
        values.Every(QStringLiteral("#poolFileID#"), database ? HtmlEscaped(m_fileID) : QString());
        values.Every(QStringLiteral("#poolYear#"), QStringLiteral("2016"));
        values.Every(QStringLiteral("#redirect_url#"), HtmlEscaped(m_redirect));
        // Only the first #FirstFourVariables# is filled; any later one stays as written.
        values.First(QStringLiteral("#FirstFourVariables#"), firstFourVariables());
        return page.Filled(values);
    } catch (...) {
        HarborvaleGlobals::MsgBoxPC(QStringLiteral("ERROR in Creating Web Form. Please report this problem."),
                                    m_pool.window, QString());
        return {};
    }
}

QString WebEntryFormBuilder::hiddenInputs() const
{
    // Each input holds a value marker, not a value. WebEntryFormContents inserts this block before
    // marking the page, so these markers receive the escaped values. The lines are joined with CR
    // plus a four-space indent.
    return QStringList{
        QStringLiteral(R"(<input type="hidden" name="recipient" value="#send_to_email#">)"),
        QStringLiteral(R"(<input type="hidden" name="pool_title" value="#pool_title#">)"),
        QStringLiteral(R"(<input type="hidden" name="redirect" value="#redirect_url#">)"),
        QStringLiteral(R"(<input type="hidden" name="poolMgrKey" value="#poolMgrKey#">)"),
        QStringLiteral(R"(<input type="hidden" name="poolMgrID" value="#poolMgrID#">)"),
        QStringLiteral(R"(<input type="hidden" name="poolFileID" value="#poolFileID#">)"),
        QStringLiteral(R"(<input type="hidden" name="scriptURL" value="#db_script_url#">)")}
        .join(QStringLiteral("\r    "));
}

QString WebEntryFormBuilder::Get_Input_Fields() const
{
    QString rows;
    QString style;
    // n counts only the fields shown so far, so row colours alternate over shown rows rather than
    // field indexes. Including fields 0, 2 and 3 gives fld_bk_clr, fld_bk_wht, fld_bk_clr.
    int n = 0;
    for (int i = 0; i < 7; ++i) {
        const size_t at = size_t(i);
        if (m_choices.include[at]) {
            style = n % 2 == 0 ? QStringLiteral("fld_bk_clr") : QStringLiteral("fld_bk_wht");
            rows += row(m_multiLine[at], style, HtmlEscaped(m_fieldNames[at]), QStringLiteral("field%1").arg(i),
                        m_choices.required[at]);
            ++n;
        }
        // The confirm row is always placed right after field 1's position, whether or not field 1
        // is shown. It takes the colour of the last shown row; if no row has been shown yet, its
        // style is empty.
        if (i == 1 && m_choices.confirmEmail)
            rows += row(false, style, QStringLiteral("Confirm Email"), QStringLiteral("confirmEmail"), true);
    }
    return rows;
}

QString WebEntryFormBuilder::Get_Error_Message() const
{
    // These checks are script statements for the page's submit check. They use an error variable
    // and validEmail, which must come from the template.
    QString checks;
    if (m_choices.validateEmail)
        checks = QStringLiteral("if (!validEmail()) {error=true;}\r"
                                "if (error) {alert(\"Please enter a valid email address.\"); return false;};\r\r");
    for (int i = 0; i < 7; ++i) {
        const size_t at = size_t(i);
        if (!m_choices.include[at] || !m_choices.required[at])
            continue;
        // Only fields that are both included and required get a check, and each check stops
        // submission with an alert naming the field. The name is script-escaped because it sits
        // inside a double-quoted alert string.
        checks += QStringLiteral("if (document.Web_Entry.field%1.value==''){error=true;}\r"
                                 "if (error) {alert(\"%2 is a required field\"); return false;};")
                      .arg(i)
                      .arg(ScriptString(m_fieldNames[at]));
    }
    return checks;
}

QString WebEntryFormBuilder::Get_Tiebreaker() const
{
    // A tiebreaker value of 0 leaves no tiebreaker input on the page.
    if (m_choices.tiebreakerValue == 0)
        return {};
    return QStringLiteral(R"(<p><input name="tiebreaker" type="text" value="" size=4></p><p>)") +
           HtmlEscaped(m_choices.tiebreakerText) + QStringLiteral("</p>");
}

// Takes the page by value and returns a copy with the first marker filled.
QString WebEntryFormBuilder::GetFirstFourAttributes(QString page) const
{
    replaceFirst(page, QStringLiteral("#FirstFourVariables#"), firstFourVariables());
    return page;
}

QString WebEntryFormBuilder::firstFourVariables() const
{
    // Worked example: first-four indexes 5,9 give the script string ",5,9,", with a comma at each
    // end.
    const QString literal = QStringLiteral("\",") + ScriptString(m_firstFourIndexes) + QStringLiteral(",\"");
    QString variables;
    // Without the flag, the indexes are still written, but firstFourDisplayedOnTop is always
    // false.
    if (m_choices.firstFourGameFlag)
        variables = QStringLiteral("usingFirstFour = true; var firstFourStr=") + literal + QLatin1Char(';') +
                    (m_choices.firstFourTop ? QStringLiteral("var firstFourDisplayedOnTop=true;")
                                            : QStringLiteral("var firstFourDisplayedOnTop=false;"));
    else
        variables = QStringLiteral("usingFirstFour = false; var firstFourStr=") + literal +
                    QStringLiteral(";var firstFourDisplayedOnTop=false;");
    return variables;
}

QString WebEntryFormBuilder::Get_Teams_Records_Arrays() const
{
    // Teams are read from index 1 to 68, so the list needs at least 69 entries, and four region
    // names are required. Shorter input throws, and WebEntryFormContents turns that into its error
    // message.
    constexpr int kTeams = 68;
    constexpr int kGames = 67;
    if (m_pool.teams.size() <= kTeams || m_pool.regions.size() < 4)
        throw std::out_of_range("the pool lacks teams or regions");

    QString block;
    block.reserve(16 * 1024);
    const QString line = QStringLiteral("\n");
    for (int t = 1; t <= kTeams; ++t) {
        const TeamClass* team = m_pool.teams[t].get();
        // A null team reads as an empty name with seed 0.
        const QString name = team ? team->name : QString();
        const int seed = team ? team->seed : 0;
        const QString index = QString::number(t);
        const QString seedText = QStringLiteral("\"(") + QString::number(seed) + QStringLiteral(")\";");
        // An empty name shows a non-breaking space with no record, which keeps the slot in the
        // bracket. Real names and records are escaped for HTML first, then for the script string
        // that holds them.
        if (name.isEmpty())
            block += QStringLiteral("team[") + index + QStringLiteral("]=\"&nbsp;\"; rec[") + index +
                     QStringLiteral("]=\"\"; seed[") + index + QStringLiteral("]=") + seedText + line;
        else
            block += QStringLiteral("team[") + index + QStringLiteral("]=\"") + ScriptString(HtmlEscaped(name)) +
                     QStringLiteral("\"; rec[") + index + QStringLiteral("]=\"(") +
                     ScriptString(HtmlEscaped(team->record)) + QStringLiteral(")\"; seed[") + index +
                     QStringLiteral("]=") + seedText + line;
    }
    for (int r = 0; r < 4; ++r)
        block += QStringLiteral("regions[%1]=\"").arg(r) + ScriptString(HtmlEscaped(m_pool.regions[r].toUpper())) +
                 QStringLiteral("\";") + line;

    auto pickLine = [&](int game, int value) {
        block += QStringLiteral("userpick[") + QString::number(game) + QStringLiteral("]=") + QString::number(value) +
                 QLatin1Char(';') + line;
    };
    // An unfilled form starts every game at pick 0.
    if (!m_choices.fillForm) {
        for (int g = 1; g <= kGames; ++g)
            pickLine(g, 0);
    } else {
        std::array<int, kGames + 1> winner{};
        for (int g = 1; g <= kGames; ++g) {
            // Without a results entry every pick is 0, and a pick with no matching team also gives
            // 0.
            const int pick = m_pool.results ? m_pool.results->picks(g) : 0;
            const auto team = TeamForPick(m_pool.teams, pick);
            winner[size_t(g)] = pick != 0 && team ? team->ID : 0;
        }
        // Games 1 to 32 and 64 to 67 are written with team IDs. Games 33 to 63 come last and are
        // written with a game number instead.
        for (int g = 1; g <= 32; ++g)
            pickLine(g, winner[size_t(g)]);
        for (int g = 64; g <= kGames; ++g)
            pickLine(g, winner[size_t(g)]);
        for (int g = 33; g <= 63; ++g) {
            // Game g is fed by games 2(g-32)-1 and 2(g-32). For example, game 33 is fed by games 1
            // and 2, and game 63 by games 61 and 62. If game 33's winner matches game 1's winner
            // it writes 1, any other winner writes 2, and no winner writes 0.
            const int first = 2 * (g - 32) - 1;
            const int w = winner[size_t(g)];
            pickLine(g, w == 0 ? 0 : (w == winner[size_t(first)] ? first : first + 1));
        }
    }
    // The game-limit choice is passed through Globals::Val and cast to int.
    block += QStringLiteral("var limitGamesToIndex = ") + QString::number(int(Globals::Val(m_choices.limitGames))) +
             QLatin1Char(';') + line;
    return block;
}

QString WebEntryFormBuilder::Get_Script_URL() const
{
    // Moderate posts to one of the data server's scripts, chosen by whether a database is used.
    // Other methods post to the manager's ASP address or action path.
    if (m_choices.method == WebEntryFormChoices::Moderate)
        return DataServer::Address() + (m_choices.databaseOption == WebEntryFormChoices::NoDatabase
                                            ? QStringLiteral("/php/database/SendMail_WebEntry_Secure.php")
                                            : QStringLiteral("/php/database/insertBracketIntoDB.php"));
    return m_choices.scriptType == WebEntryFormChoices::ASP ? m_choices.aspScriptURL : m_choices.actionPath;
}

QString WebEntryFormBuilder::Get_DB_Script_URL() const
{
    // Only the database-and-email option gets a second script address.
    if (m_choices.databaseOption != WebEntryFormChoices::DatabaseAndEmail)
        return {};
    // In Moderate mode this slot holds fixed text rather than an address.
    if (m_choices.method == WebEntryFormChoices::Moderate)
        return QStringLiteral("Send Email");
    return m_choices.scriptType == WebEntryFormChoices::ASP ? m_choices.aspScriptURL : m_choices.actionPath;
}

void WebEntryFormBuilder::TellSharedFormNameIsWrong(QObject* parent)
{
    HarborvaleGlobals::MsgBoxPC(QStringLiteral("Pool Teams file is not correct. Could not find appropriate attribute. "),
                                parent,
                                QStringLiteral("You need to re-import an official Pool Teams file wth correct format"));
}

bool WebEntryFormBuilder::IsPlainFileName(const QString& name)
{
    // Worked examples: form.php passes. .htaccess, a..b, ../x, dir/form.php, C:form.php, and names
    // holding control characters or DEL are all refused.
    if (name.isEmpty() || name.startsWith(QLatin1Char('.')) || name.contains(QLatin1String("..")))
        return false;
    return std::none_of(name.cbegin(), name.cend(), [](QChar c) {
        return c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.unicode() < 0x20 ||
               c.unicode() == 0x7F;
    });
}

QString WebEntryFormBuilder::Get_Simple_URL() const
{
    // The name comes from a team list: only a file of the data server's form folder is linked to.
    if (!IsPlainFileName(m_sharedForm)) {
        TellSharedFormNameIsWrong(m_pool.window);
        return {};
    }
    // The name is appended as is; IsPlainFileName has already kept path parts out of it.
    QString link = DataServer::Address() + QStringLiteral("/TournamentTeams/WebFormFiles/") + m_sharedForm;
    // With the flag, only the first .php gets the _ff suffix, so bracket.php becomes
    // bracket_ff.php.
    if (m_choices.firstFourGameFlag)
        replaceFirst(link, QStringLiteral(".php"), QStringLiteral("_ff.php"));
    // Without a redirect key this falls back to the data server root, not to the sent_picks page
    // the constructor uses.
    const QString redirect = m_pool.store && m_pool.store->HasKey(PoolKeys::WebEntryRedirectURL)
                                 ? m_pool.store->GetString(PoolKeys::WebEntryRedirectURL)
                                 : DataServerRoot();
    // Every value is encoded: the hosted page decodes them, so "?", "&" and "+" arrive intact.
    return link + QStringLiteral("?title=") + Globals::ConvertURLencodings(m_choices.simpleTitle) +
           QStringLiteral("&email=") + Globals::ConvertURLencodings(Globals::Strip_All(m_choices.simpleEmail)) +
           QStringLiteral("&tie=") + QString::number(m_tiebreaker) + QStringLiteral("&url=") +
           Globals::ConvertURLencodings(redirect);
}

QString WebEntryFormBuilder::ASPscript() const
{
    // The three markers of the shipped script are filled in one pass, and each value is first made
    // fit for a VBScript string.
    const QString script = ShippedResources::HV_SendMail_WebEntry_Template();
    const MarkedTemplate marked(script, {QStringLiteral("#SendToEmail#"), QStringLiteral("#MailServer#"),
                                         QStringLiteral("#RedirectURL#")});
    MarkedTemplate::Filling values(marked);
    values.Every(QStringLiteral("#SendToEmail#"), vbQuoted(Globals::Strip_All(m_choices.email)));
    values.Every(QStringLiteral("#MailServer#"), vbQuoted(m_choices.mailServer));
    values.Every(QStringLiteral("#RedirectURL#"), vbQuoted(ScriptLandingPage()));
    return marked.Filled(values);
}

QString WebEntryFormBuilder::PHPscript() const
{
    const QString script = ShippedResources::PHP_SendMail_WebEntry_Template();
    const MarkedTemplate marked(script, {QStringLiteral("#SendToEmail#"), QStringLiteral("#RedirectURL#")});
    MarkedTemplate::Filling values(marked);
    values.Every(QStringLiteral("#SendToEmail#"), phpSingleQuoted(Globals::Strip_All(m_choices.email)));
    // Line breaks are stripped from the landing address before it goes into the single-quoted PHP
    // string.
    values.Every(QStringLiteral("#RedirectURL#"), phpSingleQuoted(Globals::Strip_Returns(ScriptLandingPage())));
    return marked.Filled(values);
}

QString WebEntryFormBuilder::ScriptLandingPage() const
{
    // One script beside the shared pages serves every pool: it leads to the data server's page.
    if (m_choices.sharedPages)
        return DataServer::Address() + QStringLiteral("/sent_picks.html");
    return m_redirect;
}

QString WebEntryFormBuilder::FORM_INPUT_TYPES_PHP()
{
    const QString t1 = kTab;
    const QString t2 = kTab + kTab;
    // The root is HTML-escaped because it ends up in an attribute, then escaped again for the
    // single-quoted PHP string that holds it.
    const QString root = phpSingleQuoted(HtmlEscaped(DataServerRoot()));
    return linesEndedByCR({
        QString(),
        QStringLiteral("<?php"),
        QString(),
        t1 + QStringLiteral("if(") + phpQuery("email") + QStringLiteral(R"( == ""))"),
        t2 + QStringLiteral("{"),
        t2 + QStringLiteral(R"(echo "Send Picks to (Email Address): <input type='text' name='recipient' size='30'>";)"),
        t2 + QStringLiteral("}"),
        t1 + QStringLiteral("else"),
        t2 + QStringLiteral("{"),
        t2 + QStringLiteral(R"(echo "<input type='hidden' name='recipient' value='" . htmlspecialchars()") + phpQuery("email") +
            QStringLiteral(R"(, ENT_QUOTES) . "'>";)"),
        t2 + QStringLiteral("}"),
        t2,
        t1 + QStringLiteral("if(") + phpQuery("title") + QStringLiteral(R"( == ""))"),
        t2 + QStringLiteral("{"),
        t2 + QStringLiteral(R"(echo "<input type='hidden' name='pool_title' value='Harborvale'>";)"),
        t2 + QStringLiteral("}"),
        t1 + QStringLiteral("else"),
        t2 + QStringLiteral("{"),
        t2 + QStringLiteral(R"(echo "<input type='hidden' name='pool_title' value='" . htmlspecialchars()") + phpQuery("title") +
            QStringLiteral(R"(, ENT_QUOTES) . "'>";)"),
        t2 + QStringLiteral("}"),
        t2,
        // Only a web address leads on; anything else (a script address) goes to the data server.
        t1 + QStringLiteral(R"(if(!preg_match('/^https?:\/\//i', )") + phpQuery("url") + QStringLiteral("))"),
        t2 + QStringLiteral("{"),
        t2 + QStringLiteral(R"(echo "<input type='hidden' name='redirect' value='" . ')") + root + QStringLiteral(R"(' . "'>";)"),
        t2 + QStringLiteral("}"),
        t1 + QStringLiteral("else"),
        t2 + QStringLiteral("{"),
        t2 + QStringLiteral(R"(echo "<input type='hidden' name='redirect' value='" . htmlspecialchars()") + phpQuery("url") +
            QStringLiteral(R"(, ENT_QUOTES) . "'>";)"),
        t2 + QStringLiteral("}"),
        t2,
        QString(),
        QStringLiteral("?>"),
        QString(),
        QString(),
        QString(),
        QString(),
    });
}

QString WebEntryFormBuilder::FORM_TIEBREAKER_PHP()
{
    const QString t1 = kTab;
    const QString t2 = kTab + kTab;
    // The (int) cast turns a missing or non-numeric tie into 0, so such links show no tiebreaker
    // field, just as tie values of 0 and 3 do.
    return linesEndedByCR({
        QString(),
        QStringLiteral("<?php"),
        QString(),
        t1 + QStringLiteral("if((int)") + phpQuery("tie") + QStringLiteral(" == 0 or (int)") + phpQuery("tie") +
            QStringLiteral(" == 3)"),
        t2 + QStringLiteral("{"),
        t2 + QStringLiteral(R"(echo "<!-- no tiebreaker -->";)"),
        t2 + QStringLiteral("}"),
        t1 + QStringLiteral("else"),
        t2 + QStringLiteral("{"),
        t2 + QStringLiteral(R"(echo "<p><input name='tiebreaker' type='text' value='' size=4></p><p>(Total Points, final game)</p>";)"),
        t2 + QStringLiteral("}"),
        QString(),
        QStringLiteral("?>"),
        QString(),
        QString(),
    });
}

QString WebEntryFormBuilder::FORM_TITLE_PHPSCRIPT()
{
    // An empty or missing title prints the default name; any other title is HTML-escaped with
    // quotes included.
    return linesEndedByCR({
        QString(),
        QStringLiteral("<?php"),
        QString(),
        QStringLiteral("if(") + phpQuery("title") + QStringLiteral(R"( == ""))"),
        QStringLiteral("{"),
        QStringLiteral("    // no username entered"),
        QStringLiteral(R"(    echo "Harborvale";)"),
        QStringLiteral("}"),
        QStringLiteral("else"),
        QStringLiteral("{"),
        QStringLiteral("    echo htmlspecialchars(") + phpQuery("title") + QStringLiteral(", ENT_QUOTES);"),
        QStringLiteral("}"),
        QString(),
        QStringLiteral("?>"),
        QString(),
    });
}

QString WebEntryFormBuilder::FORM_INPUT_TYPES_ASP()
{
    const QString t1 = kTab;
    const QString t2 = kTab + kTab;
    // Server.HTMLEncode leaves the apostrophe, which would end the attribute.
    auto encoded = [](const char* key) {
        // For example, Server.HTMLEncode turns Bob's into Bob's unchanged, and this Replace then
        // makes it Bob&#39;s, so the apostrophe stays inside the single-quoted value.
        return QStringLiteral(R"(Replace(Server.HTMLEncode(Request.QueryString("%1")), "'", "&#39;"))").arg(QLatin1String(key));
    };
    // The root is HTML-escaped, then prepared for the VBScript string it is written into.
    const QString root = vbQuoted(HtmlEscaped(DataServerRoot()));
    return linesEndedByCR({
        QStringLiteral("<%"),
        QStringLiteral("' ") + kStars,
        t1 + QStringLiteral(R"(If Request.QueryString("email") <> "" Then)"),
        t2 + QStringLiteral(R"(Response.Write("<input type='hidden' name='recipient' value='" & )") + encoded("email") + QStringLiteral(R"( & "'>"))"),
        t1 + QStringLiteral("Else"),
        t2 + QStringLiteral(R"(Response.Write("Send Picks to (Email Address): <input type='text' name='recipient' size='30'>"))"),
        t1 + QStringLiteral("End If"),
        t1 + QStringLiteral(R"(If Request.QueryString("title") <> "" Then)"),
        t2 + QStringLiteral(R"(Response.Write("<input type='hidden' name='pool_title' value='" & )") + encoded("title") + QStringLiteral(R"( & "'>"))"),
        t1 + QStringLiteral("Else"),
        t2 + QStringLiteral(R"(Response.Write("<input type='hidden' name='pool_title' value='Harborvale'>"))"),
        t1 + QStringLiteral("End If"),
        t1 + QStringLiteral(R"(If LCase(Left(Request.QueryString("url"), 7)) = "http://" Or LCase(Left(Request.QueryString("url"), 8)) = "https://" Then)"),
        t2 + QStringLiteral(R"(Response.Write("<input type='hidden' name='redirect' value='" & )") + encoded("url") + QStringLiteral(R"( & "'>"))"),
        t1 + QStringLiteral("Else"),
        t2 + QStringLiteral(R"(Response.Write("<input type='hidden' name='redirect' value=')") + root + QStringLiteral(R"('>"))"),
        t1 + QStringLiteral("End If"),
        QStringLiteral("' ") + kStars,
        QStringLiteral("%>"),
    });
}

QString WebEntryFormBuilder::FORM_TIEBREAKER_ASP()
{
    // Every line of this block is indented with a tab and two spaces and ended by CR.
    const QString indent = kTab + QStringLiteral("  ");
    // The tiebreaker input appears only when the link's tie value is neither empty nor "0".
    return linesEndedByCR({
        indent + QStringLiteral("<%"),
        indent + QStringLiteral(R"(If Request.QueryString("tie") <> "" And Request.QueryString("tie") <> "0" Then)"),
        indent + kTab + QStringLiteral(R"(Response.Write("<p><input name='tiebreaker' type='text' value='' size=4></p><p>(Total Points, final game)</p>"))"),
        indent + QStringLiteral("End If"),
        indent + QStringLiteral("%>"),
    });
}

QString WebEntryFormBuilder::FORM_TITLE_ASPSCRIPT()
{
    const QString t2 = kTab + kTab;
    const QString t3 = t2 + kTab;
    // Unlike the other blocks, these lines are joined by CR rather than ended by it, so no CR
    // follows the closing %>.
    return QStringList{
        QStringLiteral("<% ' ") + kStars,
        t2 + QStringLiteral(R"(If Request.QueryString("title")<>"" Then)"),
        t3 + QStringLiteral(R"(Response.Write(Server.HTMLEncode(Request.QueryString("title"))))"),
        t2 + QStringLiteral("Else"),
        t3 + QStringLiteral(R"(Response.Write("Harborvale 2008"))"),
        t2 + QStringLiteral("End If"),
        t2 + QStringLiteral("' ") + kStars + QStringLiteral(" %>"),
    }
        .join(kCR);
}

QString WebEntryFormBuilder::SimpleLinkPage(const QString& title, const QString& url)
{
    // A bare page holding one link to the bracket form, with the title shown both in the head and
    // as the link text.
    QString page = QStringLiteral(R"(<html><head><title>#poolTitle#</title></head><body><div align="center">)") + kCR +
                   QStringLiteral(R"(Click on the following link to fill out a bracket: <a href="#url#">#poolTitle#</a></div></body></html>)");
    // replace fills every occurrence of each marker. The title and the address are HTML-escaped
    // because both go into page text or an attribute.
    page.replace(QLatin1String("#poolTitle#"), HtmlEscaped(title));
    page.replace(QLatin1String("#url#"), HtmlEscaped(url));
    return page;
}

QString WebEntryFormBuilder::DataServerRoot()
{
    // With its trailing slash, this is the landing address the shared PHP and ASP pages use for a
    // url that is not a web address, and the simple link's fallback.
    return DataServer::Address() + QLatin1Char('/');
}

QString WebEntryFormBuilder::DataServerMailHost()
{
    // A stored host, trimmed, takes precedence when it is non-empty.
    const QString host = HarborvaleGlobals::Prefs().GetString(AppPrefKeys::DataServerMailHost, QString()).trimmed();
    if (!host.isEmpty())
        return host;
    // Otherwise "mail." is put before the host of the data server address, so an address whose
    // host is h gives mail.h.
    return QStringLiteral("mail.") + QUrl(DataServer::Address()).host();
}

QString WebEntryFormBuilder::HtmlEscaped(const QString& text)
{
    QString escaped;
    escaped.reserve(text.size());
    // Worked example: Tom's "A&B" becomes Tom&#39;s &quot;A&amp;B&quot;. Every other character
    // passes through unchanged.
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '&': escaped += QLatin1String("&amp;"); break;
        case '<': escaped += QLatin1String("&lt;"); break;
        case '>': escaped += QLatin1String("&gt;"); break;
        case '"': escaped += QLatin1String("&quot;"); break;
        case '\'': escaped += QLatin1String("&#39;"); break;
        default: escaped += c;
        }
    }
    return escaped;
}

QString WebEntryFormBuilder::ScriptString(const QString& text)
{
    QString escaped;
    escaped.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // Escapes text for a JavaScript string in either quote style. CR, LF, U+2028 and U+2029
        // are written as escapes so the text cannot break across lines inside the string.
        switch (c.unicode()) {
        case '\\': escaped += QLatin1String("\\\\"); break;
        case '"': escaped += QLatin1String("\\\""); break;
        case '\'': escaped += QLatin1String("\\'"); break;
        case '\r': escaped += QLatin1String("\\r"); break;
        case '\n': escaped += QLatin1String("\\n"); break;
        case 0x2028: escaped += QLatin1String("\\u2028"); break;
        case 0x2029: escaped += QLatin1String("\\u2029"); break;
        case '/':
            // "</" would end the page's script element.
            escaped += i > 0 && text[i - 1] == QLatin1Char('<') ? QStringLiteral("\\/") : QStringLiteral("/");
            break;
        case '!':
            // "<!--" would have a later "<script" hide the element's end, and the page's code with it.
            escaped += i > 0 && text[i - 1] == QLatin1Char('<') ? QStringLiteral("\\!") : QStringLiteral("!");
            break;
        default: escaped += c;
        }
    }
    return escaped;
}
