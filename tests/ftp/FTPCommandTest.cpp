// Commands: their constructors, Create from a value, parsing a command line, the numeric
// parameter, and the refusal of line breaks.
#include "ftp/FTPCommand.h"

#include <QDate>

#include <gtest/gtest.h>

TEST(FTPCommand, ConstructorsGiveVerbParameterAndFlag)
{
    // An integer argument becomes the parameter text, not the internal flag.
    const FTPCommand pbsz(QStringLiteral("PBSZ"), 0);
    EXPECT_EQ(pbsz.Parameter(), QStringLiteral("0"));
    EXPECT_EQ(pbsz.Text(), QStringLiteral("PBSZ 0"));
    EXPECT_FALSE(pbsz.Internal());

    // A bool second argument is the internal flag and gives no parameter, so Text is the verb
    // alone.
    const FTPCommand pwd(QStringLiteral("PWD"), true);
    EXPECT_FALSE(pwd.HasParameter());
    EXPECT_EQ(pwd.Text(), QStringLiteral("PWD"));
    EXPECT_TRUE(pwd.Internal());

    // A literal parameter is a parameter, not the internal flag.
    const FTPCommand list(QStringLiteral("LIST"), "-a");
    EXPECT_EQ(list.Text(), QStringLiteral("LIST -a"));
    EXPECT_FALSE(list.Internal());

    // An empty QString counts as no parameter, so Text has no trailing blank.
    const FTPCommand noop(QStringLiteral("NOOP"), QString());
    EXPECT_FALSE(noop.HasParameter());
    EXPECT_EQ(noop.Text(), QStringLiteral("NOOP"));

    // Offsets beyond 4 GiB keep every digit.
    EXPECT_EQ(FTPCommand(QStringLiteral("REST"), qint64(5000000000)).Text(),
              QStringLiteral("REST 5000000000"));
    // The sign of a negative number is kept in the parameter.
    EXPECT_EQ(FTPCommand(QStringLiteral("REST"), -12).Parameter(), QStringLiteral("-12"));
    // The three-argument form takes the verb, the parameter and the flag.
    EXPECT_TRUE(FTPCommand(QStringLiteral("TYPE"), QStringLiteral("A"), true).Internal());
}

TEST(FTPCommand, CreateTakesNumbersAndTextsOnly)
{
    struct Case
    {
        QVariant value;
        const char* parameter;
    };
    // Null, bool and date values give an empty parameter. Integers are printed in full. Doubles
    // round half away from zero, so 2.5 gives 3 and -2.5 gives -3. A double too large for qint64
    // is clamped to its maximum, and a string is kept with its blanks.
    const Case cases[] = {
        {QVariant(), ""},
        {QVariant(true), ""},
        {QVariant(QDate(2024, 6, 15)), ""},
        {QVariant(42), "42"},
        {QVariant(qint64(5000000000)), "5000000000"},
        {QVariant(1.4), "1"},
        {QVariant(2.5), "3"},
        {QVariant(-2.5), "-3"},
        {QVariant(1e300), "9223372036854775807"},
        {QVariant(QStringLiteral(" two  words ")), " two  words "},
    };
    for (const Case& c : cases) {
        // Starts from another verb, parameter and internal flag to show that Create replaces the
        // first two, even with an empty parameter, and keeps the flag.
        FTPCommand command(QStringLiteral("OLD"), QStringLiteral("old"), true);
        command.Create(QStringLiteral("SITE"), c.value);
        EXPECT_EQ(command.Command(), QStringLiteral("SITE"));
        EXPECT_EQ(command.Parameter(), QString::fromUtf8(c.parameter)) << c.value.typeName();
        EXPECT_TRUE(command.Internal()) << "Create leaves the flag alone";
    }
}

TEST(FTPCommand, ParseSplitsAtTheFirstBlankWithoutTrimming)
{
    struct Case
    {
        const char* line;
        const char* verb;
        const char* parameter;
    };
    // Only the first blank splits the line. A second blank, as in "LIST  -a", stays at the front
    // of the parameter. A leading blank gives an empty verb, and trailing blanks remain in the
    // parameter.
    const Case cases[] = {
        {"LIST", "LIST", ""},
        {"LIST  -a", "LIST", " -a"},
        {" x", "", "x"},
        {"SITE CHMOD 755 /a", "SITE", "CHMOD 755 /a"},
        {"STOR my file.txt ", "STOR", "my file.txt "},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        FTPCommand command(QStringLiteral("PWD"), true);
        command.Parse(QString::fromUtf8(c.line));
        EXPECT_EQ(command.Command(), QString::fromUtf8(c.verb)) << c.line;
        EXPECT_EQ(command.Parameter(), QString::fromUtf8(c.parameter)) << c.line;
        EXPECT_TRUE(command.Internal()) << c.line;
    }

    // A default-constructed command parses the same way, and Text rejoins verb and parameter with
    // one blank.
    FTPCommand chmod;
    chmod.Parse(QStringLiteral("SITE CHMOD 755 /a"));
    EXPECT_EQ(chmod.Text(), QStringLiteral("SITE CHMOD 755 /a"));
}

TEST(FTPCommand, NumericReadsTheLeadingWholeNumber)
{
    struct Case
    {
        const char* parameter;
        qint64 value;
    };
    // Digits are read up to the first other character, after skipping a leading blank and reading
    // a sign. A fraction is cut off, so "12.9" gives 12. Text with no digits gives 0, and values
    // beyond qint64 clamp to its limits.
    const Case cases[] = {
        {"1000abc", 1000},
        {"1000", 1000},
        {"", 0},
        {"abc", 0},
        {" 42", 42},
        {"-7", -7},
        {"12.9", 12},
        {"6442450944", 6442450944},
        {"99999999999999999999", std::numeric_limits<qint64>::max()},
        {"-99999999999999999999", std::numeric_limits<qint64>::min()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FTPCommand(QStringLiteral("REST"), c.parameter).Numeric(), c.value) << c.parameter;
}

TEST(FTPCommand, TellsALineBreakInVerbOrParameter)
{
    struct Case
    {
        QString verb;
        QString parameter;
        bool breaks;
    };
    // A CR, an LF or a NUL in either the verb or the parameter counts, while blanks do not. A CR
    // LF inside a parameter would end the command line early, and the text after it would reach
    // the server as a line of its own.
    const Case cases[] = {
        {QStringLiteral("RETR"), QStringLiteral("a.txt"), false},
        {QStringLiteral("SITE CHMOD"), QStringLiteral("755 /my file"), false},
        {QStringLiteral("RETR"), QStringLiteral("a\r\nDELE index.html"), true},
        {QStringLiteral("CWD"), QStringLiteral("a\nb"), true},
        {QStringLiteral("CWD"), QStringLiteral("a\rb"), true},
        {QStringLiteral("CWD"), QStringLiteral("a") + QChar(0) + QStringLiteral("b"), true},
        {QStringLiteral("US\rER"), QStringLiteral("bob"), true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FTPCommand(c.verb, c.parameter).HasLineBreak(), c.breaks)
            << c.verb.toStdString() << " " << c.parameter.toStdString();
}
