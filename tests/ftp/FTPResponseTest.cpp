// Reply lines as the control connection reads them, and their text forms.
#include "ftp/FTPResponse.h"

#include <gtest/gtest.h>

TEST(FTPResponse, ParsesLinesAndPrintsThemBack)
{
    struct Case
    {
        const char* line;
        int code;
        bool partial;
        const char* message;
        const char* text;
    };
    const Case cases[] = {
        {"230 Done", 230, false, "Done", "230 Done"},
        {"230-A", 230, true, "A", "230-A"},
        {"230 ", 230, false, "", "230 "},
        {"230", 230, true, "", "230-"}, // a bare code does not end a reply, and prints so
        {"226 Transfer complete - 12 bytes", 226, false, "Transfer complete - 12 bytes",
         "226 Transfer complete - 12 bytes"},
        {"230xA", 230, true, "A", "230-A"},
        {" foo", 0, true, " foo", " foo"},
        {"   indented continuation", 0, true, "   indented continuation", "   indented continuation"},
        {"", 0, true, "", ""},
        {"Welcome", 0, true, "Welcome", "Welcome"},
        {"2a0 x", 0, true, "2a0 x", "2a0 x"},
        {"+23 x", 0, true, "+23 x", "+23 x"},
    };
    for (const Case& c : cases) {
        const FTPResponse reply{QString::fromUtf8(c.line)};
        EXPECT_EQ(reply.Code(), c.code) << c.line;
        EXPECT_EQ(reply.Partial(), c.partial) << c.line;
        EXPECT_EQ(reply.Message(), QString::fromUtf8(c.message)) << c.line;
        EXPECT_EQ(reply.Text(), QString::fromUtf8(c.text)) << c.line;
        EXPECT_TRUE(reply.Data().isEmpty()) << c.line;
    }
}

TEST(FTPResponse, CreateSetsCodeMessageAndFlagButKeepsData)
{
    FTPResponse reply(150, QStringLiteral("Opening"), true);
    reply.SetData(QByteArray("listing\r\n"));
    reply.Create(226, QStringLiteral("Done"), false);
    EXPECT_EQ(reply.Text(), QStringLiteral("226 Done"));
    EXPECT_EQ(reply.Data(), QByteArray("listing\r\n"));

    // Without a code the text is the message alone, partial or not.
    EXPECT_EQ(FTPResponse(0, QStringLiteral("note"), false).Text(), QStringLiteral("note"));
    EXPECT_EQ(FTPResponse(0, QStringLiteral("note"), true).Text(), QStringLiteral("note"));
}

TEST(FTPResponse, AServersWordsAreShownCutTheClientsOwnWhole)
{
    const QString longWords = QStringLiteral("Forbidden filename. ").repeated(100);
    const QString server = FTPResponse(550, longWords, false).ShownText();
    EXPECT_EQ(server.size(), 301);
    EXPECT_EQ(server, (QStringLiteral("550 ") + longWords).left(300) + QChar(0x2026));
    EXPECT_EQ(FTPResponse(550, QStringLiteral("Gone"), false).ShownText(), QStringLiteral("550 Gone"));
    // The client's own report names what it refers to in a bounded form already.
    EXPECT_EQ(FTPResponse(0, longWords, false).ShownText(), longWords);
    // A character outside the basic plane is never cut in half.
    const QString wide =
        QStringLiteral("550 ") + QString(295, QLatin1Char('x')) + QStringLiteral("\U0001F600z");
    ASSERT_TRUE(wide.at(299).isHighSurrogate());
    EXPECT_EQ(FTPResponse(wide).ShownText(), wide.left(299) + QChar(0x2026));
}
