#pragma once
// Globals: small stateless helpers shared by the store's records, the panes, the report engine
// and the import and export code: text and number conversions.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <deque>
#include <memory>
#include <vector>

class QSaveFile;

namespace Globals {

// Control characters with a meaning of their own in the system's texts.
inline constexpr QChar kCR = QChar(13);
inline constexpr QChar kLF = QChar(10);
inline constexpr QChar kTab = QChar(9);
inline constexpr QChar kEndOfText = QChar(3);
inline constexpr QChar kUnitSeparator = QChar(31);

// Booleans: "True"/"False" for the store's typed values, "true"/"false" inside records; the
// reader takes "true" in any letter case as true and every other text as false.
QString boolStr(bool value);
QString boolString(bool value);
bool stringBool(const QString& text);
bool boolvalue(const QString& text);

// In-cell line breaks of report rows: CR to Chr(31), and Chr(31) to "<BR />".
QString ConvertCRs(const QString& text);
QString ConvertCRtoBR(const QString& text);

QString EncloseInString(const QString& text, const QString& delimiter);

// Numbers to text. A double is written in the shortest form that reads back to the same value.
QString Str(double value);
QString Str(int value);
QString Str(float value);

// The number at the start of the text (optional blanks, sign, digits, decimal point, exponent),
// 0 when the text does not start with one. Locale-free: "1.5" is one and a half everywhere.
double Val(QStringView text);
// The same number as a 32-bit integer: the fraction dropped, clamped to the Int32 range.
int ValInt(QStringView text);
// A double as a 32-bit integer: the fraction dropped, clamped to the Int32 range, NaN as 0.
int ToInt32(double value);

// Cuts the text at every occurrence of the separator and reads each field as a number.
QList<double> SplitToDouble(const QString& text, const QString& separator);
QList<int> SplitToIntArray(const QString& text, const QString& separator);

// Removal of spaces and control characters (see each for what it keeps).
QString Strip_All(const QString& text);        // spaces, CR, LF, TAB, Chr(3)
QString Strip_Returns(const QString& text);    // CR, LF, TAB, Chr(3); spaces stay
QString Strip_Whitespace(const QString& text); // runs of spaces to one; line breaks with one following space

} // namespace Globals

namespace Globals {

// Why a file could not be written, as the user is told it.
enum class WriteFailure {
    None,
    DiskFull,
    FolderNotWritable,
    FileNotWritable,
    NameTooLong,
    FolderMissing,
    Other
};

class PendingSync;

// Writes the bytes to a new file beside the target and renames it over the target, so that a
// failure at any point (a full disk, no rights) leaves the old file whole. False when the new
// content is not entirely written (without later: on disk); then failure, when given, tells
// why. With later the file's trip to the disk is started but not waited for: later's Sync
// finishes it, for many files at once.
bool WriteFileAtomically(const QString& path, const QByteArray& bytes, WriteFailure* failure = nullptr,
                         PendingSync* later = nullptr);
// Removes from the folder the new copies that writes with later left beside their targets when
// the program writing them ended before it could rename them (it was killed, or the machine
// stopped): files named target + ".hvwrite-" + process ID + "-" + a number, whose target's name
// ends in one of the endings, unless that process is another program still running. Files of any
// other name stay, a user's own copies among them.
void RemoveAbandonedWrites(const QString& folder, const QStringList& targetEndings);

// A new file written in pieces beside the target and put in its place at once by Commit, on
// disk: until then the target is untouched, and a failure at any point leaves the old file whole
// and nothing beside it. Dropped uncommitted, the new file is thrown away.
class AtomicWrite
{
public:
    explicit AtomicWrite(const QString& path);
    ~AtomicWrite();
    AtomicWrite(const AtomicWrite&) = delete;
    AtomicWrite& operator=(const AtomicWrite&) = delete;

