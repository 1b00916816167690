/*
 * Registers the five report and export types from one table into the header's properties. Their
 * extensions carry no leading dot, which Patterns accepts as well.
 */
#include "app/FileTypesReports.h"

namespace FileTypesReports {

namespace {

const FileTypeRow kTypes[] = {
    {&pWebPage, "Web Page", "htm;html", "HTML", "sfri"},
    {&pText, "Text (Tab delimited)", "txt;ascii;text", "TEXT", "text"},
    {&pFormattedText, "Text (Space delimited)", "prn", "TEXT", "text"},
    {&pExcel, "Excel", "xls", "XLS8", "XCEL"},
    {&pXML, "XML", "xml", "XML", "XML"},
};

} // namespace

void Initialize()
{
    RegisterFileTypes(kTypes);
}

Type WebPage()
{
    return pWebPage;
}

Type Text()
{
    return pText;
}

Type FormattedText()
{
    return pFormattedText;
}

Type Excel()
{
    return pExcel;
}

Type XML()
{
    return pXML;
}

} // namespace FileTypesReports
