#pragma once
// FileClass: the string-keyed store behind a pool file and the application preferences. Every
// setting, entry, team, report, list and window record of a pool lives here as text; typed
// accessors turn values to and from their text forms, with the default at each call site.

#include "model/BracketTopology.h"

#include <QColor>
#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QRect>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class EntryClass;
class QObject;
struct PoolKey;
class FieldClass;
class ReportClass;
class TeamClass;
struct ListBoxContents;
struct PopupMenuContents;
struct ScreenGeometry;

// A file or folder reference; an empty path stands for "no item".
using FolderItem = QFileInfo;

class FileClass
{
public:
    // An empty store with no backing file.
    FileClass() = default;
    // Reads pool text (records ended by CR, key TAB value) under a progress window over the
    // parent. Callers remove LF from file text first.
    FileClass(const QString& poolText, QObject* parent, bool show);
    // Reads the preferences file, creating it empty when it does not exist; ok tells whether
    // the file could be created and read.
    static FileClass FromFile(const FolderItem& file, bool* ok = nullptr);
    // Reads pool text from its UTF-8, as the text's constructor reads it with LF removed,
    // decoding and reading it a block at a time: no copy of the whole text is made. None when the
    // bytes are not UTF-8.
    static std::optional<FileClass> FromUtf8(QByteArrayView utf8, QObject* parent, bool show);
    // Pool text read from its UTF-8 as FromUtf8 reads it, the bytes handed over in pieces of any
    // size as they come (a character may be cut between two), so that none need be held whole.
    // size: the bytes expected, for the progress and the room made for the records; lineEnds their
    // CRs when known (-1: estimated from the size).
    class Utf8Reading
    {
    public:
        Utf8Reading(qsizetype size, qsizetype lineEnds, QObject* parent, bool show);
        ~Utf8Reading();
        Utf8Reading(const Utf8Reading&) = delete;
        Utf8Reading& operator=(const Utf8Reading&) = delete;
        // False once bytes that are not UTF-8 were met; nothing more is read then.
        bool add(QByteArrayView bytes);
        // The store read; none when the bytes were not UTF-8 or ended inside a character.
        std::optional<FileClass> finish();

    private:
        struct State;
        std::unique_ptr<State> m_state;
    };

    bool Saved = false;
    FolderItem theFile;

    bool Created() const { return !theFile.filePath().isEmpty(); }
    // Attaches the file with its Mac codes and writes the store into it; false when it could
    // not be written.
    bool Create_File(const FolderItem& file, const QString& creator, const QString& type);

    QString GetString(const QString& key, const QString& defaultValue) const;
    void SetString(const QString& key, const QString& value);
    void DeletePref(const QString& key);
    bool HasKey(const QString& key) const;
    int Count() const { return int(m_records.size()) - m_deadRecords; }
    // Keys in enumeration order (the order in which they were first stored).
    QList<QString> Keys() const;

    // The whole store as pool text, under a "Saving File..." progress window over the parent.
    // The records stand between an opening and a closing line that both give their number, so
    // that a reader can tell a text that ends early (see TextCheck); older texts have neither.
    QString WriteDataString(QObject* parent) const;
    // The same text as UTF-8, handed to put in blocks of blockSize bytes (the last one shorter),
    // the first with room bytes left free at its front; put may change the bytes it is given.
    // False when put refused a block: nothing more was made after it.
    using BlockTaker = std::function<bool(char* block, qsizetype size)>;
    bool WriteDataUtf8(qsizetype room, qsizetype blockSize, const BlockTaker& put, QObject* parent) const;

    // What the pool text this store was read from says of its own end.
    enum class TextCheck {
        Unchecked, // no opening line (an older text, or none read), or a text an older program
                   // rewrote (its closing line stands before other records): nothing to check
        Whole,     // every record between the opening and the closing line is there
        CutShort,  // it has the opening line but not its closing line, or fewer records: the
                   // text ends early (a copy, a sync or a write that did not finish)
    };
    TextCheck textCheck() const { return m_textCheck; }
    // Replaces the backing file atomically; false (and a message when no file is attached)
    // when nothing was written. The old file stays intact on any failure.
    bool WriteFile();

    // Value escaping: CR, LF and TAB become "^CR", "^LF" and "^TAB"; the markers read back in
    // any letter case.
    static QString Strip_CRs(const QString& value);
    static QString Convert_CRs(const QString& stored);

