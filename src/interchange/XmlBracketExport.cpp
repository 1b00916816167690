// XmlBracketExport: the brackets as an XML document, written as a stream.
#include "interchange/XmlBracketExport.h"

#include "model/Globals.h"
#include "model/PoolKeys.h"

#include <QXmlStreamWriter>

namespace XmlBracketExport {

namespace {

// Keeps the characters XML 1.0 can carry: TAB, CR, LF and everything from the blank on, but
// unpaired surrogates and the two non-characters at the end of the plane.
QString xmlText(const QString& text)
{
    QString kept;
    kept.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A high surrogate is kept only together with the low one after it, the pair being one
        // character beyond the first plane; the ++i steps past the low half so it is not seen
        // again as a lone surrogate.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            kept.append(c);
            kept.append(text[++i]);
        } else if (c.isSurrogate() || c.unicode() == 0xFFFE || c.unicode() == 0xFFFF) {
            // Reached for a lone high or low surrogate and for 0xFFFE and 0xFFFF, all of which are
            // left out.
            continue;
        } else if (c.unicode() >= 0x20 || c == Globals::kTab || c == Globals::kCR || c == Globals::kLF) {
            kept.append(c);
        }
    }
    return kept;
}

void element(QXmlStreamWriter& xml, const QString& name, const QString& text)
{
    // Both the element's name and its text are filtered. A caption such as "Best Score", which
    // holds a blank, goes through Globals::XmlElementName rather than being written as given.
    xml.writeTextElement(Globals::XmlElementName(name), xmlText(text));
}

QString teamName(const QList<std::shared_ptr<TeamClass>>& teams, int pick)
{
    const std::shared_ptr<TeamClass> team = TeamForPick(teams, pick);
    return team ? team->name : QString();
}

} // namespace

QByteArray ExportXML(const FileClass& fc, const QList<std::shared_ptr<EntryClass>>& entries,
                     const QList<std::shared_ptr<TeamClass>>& teams)
{
    static const EntryClass blankResults;
    // Entry 0 holds the results; a missing or null first entry is read as a blank entry. Its info
    // count sets how many captions there are, and its UBoundPicks sets how many pick elements
    // every participant gets.
    const EntryClass& results = entries.value(0) ? *entries[0] : blankResults;
    QList<QString> captions;
    for (int j = 0; j < results.info.size(); ++j)
        captions.append(fc.GetString(PoolKeys::EntryFieldName(j + 2)));

    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("HarborvaleData"));
    xml.writeEmptyElement(QStringLiteral("Player"));
    // Starts at 1 to pass over the results entry; null slots give no element.
    for (qsizetype i = 1; i < entries.size(); ++i) {
        if (!entries[i])
            continue;
        const EntryClass& entry = *entries[i];
        xml.writeStartElement(QStringLiteral("Player"));
        xml.writeEmptyElement(QStringLiteral("Player"));
        element(xml, QStringLiteral("Name"), entry.name);
        element(xml, QStringLiteral("Email"), entry.email);
        for (int j = 0; j < captions.size(); ++j)
            element(xml, captions[j], entry.info.value(j));
        element(xml, QStringLiteral("Paid"), Globals::boolStr(entry.paid));
        element(xml, QStringLiteral("ViriRiv"), Globals::boolStr(entry.viriRiv));
        element(xml, QStringLiteral("Bogus"), Globals::boolStr(entry.bogus));
        element(xml, QStringLiteral("Score"), Globals::Str(entry.score));
        element(xml, QStringLiteral("Best Score"), Globals::Str(entry.bestScore));
        // Picks run to the results' UBoundPicks. A game past the participant's own UBoundPicks is
        // written with pick 0: with 67 results games and 63 picks, Pick 64 to 67 carry teamName's
        // text for 0, which is empty when TeamForPick finds no team.
        for (int game = 1; game <= results.UBoundPicks(); ++game)
            element(xml, QStringLiteral("Pick %1").arg(game),
                    teamName(teams, game <= entry.UBoundPicks() ? entry.picksArray[game] : 0));
        element(xml, QStringLiteral("Tiebreaker"), entry.tie);
        element(xml, QStringLiteral("Unique ID"), QString::number(entry.ID));
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    // The writer has filled bytes as it went; writeEndDocument closes whatever is still open
    // before the bytes are returned.
    return bytes;
}

} // namespace XmlBracketExport