    // Appends the bytes; false once a write has failed (the file could not be made, or this or
    // an earlier piece could not be written), and then nothing more is written.
    bool Write(const char* bytes, qsizetype size);
    // Replaces the target with what was written; false when it could not, or a write failed.
    bool Commit();
    // Why it failed; None while nothing has.
    WriteFailure Failure() const { return m_failure; }

private:
    QString m_path;
    std::unique_ptr<QSaveFile> m_file;
    WriteFailure m_failure = WriteFailure::None;
};

// Files written without waiting for the disk, put on disk together once the job has written
// them all: each file's data and the folders that hold their new names, and nothing else, so the
// job waits for its own writes and never for what other programs write to the same disk. One per
// job; dropped unsynced, the files stay as written, left to the system's own flush.
class PendingSync
{
public:
    PendingSync() = default;
    ~PendingSync();
    PendingSync(const PendingSync&) = delete;
    PendingSync& operator=(const PendingSync&) = delete;

    // Puts every file written with this since the last Sync on disk, then their folders' entries.
    // False when that failed; then failure, when given, tells why.
    bool Sync(WriteFailure* failure = nullptr);

private:
    friend bool WriteFileAtomically(const QString&, const QByteArray&, WriteFailure*, PendingSync*);
    // Takes a file whose data is on its way to the disk, open, and the folder holding it.
    void Add(int file, const QByteArray& folder);
    // Waits until the data of the oldest file still open has been written out, and closes it.
    void WaitForOldest();

    std::deque<int> m_open;
    std::vector<QByteArray> m_folders;
    int m_error = 0; // the first failure while waiting, as the system told it
};

} // namespace Globals

namespace Globals {

// A number written with a picture: "0" a digit always shown, "#" a digit shown only when
// significant, "." the decimal point, a trailing "%" multiplies by 100 and appends the sign.
// The value is rounded (halves away from zero) to the picture's decimals: "#0.0%" of 2/3 is
// "66.7%", "0.00" of 3 is "3.00".
QString FormatNumber(double value, const QString& picture);

} // namespace Globals

#include <QFile>
#include <QFileInfo>

#include <stdexcept>