    // Typed values. An absent key gives the default; a present key that does not parse gives
    // the type's zero.
    bool GetBoolean(const QString& key, bool defaultValue) const;
    void SetBoolean(const QString& key, bool value);
    int GetInteger(const QString& key, int defaultValue) const;
    void SetInteger(const QString& key, int value);
    double GetDouble(const QString& key, double defaultValue) const;
    void SetDouble(const QString& key, double value);
    float GetSingle(const QString& key, float defaultValue) const;
    void SetSingle(const QString& key, float value);
    QColor GetColor(const QString& key, const QColor& defaultValue) const;
    void SetColor(const QString& key, const QColor& value);
    // Sets the stored seconds on the given date and returns that same date.
    QDateTime& GetDate(const QString& key, QDateTime& date) const;
    void SetDate(const QString& key, const QDateTime& date);
    FolderItem GetFolderItem(const QString& key, const FolderItem& defaultItem, bool nilIfMissing) const;
    FolderItem GetFolderItemNil(const QString& key, const FolderItem& defaultItem) const;
    void SetFolderItem(const QString& key, const FolderItem& item);

    // Arrays: the upper bound under key + " NElements", element i under key + "(i)". Getters
    // fill the caller's array in place, its length and elements serving as defaults.
    void GetArrayBoolean(const QString& key, QList<bool>& values) const;
    void SetArrayBoolean(const QString& key, const QList<bool>& values);
    void GetArrayDouble(const QString& key, QList<double>& values) const;
    void SetArrayDouble(const QString& key, const QList<double>& values);
    void GetArrayInteger(const QString& key, QList<int>& values) const;
    void SetArrayInteger(const QString& key, const QList<int>& values);
    void GetArraySingle(const QString& key, QList<float>& values) const;
    void SetArraySingle(const QString& key, const QList<float>& values);
    void GetArrayString(const QString& key, QList<QString>& values) const;
    void SetArrayString(const QString& key, const QList<QString>& values);

    // A declared setting read with its declared default, as its type reads it (a folder as its
    // path, none when missing; a window record as a QRect, an empty one when none), and written
    // from such a value. Only the pool document and the
    // model write pool settings; everyone else reads them.
    QVariant Value(const PoolKey& key) const;
    void SetValue(const PoolKey& key, const QVariant& value);
    QString GetString(const PoolKey& key) const;
    bool GetBoolean(const PoolKey& key) const;
    int GetInteger(const PoolKey& key) const;
    double GetDouble(const PoolKey& key) const;
    QColor GetColor(const PoolKey& key) const;
    // The stored file or folder; none while the pool has none or it is no absolute path.
    FolderItem GetFolderItem(const PoolKey& key) const;
    QList<double> GetArrayDouble(const PoolKey& key) const;
    QList<int> GetArrayInteger(const PoolKey& key) const;
    QList<QString> GetArrayString(const PoolKey& key) const;
    QList<bool> GetArrayBoolean(const PoolKey& key) const;
    bool HasKey(const PoolKey& key) const;

    static QString CountKey(const QString& key);
    static QString ElementKey(const QString& key, int index);

    // The upper bound stored for an array, clamped to what the store can hold: below -1 reads
    // as -1 (empty), beyond the records present as the most that can exist, never below the
    // caller's own bound. Inside an operation on nested arrays it is also clamped to the elements
    // the operation has left, which it then takes.
    int StoredUpperBound(const QString& key, int defaultBound) const;
    // Removes an array's count and element records.
    void Remove_Array(const QString& key);

    // Report definitions and their columns. A report under K is fifteen typed records (K + " Index"
    // ...) and its column array under K + " Fields"; a column under F is one record F + " Fields"
    // of nine parts joined by Chr(31). The array writers remove the records of elements past the
    // new end; the readers put a new object in every element.
    void Set_Report(const QString& key, const ReportClass& report);
    ReportClass& Get_Report(const QString& key, ReportClass& report) const;
    void Set_Report_Array(const QString& key, const QList<std::shared_ptr<ReportClass>>& reports);
    void Get_Report_Array(const QString& key, QList<std::shared_ptr<ReportClass>>& reports) const;
    void Set_Fields(const QString& key, const FieldClass& field);
    FieldClass& Get_Fields(const QString& key, FieldClass& field) const;
    void Set_Fields_Array(const QString& key, const QList<std::shared_ptr<FieldClass>>& fields);
    void Get_Fields_Array(const QString& key, QList<std::shared_ptr<FieldClass>>& fields) const;

