#include "model/FileClass.h"

#include "model/Globals.h"
#include "model/MessageSeam.h"
#include "model/ProgressSeam.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <cstring>

namespace {

// Opens the progress window for a run of n steps: up to 50 rises of the bar, one every
// n / 50 steps, so the window is redrawn at most 50 times whatever the size of the store.
class ProgressSteps
{
public:
    ProgressSteps(QObject* parent, qsizetype n, const QString& label) : m_window(ProgressWindow::open(parent))
    {
        if (n < 50) {
            m_window->setMaximum(int(n));
            m_step = 1;
        } else {
            m_window->setMaximum(50);
            m_step = n / 50;
        }
        m_window->setLabel(label);
    }
    ~ProgressSteps() { m_window->close(); }

    void show() { m_window->show(); }

    void advance()
    {
        if (m_counter == m_step) {
            ++m_rises;
            // Past the maximum the bar simply stays full.
            m_window->setValue(int(std::min<qsizetype>(m_rises, m_window->maximum())));
            m_window->updateNow();
            m_counter = 1;
        } else {
            ++m_counter;
        }
    }

private:
    std::unique_ptr<ProgressWindow> m_window;
    qsizetype m_step = 1;
    qsizetype m_counter = 1;
    qsizetype m_rises = 0;
};

// The place of a record's one tab; -1 when it has none or more than one. The two searches cover
// the record once.
qsizetype onlyTab(QStringView line)
{
    const qsizetype tab = line.indexOf(Globals::kTab);
    return tab < 0 || line.indexOf(Globals::kTab, tab + 1) >= 0 ? -1 : tab;
}

// The lines that open and close a pool text, each with the number of records between them. An
// older program keeps them as ordinary records, so a text it rewrote holds the closing line
// before its own records: such a text is read as an older one.
const QString kTextOpening = QStringLiteral("Pool Text Records");
const QString kTextClosing = QStringLiteral("Pool Text End");

bool isKey(QStringView line, qsizetype tab, const QString& key)
{
    return tab == key.size() && line.left(tab).compare(key, Qt::CaseInsensitive) == 0;
}

} // namespace

struct FileClass::TextReading
{
    qsizetype piece = 0;      // the piece's place in the text
    qsizetype announced = -1; // the opening line's number of records; -1 without one
    qsizetype closed = -1;    // the number the closing line gives, while it is the last record
    bool closingSeen = false;
    qsizetype records = 0;
};

FileClass::FileClass(const QString& poolText, QObject* parent, bool show)
{
    const auto pieces = QStringView(poolText).split(Globals::kCR);
    // Room for every record at once: the records and their index do not grow step by step.
    m_records.reserve(size_t(pieces.size()));
    m_index.reserve(pieces.size());
    ProgressSteps progress(parent, pieces.size(), QStringLiteral("Opening File..."));
    if (show)
        progress.show();
    TextReading reading;
    for (const QStringView piece : pieces) {
        progress.advance();
        readPiece(piece, reading);
    }
    endReading(reading);
}

// The reading of one text from its UTF-8: the store it fills, its progress, the block being
// decoded, the piece gathered across blocks, and the bytes of a character cut at a block's end.
struct FileClass::Utf8Reading::State
{
    State(qsizetype pieces, QObject* parent) : progress(parent, pieces, QStringLiteral("Opening File...")) {}

    FileClass store;
    ProgressSteps progress;
    TextReading reading;
    // A BOM is kept as a character, at the start as at any block's start.
    QStringDecoder utf16{QStringDecoder::Utf8,
                         QStringDecoder::Flag::ConvertInitialBom | QStringDecoder::Flag::Stateless};
    QString text;
    QString carried;
    QByteArray cut;
    bool ok = true;

    // LF has no place in a pool text; it is dropped wherever it stands. lineFeeds tells whether
    // the piece may hold one.
    void take(QStringView piece, bool lineFeeds)
    {
        progress.advance();
        if (!lineFeeds || !piece.contains(Globals::kLF)) {
            store.readPiece(piece, reading);
            return;
        }
        QString kept = piece.toString();
        kept.remove(Globals::kLF);
        store.readPiece(kept, reading);
    }

