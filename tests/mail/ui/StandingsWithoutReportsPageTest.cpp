// The standings go out with the e-mail of a pool window that has no Reports page at all: the
// pages come from the pool's report build, which needs none.
#include "../SmtpTestServer.h"
#include "EmailPageFixture.h"

#include "mail/SmtpTransport.h"
#include "mail/ui/ccEmailManager.h"

#include <QComboBox>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>

namespace {

class StandingsWithoutReportsPageTest : public EmailPageTest
{
};

} // namespace

TEST_F(StandingsWithoutReportsPageTest, TheStandingsAreAttachedThoughTheReportsPageWasNeverMade)
{
    SmtpTestServer server;
    ASSERT_GT(server.port(), 0) << server.errors().toStdString();
    parts.NewReportsPane = {};
    PoolFileBuilder file = fivePeople();
    setSmtp(file, server.port(), QStringLiteral("Pool Manager"));
    wMainWin* window = open(file, QStringLiteral("no reports page.hvl"));
    ASSERT_TRUE(window);
    ccEmailManager* page = showPage(window);
    ASSERT_TRUE(page);
    page->mailToFld()->setPlainText(QStringLiteral("bob@x.com"));
    page->pmAttach()->setCurrentIndex(1);
    ASSERT_EQ(page->pmAttach()->currentIndex(), 1) << "the standings can be chosen";
    page->subjectFld()->setText(QStringLiteral("Standings"));
    page->messageFld()->setPlainText(QStringLiteral("<p>See the standings.</p>"));

    QSignalSpy finished(&page->SocketEmailSSL(), &SmtpTransport::Finished);
    page->bSend()->click();
    // A guard against a hung server only; the send ends long before.
    ASSERT_TRUE(finished.wait(300000));
    EXPECT_EQ(page->Content()->text(), QStringLiteral("Email has been sent"));
    const QList<QJsonObject> received = server.messages();
    ASSERT_EQ(received.size(), 1);
    const QJsonArray attachments = received[0]["attachments"].toArray();
    ASSERT_GE(attachments.size(), 1);
    const QString standings = attachments[0].toObject()["content"].toString();
    EXPECT_TRUE(standings.contains(QStringLiteral("<html"), Qt::CaseInsensitive));
    for (const char* name : {"Ann", "Bob", "Eve"})
        EXPECT_TRUE(standings.contains(QString::fromLatin1(name))) << name;
}
