// The XML bracket export with entry texts and captions taken from the input: whatever they hold,
// the document it writes reads back without an error.
#include "FuzzSupport.h"

#include "interchange/XmlBracketExport.h"
#include "model/FileClass.h"

#include <QXmlStreamReader>

#include <cstdio>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    PrepareFuzzing();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Lines of the input, in turn: the seven captions, then per entry a name, an e-mail address,
    // five information fields and a tie-breaker; the teams are named by the captions.
    const QStringList lines = FuzzText(data, size).split(QLatin1Char('\n'));
    FileClass fc;
    for (int n = 0; n < 7 && n < lines.size(); ++n)
        fc.SetString(QStringLiteral("Entry Field Name %1").arg(n), lines[n]);
    QList<std::shared_ptr<TeamClass>> teams;
    for (int id = 0; id <= 68; ++id) {
        auto team = std::make_shared<TeamClass>();
        team->ID = id;
        team->name = lines.value(id % 7);
        teams.append(team);
    }
    QList<std::shared_ptr<EntryClass>> entries{std::make_shared<EntryClass>()};
    for (qsizetype at = 7; at < lines.size(); at += 8) {
        auto entry = std::make_shared<EntryClass>();
        entry->name = lines.value(at);
        entry->email = lines.value(at + 1);
        for (int i = 0; i < 5; ++i)
            entry->info[i] = lines.value(at + 2 + i);
        entry->tie = lines.value(at + 7);
        for (int game = 1; game <= entry->UBoundPicks(); ++game)
            entry->setPicks(game, (int(at) + game) % 69 * (game % 2 ? 1 : -1));
        entries.append(entry);
    }
    const QByteArray written = XmlBracketExport::ExportXML(fc, entries, teams);
    QXmlStreamReader xml(written);
    while (!xml.atEnd())
        xml.readNext();
    if (xml.hasError()) {
        std::fprintf(stderr, "%s at line %lld\n", qPrintable(xml.errorString()), xml.lineNumber());
        __builtin_trap();
    }
    return 0;
}
