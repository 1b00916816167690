// The FTP library's text and remote-path helpers.
#include "ftp/FTPModule.h"
#include "ftp/FTPCommand.h"

#include <QLocale>

#include <gtest/gtest.h>

using namespace FTPModule;

namespace {
// Formats with the given locale for the life of the object.
class PinnedLocale
{
public:
    // m_previous is default-constructed before this body runs, so it copies the old default locale
    // before setDefault replaces it.
    explicit PinnedLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    // Puts the saved locale back, so later tests format with the default they had before.
    ~PinnedLocale() { QLocale::setDefault(m_previous); }
    // Copying is deleted so that only one object restores the saved locale.
    PinnedLocale(const PinnedLocale&) = delete;
    PinnedLocale& operator=(const PinnedLocale&) = delete;

private:
    QLocale m_previous;
};
} // namespace

TEST(FTPModule, FormatBytesSwitchesUnitsAtTheBounds)
{
    const PinnedLocale english(QLocale(QLocale::English, QLocale::UnitedStates));
    struct Case
    {
        qint64 bytes;
        const char* text;
    };
    // Below 1024 bytes the count is whole, with the locale's group mark and "B". Up to 1 MiB less
    // a byte it is whole K, so 1048575 rounds to 1024K. From 1 MiB it shows one decimal in MB, and
    // from 1 GiB in GB. No larger unit exists, so 5 TiB shows 5120.0GB.
    const Case cases[] = {
        {0, "0B"},
        {1023, "1,023B"},
        {1024, "1K"},
        {1048575, "1024K"},
        {1048576, "1.0MB"},
        {1572864, "1.5MB"},
        {1073741824, "1.0GB"},
        {3221225472, "3.0GB"},
        {qint64(5) << 40, "5120.0GB"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatBytes(c.bytes), QString::fromUtf8(c.text)) << c.bytes;
}

TEST(FTPModule, FormatBytesUsesTheLocalesMarks)
{
    const PinnedLocale german(QLocale(QLocale::German, QLocale::Germany));
    // German swaps the marks: "." groups thousands and "," separates the decimal.
    EXPECT_EQ(FormatBytes(1023), QStringLiteral("1.023B"));
    EXPECT_EQ(FormatBytes(1572864), QStringLiteral("1,5MB"));
}

TEST(FTPModule, GetBeforeAndAfterNeedTheSeparator)
{
    // Both split at the first separator. When the separator is missing both return empty, and a
    // separator at the start leaves nothing before it.
    EXPECT_EQ(GetBefore(QStringLiteral("12:45"), QStringLiteral(":")), QStringLiteral("12"));
    EXPECT_EQ(GetAfter(QStringLiteral("12:45"), QStringLiteral(":")), QStringLiteral("45"));
    EXPECT_EQ(GetAfter(QStringLiteral("a:b:c"), QStringLiteral(":")), QStringLiteral("b:c"));
    EXPECT_EQ(GetAfter(QStringLiteral("ln -> ../t"), QStringLiteral(" -> ")), QStringLiteral("../t"));
    EXPECT_EQ(GetBefore(QStringLiteral(":x"), QStringLiteral(":")), QString());
    EXPECT_EQ(GetBefore(QStringLiteral("1245"), QStringLiteral(":")), QString());
    EXPECT_EQ(GetAfter(QStringLiteral("1245"), QStringLiteral(":")), QString());
    // Quote wraps the text in quotes without doubling the quote inside.
    EXPECT_EQ(Quote(QStringLiteral("a\"b")), QStringLiteral("\"a\"b\""));
}

TEST(FTPModule, PathsAreJoinedSplitAndCompared)
{
    const QString home = QStringLiteral("/home");
    struct Parent
    {
        const char* path;
        const char* parent;
    };
    // A trailing slash is dropped before the last segment is removed. A relative path is resolved
    // against the home argument, which is also the result for "/" and for an empty path.
    const Parent parents[] = {
        {"/a/b/c", "/a/b"}, {"/a/b/", "/a"},    {"/a", "/"},   {"/", "/home"},
        {"name", "/home"},  {"a/b", "/home/a"}, {"", "/home"},
    };
    for (const Parent& c : parents)
        EXPECT_EQ(ParentDirectory(QString::fromUtf8(c.path), home), QString::fromUtf8(c.parent)) << c.path;

    // The last segment is taken after dropping a trailing slash. The root gives an empty name, and
    // a string without a slash is its own name.
    EXPECT_EQ(NameFromPath(QStringLiteral("/a/b/c.txt")), QStringLiteral("c.txt"));
    EXPECT_EQ(NameFromPath(QStringLiteral("/a/b/")), QStringLiteral("b"));
    EXPECT_EQ(NameFromPath(QStringLiteral("/")), QString());
    EXPECT_EQ(NameFromPath(QStringLiteral("plain")), QStringLiteral("plain"));

    struct Join
    {
        const char* base;
        const char* path;
        const char* joined;
    };
    // An empty base counts as "/". An absolute path replaces the base, an empty path leaves the
    // base with a trailing slash, and ".." is not collapsed.
    const Join joins[] = {
        {"/pub", "x.html", "/pub/x.html"}, {"/", "x.html", "/x.html"},     {"", "x", "/x"}, {"/b", "", "/b/"},
        {"/pub", "/abs", "/abs"},          {"/pub/", "../t", "/pub/../t"},
    };
    for (const Join& c : joins)
        EXPECT_EQ(RelativeToAbsolute(QString::fromUtf8(c.base), QString::fromUtf8(c.path)),
                  QString::fromUtf8(c.joined))
            << c.base << " " << c.path;

    // The comparison ignores case, treats an empty path as the root and ignores one trailing
    // slash. It does not ignore a doubled slash, and a parent never matches its subdirectory.
    EXPECT_TRUE(MatchDirectory(QStringLiteral("/pub/"), QStringLiteral("/PUB")));
    EXPECT_TRUE(MatchDirectory(QStringLiteral("/"), QString()));
    EXPECT_FALSE(MatchDirectory(QStringLiteral("/pub//"), QStringLiteral("/pub")));
    EXPECT_FALSE(MatchDirectory(QStringLiteral("/pub"), QStringLiteral("/pub/sub")));
}

TEST(FTPModule, ChangeDirectoriesBuildsACwdOnlyForAnotherDirectory)
{
    const auto untouched = std::make_shared<FTPCommand>(QStringLiteral("NOOP"), false);
    std::shared_ptr<FTPCommand> command = untouched;

    // An empty target, or one that differs only in case from the current directory, returns false
    // and leaves the command unchanged.
    EXPECT_FALSE(ChangeDirectories(QString(), QStringLiteral("/pub"), command));
    EXPECT_FALSE(ChangeDirectories(QStringLiteral("/PUB"), QStringLiteral("/pub"), command));
    EXPECT_EQ(command, untouched);

    // A trailing slash does count as a difference here. The target is sent as written in a CWD
    // command that is not internal.
    EXPECT_TRUE(ChangeDirectories(QStringLiteral("/pub/"), QStringLiteral("/pub"), command));
    ASSERT_NE(command, untouched);
    EXPECT_EQ(command->Text(), QStringLiteral("CWD /pub/"));
    EXPECT_FALSE(command->Internal());
}

TEST(FTPModule, DirectoryFromResponseReadsThe257Message)
{
    struct Case
    {
        const char* message;
        const char* directory;
    };
    // A quoted directory runs to the closing quote, with a doubled quote standing for one quote
    // and text after the close ignored. Without a leading quote, the first word is taken. An
    // unterminated quote, including one ending in a doubled quote, gives empty, as does an empty
    // message.
    const Case cases[] = {
        {"\"/home/bob\" is the current directory", "/home/bob"},
        {"\"/my docs\"", "/my docs"},
        {"/home/bob is current", "/home/bob"},
        {"/home/bob", "/home/bob"},
        {"\"/unterminated", ""},
        {"\"/a\"\"b\" created", "/a\"b"},
        {"\"/upq/r\"\"y\" created", "/upq/r\"y"},
        {"\"/x\"\"\" \"comment\"", "/x\""},
        {"\"\"\"\"", "\""},
        {"\"/a\"\"", ""},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DirectoryFromResponse(QString::fromUtf8(c.message)), QString::fromUtf8(c.directory))
            << c.message;
}

TEST(FTPModule, TextFilesAreToldByExtension)
{
    struct Case
    {
        const char* path;
        bool text;
    };
    // The extension after the last dot is matched regardless of case. A bare name such as "txt"
    // and a trailing-slash path such as "/www/css/" are matched by their last segment. A name
    // ending in a dot, an empty path and "/" are not text.
    const Case cases[] = {
        {"Index.HTML", true}, {"txt", true},        {"/www/css/", true},  {"/cgi/run.pl", true},
        {"a.tar.php3", true}, {".htaccess", false}, {"photo.jpg", false}, {"a.", false},
        {"", false},          {"/", false},         {"notes.md", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsTextFile(QString::fromUtf8(c.path)), c.text) << c.path;
    // The default list holds 22 extensions.
    EXPECT_EQ(TextExtensions().size(), 22);
}

TEST(FTPModule, AnAppendedExtensionCountsForLaterCalls)
{
    // TextExtensions returns a reference to one shared list, so appending to it changes what
    // IsTextFile sees in later calls.
    QStringList& extensions = TextExtensions();
    extensions.append(QStringLiteral("md"));
    EXPECT_TRUE(IsTextFile(QStringLiteral("/docs/README.MD")));
    // Removing the added entry restores the shared list, so the count of 22 still holds for any
    // test run afterwards.
    extensions.removeLast();
    EXPECT_FALSE(IsTextFile(QStringLiteral("/docs/README.MD")));
}
