/*
 * Builds the Baselines help as styled-text XML from a fixed table of style runs, and turns such
 * XML back into plain text. Xml walks kSections in order and writes one SectionText element per
 * run. Each element's size, colour and bold, italic and underline flags come only from the run's
 * style, and its text is written as CDATA. PlainText reads the document back by joining the text
 * of the root's SectionText children. The two functions share only the element names, so a name
 * changed in one must be changed in the other.
 */
#include "mainwindow/BaselinesHelp.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace BaselinesHelp {

namespace {

// One run of help text in a single style. The runs are joined with no separator, so spaces between
// runs live inside the strings, as in " column on the ".
struct Section
{
    // How Xml styles each run. Heading is size 12, colour 000080 and bold. Every other style is
    // size 11. Warning is colour 800000 and bold. Example is bold and italic. Name is italic and
    // Stress is underlined. Body gets no flags and colour 000000.
    enum Style { Heading, Body, Name, Example, Stress, Warning };
    Style style;
    const char* text; // line breaks as CR, as styled text keeps them
};

// clang-format off
constexpr Section kSections[] = {
    {Section::Heading, "What is the Baselines feature?\r"},
    {Section::Body, "The Baselines feature shows the "},
    {Section::Name, "Change"},
    {Section::Body, " column on the "},
    {Section::Name, "Standings Report"},
    {Section::Body, ": how far an entry has moved in the standings since the previous baseline, "
                    "much like a stock's price from one day to the next.\r\r"},
    {Section::Example, "Example"},
    {Section::Body, ": Joe's bracket was in 10th place at one baseline and is in 2nd place at the "
                    "next, so his change reads +8. Ann's bracket was in 1st place and has fallen "
                    "to 20th, so hers reads -19.\r\r"},
    {Section::Heading, "How do I enable this feature?\r"},
    {Section::Body, "Check "},
    {Section::Name, "Show Movement on Reports"},
    {Section::Body, " on the PREFERENCES tab. The column needs "},
    {Section::Stress, "at least"},
    {Section::Body, " two baselines, made on the BASELINES tab.\r\rWith "},
    {Section::Name, "Prompt when entering The Results"},
    {Section::Body, " checked, this window opens by itself whenever the number of teams left is "
                    "one of the counts in "},
    {Section::Name, "Teams left in tournament"},
    {Section::Body, " while you fill in The Results bracket by hand. It does not open when the "
                    "results are downloaded.\r\r"},
    {Section::Heading, "How and When do I create a Baseline?\r"},
    {Section::Body, "Press "},
    {Section::Name, "Create Baseline"},
    {Section::Body, " at any time. Most pool managers make one after each day of games.\r\r"},
    {Section::Heading, "Important Notes\r"},
    {Section::Warning, "Take the baseline before you create the Standings Report or build the web site."},
    {Section::Body, " The Change column shows once two baselines exist.\r\rIf you missed a "
                    "baseline: delete all baselines, set the results back to where they stood at "
                    "the first baseline and take it, then enter the results up to the next point "
                    "and take the next baseline, and so on; then create the report.\r\rIf you "
                    "find the feature confusing, you may skip it. If you use it, switch on the "},
    {Section::Name, "Change"},
    {Section::Body, " field on the reports concerned."},
};
// clang-format on

QString boolText(bool value)
{
    // Flag attributes hold the words "true" or "false", not 1 or 0.
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

QString Xml()
{
    QByteArray xml; // written as bytes, so the declaration names its encoding
    QXmlStreamWriter out(&xml);
    out.writeStartDocument(QStringLiteral("1.0"));
    out.writeStartElement(QStringLiteral("StyledQuestion"));
    // The table's order is the order of the text, so a reordered entry moves its words in the
    // help.
    for (const Section& section : kSections) {
        const bool heading = section.style == Section::Heading;
        out.writeStartElement(QStringLiteral("SectionText"));
        out.writeAttribute(QStringLiteral("Size"), heading ? QStringLiteral("12") : QStringLiteral("11"));
        out.writeAttribute(QStringLiteral("Color"), heading ? QStringLiteral("000080")
                                                    : section.style == Section::Warning
                                                        ? QStringLiteral("800000")
                                                        : QStringLiteral("000000"));
        out.writeAttribute(QStringLiteral("Bold"), boolText(heading || section.style == Section::Example ||
                                                            section.style == Section::Warning));
        out.writeAttribute(QStringLiteral("Italic"),
                           boolText(section.style == Section::Name || section.style == Section::Example));
        out.writeAttribute(QStringLiteral("Underline"), boolText(section.style == Section::Stress));
        // Writing CDATA means characters such as & or < in a run need no escaping.
        out.writeCDATA(QString::fromUtf8(section.text));
        out.writeEndElement();
    }
    out.writeEndElement();
    out.writeEndDocument();
    // The bytes were written as UTF-8, so they are decoded the same way.
    return QString::fromUtf8(xml);
}

QString PlainText(const QString& xml)
{
    QXmlStreamReader in(xml);
    // Anything whose first element is not StyledQuestion gives an empty result, including an empty
    // string.
    if (!in.readNextStartElement() || in.name() != QLatin1String("StyledQuestion"))
        return {};
    QString text;
    // Each pass moves to the root's next child element and stops at the root's end tag or at an
    // error. readElementText consumes a SectionText through its end tag. Any other child is
    // skipped whole, along with what it contains.
    while (in.readNextStartElement()) {
        if (in.name() == QLatin1String("SectionText"))
            text += in.readElementText();
        else
            in.skipCurrentElement();
    }
    // A malformed document gives an empty result, never the partial text read before the error.
    if (in.hasError())
        return {};
    // For example, "What is the Baselines feature?\r" ends in "\n", and "\r\r" becomes a blank
    // line.
    return text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

} // namespace BaselinesHelp
