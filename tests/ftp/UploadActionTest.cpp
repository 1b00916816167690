// Uploading one file or in-memory data: the change to the target's directory and back, the whole
// path after a refused change, the transfer mode, and the "SIZE", "REST", "STOR" fallback when a
// resume by "APPE" is refused.
#include "FtpTestSupport.h"

#include <QTemporaryDir>

namespace {
// Adds to the fixture it extends a temporary folder, so each test can hand the client a real local
// file that lasts as long as the test.
class Upload : public FtpWire
{
protected:
    // Writes the bytes to a file of that name inside the folder and returns an item for its full
    // path.
    FolderItem Local(const QString& name, const QByteArray& bytes)
    {
        const QString path = folder.filePath(name);
        WriteFile(path, bytes);
        return FolderItem(path);
    }

    QTemporaryDir folder;
};

// Fills size bytes with the repeating pattern 0..250. Because 4096 % 251 is 80, byte 4096 holds
// 80, not 0, so data sent from a wrong offset would not match bytes.mid(4096).
QByteArray counting(int size)
{
    QByteArray bytes(size, 0);
    for (int i = 0; i < size; ++i)
        bytes[i] = char(i % 251);
    return bytes;
}
} // namespace

// The caller does not choose the mode here (third argument false), yet this local page goes as
// text: TYPE A comes before PASV.
TEST_F(Upload, AFileElsewhereGoesToItsDirectoryAndTheConnectionChangesBack)
{
    const FolderItem page = Local(QStringLiteral("draft.html"), "<p>\n</p>\n");
    LogIn();
    ASSERT_TRUE(Do([&] { socket.UploadFile(page, QStringLiteral("/pub/index.html"), false, false); }));
    // After the transfer, "CWD /" and "PWD" return the connection to the root the login left it
    // in.
    EXPECT_EQ(server.Commands(),
              (QStringList{"CWD /pub", "PWD", "TYPE A", "PASV", "STOR index.html", "CWD /", "PWD"}));
    EXPECT_EQ(log.tasks.value(0), QStringLiteral("Uploading File..."));
    // A file upload names the local file.
    EXPECT_EQ(log.steps, (QStringList{"Changing Directories", "Transferring \"draft.html\"", ""}));
    EXPECT_EQ(log.events, (QStringList{"FileComplete up /pub/index.html", "OperationCompleted UPLOAD"}));
    // Text mode turns each LF into CRLF, so the 9 local bytes arrive as 11.
    EXPECT_EQ(server.Received(), QByteArray("<p>\r\n</p>\r\n"));
}

// Nothing was changed, so nothing is changed back: the only directory command is the refused one.
TEST_F(Upload, ARefusedChangeSendsTheWholePathAndDoesNotChangeBack)
{
    server.Answer(QStringLiteral("CWD"), {QStringLiteral("550 No such directory")});
    LogIn();
    ASSERT_TRUE(
        Do([&] { socket.UploadFile(QByteArray("data"), QStringLiteral("/pub/index.html"), false, false); }));
    EXPECT_EQ(WithoutBookkeeping(server.Commands()), (QStringList{"CWD /pub", "STOR /pub/index.html"}));
    // A data upload names the remote file.
    EXPECT_EQ(log.steps, (QStringList{"Changing Directories", "Transferring \"index.html\""}));
    EXPECT_EQ(log.events, (QStringList{"FileComplete up /pub/index.html", "OperationCompleted UPLOAD"}));
}

// The text flag counts only when the custom flag says the caller chooses. The first case asks for
// text without choosing and still gets TYPE I.
TEST_F(Upload, DataGoesBinaryUnlessTheCallerChoosesText)
{
    struct Case
    {
        bool custom;
        bool text;
        QString type;
    };
    for (const Case& c :
         {Case{false, true, "TYPE I"}, Case{true, true, "TYPE A"}, Case{true, false, "TYPE I"}}) {
        LogIn();
        ASSERT_TRUE(Do(
            [&] { socket.UploadFile(QByteArray("a\nb"), QStringLiteral("page.html"), c.custom, c.text); }));
        // The target has no directory part, so no CWD comes first and TYPE is the first command.
        EXPECT_EQ(server.Commands().value(0), c.type);
        // Only TYPE A turns the 3 bytes "a\nb" into the 4 bytes "a\r\nb".
        EXPECT_EQ(server.Received(), QByteArray(c.type == QLatin1String("TYPE A") ? "a\r\nb" : "a\nb"));
    }
}

