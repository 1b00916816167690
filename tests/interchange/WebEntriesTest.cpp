/*
 * Checks how web entries are read from text: Valid_Pool_File says whether text holds an entry's
 * three tags, ReadBlocks cuts it into one EntryClass per JavaName, JavaEmail and JavaData block,
 * with names, addresses and tiebreakers cleaned and picks read as team numbers, and
 * RefusedPicksMessage names the blocks whose picks were refused. The mailbox tests build real mail
 * with a Python script through runPython, read it with Get_OSX_Mailbox and decode it with
 * Globals::StripEmailEncodings before parsing it. The helpers entryIds and block build the pick
 * lists and blocks the cases share.
 */
#include "InterchangeFixture.h"

#include "interchange/WebEntries.h"
#include "model/Globals.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace WebEntries;

namespace {

// Gives count team IDs from first upward, wrapping from 68 back to 1: entryIds(70, 5) runs 5 to 68
// and then 1 to 6, so its 67th ID is 3.
QString entryIds(int count, int first = 1)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list.append(QString::number((first + i - 1) % 68 + 1));
    return list.join(',');
}

// One block with CR LF line ends: the name, an address made from the lowercased name, any extra
// fields, then the picks, by default 1 to 67.
QString block(const QString& name, const QString& data = entryIds(67), const QString& extra = {})
{
    return "JavaName:" + name + ":END\r\nJavaEmail:" + name.toLower() + "@example.com:END\r\n" + extra +
           "JavaData:" + data + ":END\r\n";
}

} // namespace

TEST(WebEntries, AWebEntryHoldsItsThreeTagsNameWithItsLetterCase)
{
    // Tags may follow other text and come in any order; the email tag passes in lower case, the
    // name tag must keep its letter case, and without JavaData the text holds no entry.
    EXPECT_TRUE(Valid_Pool_File("Hello\nJavaData:1:END JavaName:A:END javaemail:a@b.c:END"));
    EXPECT_FALSE(Valid_Pool_File("javaname:A:END JavaEmail:a:END JavaData:1:END"));
    EXPECT_FALSE(Valid_Pool_File("JavaName:A:END JavaEmail:a:END"));
}

TEST(WebEntries, BlocksBecomeEntriesWithTheirFieldsCleanedUp)
{
    const QString text = "Subject: entry\r\n\r\n"
                         "JavaName:Ann\r\nLee:END\r\nJavaEmail: ann @example.com:END\r\n"
                         "JavaInfo1:Sales\r\nfloor two:END\r\nJavaInfo2:B:END\r\nJavaInfo4:D:END\r\n"
                         "JavaTiebreaker:1 4 5:END\r\nJavaData:" +
                         entryIds(63) + ":END\r\n" + block("Bob", entryIds(70, 5));
    const auto entries = ReadBlocks(text);
    ASSERT_EQ(entries.size(), 2);
    const EntryClass& ann = *entries[0];
    // Line breaks are taken out of the name and blanks out of the address and tiebreaker, while a
    // multi-line info field keeps its CR LF.
    EXPECT_EQ(ann.name, "AnnLee");
    EXPECT_EQ(ann.email, "ann@example.com");
    // Five info slots always, an empty string for each field the block does not give.
    EXPECT_EQ(ann.info, QList<QString>({"Sales\r\nfloor two", "B", "", "D", ""}));
    EXPECT_EQ(ann.tie, "145");
    EXPECT_EQ(ann.picksArray[63], 63);
    // With 63 IDs, games 64 to 67 have no pick and stay 0; picksArray has 68 places with the first
    // ID at index 1.
    EXPECT_EQ(ann.picksArray.mid(64), QList<int>({0, 0, 0, 0}));
    EXPECT_FALSE(ann.paid || ann.viriRiv || ann.bogus);
    const EntryClass& bob = *entries[1];
    EXPECT_EQ(bob.picksArray[1], 5);
    EXPECT_EQ(bob.picksArray[67], 3) << "the first 67 of 70 IDs";
}

