#pragma once
// SaveBracketPages: "Save Brackets as...": the static bracket page of each entry selected in the
// bracket pane's entry list, each written into a file the user names, one dialog per entry in
// list order. The pages are those the web site holds for the entries.

#include <QList>
#include <QString>

#include <functional>
#include <memory>

class EntryClass;
class QObject;

class SaveBracketPages
{
public:
    // The entry's bracket page; the empty text after a failure, which has been shown.
    using BuildBracket = std::function<QString(const EntryClass& entry)>;

    SaveBracketPages(const QList<std::shared_ptr<EntryClass>>& poolEntries, BuildBracket buildBracket,
                     QObject* window);

    // The page extension of the pool's web pages.
    QString HTML_EXT = QStringLiteral(".htm");

    // Offers each entry of these pool indexes in turn (the selected rows of the entry list, top
    // to bottom) and writes its page into the file chosen, whatever its name ends in. A cancelled
    // dialog, a page that cannot be made and a file that cannot be written end the command; the
    // pages written stay. Answers how many were written.
    int SaveSelectedEntries(const QList<int>& entryIndexes);

private:
    const QList<std::shared_ptr<EntryClass>>& m_entries;
    BuildBracket m_buildBracket;
    QObject* m_window;
};
