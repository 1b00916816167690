// ReportData: the links of the standings' name cells, to an entry's bracket page. The query of
// the script-driven page is this link format's one definition; the page's script reads it back.
#include "reports/web/ReportData.h"

#include "model/EntryClass.h"
#include "model/Globals.h"
#include "model/PoolKeys.h"
#include "model/TeamClass.h"
#include "pool/PoolDocument.h"
#include "reports/engine/ReportManager.h"

#include <algorithm>
#include <array>

namespace {

// The link sits between the double quotes of an href: the script text closes that attribute and
// adds an onclick that opens the page in a window of its own. One pass fills the four places, so
// nothing inserted is read as a place.
const QString kPopupLink =
    QStringLiteral("javascript:void(0)\"onclick=\"window.open('%1','window%4',config='width=%2,height=%3,"
                   "toolbar=no,menubar=yes, scrollbars=yes, resizable=no,location=no, directories=no, "
                   "status=no')");

// The packed code of one kind: four bits to a hexadecimal digit, the first bit the most
// significant.
class HexCode
{
public:
    void add(bool bit)
    {
        m_nibble = m_nibble * 2 + (bit ? 1 : 0);
        if (++m_bits == 4) {
            digits += QLatin1Char("0123456789ABCDEF"[m_nibble]);
            m_nibble = 0;
            m_bits = 0;
        }
    }

    QString digits;

private:
    int m_nibble = 0;
    int m_bits = 0;
};

// A pixel count of the pop-up window: its digits only, so the setting cannot leave the script.
QString pixels(const QString& text)
{
    QString digits;
    for (const QChar c : text) {
        if (c.isDigit() && c.unicode() < 128)
            digits += c;
    }
    return digits;
}

// The length of both codes: 72 bits.
constexpr int kCodeDigits = 18;

} // namespace

ReportData::LinkSettings ReportData::CurrentLinkSettings() const
{
    const FileClass& fc = w.fc();
    LinkSettings settings;
    settings.script = fc.GetBoolean(PoolKeys::ScriptBrackets);
    settings.newWindow = fc.GetBoolean(PoolKeys::BracketLinkNewWindow);
    settings.email = fc.GetBoolean(PoolKeys::EmailLinkOnBrackets);
    for (int i = 0; i < 5; ++i)
        settings.info[size_t(i)] = fc.GetBoolean(PoolKeys::IncludeInfoOnBrackets(i));
    settings.tiebreaker = w.tiebreaker() != 0;
    const QStringList dimensions = fc.GetString(PoolKeys::PopupDimensions).split(QLatin1Char(','));
    settings.width = pixels(dimensions.value(0));
    settings.height = pixels(dimensions.value(1));
    settings.extension = rc.PageExtension();
    settings.firstFour = FirstFourPositions(fc);
    for (int i = 1; i <= 68; ++i) {
        const auto team = w.poolTeams().value(i);
        settings.teamIds[size_t(i)] = team ? team->ID : 0;
    }
    return settings;
}

QString ReportData::LinkParts::Text(double score) const
{
    return scored ? Text(head, score) : head;
}

QString ReportData::LinkParts::Text(QStringView start, double score) const
{
    const QString scoreText = Globals::Strip_All(Globals::Str(score));
    QString text;
    text.reserve(start.size() + scoreText.size() + tail.size());
    text.append(start).append(scoreText).append(tail);
    return text;
}

QString ReportData::GetBracketWebLink(const EntryClass& entry, QStringList& linkWarnings,
                                      bool resultsRow) const
{
    const LinkParts link = BracketWebLink(CurrentLinkSettings(), entry, resultsRow);
    if (link.warned)
        linkWarnings.append(entry.name);
    return link.Text(entry.score);
}

ReportData::LinkParts ReportData::BracketWebLink(const LinkSettings& settings, const EntryClass& entry,
                                                 bool resultsRow) const
{
    LinkParts link;
    if (settings.script)
        link = BracketJavaLink(settings, entry);
    else if (resultsRow)
        // The results' page is that of the results bracket report; no "bracket0" page is written.
        link.head = rc.GetReportLinkName(kResultsReport, 1, -1, QString());
    else
        link.head = QStringLiteral("bracket") + QString::number(entry.ID) + settings.extension;

    if (!settings.newWindow)
        return link;
    // The pop-up's text around the link, its other places filled as one pass would fill them.
    const qsizetype at = kPopupLink.indexOf(QLatin1String("%1"));
    link.head.prepend(kPopupLink.left(at));
    link.tail += kPopupLink.mid(at + 2).arg(settings.width, settings.height, QString::number(entry.ID));
    if (!link.scored) {
        link.head += link.tail;
        link.tail.clear();
    }
    return link;
}

QString ReportData::GetBracketJavaLink(const EntryClass& entry, QStringList& linkWarnings) const
{
    const LinkParts link = BracketJavaLink(CurrentLinkSettings(), entry);
    if (link.warned)
        linkWarnings.append(entry.name);
    return link.Text(entry.score);
}

ReportData::LinkParts ReportData::BracketJavaLink(const LinkSettings& settings, const EntryClass& entry) const
{
    // Slots 1 to 64 the first round, 65 to 68 the First Four teams until the first-round picks
    // take them, 64 + g the pick of game g.
    std::array<int, 136> slot{};
    std::copy(settings.teamIds.begin(), settings.teamIds.end(), slot.begin());
    const std::array<int, 4>& positions = settings.firstFour;

    HexCode picks;
    HexCode notMade;
    for (int k = 1; k <= 4; ++k) {
        const int game = 63 + k;
        const int pick = entry.picks(game);
        const size_t position = size_t(positions[size_t(k - 1)]);
        bool positionTeam = false;
        if (pick == slot[size_t(64 + k)]) {
            slot[position] = pick;
        } else if (pick == slot[position]) {
            positionTeam = true;
            slot[position] = pick;
        }
        picks.add(positionTeam);
        picks.add(entry.picksArray.value(game) < 0);
        notMade.add(pick == 0);
        notMade.add(false);
    }
    for (int game = 1; game <= 63; ++game) {
        const int pick = entry.picks(game);
        picks.add(pick != slot[size_t(2 * game - 1)] && pick == slot[size_t(2 * game)]);
        slot[size_t(64 + game)] = pick;
        notMade.add(pick == 0);
    }
    // Padding to the last digit.
    picks.add(false);
    notMade.add(false);

    LinkParts link;
    link.warned = picks.digits.size() != kCodeDigits;
    link.scored = true;
    QString head = QStringLiteral("Bracket") + settings.extension + QStringLiteral("?picks=") + picks.digits;
    head += QStringLiteral("&name=") + Globals::ConvertURLencodings(entry.name);
    head += QStringLiteral("&email=");
    if (settings.email)
        head += Globals::ConvertURLencodings(entry.email);
    for (int i = 0; i < 5; ++i) {
        if (settings.info[size_t(i)])
            head += QStringLiteral("&i%1=").arg(i + 1) + Globals::ConvertURLencodings(entry.info.value(i));
    }
    if (settings.tiebreaker)
        head += QStringLiteral("&tie=") + Globals::ConvertURLencodings(entry.tie);
    head += QStringLiteral("&score=");
    // Taken apart where the score goes, the link is stripped as it would be whole.
    link.head = Globals::Strip_All(head);
    link.tail = Globals::Strip_All(QStringLiteral("&picksNotMade=") + notMade.digits);
    return link;
}
