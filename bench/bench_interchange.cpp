// The pool file and the brackets' interchange on generated pools: File > Open and Save of 10,000
// and 100,000 entries against their floor (the same file written, the same entries made, with
// the leanest code), warm, the tab-delimited export written to its file, its import (Append and
// Overwrite) and update at 10,000 and 100,000 entries, and one mailbox of 10,000 returned web
// entries read into a pool. Each import is a read of the text and one change of the pool. Then
// the memory a large text file's import takes beside the file. The saved file, the exported file
// and the entries opened are checked against digests of those written and read before.
#include "BenchMemory.h"
#include "BenchPoolWindow.h"

#include "interchange/BracketText.h"
#include "interchange/PoolFileEntries.h"
#include "model/FileCipher.h"
#include "interchange/WebEntries.h"
#include "model/Globals.h"
#include "pool/HiddenPoolWindow.h"
#include "pool/PoolDocument.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTimeZone>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <charconv>

#include <memory>
#include <string>
#include <string_view>

namespace {

constexpr int kEntries = 10000;

// A pool of that many participants, every game picked.
struct BenchPool
{
    explicit BenchPool(int entries)
        : file(WriteBenchPool(folder.filePath(QStringLiteral("pool.hvl")), entries, [](EntryClass& entry, int i) {
              entry.email = QStringLiteral("e%1@example.com").arg(i);
              entry.info[0] = QStringLiteral("Office %1").arg(i % 40);
              entry.tie = QString::number(100 + i % 80);
              entry.paid = i % 2 == 0;
              for (int game = 1; game <= entry.UBoundPicks(); ++game)
                  entry.setPicks(game, (game + i) % 68 + 1);
          }))
    {
        pool.OpenFileData(file);
        pool.SetClock([] { return QDateTime(QDate(2026, 3, 15), QTime(12, 0), QTimeZone::utc()); });
    }
    QString exported() const
    {
        return BracketText::ExportFileText(pool.fc(), pool.poolEntries(), pool.poolTeams());
    }

