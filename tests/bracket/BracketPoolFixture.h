#pragma once
// The bracket editor's logic tests: a pool document opened on a pool file built in the test, with
// its flags cleared so that each test sees what a command changes.

#include "../mainwindow/PoolDocumentFixture.h"

#include "scoring/Possibilities.h"

#include <QStringList>

class BracketPoolTest : public PoolDocumentTest
{
protected:
    // Opens the pool; it starts saved, with current scores, reports and counted outcomes.
    PoolDocument& open(PoolFileBuilder& pool)
    {
        doc = newDocument();
        // "Don't count" picks that differ from the results stay as the test made them.
        messages.setDefaultAnswer(MessageDialog::Button::Cancel);
        EXPECT_TRUE(doc->OpenPoolFile(pool.write(path(QStringLiteral("pool %1.hvl").arg(++pools)))));
        messages.setDefaultAnswer(MessageDialog::Button::Action);
        settle();
        return *doc;
    }

    void settle()
    {
        doc->SetSaved(true);
        doc->scoresNeedUpdating = false;
        doc->reportsNeedUpdating = false;
        Possibilities::poss_calculated = true;
    }

    EntryClass& entry(int index) { return *doc->poolEntries[index]; }

    QStringList names() const
    {
        QStringList list;
        for (const auto& e : doc->poolEntries)
            list.append(e->name);
        return list;
    }

    QList<int> ids() const
    {
        QList<int> list;
        for (const auto& e : doc->poolEntries)
            list.append(e->ID);
        return list;
    }

    std::unique_ptr<PoolDocument> doc;
    int pools = 0;
};