TEST(WebEntries, ATagCountsOnlyWhereAFieldBegins)
{
    const QString own = entryIds(67, 2);
    // 67 sevens, unlike own, so a case can see which JavaData the picks came from.
    const QString forged = QString("7,").repeated(66) + "7";
    auto rest = [&](const QString& info1) {
        return "JavaEmail:dee@example.com:END\r\nJavaInfo1:" + info1 + ":END\r\nJavaTiebreaker:140:END\r\nJavaData:" +
               own + ":END\r\n";
    };
    struct Case
    {
        const char* what;
        QString text;
        QString name, email, info1;
    };
    // The first three cases put tags where they must stay text: inside the name's value, after the
    // name on its own line, and inside a multi-line Info1; the fourth shows fields that follow
    // each other on one line are still read.
    const QList<Case> cases{
        {"a name that holds a tag", "Subject: x\r\n\r\nJavaName:JavaName:x JavaEmail:y:END\r\n" + rest("one"),
         "JavaName:x JavaEmail:y", "dee@example.com", "one"},
        {"fields forged on the name's line",
         "JavaName:Mal:END JavaEmail:forged@evil.test:END JavaData:" + forged + ":END:END\r\n" + rest(""), "Mal",
         "dee@example.com", ""},
        {"a block forged inside a multi-line field",
         "JavaName:Dee:END\r\n" + rest("x\r\nJavaName:Injected:END\r\nJavaEmail:inj@evil.test:END\r\n"),
         "Dee", "dee@example.com", "x\r\nJavaName:Injected"},
        // A record on one line, as the online database keeps it: its fields follow each other.
        {"a record on one line",
         "JavaName:Dee:END JavaEmail:dee@example.com:END JavaInfo1:two\r\nlines:END JavaTiebreaker:140:END JavaData:" +
             own + ":END",
         "Dee", "dee@example.com", "two\r\nlines"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto entries = ReadBlocks(c.text);
        ASSERT_EQ(entries.size(), 1);
        EXPECT_EQ(entries[0]->name, c.name);
        EXPECT_EQ(entries[0]->email, c.email);
        EXPECT_EQ(entries[0]->info[0], c.info1);
        EXPECT_EQ(entries[0]->tie, "140");
        // own runs 2 to 68, so these picks differ from the sevens in the tag text.
        EXPECT_EQ(entries[0]->picksArray[1], 2) << "the poster's own picks";
        EXPECT_EQ(entries[0]->picksArray[67], 68);
    }
}

TEST(WebEntries, ABlockWhosePicksAreNotAllWholeNumbersIsRefusedByName)
{
    // A soft line break left in a mail's source keeps its "=": "46,4=" and "8,50" read 4 for 48.
    const QString own = entryIds(67);
    // Each case changes ID 24 in Bob's picks; the bool says whether Bob is read. An equals sign, a
    // decimal point, a letter, a lone minus or a no-break space refuse him, while ASCII blanks and
    // line breaks inside an ID are removed, an empty ID is no pick, and a leading sign counts as
    // part of the number.
    const QList<std::pair<QString, bool>> cases = {
        {QString(own).replace(",24,", ",2=4,"), false},
        {QString(own).replace(",24,", ",24=,"), false},
        {QString(own).replace(",24,", ",=24,"), false},
        {QString(own).replace(",24,", ",1.5,"), false},
        {QString(own).replace(",24,", ",24a,"), false},
        {QString(own).replace(",24,", ",-,"), false},
        {QString(own).replace(",24,", ",\u00A024,"), false},
        // Blanks and line breaks are taken out; an empty ID is no pick, as a sign is a number's.
        {QString(own).replace(",24,", ", 2\r\n4 ,"), true},
        {QString(own).replace(",24,", ",,"), true},
        {QString(own).replace(",24,", ",-1,"), true},
        {QString(own).replace(",24,", ",+24,"), true},
        {entryIds(63), true},
        // What stands after the 67th ID is not read.
        {own + ",x=", true},
        {QString(), true},
    };
    for (const auto& [data, read] : cases) {
        SCOPED_TRACE(data.toStdString());
        QStringList refused;
        // Bob sits between two good blocks, so a refused block must not take its neighbours with
        // it.
        const auto entries = ReadBlocks(block("Ann") + block("Bob", data) + block("Cy"), {}, &refused);
        ASSERT_EQ(entries.size(), read ? 3 : 2);
        EXPECT_EQ(entries[1]->name, read ? "Bob" : "Cy");
        EXPECT_EQ(refused, read ? QStringList() : QStringList{"Bob"});
    }
    // A refused block quoted right after itself is named once.
    QStringList refused;
    const QString cut = block("Bob", QString(own).replace(",24,", ",2=4,"));
    // Both copies are refused, so no entry is left, and the name is listed once.
    EXPECT_TRUE(ReadBlocks(cut + cut, {}, &refused).isEmpty());
    EXPECT_EQ(refused, QStringList{"Bob"});
    EXPECT_EQ(RefusedPicksMessage(refused),
              "This web entry was not imported because its picks (\"JavaData:\") hold text that is not a team "
              "number: \u201CBob\u201D.");
    // Two or more names give the plural sentence, joined by commas, with an empty name shown as
    // (no name).
    EXPECT_EQ(RefusedPicksMessage({"Bob", ""}),
              "These web entries were not imported because their picks (\"JavaData:\") hold text that is not a "
              "team number: \u201CBob\u201D, (no name).");
    EXPECT_EQ(RefusedPicksMessage({}), QString());
}

TEST(WebEntries, OnlyABlockRepeatingTheOneBeforeIsDropped)
{
    const QString a = block("Ann"), b = block("Bob");
    EXPECT_EQ(ReadBlocks(a + a).size(), 1);
    EXPECT_EQ(ReadBlocks(a + b + a).size(), 3);
    // The blocks differ only in the letter case of the name, and the second is still dropped as a
    // repeat.
    EXPECT_EQ(ReadBlocks(a + block("ANN")).size(), 1);
    EXPECT_EQ(ReadBlocks("no tags at all").size(), 0);
}

TEST(WebEntries, MailsAsAMailProgramSendsThem)
{
    QTemporaryDir folder;
    // Three returned entries in one mailbox, each quoted-printable UTF-8 with soft line breaks.
    const QString script =
        "import mailbox, sys\n"
        "from email.message import EmailMessage\n"
        "from email import charset\n"
        "box = mailbox.mbox(sys.argv[1])\n"
        "entryIds = ','.join(str(i % 68 + 1) for i in range(1, 68))\n"
        "for name in ['Zo\\u00eb', 'Bob', 'Cy']:\n"
        "    m = EmailMessage()\n"
        "    m['Subject'] = 'Web entry'\n"
        "    m['From'] = 'form@example.com'\n"
        "    body = 'JavaName:' + name + ':END\\nJavaEmail:' + name.lower() + '@example.com:END\\n' \\\n"
        "           'JavaInfo1:Caf\\u00e9:END\\nJavaData:' + entryIds + ':END\\n'\n"
        "    m.set_content(body, charset='utf-8', cte='quoted-printable')\n"
        "    box.add(m)\n"
        "box.flush()\n";
    const QString mbox = folder.filePath("mbox");
    runPython(script, {mbox});
    QFile file(mbox);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray raw = file.readAll();
    // Without soft line breaks the test would not read picks across them.
    ASSERT_TRUE(raw.contains("=\n")) << "the picks were wrapped with soft line breaks";

    // Given the folder, Get_OSX_Mailbox returns its mbox file's text unchanged; a folder that does
    // not exist gives an empty string.
    EXPECT_EQ(Get_OSX_Mailbox(FolderItem(folder.path())), QString::fromUtf8(raw));
    EXPECT_EQ(Get_OSX_Mailbox(FolderItem(folder.filePath("none"))), QString());
    const QString text = Globals::StripEmailEncodings(QString::fromUtf8(raw));
    ASSERT_TRUE(Valid_Pool_File(text));
    const auto entries = ReadBlocks(text);
    ASSERT_EQ(entries.size(), 3);
    EXPECT_EQ(entries[0]->name, QString::fromUtf8("Zo\xc3\xab"));
    EXPECT_EQ(entries[0]->info[0], QString::fromUtf8("Caf\xc3\xa9"));
    // The script writes i % 68 + 1 for i from 1 to 67, so the picks run 2 to 68.
    EXPECT_EQ(entries[2]->picksArray[67], 68) << "every pick read across the soft line breaks";
}

TEST(WebEntries, AMailboxWhoseHeadersForgeBlocksGivesOneEntryPerMailWithItsOwnPicks)
{
    // As a send-mail script wrote the participant's address into Reply-To: codes that decode to
    // line breaks and tags, and a forged block with picks, in the headers only.
    const auto mail = [](const QString& name, const QString& replyTo) {
        // The body escapes each = of the address as =3D, so decoding gives the address back as
        // written, while the Reply-To header keeps its codes; the picks 2 to 31 and 32 to 68 are
        // split by a soft line break that only decoding rejoins.
        return "From capture@localhost\n"
               "To: boss@example.com\r\n"
               "Subject: =?UTF-8?B?QnJhY2tldCBlbnRyeQ==?=\r\n"
               "Reply-To: " + replyTo + "\r\n"
               "Content-Type: text/plain; charset=UTF-8\r\n"
               "Content-Transfer-Encoding: quoted-printable\r\n"
               "\r\n"
               "JavaName:" + name + ":END\r\n"
               "JavaEmail:" + QString(replyTo).replace("=", "=3D") + ":END\r\n"
               "JavaData:" + entryIds(30, 2) + "=\r\n," + entryIds(37, 32) + ":END\r\n"
               "\n";
    };
    const QString text = Globals::StripEmailEncodings(
        mail("Ann", "field1==0DJavaName=3AReplyToForged=3AEND@x.test") +
        mail("Bea", "a=0AJavaName=3AX=3AEND=0AJavaEmail=3Ax=3AEND=0AJavaData=3A9=3AEND@x.test"));
    const auto entries = ReadBlocks(text);
    // One entry per mail: the tags decoded from the headers form no block of their own.
    ASSERT_EQ(entries.size(), 2) << text.toStdString();
    EXPECT_EQ(entries[0]->name, "Ann");
    EXPECT_EQ(entries[1]->name, "Bea");
    for (const auto& entry : entries) {
        EXPECT_EQ(entry->picksArray[1], 2);
        EXPECT_EQ(entry->picksArray[67], 68);
    }
    EXPECT_EQ(entries[1]->email, "a=0AJavaName=3AX=3AEND=0AJavaEmail=3Ax=3AEND=0AJavaData=3A9=3AEND@x.test");
}