    QTemporaryDir folder;
    FolderItem file;
    HiddenPoolWindow window;
    PoolDocument pool{window};
};

QByteArray sha1(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex();
}

QByteArray fileBytes(const QString& path)
{
    QFile in(path);
    in.open(QIODevice::ReadOnly);
    return in.readAll();
}

// The digests, at 1,000 entries, of the pool file saved and of the entries opened from it (as
// exported), as they were before the reads took their cells in place.
const QByteArray kExpectedSaved = "c58d21ecc842459e20cd1c4e3261809dbc068d81";
const QByteArray kExpectedOpened = "c7a65e96e7b6cd92932d488ab43e4cc4fdbd28f3";
// The same for the entries a text import reads and those an update changes, as exported, from a
// text whose cells differ from the pool's.
const QByteArray kExpectedImported = "b3dc5c027fb77af0fb8aa6854f7418e48bc9e439";
const QByteArray kExpectedUpdated = "f4337908a0d22383f449ba270bbb602dd4d55594";
// The exported file at 10,000 entries, some megabytes in several pieces, as it was when the
// export made its text whole before writing it.
const QByteArray kExpectedExported = "2b1e419d778569edaffc47a93e035cdbce006805";

// False (and the case stopped) when the output differs from the one before; prints the digest
// while none is known.
bool SameAsBefore(benchmark::State& state, const char* what, const QByteArray& bytes, const QByteArray& expected,
                  const char* entries = "1,000")
{
    const QByteArray digest = sha1(bytes);
    if (expected.isEmpty()) {
        std::fprintf(stderr, "%s of %s entries: %s\n", what, entries, digest.constData());
        return true;
    }
    if (digest == expected)
        return true;
    state.SkipWithError((std::string(what) + " differs from the one before").c_str());
    return false;
}

// The pool's export with every cell that a read could mistake changed: names with a comma and
// spaces, the flags in other cases, picks to other teams.
QByteArray alteredExport(const BenchPool& bench)
{
    QString text = bench.exported();
    text.replace(QStringLiteral("\tfalse\t"), QStringLiteral("\tTRUE\t"));
    text.replace(QStringLiteral("Entry 1"), QStringLiteral(" Entry, one "));
    text.replace(QStringLiteral("\tTeam 2\t"), QStringLiteral("\tTeam 3\t"));
    text.replace(QStringLiteral(",7,"), QStringLiteral(",007,"));
    return text.toUtf8();
}

// File > Save of the opened pool, the store's records rewritten from the pool and put on disk.
void SavePool(benchmark::State& state)
{
    BenchPool bench(int(state.range(0)));
    if (state.range(0) == 1000) {
        bench.pool.SaveFile(bench.file);
        if (!SameAsBefore(state, "the saved pool file", fileBytes(bench.file.filePath()), kExpectedSaved))
            return;
    }
    for (auto _ : state)
        bench.pool.SaveFile(bench.file);
}

// The leanest writing of a pool file's text, for the floors: bytes appended to one buffer
// reserved once, numbers by std::to_chars, ASCII text byte by byte.
class LeanText
{
public:
    explicit LeanText(qsizetype reserve) { m_bytes.reserve(size_t(reserve)); }
    void add(std::string_view bytes) { m_bytes.append(bytes); }
    void add(char byte) { m_bytes.push_back(byte); }
    void add(int number)
    {
        char digits[16];
        const auto written = std::to_chars(digits, digits + sizeof digits, number);
        m_bytes.append(digits, size_t(written.ptr - digits));
    }
    void add(const QString& text)
    {
        for (const QChar c : text) {
            if (c.unicode() >= 0x80) {
                const QByteArray utf8 = text.toUtf8();
                m_bytes.append(utf8.constData(), size_t(utf8.size()));
                return;
            }
        }
        const size_t from = m_bytes.size();
        m_bytes.resize(from + size_t(text.size()));
        char* out = m_bytes.data() + from;
        for (const QChar c : text)
            *out++ = char(c.unicode());
    }
    std::string& bytes() { return m_bytes; }

private:
    std::string m_bytes;
};

// What a save cannot skip: the pool's numbers and strings formatted into one text as UTF-8,
// enciphered behind the frame, and the file replaced with one synced write. Left out: the store
// (its records and its index), the escapes of line breaks, tabs and unit separators in values
// (these values hold none), the progress window, and the check that no other copy changed the
// file. The few hundred settings records before the entries are copied as the store writes them.
// The floor's file is checked to be the save's, byte for byte.
void SaveFloor(benchmark::State& state)
{
    BenchPool bench(int(state.range(0)));
    bench.pool.SaveFile(bench.file);
    const QString text = bench.pool.fc().WriteDataString(nullptr);
    const QString arrayStart = QStringLiteral("Pool Entries NElements\t");
    const qsizetype settingsStart = text.indexOf(QLatin1Char('\r')) + 1;
    const qsizetype settingsEnd = text.indexOf(arrayStart);
    const std::string settings = text.mid(settingsStart, settingsEnd - settingsStart).toStdString();
    const QString count = text.section(QLatin1Char('\t'), 1, 1).section(QLatin1Char('\r'), 0, 0);
    const auto& entries = bench.pool.poolEntries();
    const QString path = bench.folder.filePath(QStringLiteral("floor.hvl"));
    const QByteArray key = FileCipher::GenerateKey();
    const auto write = [&] {
        LeanText out(text.size() + 64);
        out.add(std::string_view("Harborvale 2016\x01\x00\x80", FileCipher::kFrameLength));
        out.add(std::string_view("Pool Text Records\t"));
        out.add(count);
        out.add('\r');
        out.add(std::string_view(settings));
        out.add(std::string_view("Pool Entries NElements\t"));
        out.add(int(entries.size()) - 1);
        out.add('\r');
        const char separator = char(Globals::kUnitSeparator.unicode());
        for (qsizetype i = 0; i < entries.size(); ++i) {
            const EntryClass& entry = *entries[i];
            out.add(std::string_view("Pool Entries("));
            out.add(int(i));
            out.add(std::string_view(") Data\t"));
            out.add(entry.ID);
            for (const QString* field : {&entry.name, &entry.email, &entry.info[0], &entry.info[1], &entry.info[2],
                                         &entry.info[3], &entry.info[4], &entry.tie}) {
                out.add(separator);
                out.add(*field);
            }
            for (const bool word : {entry.viriRiv, entry.paid, entry.bogus}) {
                out.add(separator);
                out.add(word ? std::string_view("true") : std::string_view("false"));
            }
            for (int game = 1; game <= entry.UBoundPicks(); ++game) {
                out.add(separator);
                out.add(entry.picksArray[game]);
            }
            out.add(separator);
            out.add(int(entry.base.size()) - 1);
            for (qsizetype rank = 1; rank < entry.base.size(); ++rank) {
                out.add(separator);
                out.add(entry.base[rank]);
            }
            out.add('\r');
        }
        out.add(std::string_view("Pool Text End\t"));
        out.add(count);
        out.add('\r');
        std::string& bytes = out.bytes();
        FileCipher::Encrypt(bytes.data() + FileCipher::kFrameLength,
                            qsizetype(bytes.size()) - FileCipher::kFrameLength, key);
        Globals::WriteFileAtomically(path, QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size())));
    };
    write();
    if (fileBytes(path) != fileBytes(bench.file.filePath())) {
        state.SkipWithError("the floor's file differs from the saved one");
        return;
    }
    for (auto _ : state)
        write();
}

