// The file types as dialog filters, and the extension rule of Save.
#include "app/FileTypes.h"
#include "app/FileTypesReports.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

class FileTypesTest : public ::testing::Test
{
protected:
    // Both registries are filled before each test, since the tests read types from both.
    void SetUp() override
    {
        FileTypes::Initialize();
        FileTypesReports::Initialize();
    }
};

// Turns each of the type's wildcard patterns into an anchored regular expression and reports the
// first match; a type with no patterns passes nothing, and "*.hvl" does not match "Office
// Pool.hv9".
bool passes(const FileType& type, const QString& fileName)
{
    for (const QString& pattern : type.Patterns()) {
        if (QRegularExpression(QRegularExpression::wildcardToRegularExpression(pattern))
                .match(fileName)
                .hasMatch())
            return true;
    }
    return false;
}

} // namespace

TEST_F(FileTypesTest, FiltersNameTheTypesInTheFiltersOrder)
{
    // Names separated by semicolons become "Name (*.ext …)" filters in the order given.
    EXPECT_EQ(FileTypes::NameFilters("2011 Document"), QStringList({"2011 Document (*.hvl)"}));
    EXPECT_EQ(FileTypes::NameFilters("Excel;Text (Tab delimited)"),
              QStringList({"Excel (*.xls)", "Text (Tab delimited) (*.txt *.ascii *.text)"}));
    EXPECT_EQ(FileTypes::NameFilters("Excel;Web Page;Text (Tab delimited);Text (Space delimited);XML"),
              QStringList({"Excel (*.xls)", "Web Page (*.htm *.html)",
                           "Text (Tab delimited) (*.txt *.ascii *.text)", "Text (Space delimited) (*.prn)",
                           "XML (*.xml)"}));
    // An unknown name is dropped rather than failing the list, and an empty string gives an empty
    // list.
    EXPECT_EQ(FileTypes::NameFilters("image/jpeg;No Such Type"),
              QStringList({"image/jpeg (*.jpeg *.jpg *.jpe)"}));
    EXPECT_TRUE(FileTypes::NameFilters("").isEmpty());
}

TEST_F(FileTypesTest, AnOpenDialogOfSeveralYearsOffersThemAllAtOnceFirst)
{
    const QStringList filters = FileTypes::OpenNameFilters(
        "2011 Document;2009 Document;2008 Document;2007 Document;2006 Document;2005 Document");
    // Six types give seven filters: one combined entry listing every extension first, then one per
    // type; a single type gets no combined entry.
    ASSERT_EQ(filters.size(), 7);
    EXPECT_EQ(filters.first(), "2011 Document, 2009 Document, 2008 Document, 2007 Document, 2006 Document, "
                               "2005 Document (*.hvl *.hv9 *.hv8 *.hv7 *.hv6 *.hv5)");
    EXPECT_EQ(filters.at(1), "2011 Document (*.hvl)");
    EXPECT_EQ(FileTypes::OpenNameFilters("2011 Document"), QStringList({"2011 Document (*.hvl)"}));
}

TEST_F(FileTypesTest, EachYearsPoolsPassOnlyTheirOwnType)
{
    EXPECT_TRUE(passes(*FileTypes::HarborvaleDocumentHvl(), "Office Pool.hvl"));
    EXPECT_FALSE(passes(*FileTypes::HarborvaleDocumentHvl(), "Office Pool.hv9"));
    EXPECT_TRUE(passes(*FileTypes::pHarborvaleDocumentHv4, "old.hv4"));
    // "All Files" lets every file through, names without a dot included.
    EXPECT_TRUE(passes(*FileTypes::pAllFiles, "README"));
    EXPECT_TRUE(passes(*FileTypes::pAllFiles, "teams.tms"));
}

TEST_F(FileTypesTest, AccessorsReturnTheRegisteredTypes)
{
    EXPECT_EQ(FileTypes::HarborvaleDocumentHvl()->MacType, "2011");
    EXPECT_EQ(FileTypes::HarborvaleDocumentHvl()->MacCreator, "QZRT");
    EXPECT_EQ(FileTypes::PHPFile()->Extensions, ".php");
    EXPECT_EQ(FileTypes::ASPFile()->Name, "ASP File");
    // The XML type's codes are three characters; nothing pads them.
    EXPECT_EQ(FileTypesReports::XML()->MacType, "XML");
    EXPECT_EQ(FileTypesReports::XML()->MacCreator, "XML");
    EXPECT_EQ(FileTypesReports::WebPage()->Extensions, "htm;html");
    EXPECT_EQ(FileTypesReports::Excel()->MacCreator, "XCEL");
    EXPECT_EQ(FileTypesReports::Text()->Name, "Text (Tab delimited)");
    EXPECT_EQ(FileTypesReports::FormattedText()->Name, "Text (Space delimited)");
    // Twenty types are registered across the two registries together.
    EXPECT_EQ(FileTypes::Registered().size(), 20);
}

TEST_F(FileTypesTest, SaveWritesInPlaceOnlyToCurrentPoolFiles)
{
    // Only an .hvl extension, in any case, saves in place; the suggested name swaps the last
    // extension for ".hvl", so "Office.2009.hv9" becomes "Office.2009.hvl", while "hvl", having no
    // dot, becomes "hvl.hvl" and an empty item becomes "Untitled.hvl".
    const struct
    {
        const char* path;
        bool inPlace;
        const char* suggested;
    } cases[] = {
        {"/pools/Office.hvl", true, "Office.hvl"},
        {"/pools/OFFICE.HVL", true, "OFFICE.hvl"},
        {"/pools/Office.hv9", false, "Office.hvl"},
        {"/pools/Office.2009.hv9", false, "Office.2009.hvl"},
        {"/pools/Office.hvlx", false, "Office.hvl"},
        {"/pools/hvl", false, "hvl.hvl"},
        {"", false, "Untitled.hvl"},
    };
    for (const auto& c : cases) {
        // An empty path stands for a file never saved, so it uses a default FolderItem.
        const FolderItem file = c.path[0] ? FolderItem(c.path) : FolderItem();
        // Streaming c.path names the failing case in the test output.
        EXPECT_EQ(FileTypes::SavesInPlace(file), c.inPlace) << c.path;
        EXPECT_EQ(FileTypes::SuggestedSaveName(file), c.suggested) << c.path;
    }
}
