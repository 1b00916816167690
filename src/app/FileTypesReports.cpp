#include "app/FileTypesReports.h"

namespace FileTypesReports {

namespace {

struct Row
{
    Type* property;
    const char* name;
    const char* extensions;
    const char* macType;
    const char* macCreator;
};

const Row kTypes[] = {
    {&pWebPage, "Web Page", "htm;html", "HTML", "sfri"},
    {&pText, "Text (Tab delimited)", "txt;ascii;text", "TEXT", "text"},
    {&pFormattedText, "Text (Space delimited)", "prn", "TEXT", "text"},
    {&pExcel, "Excel", "xls", "XLS8", "XCEL"},
    {&pXML, "XML", "xml", "XML", "XML"},
};

} // namespace

void Initialize()
{
    for (const Row& row : kTypes) {
        *row.property = std::make_shared<const FileType>(
            FileType{QString::fromLatin1(row.name), QString::fromLatin1(row.extensions),
                     QString::fromLatin1(row.macType), QString::fromLatin1(row.macCreator)});
    }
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