    // Decodes a block that ends between characters and reads the pieces it ends; a piece that
    // crosses into the next block is gathered in carried, and always looked at for LF.
    void decode(QByteArrayView block)
    {
        text.resize(utf16.requiredSpace(block.size()));
        const QChar* const end = utf16.appendToBuffer(text.data(), block);
        if (utf16.hasError()) {
            ok = false;
            return;
        }
        QStringView decoded(text.constData(), end);
        // As a rule no block holds an LF, and its pieces need no look.
        const bool lineFeeds = decoded.contains(Globals::kLF);
        for (qsizetype cr = decoded.indexOf(Globals::kCR); cr >= 0; cr = decoded.indexOf(Globals::kCR)) {
            if (carried.isEmpty()) {
                take(decoded.first(cr), lineFeeds);
            } else {
                carried.append(decoded.first(cr));
                take(carried, true);
                carried.resize(0);
            }
            decoded = decoded.sliced(cr + 1);
        }
        carried.append(decoded);
    }
};

namespace {

// Where bytes end before a character they cut: the place of its first byte, or size when they
// end between characters. Bytes that are not UTF-8 are left whole, for the decoder to refuse.
qsizetype wholeCharacters(QByteArrayView bytes)
{
    qsizetype lead = bytes.size();
    for (int back = 0; back < 4 && lead > 0; ++back) {
        const quint8 byte = quint8(bytes[--lead]);
        if ((byte & 0xC0) == 0x80)
            continue;
        const qsizetype length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        return bytes.size() - lead < length && byte <= 0xF7 ? lead : bytes.size();
    }
    return bytes.size();
}

} // namespace

FileClass::Utf8Reading::Utf8Reading(qsizetype size, qsizetype lineEnds, QObject* parent, bool show)
{
    // Without a count, room is made for records of the length an entry's record has at least,
    // and the records grow past it if they must.
    constexpr qsizetype kShortestEntryRecord = 256;
    const qsizetype pieces = (lineEnds >= 0 ? lineEnds : size / kShortestEntryRecord) + 1;
    m_state = std::make_unique<State>(pieces, parent);
    m_state->store.m_records.reserve(size_t(pieces));
    m_state->store.m_index.reserve(pieces);
    if (show)
        m_state->progress.show();
}

FileClass::Utf8Reading::~Utf8Reading() = default;

bool FileClass::Utf8Reading::add(QByteArrayView bytes)
{
    State& state = *m_state;
    constexpr qsizetype kBlock = qsizetype(1) << 20;
    if (state.ok && !state.cut.isEmpty() && !bytes.isEmpty()) {
        // The cut character's other bytes open these.
        qsizetype rest = 0;
        while (rest < bytes.size() && rest < 3 && (quint8(bytes[rest]) & 0xC0) == 0x80)
            ++rest;
        state.cut.append(bytes.first(rest));
        bytes = bytes.sliced(rest);
        if (wholeCharacters(state.cut) == state.cut.size() || !bytes.isEmpty()) {
            state.decode(state.cut);
            state.cut.clear();
        }
    }
    // Blocks end between characters, so each decodes on its own; the last one's cut character
    // waits for its other bytes.
    while (state.ok && !bytes.isEmpty()) {
        if (bytes.size() <= kBlock) {
            const qsizetype whole = wholeCharacters(bytes);
            state.cut.append(bytes.sliced(whole));
            state.decode(bytes.first(whole));
            break;
        }
        qsizetype to = kBlock;
        for (int back = 0; back < 3 && (quint8(bytes[to]) & 0xC0) == 0x80; ++back)
            --to;
        state.decode(bytes.first(to));
        bytes = bytes.sliced(to);
    }
    return state.ok;
}

std::optional<FileClass> FileClass::Utf8Reading::finish()
{
    State& state = *m_state;
    if (state.ok && !state.cut.isEmpty())
        state.decode(state.cut);
    if (!state.ok)
        return std::nullopt;
    state.take(state.carried, true);
    state.store.endReading(state.reading);
    return std::move(state.store);
}

std::optional<FileClass> FileClass::FromUtf8(QByteArrayView utf8, QObject* parent, bool show)
{
    // A CR byte is only ever a CR: the pieces are counted before any is decoded.
    Utf8Reading reading(utf8.size(), qsizetype(std::count(utf8.begin(), utf8.end(), char(13))), parent, show);
    reading.add(utf8);
    return reading.finish();
}