namespace Globals {

// Text that crosses to the web and to e-mail and back.
// Percent-encodes (UTF-8, upper-case hexadecimal) every byte but letters, digits, "-", ".",
// "_" and "~", so a value can never break out of a query string or a link in a page.
QString ConvertURLencodings(const QString& text);
// Decodes the quoted-printable text of a mailed web entry, in the mail's bodies only (never in
// its headers): the codes of punctuation, of "=" and of characters beyond ASCII, soft line breaks
// removed; any other "=" stays as written. Then drops NUL, Chr(3) and TAB. Each line break of the
// mail (CR LF, CR or a bare LF) becomes one CR.
QString StripEmailEncodings(const QString& text);
// The form of an address: local part "@" dotted domain, ending in a dot and two or more letters.
bool IsValidEmail(const QString& text);
// Outside text (a participant's, a team's, a region's) as the text of a report cell: the cell
// markers the report table reads ("#lnk#", "#image#", ...) are taken out, so only markup the
// program makes itself carries one.
QString WithoutCellMarkers(QString text);
// The same on one line: line breaks and TABs become blanks, so the row keeps its cells.
QString PlainCellText(const QString& text);
// A link address as written into an "href": a page address, absolute ("http:", "https:",
// "mailto:") or relative, HTML-escaped; any other scheme ("javascript:") gives "".
QString SafeLinkAddress(const QString& address);
// A heading as an XML element name: every character a name may not hold becomes "_", a name that
// may not start as it does gets "_" before it, and an empty heading is "Field".
QString XmlElementName(const QString& heading);

// Error codes of file and folder operations.
inline constexpr int kFileNoError = 0;
inline constexpr int kFileSharingViolation = 32;
inline constexpr int kFileDestDoesNotExist = 100;
inline constexpr int kFileNotFound = 101;
inline constexpr int kFileAccessDenied = 102;
inline constexpr int kFileNotEnoughMemory = 103;
inline constexpr int kFileInUse = 104;
inline constexpr int kFileInvalidName = 105;
// Any other failure is reported as its system error number, negated.

// Deletes the folder and everything in it; a symbolic link is deleted as a link, never
// followed. 0 when all is gone, else the code of the first failure (the folder then stays).
// Without continueOnError the first failure stops the deletion.
int DeleteEntireFolder(const QFileInfo& folder, bool continueOnError);
// Deletes everything inside the folder and keeps it; failures are skipped.
void DeleteFilesFromFolder(const QFileInfo& folder);
// The code a write to the item would meet now: 0, 101 (no file yet), 100 (no folder), 102
// (not writable) or 105 (no name).
int LastErrorCode(const QFileInfo& item);
// True for 0, 101 and unknown codes; for a known failure, shows what went wrong with the
// item's path and answers false.
bool LastErrorCodeIsValid(const QFileInfo& item);
bool LastErrorCodeIsValid(const QFileInfo& item, int errorCode);
// The name cut at its last ".": "a.b.hvl" gives "a.b", "name." gives "name".
QString nameWithoutExtension(const QFileInfo& item);
// The file a write to the item replaces or makes: the end of its symbolic links, also where that
// file does not exist yet, as an atomic write follows them; the item itself when it is no link.
QFileInfo EndOfLinks(const QFileInfo& item);

// Files the user names to open or import come from anywhere. Only a regular file is read, links
// followed: a pipe would wait for a writer for ever, and a device such as /dev/zero never ends
// while it tells the size 0. And no more than kLargestRead bytes of one, whatever size it tells;
// a pool of 100,000 entries is some 30 MB.
inline constexpr qint64 kLargestRead = qint64(256) * 1024 * 1024;
enum class ReadRefusal {
    None,
    Missing,    // nothing there, or a link to nothing
    NotAFile,   // a folder, a pipe, a device or a socket
    TooLarge,   // more than the limit
    Unreadable, // it could not be opened or read
};
// What refuses the file as it stands now, before it is opened (TooLarge by the size it tells).
ReadRefusal RefusalOf(const QFileInfo& file, qint64 limit = kLargestRead);
// Opens the file read-only, when it is a regular file within the limit as the opened file itself
// tells (so that nothing swapped in after a check is read, and no pipe is waited on).
ReadRefusal OpenForReading(const QFileInfo& file, QFile& in, qint64 limit = kLargestRead);
// The rest of an opened file, read to its end but never past limit bytes from its start:
// TooLarge when it holds more, whatever size it tells.
ReadRefusal ReadRest(QFile& in, QByteArray& bytes, qint64 limit = kLargestRead);
// The whole file, opened and read as above.
ReadRefusal ReadWholeFile(const QFileInfo& file, QByteArray& bytes, qint64 limit = kLargestRead);
// The whole file for an import: throws FileRefused (below) for a file that is no regular file or
// too large, std::runtime_error for one that is missing or cannot be read.
QByteArray ReadFileToImport(const QFileInfo& file);
// What the user is told of a file that is no regular file or too large (empty for the other
// refusals, which each reader tells in its own words), when it was chosen for an import or to
// be opened.
QString ImportRefusalMessage(ReadRefusal why, const QFileInfo& file);
QString OpenRefusalMessage(ReadRefusal why, const QFileInfo& file);
// Thrown by readers for a file that is no regular file or too large, before anything of it is taken.
struct FileRefused : std::runtime_error
{
    FileRefused(ReadRefusal refusal, const QFileInfo& refusedFile)
        : std::runtime_error("file refused"), why(refusal), file(refusedFile)
    {
    }
    ReadRefusal why;
    QFileInfo file;
};

} // namespace Globals

struct PopupMenuContents;

namespace Globals {

// The row texts of a pop-up menu, row 0 first.
QList<QString> ListArray(const PopupMenuContents& menu);

// Compares two dotted version texts number by number ("0.9.10" is after "0.9.4"); a missing or
// non-numeric part counts as 0. Negative, 0 or positive as a is before, equal to or after b.
int CompareVersions(const QString& a, const QString& b);

} // namespace Globals

namespace Globals {

// The process's one random generator, seeded once from the platform on first use. An integer
// drawn uniformly from low to high, both included.
int RandomInt(int low, int high);
// Starts the generator over from a seed, so that a run can be repeated (tests).
void SeedRandom(quint32 seed);

} // namespace Globals
