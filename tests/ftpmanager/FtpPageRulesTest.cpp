// The FTP page's rules without a window: Connect's enabling, the path pop-up, names a user may
// give, where a rename goes, the transfer sheet's texts and both menus.
#include "ftpmanager/FtpPageRules.h"
#include "ftpmanager/FtpMenus.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {

// Only the leading digits of the port count, so "21abc" reads as 21. "abc", "0", "-5" and an empty
// port leave Connect off, and so does an empty server.
TEST(FtpPageRules, ConnectNeedsAServerAndAPortAboveZero)
{
    struct Case
    {
        const char* server;
        const char* port;
        bool enabled;
    };
    const Case cases[] = {{"ftp.example.com", "21", true},
                          {"ftp.example.com", "21abc", true},
                          {"ftp.example.com", "abc", false},
                          {"ftp.example.com", "0", false},
                          {"ftp.example.com", "-5", false},
                          {"ftp.example.com", "", false},
                          {"", "21", false}};
    for (const Case& c : cases)
        EXPECT_EQ(FtpPageRules::ConnectEnabled(QString::fromLatin1(c.server), QString::fromLatin1(c.port)),
                  c.enabled)
            << c.server << " " << c.port;
}

// A trailing slash adds no row. Each row's path runs from the root down to that row's name.
TEST(FtpPageRules, PopupRowsRunDeepestFirstAndNameTheirPath)
{
    const QStringList rows = FtpPageRules::PopupRows(QStringLiteral("/site/pages/"));
    EXPECT_EQ(rows, (QStringList{"pages", "site"}));
    EXPECT_EQ(FtpPageRules::PathOfRow(rows, 0), QStringLiteral("/site/pages"));
    EXPECT_EQ(FtpPageRules::PathOfRow(rows, 1), QStringLiteral("/site"));
    EXPECT_TRUE(FtpPageRules::PopupRows(QStringLiteral("/")).isEmpty()) << "the root has no row";
    // A doubled slash yields an empty row, not a merged one.
    EXPECT_EQ(FtpPageRules::PopupRows(QStringLiteral("/a//b")), (QStringList{"b", "", "a"}));
}

// Names that would reach outside one folder item are refused: empty, ".", "..", separators of
// either kind, and CR or LF. A name that only starts with dots, such as "..x", passes.
TEST(FtpPageRules, AGivenNameIsOneItemOfItsFolder)
{
    for (const char* good : {"NewFolder", "a b", "..x", "résumé"})
        EXPECT_TRUE(FtpPageRules::IsOneName(QString::fromUtf8(good))) << good;
    for (const char* bad : {"", ".", "..", "a/b", "a\\b", "a\rb", "a\nb", "../x"})
        EXPECT_FALSE(FtpPageRules::IsOneName(QString::fromUtf8(bad))) << bad;
}

// The last part of the path is replaced. A directory's trailing slash is dropped first, so
// "/site/sub/" becomes "/site/new".
TEST(FtpPageRules, ARenameStaysInTheItemsDirectory)
{
    EXPECT_EQ(FtpPageRules::RenamedPath(QStringLiteral("/site/a.htm"), QStringLiteral("b.htm")),
              QStringLiteral("/site/b.htm"));
    EXPECT_EQ(FtpPageRules::RenamedPath(QStringLiteral("/a.htm"), QStringLiteral("b.htm")),
              QStringLiteral("/b.htm"));
    EXPECT_EQ(FtpPageRules::RenamedPath(QStringLiteral("/site/sub/"), QStringLiteral("new")),
              QStringLiteral("/site/new"));
}

TEST(FtpPageRules, TransferSheetTexts)
{
    // Fixes the digit grouping and decimal point, so "1,023B" and "1.0MB" are the same on every
    // machine. The system locale is restored at the end.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    struct Case
    {
        qint64 done;
        qint64 total;
        const char* details;
        int value;
        int maximum;
    };
    // A total of 0 with bytes done reads "transferred" and leaves the bar at 0 of 0. In the last
    // case, 3221225472 / 1024 = 3145728 and 4294967296 / 1024 = 4194304.
    const Case cases[] = {
        {0, 0, "0B of 0B", 0, 0},
        {5120, 0, "5K transferred", 0, 0},
        {5120, 5120, "5K of 5K", 5120, 5120},
        {1048576, 1048576, "1.0MB of 1.0MB", 1048576, 1048576},
        {1023, 1024, "1,023B of 1K", 1023, 1024},
        // Past the bar's range it counts KiB.
        {3221225472LL, 4294967296LL, "3.0GB of 4.0GB", 3145728, 4194304},
    };
    for (const Case& c : cases) {
        const FtpPageRules::TransferShown shown = FtpPageRules::Transfer(c.done, c.total);
        EXPECT_EQ(shown.details, QString::fromLatin1(c.details)) << c.done << " " << c.total;
        EXPECT_EQ(shown.value, c.value) << c.done;
        EXPECT_EQ(shown.maximum, c.maximum) << c.done;
    }
    QLocale::setDefault(QLocale::system());
}