void FileClass::readPiece(QStringView piece, TextReading& reading)
{
    const qsizetype place = reading.piece++;
    const qsizetype tab = onlyTab(piece);
    if (tab < 0)
        return;
    if (place == 0 && isKey(piece, tab, kTextOpening)) {
        reading.announced = std::max<qsizetype>(Globals::ValInt(piece.mid(tab + 1)), 0);
        return;
    }
    if (isKey(piece, tab, kTextClosing)) {
        reading.closingSeen = true;
        reading.closed = Globals::ValInt(piece.mid(tab + 1));
        return;
    }
    if (isKey(piece, tab, kTextOpening))
        return;
    reading.closed = -1;
    ++reading.records;
    recordFor(piece.first(tab).toString()).setText(piece.sliced(tab + 1).toString());
}

FileClass::Record& FileClass::recordFor(QString key)
{
    // The key is folded and looked up once, whether its record is new or not.
    const qsizetype before = m_index.size();
    qsizetype& place = m_index[foldKey(key)];
    if (m_index.size() == before)
        return m_records[size_t(place)];
    place = qsizetype(m_records.size());
    m_records.push_back({std::move(key), QString(), true, false, {}});
    return m_records.back();
}

void FileClass::endReading(const TextReading& reading)
{
    if (reading.announced < 0)
        m_textCheck = TextCheck::Unchecked;
    else if (reading.closed == reading.announced && reading.records == reading.announced)
        m_textCheck = TextCheck::Whole;
    else if (reading.closingSeen && reading.closed < 0)
        m_textCheck = TextCheck::Unchecked;
    else
        m_textCheck = TextCheck::CutShort;
}

FileClass FileClass::FromFile(const FolderItem& file, bool* ok)
{
    FileClass store;
    store.theFile = FolderItem(file.absoluteFilePath());
    QFile backing(store.theFile.filePath());
    bool readable = backing.exists() || backing.open(QIODevice::WriteOnly);
    backing.close();
    // Mac type and creator codes have no place on this platform's files: none are read.
    readable = readable && backing.open(QIODevice::ReadOnly);
    if (ok)
        *ok = readable;
    if (readable) {
        const QString text = QString::fromUtf8(backing.readAll());
        // Any of the usual line ends; values never hold a raw CR or LF.
        qsizetype start = 0;
        for (qsizetype i = 0; i <= text.size(); ++i) {
            if (i == text.size() || text[i] == Globals::kCR || text[i] == Globals::kLF) {
                store.readLine(QStringView(text).mid(start, i - start));
                if (i + 1 < text.size() && text[i] == Globals::kCR && text[i + 1] == Globals::kLF)
                    ++i;
                start = i + 1;
            }
        }
    }
    store.Saved = true;
    return store;
}

QString FileClass::foldKey(const QString& key)
{
    // Keys are ASCII as a rule, and there folding is lowering A-Z; Qt's folding looks each
    // character up in its tables, which made it a quarter of reading and writing a pool.
    bool upper = false;
    for (const QChar c : key) {
        if (c.unicode() >= 0x80)
            return key.toCaseFolded();
        upper = upper || (c >= u'A' && c <= u'Z');
    }
    if (!upper)
        return key;
    QString folded(key.size(), Qt::Uninitialized);
    QChar* out = folded.data();
    for (const QChar c : key)
        *out++ = c >= u'A' && c <= u'Z' ? QChar(char16_t(c.unicode() + (u'a' - u'A'))) : c;
    return folded;
}

void FileClass::readLine(QStringView line)
{
    const qsizetype tab = onlyTab(line);
    if (tab < 0)
        return;
    recordFor(line.left(tab).toString()).setText(line.mid(tab + 1).toString());
}

bool FileClass::Create_File(const FolderItem& file, const QString& creator, const QString& type)
{
    theFile = FolderItem(file.absoluteFilePath());
    m_fileCreator = creator;
    m_fileType = type;
    return WriteFile();
}

QString FileClass::GetString(const QString& key, const QString& defaultValue) const
{
    const auto found = m_index.constFind(foldKey(key));
    if (found == m_index.constEnd())
        return defaultValue;
    return Convert_CRs(m_records[size_t(*found)].text());
}

void FileClass::SetString(const QString& key, const QString& value)
{
    recordFor(key).setText(Strip_CRs(value));
}

