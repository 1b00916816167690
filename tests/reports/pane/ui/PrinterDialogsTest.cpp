// Qt's page setup dialog as report printing's page setup: the pool's setup goes in, and the one the
// user confirms comes back.
#include "model/ui/PrinterDialogs.h"

#include <QApplication>
#include <QDialog>
#include <QPageSize>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Answers the next modal dialog: accepted or rejected.
void answerNextDialog(bool accept)
{
    QTimer::singleShot(0, [accept] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        if (accept)
            dialog->accept();
        else
            dialog->reject();
    });
}

} // namespace

TEST(PrinterDialogsTest, ThePageSetupDialogStartsFromTheSetupAndGivesBackTheConfirmedOne)
{
    const QPageLayout a4(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(30, 30, 30, 30));
    PageSetup setup{QString(), a4};
    answerNextDialog(true);
    ASSERT_TRUE(PrinterDialogs::pageSetup(setup, nullptr));
    ASSERT_TRUE(setup.layout);
    EXPECT_EQ(setup.layout->orientation(), QPageLayout::Landscape);
    EXPECT_EQ(setup.layout->pageSize().id(), QPageSize::A4);

    PageSetup unchanged{QStringLiteral("kept"), a4};
    answerNextDialog(false);
    EXPECT_FALSE(PrinterDialogs::pageSetup(unchanged, nullptr));
    EXPECT_EQ(unchanged, (PageSetup{QStringLiteral("kept"), a4}));
}
