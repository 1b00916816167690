// HarborvaleGlobals: the pool-wide helpers: the dialogs' starting folder, the open-pool test, the
// tiled backdrop, team-list checks, tagged replies, web-safe names and the report upgrade test.
#include "model/HarborvaleGlobals.h"

#include "model/AppPrefKeys.h"
#include "model/Globals.h"
#include "model/OpenPoolWindows.h"

#include <QCryptographicHash>
#include <QDir>
#include <QPainter>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>

namespace {

FolderItem documentsFolder()
{
    return FolderItem(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

// The path that names the file however it was reached (links, "..", relative parts); a file
// that no longer exists keeps its cleaned absolute path.
QString canonicalPath(const FolderItem& file)
{
    const QFileInfo fresh(file.absoluteFilePath());
    const QString canonical = fresh.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(fresh.absoluteFilePath()) : canonical;
}

// The n-th field (from 1) of the text cut at every occurrence of the separator, letter case
// ignored; empty when there are fewer fields.
QString nthField(const QString& text, const QString& separator, int n)
{
    return text.split(separator, Qt::KeepEmptyParts, Qt::CaseInsensitive).value(n - 1);
}

bool isAsciiLetterOrDigit(QChar ch)
{
    const char16_t c = ch.unicode();
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

} // namespace

namespace HarborvaleGlobals {

FolderItem DefaultFileDirectory()
{
    const FolderItem documents = documentsFolder();
    const FolderItem folder = Prefs().GetFolderItem(AppPrefKeys::OpenSaveFolder, documents, false);
    if (folder.filePath().isEmpty() || !folder.isDir())
        return documents;
    return folder;
}

void DefaultFileDirectorySet(const FolderItem& folder)
{
    Prefs().SetFolderItem(AppPrefKeys::OpenSaveFolder, folder);
}

bool IsFileOpen(const FolderItem& file)
{
    if (file.filePath().isEmpty())
        return false;
    const QString wanted = canonicalPath(file);
    const auto windows = OpenPoolWindows::frontToBack();
    for (auto it = windows.crbegin(); it != windows.crend(); ++it) {
        if (!it->store || !it->store->Created() || canonicalPath(it->store->theFile) != wanted)
            continue;
        if (it->bringToFront)
            it->bringToFront();
        OpenPoolWindows::movedToFront(it->window);
        return true;
    }
    return false;
}

bool SameFile(const FolderItem& a, const FolderItem& b)
{
    return !a.filePath().isEmpty() && !b.filePath().isEmpty() && canonicalPath(a) == canonicalPath(b);
}

QImage Draw_Picture(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    if (picture.isNull()) {
        MsgBoxPC(QStringLiteral("Paint Bracket Picture Error: Not enough memory to continue"), nullptr,
                 QString());
        return {};
    }
    const QImage tile = BackgroundTile ? BackgroundTile() : QImage();
    if (tile.isNull()) { // also a tile of no size, which would never cover the picture
        qWarning("The backdrop tile is missing; no backdrop is drawn.");
        return {};
    }
    picture.fill(Qt::white);
    const int columns = int(std::ceil(double(width) / tile.width()));
    const int rows = int(std::ceil(double(height) / tile.height()));
    QPainter painter(&picture);
    for (int c = 0; c < columns; ++c) {
        for (int r = 0; r < rows; ++r)
            painter.drawImage(QPoint(c * tile.width(), r * tile.height()), tile);
    }
    return picture;
}

namespace {

bool isWholeNumber(const QString& text)
{
    return !text.isEmpty() &&
           std::all_of(text.cbegin(), text.cend(), [](QChar ch) { return ch >= QLatin1Char('0') && ch <= QLatin1Char('9'); });
}

} // namespace

QString FormatPoolTeams(const QString& text)
{
    QString result = text;
    result.replace(Globals::kLF, Globals::kCR);
    result.replace(QString(2, Globals::kCR), QString(Globals::kCR));
    result.replace(Globals::kCR, kTeamListLineEnd);
    return result;
}

int PoolTeamsCount(const QString& text)
{
    if (!text.contains(kTeamListHeading, Qt::CaseInsensitive))
        return 0;
    const qsizetype lines = text.count(kTeamListLineEnd) + 1;
    if (lines != 75 && lines != 78)
        return 0;
    const QStringList rows = text.split(kTeamListLineEnd);
    // The First Four indexes on line 5 and the three more team lines always come together.
    const QString firstFourLine = QString(rows.at(4)).remove(Globals::kTab);
    const bool firstFour = firstFourLine.contains(QLatin1Char(','));
    if (firstFour != (lines == 78))
        return 0;
    // The indexes reach the bracket, the scoring, the reports' links and the web form's script:
    // four fields, each empty or a first-round slot's team 0 to 64, no team twice.
    if (firstFour) {
        const QStringList indexes = firstFourLine.split(QLatin1Char(','));
        if (indexes.size() != 4)
            return 0;
        QList<int> seen;
        for (const QString& index : indexes) {
            if (index.isEmpty())
                continue;
            if (!isWholeNumber(index) || index.size() > 2 || index.toInt() > 64)
                return 0;
            const int team = index.toInt();
            if (team != 0 && seen.contains(team))
                return 0;
            seen.append(team);
        }
    }
    // A team's ID is its index in the pool's team array.
    const int teams = firstFour ? 68 : 65;
    for (int i = 1; i <= teams; ++i) {
        if (rows.at(5 + i).section(Globals::kTab, 3, 3) != QString::number(i))
            return 0;
    }
    return teams;
}

bool Check_Pool_Teams_Content(const QString& text)
{
    return PoolTeamsCount(text) != 0;
}

QString GetTagValue(const QString& text, const QString& tag, int n)
{
    const QString opening = QLatin1Char('<') + tag + QLatin1Char('>');
    const QString closing = QLatin1String("</") + tag + QLatin1Char('>');
    const QString record = n >= 2 ? nthField(text, closing, n) + closing : text;
    return nthField(nthField(record, opening, 2), closing, 1);
}

QString GetValidWebName(const QString& name)
{
    QString result;
    for (const QChar ch : name) {
        if (isAsciiLetterOrDigit(ch) || ch == QLatin1Char('-'))
            result.append(ch);
        else if (ch == QLatin1Char('/') || ch == QLatin1Char('(') || ch == QLatin1Char('_'))
            result.append(QLatin1Char('_'));
    }
    if (result.size() <= kLongestWebName)
        return result;
    // Page numbers, extensions and ".xml" still fit in a file name of 255 bytes.
    const QByteArray code =
        QCryptographicHash::hash(result.toLatin1(), QCryptographicHash::Sha1).toHex().left(8);
    return result.left(kLongestWebName - 9) + QLatin1Char('-') + QString::fromLatin1(code);
}

bool ReportsHaveChanged(const QString& version)
{
    return Globals::CompareVersions(version, QStringLiteral("0.9.4")) < 0;
}

} // namespace HarborvaleGlobals
