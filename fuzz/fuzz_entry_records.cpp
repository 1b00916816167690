// Entries of any texts and numbers through the store's entry records, as a save and an open take
// them: written (into a store that holds an array already, so partly rewritten in place), made
// into the file's UTF-8 by the block writer, read back and compared with what was written. The
// records are made in buffers sized by hand, where a fault would run past their end.
//
// The bytes, read from the front (past the end every byte reads as 0):
//   flags: bit 0 entries of 64 games (else 67), bit 1 room for a frame before the first block;
//   block size less one (2 bytes, little-endian); entries of the array written first (1 byte);
//   then up to 8 entries, each: flags (bit 0 quick pick, bit 1 paid, bit 2 bogus); ID (4 bytes);
//   name, e-mail; the number of info fields (0 to 6) and as many texts; tie-breaker; the number of
//   picks set (0 to 67), each a game and a value (4 bytes); the number of rank texts and as many
//   texts; and a text kept as a value of its own.
//   A text is a number of pieces, each a UTF-16 unit (any, a lone surrogate too; 2 bytes) and a
//   repeat byte: below 250 once, otherwise (repeat - 249) thousand times; the texts of one input
//   hold 10,000 characters at most.
#include "FuzzSupport.h"

#include "model/EntryClass.h"
#include "model/FileClass.h"
#include "model/Globals.h"

#include <QList>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <memory>
#include <optional>

namespace {

constexpr int kMostEntries = 8;
// Enough for texts of thousands of characters, few enough that each input takes little time.
constexpr qsizetype kMostCharacters = 10000;

class FuzzBytes
{
public:
    FuzzBytes(const uint8_t* data, size_t size) : m_at(data), m_end(data + size) {}

    bool atEnd() const { return m_at == m_end; }
    uint8_t byte() { return m_at == m_end ? 0 : *m_at++; }
    char16_t unit()
    {
        const uint8_t low = byte();
        return char16_t(low | byte() << 8);
    }
    qint32 number()
    {
        quint32 value = 0;
        for (int shift = 0; shift < 32; shift += 8)
            value |= quint32(byte()) << shift;
        return qint32(value);
    }
    // A text, cut where the input's texts pass kMostCharacters in all.
    QString text()
    {
        QString made;
        for (int pieces = byte(); pieces > 0; --pieces) {
            const QChar unit(this->unit());
            const uint8_t repeat = byte();
            const qsizetype count = std::min<qsizetype>(repeat < 250 ? 1 : (repeat - 249) * 1000, m_left);
            made += QString(count, unit);
            m_left -= count;
        }
        return made;
    }

private:
    const uint8_t* m_at;
    const uint8_t* m_end;
    qsizetype m_left = kMostCharacters;
};

std::shared_ptr<EntryClass> entryOf(FuzzBytes& bytes, int games, QString& value)
{
    auto entry = std::make_shared<EntryClass>(games);
    const uint8_t flags = bytes.byte();
    entry->viriRiv = flags & 1;
    entry->paid = flags & 2;
    entry->bogus = flags & 4;
    entry->ID = bytes.number();
    entry->name = bytes.text();
    entry->email = bytes.text();
    entry->info.clear();
    for (int count = bytes.byte() % 7; count > 0; --count)
        entry->info.append(bytes.text());
    entry->tie = bytes.text();
    for (int count = bytes.byte() % (games + 1); count > 0; --count) {
        const int game = bytes.byte() % games + 1;
        entry->picksArray[game] = bytes.number();
    }
    for (int count = bytes.byte(); count > 0; --count)
        entry->base.append(bytes.text());
    value = bytes.text();
    return entry;
}

// Text as the file holds it: UTF-8, a lone surrogate written as U+FFFD.
QByteArray utf8Of(const QString& text)
{
    return QStringEncoder(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless).encode(text);
}

// A value as a file gives it back: escaped, held as UTF-8 (a BOM at its start is a character like
// any other), and the escape markers read back in any letter case.
QString asReadBack(const QString& value)
{
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::ConvertInitialBom | QStringDecoder::Flag::Stateless);
    return FileClass::Convert_CRs(utf8.decode(utf8Of(FileClass::Strip_CRs(value))));
}

