// WebEntries: returned web entry blocks read as entries.
#include "interchange/WebEntries.h"

#include "interchange/BracketText.h"
#include "model/Globals.h"

#include <QDir>
#include <QFile>

namespace WebEntries {

namespace {

const QString kName = QStringLiteral("JavaName:");
const QString kEnd = QStringLiteral(":END");

// The value of the tag in the block: from just after the tag's first occurrence to the next
// ":END" (the block's end when there is none); present false when the block lacks the tag.
QString field(const QString& block, const QString& tag, Qt::CaseSensitivity tagCase, bool* present = nullptr)
{
    const qsizetype at = block.indexOf(tag, 0, tagCase);
    if (present)
        *present = at >= 0;
    if (at < 0)
        return {};
    const qsizetype from = at + tag.size();
    const qsizetype end = block.indexOf(kEnd, from, Qt::CaseInsensitive);
    return block.mid(from, end < 0 ? -1 : end - from);
}

QString field(const QString& block, const QString& tag, bool* present = nullptr)
{
    return field(block, tag, Qt::CaseInsensitive, present);
}

} // namespace

bool Valid_Pool_File(const QString& text)
{
    return text.contains(kName, Qt::CaseSensitive) &&
           text.contains(QLatin1String("JavaEmail:"), Qt::CaseInsensitive) &&
           text.contains(QLatin1String("JavaData:"), Qt::CaseInsensitive);
}

QList<std::shared_ptr<EntryClass>> ReadBlocks(const QString& text, const std::function<void()>& step)
{
    QList<std::shared_ptr<EntryClass>> entries;
    QString previous;
    qsizetype at = text.indexOf(kName, 0, Qt::CaseSensitive);
    while (at >= 0) {
        const qsizetype next = text.indexOf(kName, at + kName.size(), Qt::CaseSensitive);
        const QString block = text.mid(at, next < 0 ? -1 : next - at);
        at = next;

        auto entry = std::make_shared<EntryClass>();
        entry->name = Globals::Strip_Returns(field(block, kName, Qt::CaseSensitive));
        entry->email = Globals::Strip_All(field(block, QStringLiteral("JavaEmail:")));
        QString signature = entry->name + entry->email;
        for (int i = 0; i < 5; ++i) {
            bool present = false;
            entry->info[i] = field(block, QStringLiteral("JavaInfo%1:").arg(i + 1), &present);
            if (present)
                signature += entry->info[i];
        }
        entry->tie = Globals::Strip_All(field(block, QStringLiteral("JavaTiebreaker:")));
        const QString data = Globals::Strip_All(field(block, QStringLiteral("JavaData:")));
        const QList<QStringView> ids = QStringView(data).split(QLatin1Char(','));
        for (int game = 1; game <= entry->UBoundPicks() && game <= ids.size(); ++game)
            entry->setPicks(game, Globals::ValInt(ids[game - 1]));
        signature += entry->tie + data;

        // An e-mail that quotes itself holds its block twice in a row.
        if (signature.compare(previous, Qt::CaseInsensitive) != 0)
            entries.append(std::move(entry));
        previous = signature;
        if (step)
            step();
    }
    return entries;
}

QString Get_OSX_Mailbox(const FolderItem& folder)
{
    QFile mbox(QDir(folder.absoluteFilePath()).filePath(QStringLiteral("mbox")));
    if (!mbox.open(QIODevice::ReadOnly))
        return {};
    return BracketText::ReadText(mbox.readAll());
}

} // namespace WebEntries