// File > Open of the pool into a new document.
void OpenPool(benchmark::State& state)
{
    BenchPool bench(int(state.range(0)));
    if (state.range(0) == 1000) {
        HiddenPoolWindow window;
        PoolDocument opened(window);
        opened.OpenFileData(bench.file);
        const QString exported =
            BracketText::ExportFileText(opened.fc(), opened.poolEntries(), opened.poolTeams());
        if (!SameAsBefore(state, "the entries opened", exported.toUtf8(), kExpectedOpened))
            return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto window = std::make_unique<HiddenPoolWindow>();
        auto opened = std::make_unique<PoolDocument>(*window);
        state.ResumeTiming();
        opened->OpenFileData(bench.file);
        benchmark::DoNotOptimize(opened->poolEntries().size());
        state.PauseTiming();
        opened.reset();
        window.reset();
        state.ResumeTiming();
    }
}

// A whole number as the pool file writes it, with no checks.
int leanInt(QStringView digits)
{
    int value = 0;
    const bool negative = !digits.isEmpty() && digits.front() == u'-';
    for (qsizetype i = negative ? 1 : 0; i < digits.size(); ++i)
        value = value * 10 + (digits[i].unicode() - u'0');
    return negative ? -value : value;
}

// What an open cannot skip: the file read once, deciphered and decoded a block at a time, and each entry made
// once with its numbers and strings, from a parse that trusts the text: no store of the records, no settings,
// no checks of counts, fields or the text's end, no progress window. The entries it makes are checked to be
// those the open makes.
void OpenFloor(benchmark::State& state)
{
    BenchPool bench(int(state.range(0)));
    const QByteArray key = FileCipher::GenerateKey();
    const QString path = bench.file.filePath();
    const int games = bench.pool.poolEntries().first()->UBoundPicks();
    const auto open = [&] {
        QByteArray bytes = fileBytes(path);
        FileCipher::Decrypt(bytes.data() + FileCipher::kFrameLength, bytes.size() - FileCipher::kFrameLength,
                            key);
        QList<std::shared_ptr<EntryClass>> made;
        made.reserve(bench.pool.poolEntries().size());
        const QStringView dataKey = u" Data\t";
        const auto readLine = [&](QStringView line) {
            const qsizetype tab = line.indexOf(u'\t');
            if (tab < 5 || line.sliced(tab - 5, 6) != dataKey)
                return;
            QStringView rest = line.sliced(tab + 1);
            const auto next = [&rest] {
                const qsizetype end = rest.indexOf(Globals::kUnitSeparator);
                const QStringView field = end < 0 ? rest : rest.first(end);
                rest = end < 0 ? QStringView() : rest.sliced(end + 1);
                return field;
            };
            auto entry = std::make_shared<EntryClass>(games);
            entry->ID = leanInt(next());
            entry->name = next().toString();
            entry->email = next().toString();
            for (QString& info : entry->info)
                info = next().toString();
            entry->tie = next().toString();
            entry->viriRiv = next() == u"true";
            entry->paid = next() == u"true";
            entry->bogus = next() == u"true";
            for (int game = 1; game <= games; ++game)
                entry->picksArray[game] = leanInt(next());
            const int ranks = leanInt(next());
            for (int rank = 1; rank <= ranks; ++rank)
                entry->base += next().toString();
            made.append(std::move(entry));
        };
        // Decoded a megabyte at a time into one reused buffer, cut between characters; a line
        // that crosses into the next block is gathered on its own.
        const QByteArrayView utf8 = QByteArrayView(bytes).sliced(FileCipher::kFrameLength);
        constexpr qsizetype kBlock = qsizetype(1) << 20;
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString text(kBlock, Qt::Uninitialized);
        QString carried;
        for (qsizetype from = 0; from < utf8.size();) {
            qsizetype to = std::min(from + kBlock, utf8.size());
            while (to < utf8.size() && (quint8(utf8[to]) & 0xC0) == 0x80)
                --to;
            QStringView decoded(text.constData(),
                                decoder.appendToBuffer(text.data(), utf8.sliced(from, to - from)));
            for (qsizetype cr = decoded.indexOf(u'\r'); cr >= 0; cr = decoded.indexOf(u'\r')) {
                if (carried.isEmpty()) {
                    readLine(decoded.first(cr));
                } else {
                    carried.append(decoded.first(cr));
                    readLine(carried);
                    carried.resize(0);
                }
                decoded = decoded.sliced(cr + 1);
            }
            carried.append(decoded);
            from = to;
        }
        readLine(carried);
        return made;
    };
    {
        const auto made = open();
        const auto& teams = bench.pool.poolTeams();
        if (BracketText::ExportFileText(bench.pool.fc(), made, teams) !=
            BracketText::ExportFileText(bench.pool.fc(), bench.pool.poolEntries(), teams)) {
            state.SkipWithError("the floor's entries differ from those opened");
            return;
        }
    }
    // As for the open, the entries made are let go outside the time.
    for (auto _ : state) {
        auto made = open();
        benchmark::DoNotOptimize(made.size());
        state.PauseTiming();
        made.clear();
        state.ResumeTiming();
    }
}