// Answers given for the same verb are used in order. The first SIZE is refused, APPE is refused
// with 502, and the second SIZE reports 4096, which becomes the REST offset.
TEST_F(Upload, ARefusedAppendFallsBackToSizeRestAndStore)
{
    struct Case
    {
        const char* name;
        QString cwd; // the answer to "CWD /pub"; none: it changes there
        QStringList commands;
        QString path;
    };
    const Case cases[] = {
        {"in place",
         "",
         {"CWD /pub", "APPE a.bin", "SIZE a.bin", "REST 4096", "STOR a.bin", "CWD /"},
         "a.bin"},
        {"after a refused change",
         "550 No",
         {"CWD /pub", "APPE /pub/a.bin", "SIZE /pub/a.bin", "REST 4096", "STOR /pub/a.bin"},
         "/pub/a.bin"},
    };
    // The server already holds 4096 of these 10000 bytes, so 5904 bytes must follow the STOR.
    const QByteArray bytes = counting(10000);
    const FolderItem local = Local(QStringLiteral("a.bin"), bytes);
    for (const Case& c : cases) {
        // Only the second case scripts CWD. In the first, the change succeeds and the action
        // changes back with "CWD /".
        if (!c.cwd.isEmpty())
            server.Answer(QStringLiteral("CWD"), {c.cwd});
        // The connection's own "SIZE" before "APPE", then the action's.
        server.Answer(QStringLiteral("SIZE"), {QStringLiteral("550 No such file")});
        server.Answer(QStringLiteral("APPE"), {QStringLiteral("502 APPE not implemented")});
        server.Answer(QStringLiteral("SIZE"), {QStringLiteral("213 4096")});
        LogIn();
        ASSERT_TRUE(Do([&] { socket.ResumeUpload(local, QStringLiteral("/pub/a.bin"), false, false); }))
            << c.name;
        EXPECT_EQ(WithoutBookkeeping(server.Commands()), c.commands) << c.name;
        EXPECT_EQ(log.events,
                  (QStringList{"FileComplete up /pub/a.bin resumed", "OperationCompleted UPLOAD"}))
            << c.name;
        // Only bytes 4096 to 9999 may arrive.
        EXPECT_EQ(server.Received(), bytes.mid(4096)) << c.name;
    }
}

// The second SIZE reply is either refused or has no number in it. Either way the action has no
// offset, so it stops before REST, reports that reply and still changes back.
TEST_F(Upload, AFallbackThatCannotLearnTheSizeFailsAndChangesBack)
{
    for (const QString& answer : {QStringLiteral("550 No such file"), QStringLiteral("213 abc")}) {
        server.Answer(QStringLiteral("SIZE"), {QStringLiteral("550 No such file")});
        server.Answer(QStringLiteral("APPE"), {QStringLiteral("502 APPE not implemented")});
        server.Answer(QStringLiteral("SIZE"), {answer});
        LogIn();
        ASSERT_TRUE(
            Do([&] { socket.ResumeUpload(QByteArray("data"), QStringLiteral("/pub/a.bin"), true, false); }));
        EXPECT_EQ(WithoutBookkeeping(server.Commands()),
                  (QStringList{"CWD /pub", "APPE a.bin", "SIZE a.bin", "CWD /"}));
        EXPECT_EQ(log.events, (QStringList{"ProtocolError " + answer, "OperationCompleted UPLOAD"}));
    }
}

