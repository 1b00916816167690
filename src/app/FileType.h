#pragma once
// FileType: a kind of file named for the open and save dialogs. The Mac type and creator codes
// are kept as data only; no file is stamped with them.

#include <QString>
#include <QStringList>

#include <memory>
#include <span>

struct FileType
{
    QString Name;       // the key by which a dialog filter names the type
    QString Extensions; // joined by ";", with or without the leading "."
    QString MacType;
    QString MacCreator;

    // The extensions as name patterns ("*.hvl"); "*.*" lets every file through.
    QStringList Patterns() const;
    // The dialog's form of the type: "2011 Document (*.hvl)".
    QString NameFilter() const;
};

// One row of a registration table: the property that receives the type, then its fields.
struct FileTypeRow
{
    std::shared_ptr<const FileType>* property;
    const char* name;
    const char* extensions;
    const char* macType;
    const char* macCreator;
};

// Creates every type of the table, in table order.
void RegisterFileTypes(std::span<const FileTypeRow> rows);
