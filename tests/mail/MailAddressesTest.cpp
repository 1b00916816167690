// The address texts of the e-mail page: the To text cut into addresses, the count label, the
// addresses collected from the entry list, and the header values a message may carry.
#include "mail/MailAddresses.h"
#include "mail/MailMessage.h"

#include <QByteArray>

#include <gtest/gtest.h>

namespace {

struct SplitCase
{
    const char* to;
    QStringList addresses;
};

TEST(MailAddresses, TheToTextIsCutAtCommasAndCarriageReturnsOnly)
{
    const QList<SplitCase> cases = {
        {"a@x, b@y ,c@z", {"a@x", "b@y", "c@z"}},
        {"a@x\rb@y", {"a@x", "b@y"}},
        {"a@x\r\nb@y", {"a@x", "b@y"}},
        {"a@x\nb@y", {"a@x\nb@y"}}, // a lone line feed separates nothing
        {"a@x,,b@y,", {"a@x", "b@y"}},
        {"", {}},
        {"a@x;b@y", {"a@x;b@y"}}, // the page's delimiter is not consulted
    };
    for (const SplitCase& c : cases)
        EXPECT_EQ(MailAddresses::SplitTo(QString::fromUtf8(c.to)), c.addresses) << c.to;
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
}

TEST(MailAddresses, AnAddressWithAControlCharacterIsNamedBeforeAnythingIsSent)
{
    EXPECT_EQ(MailAddresses::FirstUnsafe({"a@x", "b@y"}), QString());
    EXPECT_EQ(MailAddresses::FirstUnsafe({"a@x", QStringLiteral("b@y") + QChar(0) + "c"}),
              QStringLiteral("b@y") + QChar(0) + "c");
    EXPECT_EQ(MailAddresses::FirstUnsafe({"a@x\tz"}), "a@x\tz");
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
    for (const QString& word : MailMessage::HeaderValue(long_).split("\r\n "))
        EXPECT_LE(word.size(), 75);

    MailMessage message;
    message.fromAddress = "pool@x.com";
    EXPECT_EQ(message.Sender(), "pool@x.com");
    message.fromName = "Pool Manager";
    EXPECT_EQ(message.Sender(), "Pool Manager <pool@x.com>");
    message.fromName = "Smith, Jo";
    EXPECT_EQ(message.Sender(), "\"Smith, Jo\" <pool@x.com>");
}

} // namespace