// A refused STOR sends no data. Its reply becomes the error, and the directory change is still
// undone.
TEST_F(Upload, AStoreThatIsNotConfirmedFailsWithItsReply)
{
    server.Answer(QStringLiteral("STOR"), {QStringLiteral("553 Not allowed")});
    LogIn();
    ASSERT_TRUE(
        Do([&] { socket.UploadFile(QByteArray("data"), QStringLiteral("/pub/a.bin"), false, false); }));
    EXPECT_EQ(WithoutBookkeeping(server.Commands()), (QStringList{"CWD /pub", "STOR a.bin", "CWD /"}));
    EXPECT_EQ(log.events, (QStringList{"ProtocolError 553 Not allowed", "OperationCompleted UPLOAD"}));
}

// Each case runs as a plain upload and again as a resume, and the scripted reply after the data
// decides the outcome.
TEST_F(Upload, OnlyA226OrA250EndsTheTransferWell)
{
    struct Case
    {
        QString reply;
        bool success;
    };
    const Case cases[] = {
        {"226 Transfer complete", true},
        {"250 Transfer complete", true},
        {"200 Transfer complete", false},
        {"225 Transfer complete", false},
    };
    for (const bool resume : {false, true}) {
        for (const Case& c : cases) {
            // Sets the reply the server gives once the data connection has carried the bytes.
            server.SetTransferReply(c.reply);
            LogIn();
            ASSERT_TRUE(Do([&] {
                if (resume)
                    socket.ResumeUpload(QByteArray("data"), QStringLiteral("a.bin"), false, false);
                else
                    socket.UploadFile(QByteArray("data"), QStringLiteral("a.bin"), false, false);
            })) << c.reply.toStdString();
            // The data arrives in every case, so only the closing reply can make the transfer
            // fail.
            EXPECT_EQ(server.Received(), QByteArray("data"));
            // A resume that is not confirmed falls back to asking the size, which this server refuses.
            const QString failure = resume ? QStringLiteral("502 Not scripted") : c.reply;
            EXPECT_EQ(log.events.value(0), c.success
                                               ? QStringLiteral("FileComplete up a.bin%1")
                                                     .arg(resume ? QStringLiteral(" resumed") : QString())
                                               : "ProtocolError " + failure)
                << c.reply.toStdString() << resume;
        }
    }
}

TEST_F(Upload, AResumeOntoALongerRemoteFileFailsAndSendsNothing)
{
    struct Case
    {
        const char* name;
        QList<QPair<QString, QString>> answers; // in the order the commands come
        QStringList commands;
    };
    // By append: the connection's SIZE already reports 10000 bytes, more than the 4096 held
    // locally, so APPE is never sent. By the fallback, SIZE reports the size only after APPE is
    // refused, and REST 10000 goes out but STOR does not.
    const Case cases[] = {
        {"by append", {{"SIZE", "213 10000"}}, {"SIZE a.bin"}},
        {"by the fallback",
         {{"SIZE", "550 No such file"}, {"APPE", "502 APPE not implemented"}, {"SIZE", "213 10000"}},
         {"APPE a.bin", "SIZE a.bin", "REST 10000"}},
    };
    // The local file holds 4096 bytes and the remote one 10000, so nothing could be appended.
    const FolderItem local = Local(QStringLiteral("a.bin"), counting(4096));
    for (const Case& c : cases) {
        for (const auto& [verb, answer] : c.answers)
            server.Answer(verb, {answer});
        LogIn();
        ASSERT_TRUE(Do([&] { socket.ResumeUpload(local, QStringLiteral("a.bin"), false, false); })) << c.name;
        EXPECT_EQ(
            log.events.value(0),
            QStringLiteral("ProtocolError \"a.bin\" was not resumed: the remote file (10000 bytes) is longer "
                           "than the local one (4096 bytes)."))
            << c.name;
        // No data command follows the size that failed the resume.
        EXPECT_EQ(WithoutBookkeeping(server.Commands()), c.commands) << c.name;
        EXPECT_FALSE(server.Commands().contains(QStringLiteral("STOR a.bin"))) << c.name;
    }
}
