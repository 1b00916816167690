// The web entry form's files for a 68-team pool: each page kind built and written (the own page
// vertical, horizontal and no-submit; the shared ASP and PHP pages), and the shared PHP and ASP
// sets as their generations write them. A build reads the teams and the pool's settings once.
#include "model/FileClass.h"
#include "model/FolderDialogSeam.h"
#include "model/MessageSeam.h"
#include "model/UrlOpenerSeam.h"
#include "reports/engine/ReportGlobals.h"
#include "webform/WebEntryFormFiles.h"

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Holds a pool's facts and the store they read, built once per benchmark: 69 team slots, where ID
// 0 stays without a name, record or seed and IDs 1 to 68 get all three. Seeds run 1 to 16 over
// each run of 16 IDs up to 64 (ID 17 gives 16 % 16 + 1 = 1), and IDs 65 to 68 all take seed 16. A
// record such as ID 13's reads "23-6".
struct BenchPool
{
    FileClass fc;
    WebEntryFormPool facts;

    BenchPool()
    {
        for (int id = 0; id <= 68; ++id) {
            auto team = std::make_shared<TeamClass>();
            team->ID = id;
            if (id > 0) {
                team->name = QStringLiteral("Team & Co %1").arg(id);
                team->record = QStringLiteral("%1-%2").arg(20 + id % 10).arg(id % 7);
                team->seed = id <= 64 ? (id - 1) % 16 + 1 : 16;
            }
            facts.teams.append(team);
        }
        facts.regions = {"East", "West", "South", "Midwest"};
        // Game g of the results holds the value 2g - 1, so game 3 holds 5, for games 1 to 32.
        auto results = std::make_shared<EntryClass>();
        for (int game = 1; game <= 32; ++game)
            results->setPicks(game, 2 * game - 1);
        facts.results = results;
        fc.SetString(QStringLiteral("Web Entry Form Shared URL"), QStringLiteral("WebEntryForm.php"));
        for (int n = 0; n < 7; ++n)
            fc.SetString(QStringLiteral("Entry Field Name %1").arg(n), QStringLiteral("Field %1").arg(n));
        facts.store = &fc;
        // Templates are looked up by name through ReportGlobals::GetTemplate, with a null second
        // argument.
        facts.templateContents = [](const QString& name) { return ReportGlobals::GetTemplate(name, nullptr); };
    }
};

// Every page is filled in and all seven include flags are set, so each bench builds the fullest
// form its method allows.
WebEntryFormChoices choicesFor(int method, bool horizontal)
{
    WebEntryFormChoices choices;
    choices.method = method;
    choices.horizontal = horizontal;
    choices.fillForm = true;
    choices.firstFourGameFlag = true;
    choices.tiebreakerValue = 1;
    choices.include = {true, true, true, true, true, true, true};
    return choices;
}

// The mode selects the page kind as the registrations below pass it: 0 for the own page, 1 for the
// shared ASP page, 2 for the shared PHP page. Each pass builds a new builder and writes over the
// same file, so a pass times both steps. An empty page or a failed write ends the run with an
// error.
void BM_Page(benchmark::State& state, int method, bool horizontal, int mode)
{
    // The pool is built before the timed loop, so its teams and settings are not part of any pass.
    const BenchPool pool;
    QTemporaryDir dir;
    const FolderItem file(dir.filePath(QStringLiteral("page.htm")));
    const WebEntryFormChoices choices = choicesFor(method, horizontal);
    qint64 bytes = 0;
    for (auto _ : state) {
        const QString page = WebEntryFormBuilder(pool.facts, choices).WebEntryFormContents(mode);
        if (page.isEmpty() || !WebEntryFormFiles::WriteForWebHost(file, page, nullptr)) {
            state.SkipWithError("the page was not written");
            break;
        }
        bytes = page.size();
    }
    // The counter is the last page's QString size, counted in UTF-16 units.
    state.counters["page chars"] = double(bytes);
}

void BM_SharedSet(benchmark::State& state, bool php)
{
    const BenchPool pool;
    QTemporaryDir dir;
    // Each install returns the handler it replaces, and the same handler is put back at the end.
    // The folder dialog answers with the temporary folder, every message with the Action button
    // and the URL opener with success.
    const auto folders = FolderDialogSeam::install([&](const FolderDialog&) { return FolderItem(dir.path()); });
    const auto messages = MessageSeam::install([](const MessageDialog&) {
        return MessageAnswer{MessageDialog::Button::Action, false};
    });
    const auto urls = UrlOpenerSeam::install([](const QString&) { return true; });
    const WebEntryFormChoices choices = choicesFor(WebEntryFormChoices::Moderate, false);
    for (auto _ : state) {
        if (php)
            WebEntryFormFiles::GeneratePHPWebEntryFiles(pool.facts, choices, nullptr);
        else
            WebEntryFormFiles::GenerateASPWebEntryFiles(pool.facts, choices, nullptr);
    }
    // Files are counted once, after every pass has written into the same folder: two for the PHP
    // set and three for the ASP set.
    if (QDir(dir.path()).entryList(QDir::Files).size() != (php ? 2 : 3))
        state.SkipWithError("the set was not written");
    FolderDialogSeam::install(folders);
    MessageSeam::install(messages);
    UrlOpenerSeam::install(urls);
}

} // namespace

BENCHMARK_CAPTURE(BM_Page, own_vertical, WebEntryFormChoices::Advanced, false, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Page, own_horizontal, WebEntryFormChoices::Advanced, true, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Page, own_no_submit, WebEntryFormChoices::JustTheForm, false, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Page, shared_asp, WebEntryFormChoices::Moderate, false, 1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Page, shared_php, WebEntryFormChoices::Moderate, false, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SharedSet, php_set, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SharedSet, asp_set, false)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    // The platform has to be set before the application is built so that no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
