#pragma once
// The interchange commands' tests: the commands run on a pool document opened on a pool file
// built in the test, over stand-in window services that record the page shown and the entries
// selected; the choosers and messages answered by script.

#include "../../bracket/ui/BracketPaneFixture.h"
#include "../InterchangeFixture.h"

#include "ScriptedChoosers.h"

#include "interchange/ui/InterchangeCommands.h"
#include "model/PoolKeys.h"

#include <QFile>

class InterchangeServices : public FakeWindowServices
{
public:
    using FakeWindowServices::FakeWindowServices;
    void Select_Last_Entries_Added(int previousUpperBound) override
    {
        selectedAfter.append(previousUpperBound);
    }
    int EmailImportChoice() const override { return choice; }
    QString WebEntryContents() const override { return contents; }

    QList<int> selectedAfter;
    int choice = 0;
    QString contents;
};

class InterchangeCommandsTest : public OpenedPoolTest
{
protected:
    // A pool of Ann (ID 3) and Bob (ID 4) and "Next ID" 4 unless the file has participants,
    // with seven distinct captions; the window over it.
    PoolDocument& openPool(PoolFileBuilder file = PoolFileBuilder())
    {
        if (file.entries.size() == 1) {
            file.addEntry("Ann").ID = 3;
            file.addEntry("Bob").ID = 4;
            file.store.SetInteger(QStringLiteral("Next ID"), 4);
        }
        const QStringList captions{"Name", "Email", "Info 1", "Info 2", "Info 3", "Info 4", "Info 5"};
        for (int n = 0; n < captions.size(); ++n)
            file.store.SetString(QStringLiteral("Entry Field Name %1").arg(n), captions[n]);
        PoolDocument& pool = open(file);
        services = std::make_unique<InterchangeServices>(pool);
        services->page = 3;
        return pool;
    }

    void writeFile(const QString& name, const QByteArray& bytes)
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QByteArray exported()
    {
        choosers.saveAnswers = {path("export.txt")};
        commands.ExportFileToText(*services);
        return bytesOf(path("export.txt"));
    }

    ScriptedChoosers choosers;
    InterchangeCommands commands;
    std::unique_ptr<InterchangeServices> services;
};
