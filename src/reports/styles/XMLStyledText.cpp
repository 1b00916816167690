/*
 * Writes StyledText as a "StyledQuestion" XML document of "SectionText" elements and reads it
 * back, along with the helpers for its attribute values. ToString writes each run's style as
 * attributes and its text as CDATA, after filtering it through xmlSafe. LoadStyleFromString walks
 * the token stream, counting element depth. It starts a run at each depth-2 "SectionText" and
 * keeps only the text that forms that element's first child. Colours are stored as six hexadecimal
 * digits without "#", and flags use the Globals boolean strings.
 */
#include "reports/styles/XMLStyledText.h"

#include "model/Globals.h"
#include "reports/styles/ColorText.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace XMLStyledText {

namespace {

bool allowedInXml(char32_t c)
{
    // The Char production of XML 1.0: tab, LF, CR and everything from space up, except surrogates
    // and U+FFFE and U+FFFF.
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

StyledText::Run runFrom(const QXmlStreamAttributes& attributes)
{
    StyledText::Run run;
    // A missing Font attribute reads as empty, which means the showing area's own font.
    run.font = attributes.value(QLatin1String("Font")).toString();
    run.size = Globals::Val(attributes.value(QLatin1String("Size")));
    run.color = stringToColor(attributes.value(QLatin1String("Color")).toString());
    run.bold = englishStringToBoolean(attributes.value(QLatin1String("Bold")).toString());
    run.italic = englishStringToBoolean(attributes.value(QLatin1String("Italic")).toString());
    run.underline = englishStringToBoolean(attributes.value(QLatin1String("Underline")).toString());
    return run;
}

} // namespace

QString ToString(const StyledText& text, const QString& defaultFont)
{
    if (text.runs.isEmpty())
        return {};
    if (text.runs.size() == 1 && text.runs.first().text.isEmpty())
        return {};

    QByteArray bytes; // written as bytes, so the declaration names its encoding
    QXmlStreamWriter out(&bytes);
    out.writeStartDocument(QStringLiteral("1.0"));
    out.writeStartElement(QStringLiteral("StyledQuestion"));
    for (const StyledText::Run& run : text.runs) {
        out.writeStartElement(QStringLiteral("SectionText"));
        // Left out when it matches the default, so reading it back gives an empty font, which
        // shows in the area's own font.
        if (run.font.compare(defaultFont, Qt::CaseInsensitive) != 0)
            out.writeAttribute(QStringLiteral("Font"), xmlSafe(run.font));
        // Size is always written, even 0.
        out.writeAttribute(QStringLiteral("Size"), Globals::Str(run.size));
        out.writeAttribute(QStringLiteral("Color"), xmlColorToString(run.color));
        out.writeAttribute(QStringLiteral("Bold"), booleanToEnglishString(run.bold));
        out.writeAttribute(QStringLiteral("Italic"), booleanToEnglishString(run.italic));
        out.writeAttribute(QStringLiteral("Underline"), booleanToEnglishString(run.underline));
        // The writer splits a "]]>" across two CDATA sections; the reader joins them again.
        out.writeCDATA(xmlSafe(run.text));
        out.writeEndElement();
    }
    // Not writeEndDocument: it would add a line break after the root.
    out.writeEndElement();
    return QString::fromUtf8(bytes);
}

std::optional<StyledText> LoadStyleFromString(const QString& xml)
{
    if (xml.isEmpty())
        return std::nullopt;
    QXmlStreamReader in(xml);
    StyledText text;
    // Counts the open elements: the root is at 1, a run element at 2 and its children at 3.
    int depth = 0;
    bool inRun = false;
    bool hasChild = false;
    bool readingFirstChild = false; // the first child is text, possibly in several CDATA sections
    StyledText::Run run;
    while (!in.atEnd()) {
        switch (in.readNext()) {
        case QXmlStreamReader::StartElement:
            ++depth;
            // Only the run's name is checked, ignoring letter case; the root's name is not. Each
            // new run element resets the run, so attributes never leak from one run to the next.
            if (depth == 2 && in.name().compare(QLatin1String("SectionText"), Qt::CaseInsensitive) == 0) {
                inRun = true;
                hasChild = false;
                readingFirstChild = false;
                run = runFrom(in.attributes());
            } else if (inRun && depth == 3) {
                hasChild = true;
                readingFirstChild = false;
            }
            break;
        case QXmlStreamReader::EndElement:
            if (inRun && depth == 2) {
                // A run element with no child at all adds no run.
                if (hasChild)
                    text.runs.append(run);
                inRun = false;
            }
            --depth;
            break;
        case QXmlStreamReader::Characters:
            // Consecutive text tokens join, so "<SectionText>ab<![CDATA[c]]></SectionText>" gives
            // "abc". Whitespace before a child element counts as the first child.
            if (inRun && depth == 2 && (!hasChild || readingFirstChild)) {
                run.text += in.text();
                hasChild = true;
                readingFirstChild = true;
            }
            break;
        case QXmlStreamReader::Comment:
        case QXmlStreamReader::ProcessingInstruction:
            // A comment or processing instruction also ends the first text child.
            if (inRun && depth == 2) {
                hasChild = true;
                readingFirstChild = false;
            }
            break;
        default:
            break;
        }
    }
    // On a parse error, runs read before the error are dropped as well.
    if (in.hasError() || text.runs.isEmpty())
        return std::nullopt;
    return text;
}

QString xmlSafe(const QString& text)
{
    QString safe;
    safe.reserve(text.size());
    // Works on code points so that a surrogate pair is judged as one character.
    for (char32_t c : text.toUcs4()) {
        if (allowedInXml(c))
            safe += QString::fromUcs4(&c, 1);
    }
    return safe;
}

QString xmlColorToString(const QColor& color)
{
    return ColorText::HtmlHex(color).mid(1);
}

QColor stringToColor(const QString& text)
{
    // Reads pairs at 0, 2 and 4 with no "#" in front, unlike HTMLRendering::ColorFromHex: "FF8000"
    // gives 255, 128, 0.
    auto pair = [&text](int from) { return int(ColorText::LeadingHex(QStringView(text).mid(from, 2))); };
    return QColor(pair(0), pair(2), pair(4));
}

QString booleanToEnglishString(bool flag)
{
    return Globals::boolString(flag);
}

bool englishStringToBoolean(const QString& text)
{
    return Globals::stringBool(text);
}

} // namespace XMLStyledText
