#pragma once
// The report page tests: the built-in reports rebuilt with 4 teams left, a fixed clock and locale,
// a folder for the pages, and readers of what a page holds.

#include "ReportManagerFixture.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

class ReportPagesTest : public ReportManagerTest
{
protected:
    void SetUp() override
    {
        ReportManagerTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        pool.SetClock([] { return QDateTime(QDate(2014, 3, 20), QTime(13, 5)); });
        rc().Reports = catalogue();
        rebuildTables(rc(), 4);
    }
    void TearDown() override { QLocale::setDefault(m_locale); }

    // Report 0's table replaced by one of that many standings rows.
    void replaceStandings(int count)
    {
        auto standings = std::make_shared<HTMLDataSource>(*rc().Reports[0]);
        standings->AddContent(std::make_shared<const QStringList>(standingsTable(count)));
        rc().DataSource[0] = standings;
    }

    // The page template and the main style sheet stored in the pool.
    void useTemplate(const QString& text) { pool.SetSetting(PoolKeys::ReportTemplate, text); }

    QString path(const QString& name) const { return dir.filePath(name); }
    FolderItem folder() const { return FolderItem(dir.path()); }

    static QString read(const QString& file)
    {
        QFile in(file);
        return in.open(QIODevice::ReadOnly) ? QString::fromUtf8(in.readAll()) : QString();
    }

    QStringList pageFiles() const
    {
        return QDir(dir.path()).entryList({"*.htm", "*.html"}, QDir::Files, QDir::Name);
    }

    // The data rows of the report tables of a page (totals rows are in a table of their own).
    static int dataRows(const QString& page)
    {
        return int(page.count(QRegularExpression(R"re(<tr class="(tablerow|alternaterow)">)re")));
    }

    QTemporaryDir dir;

private:
    QLocale m_locale;
};
