/*
 * Decides whether two items name one file on disk by comparing canonical paths.
 */
#include "app/DocumentOpener.h"

#include <QDir>

namespace {

QString identity(const FolderItem& item)
{
    if (item.filePath().isEmpty())
        return {};
    const QString canonical = QFileInfo(item.absoluteFilePath()).canonicalFilePath();
    // A canonical path is empty for a file that does not exist, so the cleaned absolute path
    // stands in; an item with no path never matches.
    return canonical.isEmpty() ? QDir::cleanPath(item.absoluteFilePath()) : canonical;
}

} // namespace

bool DocumentOpener::SameFile(const FolderItem& a, const FolderItem& b)
{
    const QString first = identity(a);
    return !first.isEmpty() && first == identity(b);
}
