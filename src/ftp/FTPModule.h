#pragma once
// FTPModule: the FTP library's text and remote-path functions: cutting texts, quoting names,
// joining and comparing remote paths, reading a 257 reply, byte counts, text-file extensions
// and the "CWD" a change of directory needs. Remote paths use "/" and are never normalised:
// at most one trailing "/" is ignored where a function says so. Comparisons ignore letter case.

#include <QString>
#include <QStringList>
#include <QStringView>

#include <memory>

class FTPCommand;

namespace FTPModule {

// The text is the word, letter case aside: a verb, a state or a kind name ("retr" is "RETR").
inline bool SameWord(QStringView text, const char* word)
{
    return text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

// The text before, resp. after, the first occurrence of the separator; empty when it is absent.
QString GetBefore(const QString& text, const QString& separator);
QString GetAfter(const QString& text, const QString& separator);
// The text between two double quotes, inner quotes left as they are.
QString Quote(const QString& text);
// A server's text as a message shows it: its first kShownReply characters, then "…" when it
// runs on, so no server fills a window with its words.
inline constexpr qsizetype kShownReply = 300;
QString ShownReply(const QString& text);

// The two directories are the same once one trailing "/" is removed from each.
bool MatchDirectory(const QString& first, const QString& second);
// The directory above the path: "/" above a first-level path, current for the root or a bare
// name, otherwise the path without its last part, made absolute against current.
QString ParentDirectory(const QString& path, const QString& current);
// The last part of the path, one trailing "/" ignored; empty for the root.
QString NameFromPath(const QString& path);
// An absolute path unchanged; otherwise base, a "/" when base does not end in one, and path.
QString RelativeToAbsolute(const QString& base, const QString& path);
// The directory a 257 reply names: the quoted path from its first double quote to the closing
// one, each doubled quote inside read as one (empty when it is never closed), or its first word
// when it holds no quote. Text after the closing quote is commentary.
QString DirectoryFromResponse(const QString& message);
// Replaces command by "CWD" with the target and answers true when the target is not empty and
// differs from current (a trailing "/" counts here); otherwise leaves it alone.
bool ChangeDirectories(const QString& target, const QString& current, std::shared_ptr<FTPCommand>& command);

// The reply that ends a data transfer says it completed: 226, or 250 as some servers send.
bool TransferComplete(int code);

// A byte count in B (grouped), K, MB or GB, in the number format of the default locale.
QString FormatBytes(qint64 bytes);

// The extensions of text files, filled on first use. The list itself is returned: an extension a
// caller appends counts for every later IsTextFile. Shared by the whole application.
QStringList& TextExtensions();
// The name's extension (the whole name when it has no ".") is one of TextExtensions().
bool IsTextFile(const QString& path);

// The whole number the text begins with (blanks and a sign allowed), 0 when none; exact over the
// 64-bit range, where sizes and offsets live, and held at its ends beyond it.
qint64 LeadingNumber(QStringView text);

} // namespace FTPModule