bool FileClass::HasKey(const QString& key) const
{
    return m_index.contains(foldKey(key));
}

void FileClass::Record::setText(const QString& escaped)
{
    value = escaped;
    inUtf8 = false;
    utf8 = QByteArray();
}

void FileClass::Record::setUtf8(QByteArrayView escaped)
{
    if (utf8.isDetached() && utf8.capacity() >= escaped.size()) {
        utf8.resize(escaped.size());
        std::memcpy(utf8.data(), escaped.data(), size_t(escaped.size()));
    } else {
        utf8 = escaped.toByteArray();
    }
    inUtf8 = true;
    value = QString();
}

void FileClass::DeletePref(const QString& key)
{
    const auto found = m_index.find(foldKey(key));
    if (found == m_index.end())
        return;
    Record& record = m_records[size_t(*found)];
    record.live = false;
    record.key.clear();
    record.setText(QString());
    m_index.erase(found);
    ++m_deadRecords;
    if (m_deadRecords > 64 && m_deadRecords * 2 > int(m_records.size()))
        compact();
}

void FileClass::compact()
{
    // The index keeps its folded keys; only the places they point to move.
    std::vector<Record> live;
    live.reserve(m_records.size() - size_t(m_deadRecords));
    std::vector<qsizetype> moved(m_records.size(), -1);
    for (size_t i = 0; i < m_records.size(); ++i) {
        if (!m_records[i].live)
            continue;
        moved[i] = qsizetype(live.size());
        live.push_back(std::move(m_records[i]));
    }
    for (auto place = m_index.begin(); place != m_index.end(); ++place)
        place.value() = moved[size_t(place.value())];
    m_records = std::move(live);
    m_deadRecords = 0;
}

QList<QString> FileClass::Keys() const
{
    QList<QString> keys;
    keys.reserve(Count());
    for (const auto& record : m_records)
        if (record.live)
            keys.append(record.key);
    return keys;
}

template <typename Sink> void FileClass::writeData(Sink& sink, QObject* parent) const
{
    ProgressSteps progress(parent, Count() - 1, QStringLiteral("Saving File..."));
    progress.show();
    const QString count = QString::number(Count());
    qsizetype size = 2 * (kTextOpening.size() + count.size() + 2);
    for (const auto& record : m_records)
        size += record.live ? record.key.size() + (record.inUtf8 ? record.utf8.size() : record.value.size()) + 2 : 0;
    sink.reserve(size);
    const QStringView tab(&Globals::kTab, 1);
    const QStringView cr(&Globals::kCR, 1);
    sink.add(kTextOpening);
    sink.add(tab);
    sink.add(count);
    sink.add(cr);
    for (const auto& record : m_records) {
        if (!record.live)
            continue;
        progress.advance();
        sink.add(record.key);
        sink.add(tab);
        if (record.inUtf8)
            sink.addUtf8(record.utf8);
        else
            sink.add(record.value);
        sink.add(cr);
    }
    sink.add(kTextClosing);
    sink.add(tab);
    sink.add(count);
    sink.add(cr);
}

