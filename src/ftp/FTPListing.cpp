#include "ftp/FTPListing.h"

#include "ftp/FTPLimits.h"

#include <stdexcept>

FTPListing::FTPListing(const QString& path) : myPath(path)
{}

FTPListing::FTPListing(const QString& path, const QString& text, const QDateTime& now) : myPath(path)
{
    Parse(text, now);
}

FTPListing::FTPListing(const FTPListing& source, bool visible)
    : myPath(source.myPath), myText(source.myText), myValid(source.myValid), myOverflowed(source.myOverflowed)
{
    for (const auto& item : source.myItems)
        if (item->Visible() == visible)
            myItems.append(item);
}

void FTPListing::Parse(const QString& text, const QDateTime& now)
{
    myItems.clear();
    myText = text;
    myValid = false;
    myOverflowed = false;
    const QString base = myPath.startsWith(QLatin1Char('/')) ? myPath : QString();

    // A listing sent with CR LF line ends, as the protocol has it, ends its lines there only: a
    // lone CR or LF is part of a name. One without any CR LF ends a line at a lone CR or LF.
    const bool crlf = text.contains(QLatin1String("\r\n"));
    const auto endsLine = [&text, crlf](qsizetype at) {
        if (crlf)
            return text[at] == QLatin1Char('\r') && at + 1 < text.size() && text[at + 1] == QLatin1Char('\n');
        return text[at] == QLatin1Char('\r') || text[at] == QLatin1Char('\n');
    };
    qsizetype start = 0;
    const qsizetype size = text.size();
    // Reused for the lines that give no item.
    std::shared_ptr<FTPListItem> item;
    while (start <= size) {
        qsizetype end = start;
        while (end < size && !endsLine(end))
            ++end;
        if (!item)
            item = std::make_shared<FTPListItem>(QString(), base, now);
        item->Parse(myText, start, end - start, base, now);
        if (item->IsValid()) {
            if (myItems.size() == FTPLimits::kListingItems) {
                myOverflowed = true;
                return;
            }
            myItems.append(std::move(item));
            myValid = true;
        }
        if (end < size && text[end] == QLatin1Char('\r') && end + 1 < size &&
            text[end + 1] == QLatin1Char('\n'))
            ++end;
        start = end + 1;
    }
}

std::shared_ptr<FTPListItem> FTPListing::Item(int index) const
{
    if (index < 0 || index >= myItems.size())
        throw std::out_of_range("no such item in the listing");
    return myItems[index];
}