TEST(FtpPageRules, ErrorMessages)
{
    EXPECT_EQ(FtpPageRules::TimeoutMessage(30), QStringLiteral("The server exceeded the 30 second timeout."));
    EXPECT_EQ(FtpPageRules::TcpErrorMessage(102), QStringLiteral("A TCP Error 102 was encountered."));
}

// ---- Menus ---------------------------------------------------------------------------------------

QStringList enabledItems(const FtpMenus::State& state)
{
    // Collects the names of the enabled items in menu order, so each case below also checks their
    // order.
    QStringList names;
    for (const FtpMenus::Item& item : FtpMenus::MenuItems(state)) {
        if (item.enabled)
            names.append(item.name);
    }
    return names;
}

TEST(FtpMenus, MenuEnablingFollowsConnectionAndSelection)
{
    struct Case
    {
        bool connected;
        bool row;
        QStringList enabled;
    };
    const QStringList connection = {"FTPUploadReports", "FTPRefresh", "FTPUploadFile", "FTPUploadFolder"};
    const QStringList row = {"FTPDownload", "FTPRenameItem", "FTPDelete"};
    // FTPShowFTP is always enabled. The row items need only a selected row, and the connection
    // items and New Folder need a connection.
    const Case cases[] = {
        {false, false, {"FTPShowFTP"}},
        {false, true, QStringList{"FTPShowFTP"} + row},
        {true, false, QStringList{"FTPShowFTP"} + connection + QStringList{"FTPCreateNewFolder"}},
        {true, true, QStringList{"FTPShowFTP"} + connection + row + QStringList{"FTPCreateNewFolder"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(enabledItems({c.connected, c.row, true}), c.enabled) << c.connected << c.row;
    EXPECT_FALSE(enabledItems({true, false, false}).contains(QStringLiteral("FTPUploadReports")))
        << "nothing to upload without a build of the site";
}

TEST(FtpMenus, ActionRowsAndTheirEnabling)
{
    const QStringList rows = FtpMenus::ActionRows();
    ASSERT_EQ(rows, (QStringList{"Upload Reports", "-", "Refresh", "Upload File...", "Upload Folder...", "-",
                                 "Download...", "-", "Rename...", "Delete", "-", "New Folder"}));
    struct Case
    {
        bool connected;
        bool row;
        QList<int> disabled;
    };
    // Not connected and no row: every row except the "-" separators at 1, 5, 7 and 10 is off. A
    // selected row turns on only Download, Rename and Delete.
    const Case cases[] = {
        {false, false, {0, 2, 3, 4, 6, 8, 9, 11}},
        {false, true, {0, 2, 3, 4, 11}},
        {true, false, {6, 8, 9}},
        {true, true, {}},
    };
    for (const Case& c : cases) {
        QList<int> disabled;
        // Separators are skipped, so only real actions appear in the disabled list.
        for (int row = 0; row < rows.size(); ++row) {
            if (rows.at(row) != QLatin1String("-") &&
                !FtpMenus::ActionRowEnabled(row, {c.connected, c.row, true}))
                disabled.append(row);
        }
        EXPECT_EQ(disabled, c.disabled) << c.connected << c.row;
    }
}

// Row texts map to commands regardless of case. Separators, empty text and texts that are not
// action rows give None.
TEST(FtpMenus, RowsAreDispatchedByTextIgnoringCase)
{
    using Command = FtpMenus::Command;
    EXPECT_EQ(FtpMenus::CommandFor(QStringLiteral("refresh")), Command::Refresh);
    EXPECT_EQ(FtpMenus::CommandFor(QStringLiteral("UPLOAD REPORTS")), Command::UploadReports);
    EXPECT_EQ(FtpMenus::CommandFor(QStringLiteral("New Folder")), Command::NewFolder);
    EXPECT_EQ(FtpMenus::CommandFor(QStringLiteral("Delete")), Command::Delete);
    EXPECT_EQ(FtpMenus::CommandFor(QStringLiteral("-")), Command::None);
    EXPECT_EQ(FtpMenus::CommandFor(QString()), Command::None);
    // The FTP menu's own captions are not action rows.
    EXPECT_EQ(FtpMenus::CommandFor(QStringLiteral("Refresh Listing")), Command::None);
}

} // namespace
