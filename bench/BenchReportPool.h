#pragma once
// What the report benchmarks share: a generated pool written to a pool file and opened headless
// with its report build (no Reports page: the build needs none), a digest of every report table and
// of a folder's files (to hold a faster build to the answer of the one before), and the process's
// peak memory.
#include "BenchFigures.h"
#include "BenchMemory.h"
#include "OutcomePool.h"

#include "app/FileTypes.h"
#include "model/HarborvaleGlobals.h"
#include "model/PoolKeys.h"
#include "pool/PoolDocument.h"
#include "pool/PoolWindowView.h"
#include "reports/engine/ReportManager.h"
#include "reports/web/ReportBuild.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

namespace {

// The pool window, headless, on its bracket page: the build asks nothing before counting outcomes.
class BenchView : public PoolWindowView
{
public:
    QObject* windowObject() override { return &m_window; }
    void SetTitle(const QString&) override {}
    int CurrentPage() const override { return 0; }
    void ShowPage(int) override {}
    int DatabaseSplitterPosition() const override { return 0; }
    void SetDatabaseSplitterPosition(int) override {}
    QRect Bounds() const override { return {0, 0, 976, 725}; }
    void SetBounds(const QRect&) override {}
    ScreenGeometry Screens() const override { return {{QRect(0, 0, 1920, 1080)}, true}; }
    void OpenWindow() override {}
    void ShowWindow() override {}
    void ToggleHelpTags(bool) override {}
    void DrawBracketBackdrop() override {}
    FolderItem AskSaveFileAs(const FolderItem&, const QString&) override { return {}; }

private:
    QObject m_window;
};

// A generated pool written to a pool file and opened, with its report build; 17 teams left is 16
// with one second-round game undecided again.
struct OpenedPool
{
    OpenedPool(int entries, int teamsLeft)
    {
        pool.SetReportBuild([](PoolDocument& document) { return std::make_unique<ReportBuild>(document); });
        // Pages carry the date: one moment for every page, so that a page can be made again.
        pool.SetClock([] { return QDateTime(QDate(2016, 3, 20), QTime(12, 0)); });
        PoolShape shape;
        shape.seed = 2016;
        shape.entries = entries;
        shape.teamsLeft = teamsLeft == 17 ? 16 : teamsLeft;
        shape.places = 5;
        shape.viriRivShare = 0.2;
        const auto generated = GeneratePool(shape);
        if (teamsLeft == 17)
            generated->results().setPicks(48, 0);
        for (const auto& team : generated->teams)
            team->abbr = QStringLiteral("T%1").arg(team->ID);
        const FolderItem file(folder.filePath(QStringLiteral("bench.hvl")));
        WritePoolFile(*generated, file);
        pool.OpenPoolFile(file);
    }

    ReportManager& rc() { return *pool.rc().Engine(); }
    ReportData& data() { return pool.reportBuild()->Engine()->data(); }
    WebSiteBuilder& site() { return pool.reportBuild()->Engine()->site(); }

    QTemporaryDir folder;
    BenchView view;
    PoolDocument pool{view, [](PoolDocument& document) { return std::make_unique<ReportManager>(document); }};
};

// Every table's cells, tags and italics, in table order, as one SHA-1 in hexadecimal.
inline QByteArray TablesDigest(const ReportManager& rc)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (const auto& table : rc.DataSource) {
        hash.addData(QByteArray::number(table->ListCount()) + ' ' + QByteArray::number(table->ColumnCount()));
        hash.addData(table->SubreportName.toUtf8());
        for (int r = 0; r < table->ListCount(); ++r) {
            for (int c = 0; c < table->ColumnCount(); ++c) {
                hash.addData(table->Cell(r, c).toUtf8() + '\t' + table->CellTag(r, c).toUtf8() +
                             (table->CellItalic(r, c) ? "\ti\n" : "\t\n"));
            }
        }
    }
    return hash.result().toHex();
}

// The files of a folder by name with their bytes, as one SHA-1; the file count and bytes too.
struct FolderDigest
{
    QByteArray digest;
    int files = 0;
    qint64 bytes = 0;
};

inline FolderDigest DigestOfFolder(const QString& path)
{
    FolderDigest result;
    QCryptographicHash hash(QCryptographicHash::Sha1);
    const QStringList names = QDir(path).entryList(QDir::Files, QDir::Name);
    for (const QString& name : names) {
        QFile file(QDir(path).filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray bytes = file.readAll();
        hash.addData(name.toUtf8() + '\n' + QByteArray::number(bytes.size()) + '\n');
        hash.addData(bytes);
        ++result.files;
        result.bytes += bytes.size();
    }
    result.digest = hash.result().toHex();
    return result;
}

// The application the pool needs around the benchmarks; figures, when given, prints what compares
// the cases of the run once they all ran.
inline int RunReportBenchmarks(int argc, char** argv, const std::function<void(BenchFigures&)>& figures = {})
{
    // Opening a pool adds it to the Open Recent menu, whose items need the GUI application.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral("16.0.0"));
    HarborvaleGlobals::SystemPrefs = std::make_shared<FileClass>();
    FileTypes::Initialize();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    BenchFigures reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (figures) {
        figures(reporter);
        reporter.PrintLoad();
    }
    benchmark::Shutdown();
    return 0;
}

} // namespace
