// A server's text as a message or a status line shows it: a few hundred characters at most.
#include "model/ServerText.h"

#include <gtest/gtest.h>

TEST(ServerTextTest, ATextIsCutAfterTheMostShownAndNeverInsideACharacter)
{
    const QString short_ = QStringLiteral("3 Brackets were deleted from the database.");
    EXPECT_EQ(ServerText::Shown(short_), short_);
    const QString exactly(ServerText::kMostShown, QLatin1Char('a'));
    EXPECT_EQ(ServerText::Shown(exactly), exactly);

    const QString long_ = QString(ServerText::kMostShown, QLatin1Char('b')) + QStringLiteral("tail");
    EXPECT_EQ(ServerText::Shown(long_), QString(ServerText::kMostShown, QLatin1Char('b')) + QStringLiteral("..."));
    // A character outside the basic plane across the cut is dropped whole.
    const QString clef = QString::fromUcs4(U"\U0001D11E");
    const QString across = QString(ServerText::kMostShown - 1, QLatin1Char('c')) + clef + QStringLiteral("tail");
    const QString shown = ServerText::Shown(across);
    EXPECT_EQ(shown, QString(ServerText::kMostShown - 1, QLatin1Char('c')) + QStringLiteral("..."));

    EXPECT_EQ(ServerText::WithReason(QStringLiteral("File was not found."), QString()), QStringLiteral("File was not found."));
    EXPECT_EQ(ServerText::WithReason(QStringLiteral("File was not found."), long_),
              QStringLiteral("File was not found. ") + ServerText::Shown(long_));
    EXPECT_EQ(ServerText::WithReason(QStringLiteral("Could not download results file"), QStringLiteral("Why.")),
              QStringLiteral("Could not download results file: Why."));
}
