// The rules of Save As: the file types the dialog offers first, the suggested name, and the type a
// chosen name asks for.
#include "reports/pane/ReportSaveAs.h"

#include "app/FileTypes.h"
#include "app/FileTypesReports.h"

#include <gtest/gtest.h>

namespace {

using Format = ReportSaveAs::Format;

// Each test starts with both file-type registries initialized, so the type names that the filters
// list are known to FileTypes::NameFilters.
class ReportSaveAsRulesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FileTypes::Initialize();
        FileTypesReports::Initialize();
    }
};

} // namespace

TEST_F(ReportSaveAsRulesTest, TheLastTypeComesFirstAndTheOthersKeepTheirOrder)
{
    struct Case
    {
        const char* last;
        const char* filter;
    };
    // The ending last used goes in and a semicolon-joined filter list comes out. The matching type
    // moves to the front and the rest keep their usual order: "prn" gives Text (Space delimited)
    // first, then Web Page, Text (Tab delimited), Excel and XML. "TXT" matches like "txt", and an
    // unknown or empty ending gives an empty list.
    const Case cases[] = {
        {"htm", "Web Page;Text (Tab delimited);Text (Space delimited);Excel;XML"},
        {"txt", "Text (Tab delimited);Web Page;Text (Space delimited);Excel;XML"},
        {"TXT", "Text (Tab delimited);Web Page;Text (Space delimited);Excel;XML"},
        {"prn", "Text (Space delimited);Web Page;Text (Tab delimited);Excel;XML"},
        {"xls", "Excel;Web Page;Text (Tab delimited);Text (Space delimited);XML"},
        {"xml", "XML;Web Page;Text (Tab delimited);Text (Space delimited);Excel"},
        {"abc", ""},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReportSaveAs::GetLastFilter(QLatin1String(c.last)), QLatin1String(c.filter)) << c.last;
    // Every name is a registered type's, so the dialog offers all five.
    EXPECT_EQ(FileTypes::NameFilters(ReportSaveAs::GetLastFilter(QStringLiteral("xml"))).size(), 5);
}

TEST_F(ReportSaveAsRulesTest, TheSuggestedNameIsTheWebSafeTitle)
{
    // The title is made web-safe before the extension is appended exactly as passed: "Pool
    // (Final)/A b" with ".htm" becomes "Pool_Final_Ab.htm", and ".html" stays ".html".
    EXPECT_EQ(ReportSaveAs::SuggestedName(QStringLiteral("Pool (Final)/A b"), QStringLiteral(".htm")),
              QStringLiteral("Pool_Final_Ab.htm"));
    EXPECT_EQ(ReportSaveAs::SuggestedName(QStringLiteral("Standings"), QStringLiteral(".html")),
              QStringLiteral("Standings.html"));
}

TEST_F(ReportSaveAsRulesTest, TheEndOfTheNameChoosesTheType)
{
    struct Case
    {
        const char* name;
        Format format;
        const char* lastFilter;
    };
    // Endings match without regard to case. The remembered filter keeps the name's own casing
    // ("TXT", "Xml"), except for aliases, which map to a canonical ending: ".html" gives "htm" (or
    // "HTM"), and ".text" and ".ascii" give "txt". "Standingstxt" still counts as tab text without
    // a dot, while "Standingshtml" and the too-short "ab" are Unknown with an empty filter.
    const Case cases[] = {
        {"Standings.htm", Format::WebPage, "htm"},
        {"STANDINGS.TXT", Format::TabText, "TXT"},
        {"Standingstxt", Format::TabText, "txt"},
        {"Standings.prn", Format::SpaceText, "prn"},
        {"Standings.xls", Format::Excel, "xls"},
        {"Standings.Xml", Format::XML, "Xml"},
        {"x.html", Format::WebPage, "htm"},
        {"X.HTML", Format::WebPage, "HTM"},
        {"notes.text", Format::TabText, "txt"},
        {"notes.ascii", Format::TabText, "txt"},
        {"Standings.doc", Format::Unknown, ""},
        {"Standingshtml", Format::Unknown, ""},
        {"ab", Format::Unknown, ""},
    };
    for (const Case& c : cases) {
        const ReportSaveAs::Ending ending = ReportSaveAs::EndingOf(QLatin1String(c.name));
        EXPECT_EQ(ending.format, c.format) << c.name;
        EXPECT_EQ(ending.lastFilter, QLatin1String(c.lastFilter)) << c.name;
    }
}
