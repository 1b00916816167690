/*
 * Gives each test a pool, choices and recorders that the builder reads only through builder().
 * FormPool keeps teams in 69 slots with slot 0 unnamed, plus regions, a results entry, a pool file
 * with the seven field captions and per-test template overrides. facts() snapshots all of this
 * into a WebEntryFormPool, so a test changes pool or choices and calls builder() again to see the
 * new result. SetUp installs a fresh SystemPrefs and TearDown drops it, so preference changes do
 * not pass from one test to the next.
 */
#pragma once
// The web entry form tests: a pool as the generators read it (68 named and seeded teams, four
// regions, the results), the wizard's choices, scripted messages and choosers, a private folder,
// and the tools that run what is generated (php-cli, a local php -S server).

#include "PhpServer.h"
#include "TestSupport.h"
#include "ScriptedChoosers.h"

#include "model/EntryClass.h"
#include "model/FileClass.h"
#include "model/HarborvaleGlobals.h"
#include "model/TeamClass.h"
#include "reports/engine/ReportGlobals.h"
#include "webform/WebEntryFormBuilder.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

// GoogleTest uses this overload to show QString values as quoted UTF-8 text in failure messages.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

struct FormPool
{
    FileClass fc;
    QList<std::shared_ptr<TeamClass>> teams;
    QList<QString> regions{QStringLiteral("East"), QStringLiteral("West"), QStringLiteral("South"),
                           QStringLiteral("Midwest")};
    std::shared_ptr<EntryClass> results = std::make_shared<EntryClass>();
    // Templates by name; one not given is the shipped one.
    QHash<QString, QString> templates;

    FormPool()
    {
        // Slots 0 to 68 give 69 entries, and slot 0 keeps only its ID. Seeds cycle 1 to 16 over
        // IDs 1 to 64 and stay 16 for 65 to 68: ID 17 gets (16 % 16) + 1 = 1 and ID 66 gets 16.
        // Records come from the ID, so ID 13 gets "23-6".
        for (int id = 0; id <= 68; ++id) {
            auto team = std::make_shared<TeamClass>();
            team->ID = id;
            if (id > 0) {
                team->name = QStringLiteral("Team %1").arg(id);
                team->record = QStringLiteral("%1-%2").arg(20 + id % 10).arg(id % 7);
                team->seed = id <= 64 ? (id - 1) % 16 + 1 : 16;
            }
            teams.append(team);
        }
        results->name = QStringLiteral("The Results");
        // Fields 0 to 6 get their captions under "Entry Field Name N", which is where the
        // builder's rows and checks read them.
        const QStringList captions{"Name", "Email", "Info Field #1", "Info Field #2", "Info Field #3",
                                   "Info Field #4", "Info Field #5"};
        for (int n = 0; n < captions.size(); ++n)
            fc.SetString(QStringLiteral("Entry Field Name %1").arg(n), captions[n]);
    }

    // The templates are copied into the lambda, so a builder already made keeps the overrides it
    // was built with. A name without an override falls back to the shipped template.
    WebEntryFormPool facts() const
    {
        WebEntryFormPool facts;
        facts.store = &fc;
        facts.teams = teams;
        facts.regions = regions;
        facts.results = results;
        const QHash<QString, QString> own = templates;
        facts.templateContents = [own](const QString& name) {
            return own.contains(name) ? own.value(name) : ReportGlobals::GetTemplate(name, nullptr);
        };
        return facts;
    }
};

class WebFormTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        HarborvaleGlobals::SystemPrefs = std::make_shared<FileClass>();
    }
    void TearDown() override { HarborvaleGlobals::SystemPrefs.reset(); }

    // Each call makes a new builder from the current pool and choices.
    WebEntryFormBuilder builder() const { return WebEntryFormBuilder(pool.facts(), choices); }
    QString path(const QString& name) const { return folder.filePath(name); }
    // A file that cannot be opened reads as an empty string.
    static QString read(const QString& file)
    {
        QFile in(file);
        return in.open(QIODevice::ReadOnly) ? QString::fromUtf8(in.readAll()) : QString();
    }

    FormPool pool;
    WebEntryFormChoices choices;
    ScriptedMessages messages;
    ScriptedChoosers choosers;
    RecordingUrls urls;
    QTemporaryDir folder;
};