namespace {

// The text made in one string of its final size, with no copy as it grows.
struct TextSink
{
    QString text;
    void reserve(qsizetype size) { text.reserve(size); }
    void add(QStringView part) { text.append(part); }
    void addUtf8(QByteArrayView part) { text.append(QString::fromUtf8(part)); }
};

// The text's UTF-8 made in one block of memory, reused: each time blockSize bytes are made they
// go to put, and what ran past them moves to the block's front. ASCII, the rule in a pool, is
// copied byte by byte; anything else goes through the encoder in chunks that fit in the room
// kept past the block's end, so that a character's bytes may cross from one block to the next.
class Utf8BlockSink
{
public:
    Utf8BlockSink(qsizetype room, qsizetype blockSize, const FileClass::BlockTaker& put)
        : m_bytes(blockSize + kSlack, Qt::Uninitialized), m_used(room), m_block(blockSize), m_put(put)
    {
    }
    void reserve(qsizetype) {}
    void add(QStringView part)
    {
        while (m_ok && !part.isEmpty()) {
            if (m_used >= m_block && !pass())
                return;
            char* out = m_bytes.data() + m_used;
            const QChar* in = part.data();
            const qsizetype n = std::min(part.size(), m_block - m_used);
            qsizetype i = 0;
            for (; i < n && in[i].unicode() < 0x80; ++i)
                out[i] = char(in[i].unicode());
            m_used += i;
            part = part.sliced(i);
            if (i == n)
                continue;
            qsizetype chunk = std::min(part.size(), kChunk);
            // A surrogate pair is encoded whole: the encoder keeps nothing from one call to the next.
            if (chunk < part.size() && part[chunk - 1].isHighSurrogate())
                --chunk;
            m_used = m_utf8.appendToBuffer(m_bytes.data() + m_used, part.first(chunk)) - m_bytes.constData();
            part = part.sliced(chunk);
        }
    }
    // Bytes that are UTF-8 already, copied as they are.
    void addUtf8(QByteArrayView part)
    {
        while (m_ok && !part.isEmpty()) {
            if (m_used >= m_block && !pass())
                return;
            const qsizetype n = std::min(part.size(), m_block - m_used);
            std::memcpy(m_bytes.data() + m_used, part.data(), size_t(n));
            m_used += n;
            part = part.sliced(n);
        }
    }
    // Hands over the last, shorter block; false when a block could not be taken.
    bool finish()
    {
        if (m_ok && m_used >= m_block)
            pass();
        if (m_ok && m_used > 0)
            m_ok = m_put(m_bytes.data(), m_used);
        return m_ok;
    }

private:
    static constexpr qsizetype kChunk = 1024;
    static constexpr qsizetype kSlack = 3 * kChunk;

    // Hands over every whole block made; what ran past the last one moves to the front. False
    // when a block was refused.
    bool pass()
    {
        qsizetype from = 0;
        while (m_ok && m_used - from >= m_block) {
            m_ok = m_put(m_bytes.data() + from, m_block);
            from += m_block;
        }
        std::memmove(m_bytes.data(), m_bytes.constData() + from, size_t(m_used - from));
        m_used -= from;
        return m_ok;
    }

    QByteArray m_bytes;
    qsizetype m_used;
    const qsizetype m_block;
    const FileClass::BlockTaker& m_put;
    QStringEncoder m_utf8{QStringEncoder::Utf8, QStringEncoder::Flag::Stateless};
    bool m_ok = true;
};

} // namespace

QString FileClass::WriteDataString(QObject* parent) const
{
    TextSink sink;
    writeData(sink, parent);
    return std::move(sink.text);
}

bool FileClass::WriteDataUtf8(qsizetype room, qsizetype blockSize, const BlockTaker& put, QObject* parent) const
{
    Utf8BlockSink sink(room, blockSize, put);
    writeData(sink, parent);
    return sink.finish();
}

bool FileClass::WriteFile()
{
    if (!Created()) {
        MessageSeam::inform(QStringLiteral("The file could not be saved as it has not been created"));
        return false;
    }
    QByteArray bytes;
    for (const auto& record : m_records) {
        if (!record.live)
            continue;
        bytes += record.key.toUtf8();
        bytes += '\t';
        bytes += record.inUtf8 ? record.utf8 : record.value.toUtf8();
        bytes += '\n';
    }
    if (!Globals::WriteFileAtomically(theFile.filePath(), bytes))
        return false;
    Saved = true;
    return true;
}

QString FileClass::Strip_CRs(const QString& value)
{
    // Most values hold none of the three: they are kept as they are, with no copy.
    const bool plain = std::none_of(value.cbegin(), value.cend(), [](QChar c) {
        return c == Globals::kCR || c == Globals::kLF || c == Globals::kTab;
    });
    if (plain)
        return value;
    QString escaped = value;
    escaped.replace(Globals::kCR, QLatin1String("^CR"));
    escaped.replace(Globals::kLF, QLatin1String("^LF"));
    escaped.replace(Globals::kTab, QLatin1String("^TAB"));
    return escaped;
}

QString FileClass::Convert_CRs(const QString& stored)
{
    if (!stored.contains(QLatin1Char('^')))
        return stored;
    QString value = stored;
    value.replace(QLatin1String("^CR"), QString(Globals::kCR), Qt::CaseInsensitive);
    value.replace(QLatin1String("^LF"), QString(Globals::kLF), Qt::CaseInsensitive);
    value.replace(QLatin1String("^TAB"), QString(Globals::kTab), Qt::CaseInsensitive);
    return value;
}
