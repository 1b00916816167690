// How a transfer command's text or binary mode follows from what is set on it.
#include "ftp/FTPTransfer.h"

#include <gtest/gtest.h>

#include <functional>

// Each case starts from a fresh STOR transfer and applies its steps in order. A new transfer is
// text, and setting a file makes it binary, even an empty FolderItem. Data after a file makes it
// text again, but data after an explicit binary does not. An explicit text setting survives a
// later file.
TEST(FTPTransfer, ModeFollowsFileDataAndExplicitSetting)
{
    using Step = std::function<void(FTPTransfer&)>;
    const Step file = [](FTPTransfer& t) { t.SetFile(FolderItem(QStringLiteral("/tmp/photo.jpg"))); };
    const Step noFile = [](FTPTransfer& t) { t.SetFile(FolderItem()); };
    const Step data = [](FTPTransfer& t) { t.SetData(QByteArray("bytes")); };
    const Step text = [](FTPTransfer& t) { t.SetIsText(true); };
    const Step binary = [](FTPTransfer& t) { t.SetIsText(false); };
    struct Case
    {
        const char* name;
        QList<Step> steps;
        bool isText;
    };
    const Case cases[] = {
        {"new", {}, true},
        {"file", {file}, false},
        {"file none", {noFile}, false},
        {"data", {data}, true},
        {"file then data", {file, data}, true},
        {"data then file", {data, file}, false},
        {"binary then data", {binary, data}, false},
        {"text then file", {text, file}, true},
        {"binary then text", {binary, text}, true},
    };
    for (const Case& c : cases) {
        FTPTransfer transfer(QStringLiteral("STOR"), QStringLiteral("x"));
        for (const Step& step : c.steps)
            step(transfer);
        EXPECT_EQ(transfer.IsText(), c.isText) << c.name;
    }
}

TEST(FTPTransfer, DataAloneUsesNoFile)
{
    FTPTransfer transfer(QStringLiteral("STOR"), QStringLiteral("notes.txt"));
    transfer.SetData(QByteArray("hello"));
    transfer.SetUpload(true);
    // qint64(3) << 32 is 12884901888, past 32 bits, so the check shows the offset is kept at full
    // width.
    transfer.SetOffset(qint64(3) << 32);
    EXPECT_FALSE(transfer.UsingFile());
    EXPECT_TRUE(transfer.Upload());
    EXPECT_EQ(transfer.Offset(), qint64(3) << 32);

    // Setting a file after the data switches the transfer to using the file.
    transfer.SetFile(FolderItem(QStringLiteral("/tmp/notes.txt")));
    EXPECT_TRUE(transfer.UsingFile());
}

TEST(FTPTransfer, ListingFromItsVerbIsATextDownloadIntoMemory)
{
    // Built from the verb alone, the transfer is expected to be a text download into memory with
    // offset 0 that is not internal.
    const auto list = std::make_shared<FTPTransfer>(QStringLiteral("LIST"), false);
    EXPECT_EQ(list->Text(), QStringLiteral("LIST"));
    EXPECT_TRUE(list->IsText());
    EXPECT_FALSE(list->Upload());
    EXPECT_FALSE(list->UsingFile());
    EXPECT_FALSE(list->Internal());
    EXPECT_EQ(list->Offset(), 0);
}
