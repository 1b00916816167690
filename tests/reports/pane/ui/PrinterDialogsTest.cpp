// Qt's page setup dialog as report printing's page setup: the pool's setup goes in, and the one the
// user confirms comes back.
#include "model/ui/PrinterDialogs.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPageSize>

#include <gtest/gtest.h>

namespace {

// Answers the next dialog once it shows, from its own event loop: accepted or rejected.
class AnswerWhenShown : public QObject
{
public:
    explicit AnswerWhenShown(bool accept) : m_accept(accept) { qApp->installEventFilter(this); }
    ~AnswerWhenShown() override { qApp->removeEventFilter(this); }

    bool answered = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (dialog && event->type() == QEvent::Show && !answered) {
            answered = true;
            // Queued: the dialog's own loop takes the answer once it runs.
            QMetaObject::invokeMethod(
                dialog, [dialog, accept = m_accept] { accept ? dialog->accept() : dialog->reject(); },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    bool m_accept;
};

} // namespace

TEST(PrinterDialogsTest, ThePageSetupDialogStartsFromTheSetupAndGivesBackTheConfirmedOne)
{
    const QPageLayout a4(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(30, 30, 30, 30));
    PageSetup setup{QString(), a4};
    {
        AnswerWhenShown confirm(true);
        ASSERT_TRUE(PrinterDialogs::pageSetup(setup, nullptr));
        EXPECT_TRUE(confirm.answered);
    }
    ASSERT_TRUE(setup.layout);
    EXPECT_EQ(setup.layout->orientation(), QPageLayout::Landscape);
    EXPECT_EQ(setup.layout->pageSize().id(), QPageSize::A4);

    PageSetup unchanged{QStringLiteral("kept"), a4};
    AnswerWhenShown cancel(false);
    EXPECT_FALSE(PrinterDialogs::pageSetup(unchanged, nullptr));
    EXPECT_TRUE(cancel.answered);
    EXPECT_EQ(unchanged, (PageSetup{QStringLiteral("kept"), a4}));
}
