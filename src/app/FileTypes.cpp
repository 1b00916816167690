/*
 * Registers the fifteen document types into the header's properties from one table, then serves
 * lookups by type name over Registered(), which adds the five report types. Until Initialize and
 * the report types' Initialize have run, the properties are null: lookups skip them, filters leave
 * their names out and no pool file saves in place.
 */
#include "app/FileTypes.h"

#include "app/FileTypesReports.h"

namespace FileTypes {

namespace {

// Table order fixes the order of Registered() and so which type findType meets first.
const FileTypeRow kTypes[] = {
    {&pPoolTeams, "Pool_Teams", ".tms", "????", "????"},
    {&pAllFiles, "All Files", "*.*", "????", "????"},
    {&pImageGif, "image/gif", ".gif", "GIFf", "????"},
    {&pImageJpeg, "image/jpeg", ".jpeg;.jpg;.jpe", "JPEG", "????"},
    {&pImagePict, "image/pict", ".pict;.pic;.pct", "PICT", "????"},
    {&pImageBmp, "image/bmp", ".bmp", "BMPf", "????"},
    {&pHarborvaleDocumentHv4, "2004 Document", ".hv4", "2004", "QZRT"},
    {&pHarborvaleDocumentHv5, "2005 Document", ".hv5", "2005", "QZRT"},
    {&pHarborvaleDocumentHv6, "2006 Document", ".hv6", "2006", "QZRT"},
    {&pHarborvaleDocumentHv7, "2007 Document", ".hv7", "2007", "QZRT"},
    {&pHarborvaleDocumentHv8, "2008 Document", ".hv8", "2008", "QZRT"},
    {&pHarborvaleDocumentHv9, "2009 Document", ".hv9", "2009", "QZRT"},
    {&pPHPFile, "PHP File", ".php", "????", "????"},
    {&pASPFile, "ASP File", ".asp", "????", "????"},
    {&pHarborvaleDocumentHvl, "2011 Document", ".hvl", "2011", "QZRT"},
};

// Returns the first registered type with exactly this name; null properties are passed over.
Type findType(const QString& name)
{
    for (const Type& type : Registered()) {
        if (type && type->Name == name)
            return type;
    }
    return nullptr;
}

} // namespace

void Initialize()
{
    RegisterFileTypes(kTypes);
}

Type PHPFile()
{
    return pPHPFile;
}

Type ASPFile()
{
    return pASPFile;
}

Type HarborvaleDocumentHvl()
{
    return pHarborvaleDocumentHvl;
}

QList<Type> Registered()
{
    QList<Type> types;
    // The properties are read at each call, so the list follows any later registration.
    for (const FileTypeRow& row : kTypes)
        types.append(*row.property);
    types += {FileTypesReports::pWebPage, FileTypesReports::pText, FileTypesReports::pFormattedText,
              FileTypesReports::pExcel, FileTypesReports::pXML};
    return types;
}

QStringList NameFilters(const QString& filter)
{
    QStringList filters;
    for (const QString& name : filter.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        if (const Type type = findType(name))
            filters.append(type->NameFilter());
    }
    return filters;
}

QStringList OpenNameFilters(const QString& filter)
{
    QStringList names;
    QStringList patterns;
    for (const QString& name : filter.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        if (const Type type = findType(name)) {
            names.append(type->Name);
            patterns += type->Patterns();
        }
    }
    QStringList filters = NameFilters(filter);
    // "2011 Document;All Files" gives "2011 Document, All Files (*.hvl *)" first, then one filter
    // per type; a single type gets no combined entry.
    if (filters.size() > 1) {
        filters.prepend(names.join(QLatin1String(", ")) + QLatin1String(" (") +
                        patterns.join(QLatin1Char(' ')) + QLatin1Char(')'));
    }
    return filters;
}

bool SavesInPlace(const FolderItem& poolFile)
{
    const QString name = poolFile.fileName();
    // Compares the last four characters with ".hvl" in any case: "Pool.HVL" saves in place,
    // "Pool.hvl.bak" does not.
    return !name.isEmpty() && pHarborvaleDocumentHvl &&
           name.right(4).compare(pHarborvaleDocumentHvl->Extensions, Qt::CaseInsensitive) == 0;
}

QString SuggestedSaveName(const FolderItem& poolFile)
{
    // completeBaseName drops only the last extension: "pool.2010.hv9" becomes "pool.2010" and then
    // "pool.2010.hvl".
    const QString base =
        poolFile.filePath().isEmpty() ? QStringLiteral("Untitled") : poolFile.completeBaseName();
    return pHarborvaleDocumentHvl ? base + pHarborvaleDocumentHvl->Extensions : base;
}

} // namespace FileTypes