// Import from Harborvale File... of another pool's entries, read through a pool document.
void ImportPoolFile(benchmark::State& state)
{
    BenchPool bench(int(state.range(0)));
    for (auto _ : state) {
        const PoolFileEntries::Read read = PoolFileEntries::Import_File(bench.file, nullptr);
        benchmark::DoNotOptimize(read.entries.size());
    }
}

// Export File... as the command writes it: the text made a piece at a time and written to a new
// file that takes the old one's place.
void Export(benchmark::State& state)
{
    BenchPool bench(int(state.range(0)));
    // On a file system in memory where there is one: the export's own work, not the pace of the
    // disk's flushes and discards, which varies by half from one run to the next at 100,000.
    QTemporaryDir inMemory(QStringLiteral("/dev/shm/hv-bench-XXXXXX"));
    const QString path = (inMemory.isValid() ? inMemory.path() : bench.folder.path()) + QStringLiteral("/brackets.txt");
    const auto write = [&bench, &path] {
        return BracketText::WriteExportFile(path, bench.pool.fc(), bench.pool.poolEntries(), bench.pool.poolTeams());
    };
    if (!write()) {
        state.SkipWithError("the export was not written");
        return;
    }
    if (state.range(0) == 10000 && !SameAsBefore(state, "the export", fileBytes(path), kExpectedExported, "10,000"))
        return;
    for (auto _ : state) {
        if (!write()) {
            state.SkipWithError("the export was not written");
            break;
        }
    }
}

