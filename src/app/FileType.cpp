/*
 * Turns a type's ";"-joined extensions into dialog patterns and filter texts, and fills each
 * registration row's property with a new shared type.
 */
#include "app/FileType.h"

QStringList FileType::Patterns() const
{
    QStringList patterns;
    // ".jpeg;.jpg;.jpe" and "htm;html" both yield "*.ext" patterns, since a leading dot is dropped
    // before "*." is added.
    for (QString extension : Extensions.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        if (extension == QLatin1String("*.*")) {
            // A name without a dot is a file too.
            patterns.append(QStringLiteral("*"));
            continue;
        }
        if (extension.startsWith(QLatin1Char('.')))
            extension.remove(0, 1);
        patterns.append(QLatin1String("*.") + extension);
    }
    return patterns;
}

QString FileType::NameFilter() const
{
    return Name + QLatin1String(" (") + Patterns().join(QLatin1Char(' ')) + QLatin1Char(')');
}

void RegisterFileTypes(std::span<const FileTypeRow> rows)
{
    // The property is overwritten, so registering a table twice replaces the earlier types.
    for (const FileTypeRow& row : rows) {
        *row.property = std::make_shared<const FileType>(
            FileType{QString::fromLatin1(row.name), QString::fromLatin1(row.extensions),
                     QString::fromLatin1(row.macType), QString::fromLatin1(row.macCreator)});
    }
}
