/*
 * Runs poppler's pdfinfo or pdftotext on a printed file in a child process, waits through
 * ChildGuard::Finished, and parses what it writes to standard output with regular expressions.
 * pdfInfo gives the page count and page size, pdfPages the text of each page, and pdfWords each
 * word with its page and box. A field whose pattern does not match keeps its 0.
 */
#pragma once
// What poppler's pdfinfo and pdftotext read from a printed PDF file.

#include "ChildGuard.h"

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

struct PdfInfo
{
    int pages = 0;
    double width = 0; // points
    double height = 0;
};

inline PdfInfo pdfInfo(const QString& file)
{
    QProcess run;
    run.start(QStringLiteral("pdfinfo"), {file});
    ChildGuard::Finished(run, QStringLiteral("pdfinfo"));
    const QString out = QString::fromUtf8(run.readAllStandardOutput());
    PdfInfo info;
    const auto pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(out);
    if (pages.hasMatch())
        info.pages = pages.captured(1).toInt();
    // A line such as "Page size: 612 x 792 pts" gives width 612 and height 792.
    const auto size = QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+)")).match(out);
    if (size.hasMatch()) {
        info.width = size.captured(1).toDouble();
        info.height = size.captured(2).toDouble();
    }
    return info;
}

// The text of each page, in reading order.
inline QStringList pdfPages(const QString& file)
{
    QProcess run;
    run.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    ChildGuard::Finished(run, QStringLiteral("pdftotext"));
    // pdftotext ends each page with a form feed, so two pages split into three pieces and the
    // empty last one is dropped.
    QStringList pages = QString::fromUtf8(run.readAllStandardOutput()).split(QChar(0x0c));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// Each word of the file with its box, as pdftotext -bbox gives it: page, x min, y min, x max,
// y max.
struct PdfWord
{
    int page = 0;
    QString text;
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};

inline QList<PdfWord> pdfWords(const QString& file)
{
    QProcess run;
    run.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), file, QStringLiteral("-")});
    ChildGuard::Finished(run, QStringLiteral("pdftotext"));
    const QString out = QString::fromUtf8(run.readAllStandardOutput());
    QList<PdfWord> words;
    int page = 0;
    // Built once for every call; it expects the four attributes in this order and a whole word
    // element on one line, its text as the fifth capture.
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    for (const QString& line : out.split(QLatin1Char('\n'))) {
        // Pages count from 1, each <page element starting the next.
        if (line.contains(QLatin1String("<page ")))
            ++page;
        const auto m = word.match(line);
        if (m.hasMatch())
            words.append({page, m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(),
                          m.captured(3).toDouble(), m.captured(4).toDouble()});
    }
    return words;
}