// Arguments: the entries; 1 Append (the file's IDs taken, so every entry gets a new one), 0 Overwrite.
void Import(benchmark::State& state)
{
    const int entries = int(state.range(0));
    BenchPool bench(entries);
    const QByteArray text = bench.exported().toUtf8();
    const QString header =
        BracketText::CreateImportExportHeader(bench.pool.fc(), *bench.pool.poolEntries().first());
    const bool append = state.range(1) == 1;
    if (entries == 1000) {
        BenchPool small(1000);
        const BracketText::Import import =
            BracketText::ImportBracketsFromText(alteredExport(small), BracketText::kTab, header);
        const QString read = BracketText::ExportFileText(small.pool.fc(), import.entries, small.pool.poolTeams());
        if (!SameAsBefore(state, "the entries imported", read.toUtf8(), kExpectedImported))
            return;
    }
    for (auto _ : state) {
        const BracketText::Import import =
            BracketText::ImportBracketsFromText(text, BracketText::kTab, header);
        bench.pool.ImportEntries(import.entries, !append,
                                 append ? PoolDocument::ImportIDs::KeepFree : PoolDocument::ImportIDs::New);
        state.PauseTiming();
        if (append) {
            QList<int> added;
            for (int index = entries + 1; index < bench.pool.poolEntries().size(); ++index)
                added.append(index);
            bench.pool.DeleteEntries(added);
        }
        state.ResumeTiming();
    }
}

void Update(benchmark::State& state)
{
    BenchPool bench(int(state.range(0)));
    if (state.range(0) == 1000) {
        const BracketText::Update update = BracketText::UpdateBracketInfoFromText(
            alteredExport(bench), BracketText::kTab, bench.pool.fc(), bench.pool.poolEntries(),
            bench.pool.poolTeams());
        QList<std::shared_ptr<EntryClass>> changed{bench.pool.poolEntries().first()};
        for (int index = 1; index < bench.pool.poolEntries().size(); ++index)
            if (update.changed.contains(index))
                changed.append(update.changed.value(index));
        const QString read = BracketText::ExportFileText(bench.pool.fc(), changed, bench.pool.poolTeams());
        if (!SameAsBefore(state, "the entries updated", read.toUtf8(), kExpectedUpdated))
            return;
    }
    const QByteArray text = bench.exported().toUtf8();
    for (auto _ : state) {
        const BracketText::Update update = BracketText::UpdateBracketInfoFromText(
            text, BracketText::kTab, bench.pool.fc(), bench.pool.poolEntries(), bench.pool.poolTeams());
        bench.pool.UpdateEntries(update.changed);
    }
}

void Mailbox(benchmark::State& state)
{
    BenchPool bench(0);
    QString mailbox;
    QStringList ids;
    for (int game = 1; game <= 67; ++game)
        ids.append(QString::number(game % 68 + 1));
    for (int i = 0; i < kEntries; ++i)
        mailbox += QStringLiteral("From form@example.com\nSubject: entry\n\nJavaName:Entry %1:END\n"
                                  "JavaEmail:e%1@example.com:END\nJavaTiebreaker:%1:END\nJavaData:%2:END\n\n")
                       .arg(i)
                       .arg(ids.join(QLatin1Char(',')));
    for (auto _ : state) {
        const QString text = Globals::StripEmailEncodings(mailbox);
        bench.pool.ImportEntries(WebEntries::ReadBlocks(text), false, PoolDocument::ImportIDs::New);
        state.PauseTiming();
        QList<int> added;
        for (int index = 1; index < bench.pool.poolEntries().size(); ++index)
            added.append(index);
        bench.pool.DeleteEntries(added);
        state.ResumeTiming();
    }
}

