#pragma once
// Report tables printed into PDF files through QPdfWriter, read back with poppler's tools.

// The benchmarks read it too: it needs nothing of the test framework.
#include "../../common/ChildGuard.h"

#include "reports/engine/DataSourceClass.h"

#include <QImage>
#include <QMarginsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

#include <functional>

namespace PrintedPdf {

// Prints the table on pages of the size (points, no printer margins) at the resolution; the
// setup may be adjusted before the table prints (page range, copies, progress).
inline void print(DataSourceClass& table, const QString& path, QSizeF points, int dpi = 72,
                  const std::function<void(PrintSetup&)>& adjust = {}, int start = 0)
{
    QPdfWriter writer(path);
    writer.setResolution(dpi);
    writer.setPageSize(QPageSize(points, QPageSize::Point, QString(), QPageSize::ExactMatch));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
    QPainter painter(&writer);
    PrintSetup setup = PrintSetup::ForDevice(writer);
    if (adjust)
        adjust(setup);
    table.Print(&painter, &setup, start);
}

inline bool toolsInstalled()
{
    return !QStandardPaths::findExecutable("pdftotext").isEmpty() &&
           !QStandardPaths::findExecutable("pdfinfo").isEmpty() &&
           !QStandardPaths::findExecutable("pdftoppm").isEmpty();
}

inline QByteArray run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(ChildGuard::kMilliseconds)) {
        process.kill();
        process.waitForFinished(ChildGuard::kMilliseconds);
        qWarning("%s", qPrintable(ChildGuard::TimedOut(program)));
        return {};
    }
    return process.readAllStandardOutput();
}

inline int pageCount(const QString& path)
{
    for (const QByteArray& line : run("pdfinfo", {path}).split('\n')) {
        if (line.startsWith("Pages:"))
            return line.mid(6).trimmed().toInt();
    }
    return -1;
}

// The text of one page, laid out as printed.
inline QString pageText(const QString& path, int page)
{
    return QString::fromUtf8(
        run("pdftotext", {"-layout", "-f", QString::number(page), "-l", QString::number(page), path, "-"}));
}

// The words of the first page with their boxes in points, as pdftotext's XHTML.
inline QString wordBoxes(const QString& path)
{
    return QString::fromUtf8(run("pdftotext", {"-bbox", "-f", "1", "-l", "1", path, "-"}));
}

// The first page as pixels, one pixel per point, without smoothing.
inline QImage pageImage(const QString& path)
{
    const QString prefix = path + "-page";
    run("pdftoppm", {"-r", "72", "-png", "-aa", "no", "-aaVector", "no", "-singlefile", "-f", "1", "-l", "1",
                     path, prefix});
    return QImage(prefix + ".png");
}

} // namespace PrintedPdf