// A text of an entry's record: the unit separator divides the fields, so it is written as a space.
QString fieldReadBack(QString text)
{
    return asReadBack(text.replace(Globals::kUnitSeparator, QLatin1Char(' ')));
}

bool sameAsWritten(const EntryClass& read, const EntryClass& written)
{
    if (read.ID != written.ID || read.viriRiv != written.viriRiv || read.paid != written.paid ||
        read.bogus != written.bogus || read.picksArray != written.picksArray ||
        read.name != fieldReadBack(written.name) || read.email != fieldReadBack(written.email) ||
        read.tie != fieldReadBack(written.tie) || read.info.size() != 5 ||
        read.base.size() != written.base.size())
        return false;
    for (int i = 0; i < 5; ++i) {
        if (read.info[i] != fieldReadBack(written.info.value(i)))
            return false;
    }
    for (qsizetype i = 1; i < read.base.size(); ++i) {
        if (read.base[i] != fieldReadBack(written.base[i]))
            return false;
    }
    return true;
}

bool sameEntries(const FileClass& store, const QList<std::shared_ptr<EntryClass>>& written, int games)
{
    QList<std::shared_ptr<EntryClass>> read;
    store.Get_HV_Array_Entry(QStringLiteral("Pool Entries"), read, games);
    if (read.size() != written.size())
        return false;
    for (qsizetype i = 0; i < read.size(); ++i) {
        if (!sameAsWritten(*read[i], *written[i]))
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    PrepareFuzzing();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzBytes bytes(data, size);
    const uint8_t flags = bytes.byte();
    const int games = flags & 1 ? 64 : 67;
    const qsizetype room = flags & 2 ? 18 : 0;
    const qsizetype block = qsizetype(bytes.unit()) + 1;
    const int first = bytes.byte() % (kMostEntries + 1);

    QList<std::shared_ptr<EntryClass>> entries;
    QList<QString> values;
    while (!bytes.atEnd() && entries.size() < kMostEntries) {
        QString value;
        entries.append(entryOf(bytes, games, value));
        values.append(value);
    }

    FileClass store;
    // The array stored first is rewritten where it stands, grown or shrunk to the one saved.
    QList<std::shared_ptr<EntryClass>> before;
    for (int i = 0; i < first; ++i)
        before.append(std::make_shared<EntryClass>(games));
    store.Set_HV_Array_Entry(QStringLiteral("Pool Entries"), before);
    store.Set_HV_Array_Entry(QStringLiteral("Pool Entries"), entries);
    for (qsizetype i = 0; i < values.size(); ++i)
        store.SetString(QStringLiteral("Value %1").arg(i), values[i]);
    if (!sameEntries(store, entries, games))
        __builtin_trap(); // an entry does not read back as it was written

    // The file's bytes, made a block at a time, are the text's.
    QByteArray file;
    const bool written = store.WriteDataUtf8(
        room, block,
        [&file](char* made, qsizetype length) {
            file.append(made, length);
            return true;
        },
        nullptr);
    if (!written || file.size() < room)
        __builtin_trap();
    const QByteArrayView utf8 = QByteArrayView(file).sliced(room);
    if (utf8 != utf8Of(store.WriteDataString(nullptr)))
        __builtin_trap(); // the blocks are not the text's UTF-8

    const std::optional<FileClass> opened = FileClass::FromUtf8(utf8, nullptr, false);
    if (!opened || opened->textCheck() != FileClass::TextCheck::Whole || opened->Count() != store.Count())
        __builtin_trap();
    if (!sameEntries(*opened, entries, games))
        __builtin_trap(); // an entry does not survive the file
    for (qsizetype i = 0; i < values.size(); ++i) {
        if (opened->GetString(QStringLiteral("Value %1").arg(i), QString()) != asReadBack(values[i]))
            __builtin_trap(); // a value does not survive the file
    }
    return 0;
}