// Argument: the file's size in MB. Import from Text File (Append) of a file of exported lines into
// a pool of no participants, as the command does it: the file read whole, its lines taken one by
// one, the entries added and scored. Prints the memory the import added at its peak against the
// file's size (the file, the entries and the pool's copies of them together).
void ImportLargeFile(benchmark::State& state)
{
    const qint64 wanted = state.range(0) * 1024 * 1024;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("brackets.txt"));
    {
        BenchPool source(1000);
        const QString text = source.exported();
        const qsizetype firstLine = text.indexOf(QLatin1Char('\n')) + 1;
        const QByteArray header = text.left(firstLine).toUtf8();
        const QByteArray lines = text.mid(firstLine).toUtf8();
        QFile out(path);
        out.open(QIODevice::WriteOnly);
        out.write(header);
        while (out.size() < wanted)
            out.write(lines);
    }
    const double fileMB = double(QFileInfo(path).size()) / (1024.0 * 1024.0);
    double addedMB = 0;
    qsizetype imported = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto bench = std::make_unique<BenchPool>(0);
        const QString header =
            BracketText::CreateImportExportHeader(bench->pool.fc(), *bench->pool.poolEntries().first());
        malloc_trim(0);
        const double before = ResidentMegabytes();
        ResetPeakMemory();
        state.ResumeTiming();
        {
            QFile in(path);
            in.open(QIODevice::ReadOnly);
            const QByteArray bytes = in.readAll();
            const BracketText::Import import = BracketText::ImportBracketsFromText(bytes, BracketText::kTab, header);
            bench->pool.ImportEntries(import.entries, false, PoolDocument::ImportIDs::KeepFree);
            bench->pool.CalculateAllScores();
            imported = bench->pool.poolEntries().size() - 1;
        }
        state.PauseTiming();
        addedMB = PeakMegabytes() - before;
        bench.reset();
        state.ResumeTiming();
    }
    state.counters["fileMB"] = fileMB;
    state.counters["entries"] = double(imported);
    state.counters["peakAddedMB"] = addedMB;
    state.counters["xFile"] = addedMB / fileMB;
}

} // namespace

// Open and save are timed warm and over a few iterations even at 100,000 entries, so that the
// growth from 10,000 is not that of one iteration faulting in fresh memory.
BENCHMARK(SavePool)->Arg(1000)->Arg(10000)->Arg(100000)->MinWarmUpTime(1)->MinTime(3)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveFloor)->Arg(10000)->Arg(100000)->MinWarmUpTime(1)->MinTime(3)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenPool)->Arg(1000)->Arg(10000)->Arg(100000)->MinWarmUpTime(1)->MinTime(3)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenFloor)->Arg(10000)->Arg(100000)->MinWarmUpTime(1)->MinTime(3)->Unit(benchmark::kMillisecond);
BENCHMARK(ImportPoolFile)
    ->Arg(10000)
    ->Arg(100000)
    ->MinWarmUpTime(1)
    ->MinTime(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Export)->Arg(10000)->Arg(100000)->MinWarmUpTime(1)->MinTime(3)->Unit(benchmark::kMillisecond);
BENCHMARK(Import)
    ->Args({1000, 0})
    ->Args({10000, 1})
    ->Args({100000, 1})
    ->Args({10000, 0})
    ->Args({100000, 0})
    ->MinWarmUpTime(1)
    ->MinTime(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Update)->Arg(1000)->Arg(10000)->Arg(100000)->MinWarmUpTime(1)->MinTime(3)->Unit(
    benchmark::kMillisecond);
BENCHMARK(Mailbox)->Unit(benchmark::kMillisecond);
BENCHMARK(ImportLargeFile)->Arg(50)->Arg(200)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return RunBenchmarksWithApplication(argc, argv, [](BenchFigures& figures) {
        const std::pair<std::string, std::string> sizes[] = {{"10000", "10,000"}, {"100000", "100,000"}};
        for (const auto& [size, shown] : sizes) {
            figures.AgainstFloor("Save, " + shown + " entries", figures.Seconds("SavePool/" + size),
                                 figures.Seconds("SaveFloor/" + size));
            figures.AgainstFloor("Open, " + shown + " entries", figures.Seconds("OpenPool/" + size),
                                 figures.Seconds("OpenFloor/" + size));
        }
        const auto growth = [&figures](const std::string& label, const std::string& small,
                                       const std::string& large) {
            figures.Ratio(label + ", 100,000 entries against 10,000", large, small);
        };
        growth("Save", "SavePool/10000", "SavePool/100000");
        growth("Save's floor", "SaveFloor/10000", "SaveFloor/100000");
        growth("Open", "OpenPool/10000", "OpenPool/100000");
        growth("Open's floor", "OpenFloor/10000", "OpenFloor/100000");
        growth("Import from Harborvale File", "ImportPoolFile/10000", "ImportPoolFile/100000");
        growth("Export", "Export/10000", "Export/100000");
        growth("Import from Text File (Append)", "Import/10000/1", "Import/100000/1");
        growth("Import from Text File (Overwrite)", "Import/10000/0", "Import/100000/0");
        growth("Update Info From Text File", "Update/10000", "Update/100000");
    });
}
