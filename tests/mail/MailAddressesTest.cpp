// The address texts of the e-mail page: the To text cut into fields and each read as a mailbox,
// the count label, the addresses collected from the entry list, and the header values a message
// may carry.
#include "mail/MailAddresses.h"
#include "mail/MailMessage.h"

#include <QByteArray>

#include <gtest/gtest.h>

namespace {

struct SplitCase
{
    const char* to;
    QStringList fields;
};

TEST(MailAddresses, TheToTextIsCutAtCommasAndCarriageReturnsOutsideNamesAndBrackets)
{
    const QList<SplitCase> cases = {
        {"a@x, b@y ,c@z", {"a@x", "b@y", "c@z"}},
        {"a@x\rb@y", {"a@x", "b@y"}},
        {"a@x\r\nb@y", {"a@x", "b@y"}},
        {"a@x\nb@y", {"a@x\nb@y"}}, // a lone line feed separates nothing
        {"a@x,,b@y,", {"a@x", "b@y"}},
        {"", {}},
        {"a@x;b@y", {"a@x;b@y"}}, // the page's delimiter is not consulted
        {"\"Gus, Jr\" <gus@x.com>, ann@x.com", {"\"Gus, Jr\" <gus@x.com>", "ann@x.com"}},
        {"\"Say \\\"hi, all\\\"\" <s@x.com>,b@y", {"\"Say \\\"hi, all\\\"\" <s@x.com>", "b@y"}},
        {"Gus <gus,jr@x.com>, b@y", {"Gus <gus,jr@x.com>", "b@y"}},
        {"\"Unclosed, a@x\r\nb@y", {"\"Unclosed, a@x", "b@y"}}, // a line still ends a field
    };
    for (const SplitCase& c : cases)
        EXPECT_EQ(MailAddresses::SplitTo(QString::fromUtf8(c.to)), c.fields) << c.to;
}

struct ParseCase
{
    const char* field;
    const char* name;
    const char* address; // empty: refused
};

TEST(MailAddresses, AFieldIsOneMailboxOrNoRecipient)
{
    const QList<ParseCase> cases = {
        {"ann@x.com", "", "ann@x.com"},
        {"  Ann@X.com ", "", "Ann@X.com"},
        {"<angle-only@x.com>", "", "angle-only@x.com"},
        {"Ann Lee <ann@x.com>", "Ann Lee", "ann@x.com"},
        {"\"Gus, Jr\" <gus@x.com>", "Gus, Jr", "gus@x.com"},
        {"\"Say \\\"hi\\\"\" <s@x.com>", "Say \"hi\"", "s@x.com"},
        {"root@localhost", "", "root@localhost"},
        {"o'brien+pool@mail.x-y.org", "", "o'brien+pool@mail.x-y.org"},
        // What would reach the envelope as more than one address, or as parameters of RCPT TO.
        {"a@x.com> NOTIFY=SUCCESS ORCPT=rfc822;spy@evil.com", "", ""},
        {"<a@x.com> NOTIFY=SUCCESS", "", ""},
        {"Ann <a@x.com> <b@y.com>", "", ""},
        {"<<a@x.com>>", "", ""},
        {"a@x.com\r\nRCPT TO:<spy@evil.com>", "", ""},
        {"a@x.com\nRCPT TO:<spy@evil.com>", "", ""},
        {"\"Ann\nBcc: spy@evil.com\" <a@x.com>", "", ""},
        {"a@x.com\tb@y.com", "", ""},
        {"a b@x.com", "", ""},
        {"ann", "", ""},
        {"@x.com", "", ""},
        {"ann@", "", ""},
        {"ann@-x.com", "", ""},
        {"ann@x..com", "", ""},
        {"ann..lee@x.com", "", ""},
        {"\"Unclosed <a@x.com>", "", ""},
        {"Ann \"Lee\" <a@x.com>", "", ""},
    };
    for (const ParseCase& c : cases) {
        const MailAddresses::Recipient recipient = MailAddresses::Parse(QString::fromUtf8(c.field));
        EXPECT_EQ(recipient.address, QString::fromUtf8(c.address)) << c.field;
        EXPECT_EQ(recipient.name, QString::fromUtf8(c.name)) << c.field;
        EXPECT_EQ(recipient.text, QString::fromUtf8(c.field).trimmed()) << c.field;
    }
    // Past the lengths SMTP allows.
    EXPECT_FALSE(MailAddresses::Parse(QString(65, 'a') + "@x.com").usable());
    EXPECT_TRUE(MailAddresses::Parse(QString(64, 'a') + "@x.com").usable());
    EXPECT_FALSE(MailAddresses::Parse("a@" + QString(250, 'b') + ".com").usable());
    // A domain in other letters goes in its ASCII form.
    EXPECT_EQ(MailAddresses::Parse(QStringLiteral("ann@b\u00fccher.de")).address, "ann@xn--bcher-kva.de");
    EXPECT_FALSE(MailAddresses::Parse(QStringLiteral("j\u00f6rg@x.de")).usable());
}

TEST(MailAddresses, TheCountLabelCountsFieldsAtTheStoredDelimiter)
{
    EXPECT_EQ(MailAddresses::CountText("a@x,b@y", ","), "2 addresses");
    EXPECT_EQ(MailAddresses::CountText("a@x", ","), "1 addresses");
    EXPECT_EQ(MailAddresses::CountText("a@x,,b@y", ","), "3 addresses");
    EXPECT_EQ(MailAddresses::CountText("a@x;b@y;c@z", ";"), "3 addresses");
    EXPECT_EQ(MailAddresses::CountText("a@x;b@y", ","), "1 addresses");
    EXPECT_EQ(MailAddresses::CountText("a@x,b@y", ""), "1 addresses");
}

TEST(MailAddresses, CollectingSortsKeepsEachAddressOnceAndDropsThoseWithoutAt)
{
    EXPECT_EQ(MailAddresses::Collect({"b@x.com", "a@x.com", "A@X.com", ""}, ",", true), "a@x.com,b@x.com");
    EXPECT_EQ(MailAddresses::Collect({"b@x.com", "nobody", "a@x.com"}, ";", true), "a@x.com;b@x.com");
    EXPECT_EQ(MailAddresses::Collect({"b@x.com", "nobody"}, ",", false), "b@x.com,nobody");
    EXPECT_EQ(MailAddresses::Collect({"", "none"}, ",", true), "");
    // A stored address that a To text would cut in two stays one field, which is no mailbox.
    const QString collected = MailAddresses::Collect({"b@x.com,extra@evil.test", "a@x.com", "c@x.com\rd@x.com"}, ",", true);
    EXPECT_EQ(collected, "a@x.com,\"b@x.com,extra@evil.test\",\"c@x.com\ufffdd@x.com\"");
    const QList<MailAddresses::Recipient> recipients = MailAddresses::ParseTo(collected);
    ASSERT_EQ(recipients.size(), 3);
    EXPECT_TRUE(recipients[0].usable());
    EXPECT_FALSE(recipients[1].usable());
    EXPECT_FALSE(recipients[2].usable());
    EXPECT_EQ(MailAddresses::AsOneField("\"Gus, Jr\" <gus@x.com>"), "\"Gus, Jr\" <gus@x.com>");
    EXPECT_EQ(MailAddresses::AsOneField("a\"b@x,c@y"), "\"a\\\"b@x,c@y\"");
}

TEST(MailAddresses, AControlCharacterIsShownAsAReplacementCharacter)
{
    EXPECT_EQ(MailAddresses::Shown(QStringLiteral("a@x\r\nb") + QChar(0)),
              QStringLiteral("a@x\ufffd\ufffdb\ufffd"));
}

TEST(MailMessage, HeaderValuesCarryNoLineBreakAndEncodeOtherThanAscii)
{
    EXPECT_EQ(MailMessage::HeaderValue("Week 2\r\nBcc: all@x"), "Week 2  Bcc: all@x");
    const QString encoded = MailMessage::HeaderValue(QStringLiteral("Résumé of the week"));
    EXPECT_TRUE(encoded.startsWith("=?UTF-8?B?")) << encoded.toStdString();
    EXPECT_EQ(QByteArray::fromBase64(encoded.mid(10, encoded.size() - 12).toLatin1()),
              QStringLiteral("Résumé of the week").toUtf8());
    // Long texts become several words of at most 75 characters, no character split.
    const QString long_ = QString(60, QChar(0x00e9));
    for (const QString& word : MailMessage::HeaderValue(long_).split(' '))
        EXPECT_LE(word.size(), 75);
    // Plain text that a reader would decode, or with a word too long to fold, is encoded too.
    EXPECT_TRUE(MailMessage::HeaderValue("=?UTF-8?B?QWRtaW4=?=").startsWith("=?UTF-8?B?PT9"));
    EXPECT_TRUE(MailMessage::HeaderValue(QString(100, 'N')).startsWith("=?UTF-8?B?"));
    EXPECT_EQ(MailMessage::HeaderValue("Week 2 of " + QString(70, 'N')), "Week 2 of " + QString(70, 'N'));

    MailMessage message;
    message.fromAddress = "pool@x.com";
    EXPECT_EQ(message.Sender(), "pool@x.com");
    message.fromName = "Pool Manager";
    EXPECT_EQ(message.Sender(), "Pool Manager <pool@x.com>");
    message.fromName = "Smith, Jo";
    EXPECT_EQ(message.Sender(), "\"Smith, Jo\" <pool@x.com>");

    message.fromName = "=?UTF-8?B?QWRtaW4=?=";
    EXPECT_TRUE(message.Sender().startsWith("=?UTF-8?B?PT9")) << message.Sender().toStdString();

    message.to = MailAddresses::ParseTo("\"Gus, Jr\" <gus@x.com>, <ann@x.com>, Bo <bo@y.org>");
    message.bcc = MailAddresses::ParseTo("spy@z.net");
    EXPECT_EQ(message.ToHeader(), "\"Gus, Jr\" <gus@x.com>, ann@x.com, Bo <bo@y.org>");
    EXPECT_EQ(message.Recipients(), QStringList({"gus@x.com", "ann@x.com", "bo@y.org", "spy@z.net"}));
}

TEST(MailMessage, HeaderLinesFoldAtTheirBlanksIntoLinesOfAtMost78)
{
    struct Case
    {
        QString name;
        QString value;
    };
    QString words;
    while (words.size() < 3000)
        words += "Standings of the week ";
    const QList<Case> cases = {
        {"Subject", words},
        {"Subject", MailMessage::HeaderValue(QString(3000, 'x'))},
        {"To", MailMessage::Mailbox(QString(1200, 'N'), "ann@x.com") + ", " + MailMessage::Mailbox("Bo", "bo@y.org")},
        {"Subject", "Short"},
        {"Subject", "two  blanks   in a row and " + words},
    };
    for (const Case& c : cases) {
        const QByteArray line = MailMessage::HeaderLine(c.name, c.value);
        for (const QByteArray& folded : line.split('\n'))
            EXPECT_LE(folded.size(), 79) << folded.left(100).toStdString(); // 78 and the CR
        EXPECT_EQ(line.count("\r\n"), line.count('\n'));
        EXPECT_FALSE(line.contains("\r\n\r\n") || line.contains("\r\n \r\n"));
        // Unfolded, the line is the value as it was.
        EXPECT_EQ(QString::fromUtf8(line).remove("\r\n"), c.name + ": " + c.value);
    }
    EXPECT_EQ(MailMessage::HeaderLine("Subject", "Short"), "Subject: Short");
    // A word longer than a line (an address may be) has a line of its own.
    const QString address = QString(64, 'a') + "@" + QString(180, 'b') + ".com";
    const QByteArray line = MailMessage::HeaderLine("To", "Ann <" + address + ">");
    EXPECT_EQ(line, "To: Ann\r\n <" + address.toUtf8() + ">");
}

} // namespace
