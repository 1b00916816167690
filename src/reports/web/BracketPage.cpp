// BracketPage: the static page of an entry and the script-driven page.
#include "reports/web/BracketPage.h"

#include "app/ShippedResources.h"
#include "model/EntryClass.h"
#include "model/Globals.h"
#include "model/HarborvaleGlobals.h"
#include "model/PoolKeys.h"
#include "model/TeamClass.h"
#include "pool/PoolDocument.h"
#include "reports/engine/ReportGlobals.h"
#include "reports/engine/ReportManager.h"
#include "reports/web/ReportData.h"

#include <QUrl>

namespace {

// The frame's markers.
const QString kSortScript = QStringLiteral("#SortTableScript#");
// Each marker is looked for as written in the report template and filled by Frame::Filled.
const QString kSubreportLinks = QStringLiteral("#subreport_links#");
const QString kSubreportTitle = QStringLiteral("#subreport_title#");
const QString kReportTitle = QStringLiteral("#report_title#");
const QString kReportLinks = QStringLiteral("#report_links#");
const QString kDate = QStringLiteral("#date#");
const QString kWebTitle = QStringLiteral("#web_title#");
const QString kReport = QStringLiteral("#report#");
// Replaced by the script data, on the script-driven page only.
const QString kInitVars = QStringLiteral("<!-- INIT VARS -->");

// Pick markers run from "#pk0#" to "#pk67#", 68 in all, while the script data writes results for
// games 1 to kGames. kTeams bounds the script arrays; the static page uses teams 1 to 64.
constexpr int kGames = 67;
constexpr int kTeams = 68;

QString teamMarker(const QString& cell)
{
    // "12" gives "#team_12#". The cell is used as given, blanks included.
    return QStringLiteral("#team_") + cell + QLatin1Char('#');
}

QString regionMarker(int region)
{
    // 3 gives "#region_3#".
    return QStringLiteral("#region_%1#").arg(region);
}

QString html(const QString& text)
{
    return text.toHtmlEscaped();
}

QString marked(const char* cssClass, const QString& text)
{
    // The text must already be escaped: marked("cor", "ABC") gives <span class="cor">ABC</span>.
    return QStringLiteral("<span class=\"") + QLatin1String(cssClass) + QStringLiteral("\">") + text +
           QStringLiteral("</span>");
}

// A JavaScript string literal that stays one: backslash, quotes and line breaks escaped, and every
// "<" written as \u003C, so that no "</script>" in a team's name can end the script.
QString jsString(const QString& text)
{
    QString escaped = text;
    // The backslash first, so that no escape written here is escaped again.
    escaped.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
        .replace(QLatin1Char('"'), QStringLiteral("\\\""))
        .replace(QLatin1Char('\r'), QStringLiteral("\\r"))
        .replace(QLatin1Char('\n'), QStringLiteral("\\n"))
        .replace(QLatin1Char('<'), QStringLiteral("\\u003C"))
        .replace(QChar(0x2028), QStringLiteral("\\u2028"))
        .replace(QChar(0x2029), QStringLiteral("\\u2029"));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

// The team a pick or a result names; one the team array lacks fails the page.
const TeamClass& teamFor(const PoolDocument& pool, int id, const QString& what)
{
    const auto team = TeamForPick(pool.poolTeams(), id);
    // Failure is thrown, not returned, so a page with a bad pick never comes out half filled.
    if (!team)
        throw BracketPage::Failure{what +
                                   QStringLiteral(" names team %1, which the pool does not have.").arg(id)};
    return *team;
}

// Team 1 to 68 of the pool's team list.
const TeamClass& poolTeam(const PoolDocument& pool, int id)
{
    const auto team = TeamForPick(pool.poolTeams(), id);
    if (!team)
        throw BracketPage::Failure{QStringLiteral("The pool has no team %1.").arg(id)};
    return *team;
}

const EntryClass& resultsOf(const PoolDocument& pool)
{
    // The results entry is entry 0; an empty entry list yields no entry here, which fails the
    // page.
    const auto results = pool.poolEntries().value(0);
    if (!results)
        throw BracketPage::Failure{QStringLiteral("The pool has no results entry.")};
    return *results;
}

} // namespace

// ---- The frame ---------------------------------------------------------------------------------

// The script takes the first place of the sort script (an empty one on a static page) before the
// frame is split, so the frame's markers are also filled where the script holds them.
QString BracketPage::Frame::WithScript(const QString& templateText, const QString& script)
{
    // The bare template is split on the sort-script marker alone; a static page passes an empty
    // script, which removes that marker.
    const MarkedTemplate bare(templateText, {kSortScript});
    MarkedTemplate::Filling filling(bare);
    filling.First(kSortScript, script);
    return bare.Filled(filling);
}

BracketPage::Frame::Frame(const ReportManager& manager, const QString& script)
    : m_page(WithScript(manager.GetTemplateContents(PoolKeys::ReportTemplate.name), script),
             {kSubreportLinks, kSubreportTitle, kReportTitle, kReportLinks, kDate, kWebTitle, kReport,
              ReportGlobals::MasterStylesImport(), kInitVars}),
      // The date line and the pool title as every report page has them, each on its own so that
      // nothing already inserted is read for their markers.
      m_dateLine(manager.GetTitleAndDateString(kDate)), m_webTitle(manager.GetTitleAndDateString(kWebTitle)),
      m_styles(manager.GetTemplateContents(PoolKeys::MasterStyles.name) +
               manager.GetTemplateContents(PoolKeys::BracketStyles.name)),
      m_reportMenu(manager.Get_HTML_Report_Menu(ReportData::kResultsReport))
{}

QString BracketPage::Frame::Filled(const QString& title, bool withoutMenu, const QString& body,
                                   const QString& scriptData) const
{
    // A fresh Filling on each call keeps the Frame reusable across many entries.
    MarkedTemplate::Filling filling(m_page);
    filling.First(kSubreportLinks, QString());
    // A bracket page has no sub-reports: the title line the shared frame keeps for them stays
    // empty, as on a report page without sub-reports.
    filling.First(kSubreportTitle, QString());
    // The title fills every place its marker appears; most other markers fill only their first.
    filling.Every(kReportTitle, title);
    if (withoutMenu)
        filling.First(kReportLinks, QStringLiteral("&nbsp;"));
    else
        filling.Every(kReportLinks, m_reportMenu);
    filling.First(kDate, m_dateLine);
    filling.First(kWebTitle, m_webTitle);
    // Only the script-driven page passes script data.
    if (!scriptData.isEmpty())
        filling.First(kInitVars, scriptData);
    filling.First(kReport, body);
    // The master and bracket style sheets, joined, take the place of the style import line.
    filling.First(ReportGlobals::MasterStylesImport(), m_styles);
    return m_page.Filled(filling);
}

// ---- The static page of an entry ----------------------------------------------------------------

BracketPage::BracketPage(const PoolDocument& pool, const ReportManager& manager) : m_pool(pool)
{
    // Every setting and template is read once here; EntryPage reuses them for each entry.
    const FileClass& fc = pool.fc();
    m_results = &resultsOf(pool);
    m_newWindow = fc.GetBoolean(PoolKeys::BracketLinkNewWindow);
    m_markPicks = fc.GetBoolean(PoolKeys::WebCorrectPicks);
    m_usingFirstFour = HarborvaleGlobals::UsingFirstFour(fc);
    const bool records = fc.GetBoolean(PoolKeys::DisplayTeamRecords);

    // The First Four cells are named by the key's fields as written, blanks and all.
    const QStringList firstFourFields = BracketTopology::FirstFourIndexes(fc).split(QLatin1Char(','));
    // The key must have at least four fields before fields 0 to 3 are indexed below.
    if (m_usingFirstFour && firstFourFields.size() < 4) {
        throw Failure{QStringLiteral("The First Four setting \"%1\" does not name four cells.")
                          .arg(BracketTopology::FirstFourIndexes(fc))};
    }

    // Regions, First Four cells, teams 1 to 64, picks, entry fields and the five info fields;
    // every marker the body fills must be in this list so that Id can find it.
    QStringList markers;
    for (int r = 1; r <= 4; ++r)
        markers.append(regionMarker(r));
    for (int k = 0; k < 4 && m_usingFirstFour; ++k)
        markers.append(teamMarker(firstFourFields[k]));
    for (int n = 1; n <= 64; ++n)
        markers.append(teamMarker(QString::number(n)));
    for (int game = 0; game <= kGames; ++game)
        markers.append(QStringLiteral("#pk%1#").arg(game));
    const QStringList fields = {QStringLiteral("#name#"), QStringLiteral("#email#"),
                                QStringLiteral("#score#"), QStringLiteral("#tiebreaker#")};
    markers += fields;
    for (int i = 1; i <= 5; ++i)
        markers.append(QStringLiteral("#info%1#").arg(i));

    m_frame = std::make_unique<Frame>(manager, QString());
    m_body = std::make_unique<MarkedTemplate>(
        Globals::Strip_Whitespace(manager.GetTemplateContents(PoolKeys::BracketTemplate.name)), markers);

    for (int r = 0; r < 4; ++r) {
        m_regionIds[size_t(r)] = m_body->Id(regionMarker(r + 1));
        // Region names are escaped once; a missing name gives an empty cell.
        m_regions.append(html(pool.regionName().value(r)));
    }
    for (int k = 0; k < 4 && m_usingFirstFour; ++k)
        m_firstFourCells[size_t(k)] = m_body->Id(teamMarker(firstFourFields[k]));
    // An empty slot 0, so that m_teamCells[n] is team n.
    m_teamCells.append(QString());
    for (int n = 1; n <= 64; ++n) {
        m_teamIds[size_t(n)] = m_body->Id(teamMarker(QString::number(n)));
        const TeamClass& team = poolTeam(pool, n);
        // With records shown, abbreviation "ABC" and record "30-3" give "ABC (30-3)".
        m_teamCells.append(
            html(team.abbr) +
            (records ? QStringLiteral(" (") + html(team.record) + QLatin1Char(')') : QString()));
    }
    for (int game = 0; game <= kGames; ++game)
        m_pickIds[size_t(game)] = m_body->Id(QStringLiteral("#pk%1#").arg(game));
    m_nameId = m_body->Id(fields[0]);
    m_emailId = m_body->Id(fields[1]);
    m_scoreId = m_body->Id(fields[2]);
    m_tiebreakerId = m_body->Id(fields[3]);
    for (int i = 0; i < 5; ++i)
        m_infoIds[size_t(i)] = m_body->Id(QStringLiteral("#info%1#").arg(i + 1));
}

const TeamClass& BracketPage::PickedTeam(const EntryClass& entry, int game) const
{
    // An entry's pick is a team number, which is looked up in the pool's teams.
    return teamFor(m_pool, entry.picks(game), QStringLiteral("The pick of game %1").arg(game));
}

QString BracketPage::PickCell(const EntryClass& entry, int game) const
{
    const TeamClass& team = PickedTeam(entry, game);
    const QString text = html(team.abbr);
    if (!m_markPicks)
        return text;
    // A decided game (a non-zero result) is marked by the entry's own correctness, and a missing
    // flag counts as incorrect. An undecided pick is marked incorrect only when its team is
    // already out.
    if (m_results->picks(game) != 0)
        return marked(entry.correctPicks.value(game) ? "cor" : "inc", text);
    return team.eliminated ? marked("inc", text) : text;
}

QString BracketPage::FirstFourCell(const EntryClass& entry, int game) const
{
    const QString text = html(PickedTeam(entry, game).abbr);
    // An empty abbreviation gives a non-breaking space, so the cell keeps its shape; unlike
    // PickCell, an eliminated team is never marked here.
    if (text.isEmpty())
        return QStringLiteral("&nbsp;");
    if (m_results->picks(game) != 0)
        return marked(entry.correctPicks.value(game) ? "cor" : "inc", text);
    return text;
}

QString BracketPage::EntryPage(const EntryClass& entry) const
{
    MarkedTemplate::Filling body(*m_body);
    // Region names fill every place their marker appears.
    for (int r = 0; r < 4; ++r)
        body.Every(m_regionIds[size_t(r)], m_regions[r]);
    // The First Four cells take their marker's first place, so a team cell named in the key shows
    // the entry's First Four pick and not its own team.
    for (int k = 0; k < 4 && m_usingFirstFour; ++k)
        body.First(m_firstFourCells[size_t(k)], FirstFourCell(entry, 64 + k));
    for (int n = 1; n <= 64; ++n)
        body.First(m_teamIds[size_t(n)], m_teamCells[n]);
    for (int game = 0; game <= kGames; ++game)
        body.First(m_pickIds[size_t(game)], PickCell(entry, game));

    body.First(m_nameId, html(entry.name));
    // The address is percent-encoded in the link and shown as text.
    body.First(m_emailId,
               QStringLiteral("<a href=\"mailto:") +
                   QString::fromLatin1(QUrl::toPercentEncoding(entry.email, QByteArrayLiteral("@"))) +
                   QStringLiteral("\">") + html(entry.email) + QStringLiteral("</a>"));
    for (int i = 0; i < 5; ++i)
        body.First(m_infoIds[size_t(i)], html(entry.info.value(i)));
    // The score shows only when picks are marked.
    body.First(m_scoreId, m_markPicks ? Globals::Str(entry.score) : QString());
    body.First(m_tiebreakerId,
               m_pool.tiebreaker() > 0 ? QStringLiteral("Tiebreaker: ") + html(entry.tie) : QString());

    // The menu is left out for every entry but entry ID 0 when links open a new window.
    return m_frame->Filled(QStringLiteral("Bracket: ") + html(entry.name), m_newWindow && entry.ID != 0,
                           m_body->Filled(body));
}

// ---- The script-driven page ---------------------------------------------------------------------

QString BracketPage::ScriptData(const PoolDocument& pool)
{
    // Builds JavaScript assignments (tm, rec, key, tm_elim, usingFirstFour, firstFourStr) that
    // take the place of the INIT VARS comment. Every text goes through jsString.
    const FileClass& fc = pool.fc();
    const bool records = fc.GetBoolean(PoolKeys::DisplayTeamRecords);
    const EntryClass& results = resultsOf(pool);
    QString data;
    for (int i = 1; i <= kTeams; ++i) {
        const TeamClass& team = poolTeam(pool, i);
        data += QStringLiteral("tm[%1]=").arg(i) + jsString(team.abbr) + QStringLiteral("; ");
        // Without records, every rec entry is an empty string, so the script can always append it.
        data += records ? QStringLiteral("rec[%1]=").arg(i) +
                              jsString(QStringLiteral(" (") + team.record + QLatin1Char(')')) +
                              QStringLiteral("; ")
                        : QStringLiteral("rec[%1]=\"\";").arg(i);
    }
    data += QStringLiteral("\r\n");
    for (int game = 1; game <= kGames; ++game) {
        // Every game from 1 on must name a team the pool has, or the page fails.
        const TeamClass& winner =
            teamFor(pool, results.picks(game), QStringLiteral("The result of game %1").arg(game));
        data += QStringLiteral("key[%1]=").arg(game) + jsString(winner.abbr) + QStringLiteral("; ");
    }
    data += QStringLiteral("\r\n");
    for (int i = 1; i <= kTeams; ++i) {
        const bool out = poolTeam(pool, i).eliminated;
        data += QStringLiteral("tm_elim[%1]=").arg(i) +
                (out ? QStringLiteral("true") : QStringLiteral("false")) + QStringLiteral("; ");
    }
    data += HarborvaleGlobals::UsingFirstFour(fc) ? QStringLiteral("usingFirstFour = true;")
                                                  : QStringLiteral("usingFirstFour = false;");
    data += QStringLiteral("var firstFourStr=") +
            jsString(QLatin1Char(',') + BracketTopology::FirstFourIndexes(fc) + QLatin1Char(',')) +
            QLatin1Char(';');
    return data;
}

QString BracketPage::ScriptPage(const PoolDocument& pool, const ReportManager& manager)
{
    // The shipped bracket script takes the sort script's place in this frame.
    const Frame frame(manager, ShippedResources::BracketJavaScript());

    // Split on the region markers alone, and used as it is stored, without the whitespace
    // stripping the static body gets.
    const MarkedTemplate body(manager.GetTemplateContents(PoolKeys::BracketJavaTemplate.name),
                              {regionMarker(1), regionMarker(2), regionMarker(3), regionMarker(4)});
    MarkedTemplate::Filling regions(body);
    for (int r = 1; r <= 4; ++r)
        regions.Every(regionMarker(r), html(pool.regionName().value(r - 1)));

    // Here the new-window setting alone drops the menu; there is no entry ID to check.
    return frame.Filled(QStringLiteral("Bracket"), pool.fc().GetBoolean(PoolKeys::BracketLinkNewWindow),
                        body.Filled(regions), ScriptData(pool));
}