    // Entry and team records. An entry is one record under key + " Data", its fields joined
    // by the unit separator; a team is six records, key + " Abbr", " Eliminated", " ID",
    // " Name", " Record" and " Seed". The array forms keep the upper bound under
    // key + " NElements" and element i under key + "(i)".
    void Set_HV_Entry(const QString& key, const EntryClass& entry);
    // A new entry read from the record, with picks for the given number of games (64 for an
    // older pool); the given entry when there is no record.
    std::shared_ptr<EntryClass> Get_HV_Entry(const QString& key, std::shared_ptr<EntryClass> entry,
                                             int games = BracketTopology::kNumberOfGames) const;
    void Set_HV_Team(const QString& key, const TeamClass& team);
    // Fills the given team (a new one when none is given) and returns it.
    std::shared_ptr<TeamClass> Get_HV_Team(const QString& key, std::shared_ptr<TeamClass> team) const;
    // Writers replace the stored array whole, so no element beyond the new bound is left.
    // Readers resize the caller's array in place (its length is the default) and fill it with
    // new objects; entries are read with picks for the given number of games.
    void Set_HV_Array_Entry(const QString& key, const QList<std::shared_ptr<EntryClass>>& entries);
    void Get_HV_Array_Entry(const QString& key, QList<std::shared_ptr<EntryClass>>& entries,
                            int games = BracketTopology::kNumberOfGames) const;
    void Set_HV_Array_Team(const QString& key, const QList<std::shared_ptr<TeamClass>>& teams);
    void Get_HV_Array_Team(const QString& key, QList<std::shared_ptr<TeamClass>>& teams) const;
    // List box, pop-up menu and window records under a base key. The getters fill the caller's
    // description, its current values serving as defaults; stored rows and items are appended
    // after those it already holds.
    void SetListbox(const QString& key, const ListBoxContents& list);
    void GetListBox(const QString& key, ListBoxContents& list) const;
    // As above with every cell's tag and its type code.
    void SetListbox_CT(const QString& key, const ListBoxContents& list);
    void GetListbox_CT(const QString& key, ListBoxContents& list) const;
    void SetPopupMenu(const QString& key, const PopupMenuContents& menu);
    void GetPopupMenu(const QString& key, PopupMenuContents& menu) const;
    // Window bounds as "left,top,width,height"; no bounds removes the record.
    void SetWindow(const QString& key, const std::optional<QRect>& bounds);
    // Takes the stored bounds when their top-left corner lies on one of the screens; where the
    // platform places windows itself, takes the stored size alone.
    void GetWindow(const QString& key, QRect& bounds, const ScreenGeometry& screens) const;

    QString fileCreator() const { return m_fileCreator; }
    QString fileType() const { return m_fileType; }

private:
    struct Record
    {
        QString key;
        QString value; // escaped
        bool live = true;
        // An entry's record made at save holds its escaped value as the UTF-8 the file takes, in
        // place of value: it is written out as it is.
        bool inUtf8 = false;
        QByteArray utf8;

        // The escaped value, whichever form holds it.
        QString text() const { return inUtf8 ? QString::fromUtf8(utf8) : value; }
        void setText(const QString& escaped);
        // Takes the bytes into the record's own memory, reused where they fit.
        void setUtf8(QByteArrayView escaped);
    };

    // The key as the index holds it; a key of ASCII letters is folded by lowering them.
    static QString foldKey(const QString& key);
    // The key's record, made (empty) when the store has none.
    Record& recordFor(QString key);
    void readLine(QStringView line);
    // A pool text read piece by piece (the pieces between its CRs), in order.
    struct TextReading;
    void readPiece(QStringView piece, TextReading& reading);
    void endReading(const TextReading& reading);
    void compact();

    // Rewrites an entry array that stands last in the store in place; false when it does not.
    bool rewriteTrailingEntries(const QString& key, const QList<std::shared_ptr<EntryClass>>& entries);
    template <typename Sink> void writeData(Sink& sink, QObject* parent) const;
    void Remove_Report(const QString& key);
    void Remove_Fields(const QString& key);

    // Every element of an array needs a record of its own, so one operation on nested arrays
    // (reports and their columns) visits at most a few elements per record, however many each
    // count claims: a damaged file cannot make memory or time grow faster than the file.
    class ElementBudget
    {
    public:
        explicit ElementBudget(const FileClass& store);
        ~ElementBudget();
        ElementBudget(const ElementBudget&) = delete;
        ElementBudget& operator=(const ElementBudget&) = delete;

    private:
        const FileClass& m_store;
    };
    void readListBox(const QString& key, ListBoxContents& list, bool withTags) const;
    void writeListBox(const QString& key, const ListBoxContents& list, bool withTags);
    void SetListboxCellTag(const QString& tagKey, const QVariant& tag);
    QVariant GetListboxCellTag(const QString& key, int row, int column) const;
    // A stored count, never below 0 nor above the number of records, so a damaged count cannot
    // make a reader or writer run away.
    int storedCount(const QString& key, int defaultCount) const;

    template <typename T, typename Get> void getArray(const QString& key, QList<T>& values, Get get) const;
    template <typename T, typename Set> void setArray(const QString& key, const QList<T>& values, Set set);

    // Insertion-ordered records with an index by case-folded key; removal leaves a dead record
    // that a later compaction drops, so removing many keys stays linear.
    std::vector<Record> m_records;
    QHash<QString, qsizetype> m_index;
    int m_deadRecords = 0;
    // The elements the operation in progress may still visit; none in progress at depth 0.
    mutable qint64 m_elementsLeft = 0;
    mutable int m_budgetDepth = 0;
    QString m_fileCreator;
    QString m_fileType;
    TextCheck m_textCheck = TextCheck::Unchecked;
};
