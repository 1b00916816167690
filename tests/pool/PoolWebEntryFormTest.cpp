// The web entry form wizard's choices that it does not store still make the pool unsaved, and
// nothing else stale.
#include "PoolDocumentFixture.h"

#include <QSignalSpy>

class PoolWebEntryFormTest : public OpenedPoolTest
{};

TEST_F(PoolWebEntryFormTest, AChoiceTheWizardDoesNotStoreMarksThePoolUnsavedOnly)
{
    PoolFileBuilder builder;
    PoolDocument& pool = open(builder);
    ASSERT_TRUE(pool.Saved());
    const QByteArray before = pool.fc().WriteDataString(nullptr).toUtf8();
    QSignalSpy announced(&pool, &PoolDocument::savedChanged);

    pool.WebEntryFormEdited();

    EXPECT_EQ(staleness(pool), (QList<bool>{true, false, false, false}));
    EXPECT_EQ(announced.count(), 1);
    EXPECT_EQ(pool.fc().WriteDataString(nullptr).toUtf8(), before);
}
