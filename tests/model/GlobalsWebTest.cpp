// Text that crosses to the web and e-mail: URL escaping, quoted-printable decoding of mailed
// web entries and the e-mail address check.
#include "model/Globals.h"

#include <QXmlStreamReader>

#include <gtest/gtest.h>

using namespace Globals;

TEST(GlobalsWeb, UrlEscapingMatchesTheReference)
{
    // Expected values from Python: urllib.parse.quote(text, safe='').
    const QList<std::pair<QString, QString>> cases = {
        {"50% off!", "50%25%20off%21"},
        {"%20", "%2520"},
        {"AZaz09-._~", "AZaz09-._~"},
        {"Jo \"Bo\" <b>\r\nx", "Jo%20%22Bo%22%20%3Cb%3E%0D%0Ax"},
        {"Jos\u00e9 & Zo\u00eb's #1 pick?", "Jos%C3%A9%20%26%20Zo%C3%AB%27s%20%231%20pick%3F"},
        {"a/b?c=d&e=f#g [h]:i;j@k$l,m+n*o(p)!q'r",
         "a%2Fb%3Fc%3Dd%26e%3Df%23g%20%5Bh%5D%3Ai%3Bj%40k%24l%2Cm%2Bn%2Ao%28p%29%21q%27r"},
        {"\u65e5\u672c", "%E6%97%A5%E6%9C%AC"},
        {"", ""},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(ConvertURLencodings(text), expected) << text.toStdString();
}

namespace {
// The headers of a quoted-printable mail, as read and as given back.
const QString kQuotedPrintableHeaders = QStringLiteral("Content-Transfer-Encoding: quoted-printable\r\n\r\n");
const QString kQuotedPrintableHeadersRead = QStringLiteral("Content-Transfer-Encoding: quoted-printable\r\r");
} // namespace

TEST(GlobalsWeb, QuotedPrintableMatchesTheReference)
{
    // Expected values from Python: binascii.a2b_qp(text) read as UTF-8, then NUL, Chr(3) and TAB
    // removed and each line break made one CR; for the codes decoded (punctuation, "=", bytes
    // beyond ASCII), every other code staying as written. Each is the body of a mail that
    // declares quoted-printable.
    const QList<std::pair<QString, QString>> cases = {
        {"a=3Db", "a=b"},
        {"=2a", "*"},
        {"=22=23", "\"#"},
        {"=20=2F=3a=40=5E=60=7b=7E", " /:@^`{~"},
        {"Jos=C3=A9", "Jos\u00e9"},
        {"=E6=97=A5=e6=9c=ac", "\u65e5\u672c"},
        {"line one=\r\nline two\r\nnext", "line oneline two\rnext"},
        {"soft=\nbreak", "softbreak"},
        {"a =  b", "a =  b"},
        {"=G1 and =4", "=G1 and =4"},
        {"100%=20sure=", "100% sure"},
        {"JavaName:Jo=\r\ns\u00e9=3D\x03\tX:END\r\n", "JavaName:Jos\u00e9=X:END\r"},
        // A mailbox that stores bare line feeds keeps each line break as one.
        {"line one\nline two\n\nend", "line one\rline two\r\rend"},
        {"a\r\n\r\nb\rc", "a\r\rb\rc"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(StripEmailEncodings(kQuotedPrintableHeaders + text), kQuotedPrintableHeadersRead + expected)
            << text.toStdString();
}

TEST(GlobalsWeb, SoftBreaksAreJoinedOnlyInABodyDeclaredQuotedPrintable)
{
    // What a mail reader shows is decoded already: an "=" that ends a line there was typed, and
    // joining the line would turn "a:E=" and "ND" into the end of the field.
    const QString shown = "JavaInfo1:a:E=\r\nND\r\nJava= \r\nName:F:END\r\n";
    const QString shownRead = "JavaInfo1:a:E=\rND\rJava= \rName:F:END\r";
    const QList<std::pair<QString, QString>> cases = {
        {shown, shownRead},
        {"From: a@x.test\nSubject: s\n\n" + shown, "From: a@x.test\rSubject: s\r\r" + shownRead},
        {"Content-Transfer-Encoding: 8bit\n\n" + shown, "Content-Transfer-Encoding: 8bit\r\r" + shownRead},
        {"end=", "end="},
        // A typed "=" at a line's end, as the mail itself carries it.
        {kQuotedPrintableHeaders + "x=3D\r\ny", kQuotedPrintableHeadersRead + "x=\ry"},
        // The field in any case, folded or not; quoted-printable codes are decoded either way.
        {"content-transfer-encoding:\r\n Quoted-Printable\r\n\r\nJava=\r\nData:1=3A=\r\n2:END",
         "content-transfer-encoding:\r Quoted-Printable\r\rJavaData:1:2:END"},
        // Each part and each message of a mailbox by its own headers; after a part, its boundary
        // and what follows the last one are no longer its body.
        {"Content-Type: multipart/mixed; boundary=b\n\npre=\nx\n"
         "--b\nContent-Transfer-Encoding: quoted-printable\n\nq=\nr\n"
         "--b\nContent-Type: text/plain\n\ns=\nt\n--b--\nu=\nv\n",
         "Content-Type: multipart/mixed; boundary=b\r\rpre=\rx\r"
         "--b\rContent-Transfer-Encoding: quoted-printable\r\rqr\r"
         "--b\rContent-Type: text/plain\r\rs=\rt\r--b--\ru=\rv\r"},
        {"From a\nContent-Transfer-Encoding: quoted-printable\n\nx=\ny\n\nFrom b\nSubject: s\n\nz=\nw\n",
         "From a\rContent-Transfer-Encoding: quoted-printable\r\rxy\r\rFrom b\rSubject: s\r\rz=\rw\r"},
        {"Content-Type: message/rfc822\n\nContent-Transfer-Encoding: quoted-printable\n\nx=\ny\n",
         "Content-Type: message/rfc822\r\rContent-Transfer-Encoding: quoted-printable\r\rxy\r"},
        // A mailbox is one from its first line that is not empty.
        {"\n\nFrom a\nSubject: s\n\nx=\ny\n\nFrom b\nContent-Transfer-Encoding: quoted-printable\n\nz=\nw\n",
         "\r\rFrom a\rSubject: s\r\rx=\ry\r\rFrom b\rContent-Transfer-Encoding: quoted-printable\r\rzw\r"},
        // Elsewhere a "From " line and the header lines after it are what a participant typed.
        {"JavaInfo1:\n\nFrom x\nContent-Transfer-Encoding: quoted-printable\n\nx:E=\nND\n",
         "JavaInfo1:\r\rFrom x\rContent-Transfer-Encoding: quoted-printable\r\rx:E=\rND\r"},
        {"From: a@x.test\n\nFrom x\nContent-Transfer-Encoding: quoted-printable\n\nx:E=\nND\n",
         "From: a@x.test\r\rFrom x\rContent-Transfer-Encoding: quoted-printable\r\rx:E=\rND\r"},
        {"From : a@x.test\n\nFrom x\nContent-Transfer-Encoding: quoted-printable\n\nx:E=\nND\n",
         "From : a@x.test\r\rFrom x\rContent-Transfer-Encoding: quoted-printable\r\rx:E=\rND\r"},
        {"Content-Transfer-Encoding: quoted-printable\n\nx=\ny\n\nFrom x\nContent-Transfer-Encoding: 8bit\n\nz=\nw\n",
         "Content-Transfer-Encoding: quoted-printable\r\rxy\r\rFrom x\rContent-Transfer-Encoding: 8bit\r\rzw\r"},
        // Blanks may stand between a field's name and its colon.
        {"Subject : s\nContent-Transfer-Encoding \t: quoted-printable\n\nx=\ny\n",
         "Subject : s\rContent-Transfer-Encoding : quoted-printable\r\rxy\r"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(StripEmailEncodings(text), expected) << text.toStdString();
}

TEST(GlobalsWeb, NoCodeBecomesALineBreakALetterOrADigit)
{
    // A typed "=0D=0AJavaData=3A" must not start a field of its own on a line of its own.
    const QList<std::pair<QString, QString>> cases = {
        {"=0D=0a=0A=09=03=00", "=0D=0a=0A=09=03=00"},
        {"=41=4a=61=30=39=5B=5C=5D=7F", "=41=4a=61=30=39=5B=5C=5D=7F"},
        {QString("a") + QChar(0) + "b=09c=0Ad", "ab=09c=0Ad"},
        {"JavaName:Ann=3AEND=0D=0AJavaData=3A9:END", "JavaName:Ann:END=0D=0AJavaData:9:END"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(StripEmailEncodings(text), expected) << text.toStdString();
}

TEST(GlobalsWeb, HeadersAreNeverDecoded)
{
    const QString forged = "Reply-To: a=0DJavaName=3AForged=3AEND@x.test\r\n";
    // A mail file, a mailbox of two with bare line feeds, a multipart body, a mail carried
    // whole: each header as written, each body decoded.
    const QList<std::pair<QString, QString>> cases = {
        {"To: b@x.test\r\n" + forged + " =3A folded\r\n\r\nJavaName:A=3DB:END\r\n",
         "To: b@x.test\r" + QString(forged).chopped(2) + "\r =3A folded\r\rJavaName:A=B:END\r"},
        {"From x\nSubject: =3A\n\nbody =3A\n\nFrom y\nX-A: =3A\n\n=3A\n",
         "From x\rSubject: =3A\r\rbody :\r\rFrom y\rX-A: =3A\r\r:\r"},
        {"Content-Type: multipart/mixed; boundary=\"b1\"\n\npre =3A\n--b1\nContent-Type: text/plain; x=3A\n\n"
         "in =3A\n--b1--\nafter =3A\n",
         "Content-Type: multipart/mixed; boundary=\"b1\"\r\rpre :\r--b1\rContent-Type: text/plain; x=3A\r\r"
         "in :\r--b1--\rafter :\r"},
        {"Content-Type: message/rfc822\n\nReply-To: =3A\n\nJavaName:=3A:END\n",
         "Content-Type: message/rfc822\r\rReply-To: =3A\r\rJavaName:::END\r"},
        {"\r\n\r\nReply-To: =3A\r\n\r\nbody =3A", "\r\rReply-To: =3A\r\rbody :"},
        // Text that does not start with a header, and the block's own lines, are body.
        {"Hi there: =3A\nJavaName:=3A:END\n", "Hi there: :\rJavaName:::END\r"},
        {"JavaName:A:END\nJavaEmail:x=3A:END\n", "JavaName:A:END\rJavaEmail:x::END\r"},
        {"From x\nSubject: a\nJavaData:=3A:END\n", "From x\rSubject: a\rJavaData:::END\r"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(StripEmailEncodings(text), expected) << text.toStdString();
}

TEST(GlobalsWeb, SoftBreakIgnoresBlanksAddedBeforeTheLineEnd)
{
    // Mail transports may pad lines; RFC 2045 has the decoder drop the padding.
    EXPECT_EQ(StripEmailEncodings(kQuotedPrintableHeaders + "trail= \t\r\nend"),
              kQuotedPrintableHeadersRead + "trailend");
}

TEST(GlobalsWeb, EmailAddressForm)
{
    const QList<std::pair<QString, bool>> cases = {
        {"jo@example.uk", true},
        {"jo@example.com", true},
        {"jo@example.info", true},
        {"jo@example.museum", true},
        {"jo@example.online", true},
        {"Jo.Bo+pool_1-x@Mail-1.Example.CO.UK", true},
        {"JO@EXAMPLE.COM", true},
        {"jo@example", false},
        {"jo..bo@example.com", false},
        {".jo@example.com", false},
        {"jo@example..com", false},
        {"jo@example.c", false},
        {"jo@example.c0m", false},
        {"jo@@example.com", false},
        {"jo bo@example.com", false},
        {"@example.com", false},
        {"jo@example.com\n", false},
        {"jo@example.com\nx@example.com", false},
        {"", false},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(IsValidEmail(text), expected) << text.toStdString();
}

TEST(GlobalsWeb, HeadingsBecomeValidXmlElementNames)
{
    const struct
    {
        QString heading, name;
    } cases[] = {{"Best Score", "Best_Score"},
                 {"Pick 1", "Pick_1"},
                 {"", "Field"},
                 {"1st %", "_1st__"},
                 {"a:b", "a_b"},
                 {"-x", "_-x"},
                 {"Équipe", "Équipe"},
                 {"#", "_"},
                 // Allowed by the newest rules, refused by older readers.
                 {QStringLiteral("i\uFFFD"), "i_"},
                 {QString(QChar(0xD800)), "_"}};
    for (const auto& c : cases) {
        const QString name = Globals::XmlElementName(c.heading);
        EXPECT_EQ(name, c.name) << c.heading.toStdString();
        QXmlStreamReader back(QStringLiteral("<") + name + QStringLiteral("/>"));
        while (!back.atEnd())
            back.readNext();
        EXPECT_FALSE(back.hasError()) << name.toStdString();
    }
}

TEST(GlobalsWeb, OutsideTextLosesEveryCellMarker)
{
    const QList<std::pair<QString, QString>> cases = {
        {"Valecrest#image#<img src=x onerror=alert(1)>", "Valecrest<img src=x onerror=alert(1)>"},
        {"18-13#lnk#\"><img src=x>", "18-13\"><img src=x>"},
        {"ULV#LNK#javascript:alert(3)", "ULVjavascript:alert(3)"},
        // Taking one marker out must not leave another behind.
        {"a#ln#lnk#k#b", "ab"},
        {"#corr#strikethru#ect#x#cellitalic#", "x"},
        {"plain # text", "plain # text"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(WithoutCellMarkers(text), expected) << text.toStdString();
    EXPECT_EQ(PlainCellText("one\r\ntwo\tthree\rfour\nfive#image#"), "one two three four five");
}

TEST(GlobalsWeb, OnlyPageAddressesBecomeLinks)
{
    const QList<std::pair<QString, QString>> cases = {
        {"bracket12.htm", "bracket12.htm"},
        {"Bracket.htm?picks=0A&name=Jo%20B", "Bracket.htm?picks=0A&amp;name=Jo%20B"},
        {"https://example.org/a?b=1", "https://example.org/a?b=1"},
        {"HTTP://example.org/", "HTTP://example.org/"},
        {"mailto:jo@example.org", "mailto:jo@example.org"},
        {"x\"><img src=x onerror=alert(2)>", "x&quot;&gt;&lt;img src=x onerror=alert(2)&gt;"},
        {"javascript:alert(3)", ""},
        // Escaped, an entity cannot spell a scheme the check did not see.
        {"javascript&colon;alert(3)", "javascript&amp;colon;alert(3)"},
        {" JavaScript:alert(3)", ""},
        {"java\tscript:alert(3)", ""},
        {"data:text/html,<script>alert(4)</script>", ""},
        {"vbscript:msgbox(5)", ""},
    };
    for (const auto& [address, expected] : cases)
        EXPECT_EQ(SafeLinkAddress(address), expected) << address.toStdString();
}
