// The style-sheet model: the written form, reading it back, reading hand-written sheets without
// losing anything (checked against tinycss2), the edits, the colour helpers and the list texts.
#include "reports/styles/CSSengine.h"

#include "PythonCheck.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// A rule as plain values, so that sheets compare as a whole.
struct Rule
{
    QString comment;
    QString name;
    QStringList properties;
    QStringList values;
    // A defaulted == lets whole lists of rules compare in one EXPECT_EQ.
    bool operator==(const Rule&) const = default;
};

// GoogleTest calls this to print a Rule when a comparison fails. values.value(j) gives an empty
// string for a missing value, so printing a rule whose lists differ in length still works.
void PrintTo(const Rule& rule, std::ostream* out)
{
    *out << "/*" << rule.comment.toStdString() << "*/ " << rule.name.toStdString() << " {";
    for (int j = 0; j < rule.properties.size(); ++j)
        *out << " [" << rule.properties.at(j).toStdString() << "]:[" << rule.values.value(j).toStdString()
             << "]";
    *out << " }";
}

// Only the top-level rules; nested rules are left out.
QList<Rule> rules(const CSSengine& sheet)
{
    QList<Rule> all;
    for (const auto& style : sheet.styles)
        all.append({style->comment, style->name, style->properties, style->values});
    return all;
}

// A fresh engine each time, so nothing carries over from an earlier read.
QList<Rule> read(const QString& text)
{
    CSSengine sheet;
    sheet.LoadStylesFromText(text);
    return rules(sheet);
}

// Builds the engine by appending rules directly, so the tests of the written form do not depend on
// the reader.
CSSengine sheetOf(const QList<Rule>& all)
{
    CSSengine sheet;
    for (const Rule& rule : all) {
        auto style = std::make_shared<StyleClass>();
        style->comment = rule.comment;
        style->name = rule.name;
        style->properties = rule.properties;
        style->values = rule.values;
        sheet.styles.append(style);
    }
    return sheet;
}

// The rules and declarations as tinycss2 reads the sheet: selector, name and value pairs, then the
// rules of a nested @media or @supports block; runs of white space as one blank.
QJsonArray tinycss2Rules(const QString& python, const QString& text)
{
    // The temporary folder, and the sheet in it, is removed when this function returns, after
    // Python has run.
    QTemporaryDir folder;
    QFile file(folder.filePath("sheet.css"));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
    file.close();
    // Each entry is [prelude, declarations, nested rules]. At-rules get an "@" and their keyword,
    // and @media or @supports contribute their inner rules instead of declarations. The True, True
    // arguments make tinycss2 skip comments and white space, so comments never show up as rules or
    // declarations.
    const QString script = QStringLiteral(
        "import json, re, sys, tinycss2\n"
        "norm = lambda s: re.sub(r'\\s+', ' ', s).strip()\n"
        "def rules(nodes):\n"
        "    out = []\n"
        "    for rule in nodes:\n"
        "        prelude = norm(tinycss2.serialize(rule.prelude))\n"
        "        if rule.type == 'at-rule':\n"
        "            prelude = '@' + rule.at_keyword + ' ' + prelude\n"
        "        if rule.type == 'at-rule' and rule.lower_at_keyword in ('media', 'supports'):\n"
        "            out.append([prelude, [], rules(tinycss2.parse_rule_list(rule.content, True, True))])\n"
        "            continue\n"
        "        decls = tinycss2.parse_declaration_list(rule.content, True, True)\n"
        "        out.append([prelude, [[d.name, norm(tinycss2.serialize(d.value))] for d in decls\n"
        "                              if d.type == 'declaration'], []])\n"
        "    return out\n"
        "sheet = tinycss2.parse_stylesheet(open(sys.argv[1], encoding='utf-8').read(), True, True)\n"
        "print(json.dumps(rules(sheet)))\n");
    QString error;
    // A non-empty error fails the check. Output that is not a JSON array gives an empty array,
    // which then fails the comparison.
    const QByteArray out = RunPython(python, script, {file.fileName()}, &error);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    return QJsonDocument::fromJson(out).array();
}

QJsonArray declarationsJson(const QStringList& properties, const QStringList& values)
{
    QJsonArray declarations;
    // Expects values to be at least as long as properties.
    for (int j = 0; j < properties.size(); ++j)
        declarations.append(QJsonArray{properties.at(j), values.at(j)});
    return declarations;
}

QJsonArray asJson(const QList<Rule>& all)
{
    QJsonArray out;
    for (const Rule& rule : all)
        out.append(QJsonArray{rule.name, declarationsJson(rule.properties, rule.values), QJsonArray()});
    return out;
}

// The held rules in tinycss2Rules' form, nested rules within.
QJsonArray asJson(const QList<std::shared_ptr<StyleClass>>& styles)
{
    QJsonArray out;
    for (const auto& style : styles)
        out.append(QJsonArray{style->name, declarationsJson(style->properties, style->values),
                              asJson(style->rules)});
    return out;
}

// Every value of the rules, nested rules' too.
QStringList valuesOf(const QList<std::shared_ptr<StyleClass>>& styles)
{
    QStringList values;
    for (const auto& style : styles)
        values += style->values + valuesOf(style->rules);
    return values;
}

// Rule 1 has a blank comment, rule 2 has no properties, and rule 3 has a quoted font name and a
// comma in a value.
const QList<Rule> kSheet = {
    {"Report title", ".title", {"color", "background-color", "font-size"}, {"#FFFFFF", "#1F3A5F", "18px"}},
    {"", "table.sortable a.tableheadings", {"color"}, {"#000080"}},
    {"Empty rule", "a:hover", {}, {}},
    {"", "TH", {"border", "font-family"}, {"1px solid #E1E1E1", "\"Times New Roman\", serif"}},
};

} // namespace

TEST(CSSengine, WritesEachRuleInItsFixedForm)
{
    EXPECT_EQ(sheetOf(kSheet.mid(1, 2)).SaveStylesToString(),
              "/*  */\ntable.sortable a.tableheadings {\n\tcolor: #000080;\n}\n"
              "/* Empty rule */\na:hover {\n}\n");
    EXPECT_EQ(CSSengine().SaveStylesToString(), "");
}

TEST(CSSengine, TheWrittenFormReadsBackUnchanged)
{
    const QString text = sheetOf(kSheet).SaveStylesToString();
    EXPECT_EQ(read(text), kSheet);
    QString crlf = text;
    // CRLF line ends read the same as LF, and text with no braces yields no rules.
    EXPECT_EQ(read(crlf.replace("\n", "\r\n")), kSheet);
    EXPECT_EQ(read(""), QList<Rule>());
    EXPECT_EQ(read("no rules here; color: red"), QList<Rule>());
}

TEST(CSSengine, BlanksAroundAndInsideValuesAreTidied)
{
    // Padded comment, name, property and value are written as given.
    const QString text =
        sheetOf({{" padded ", " .date ", {" color "}, {"  #000080   "}}, {"", "P", {"margin"}, {"0  auto"}}})
            .SaveStylesToString();
    // Reading trims the ends and turns inner runs of blanks into one, so "0  auto" becomes "0
    // auto".
    EXPECT_EQ(read(text),
              (QList<Rule>{{"padded", ".date", {"color"}, {"#000080"}}, {"", "P", {"margin"}, {"0 auto"}}}));
}

TEST(CSSengine, HandWrittenSheetsReadWithoutLoss)
{
    // Covers a comment without spaces, a brace without a blank, a value over two lines joined by a
    // tab, an empty ";;" declaration, a last declaration without ";" and comments both before the
    // brace and after a declaration.
    const QString handWritten =
        QStringLiteral("/*Banner*/\r\n"
                       "BODY{\r\n"
                       "  background: url(http://example.com/img/back.png) no-repeat;\r\n"
                       "  border: 1px\tsolid\r\n"
                       "          #E1E1E1;\r\n"
                       "}\n"
                       ".cor { color: green;; font-weight: bold }\n"
                       "TD.inc /* wrong picks */ {\n"
                       "\tcolor: #CC0000; /* red */\n"
                       "}\n");
    const QList<Rule> expected = {
        {"Banner",
         "BODY",
         {"background", "border"},
         {"url(http://example.com/img/back.png) no-repeat", "1px solid #E1E1E1"}},
        {"", ".cor", {"color", "font-weight"}, {"green", "bold"}},
        {"wrong picks red", "TD.inc", {"color"}, {"#CC0000"}},
    };
    const QList<Rule> first = read(handWritten);
    EXPECT_EQ(first, expected);
    const QString written = sheetOf(first).SaveStylesToString();
    EXPECT_EQ(read(written), expected);
    EXPECT_TRUE(written.contains("\tborder: 1px solid #E1E1E1;\n")) << written.toStdString();

    // An empty path means no interpreter with tinycss2 was found, and the test then fails.
    const QString python = PythonWith("tinycss2");
    ASSERT_FALSE(python.isEmpty()) << "python3-tinycss2 is needed";
    // tinycss2 must read both the written sheet and the hand-written one as the same rules the
    // engine read.
    EXPECT_EQ(tinycss2Rules(python, written), asJson(expected));
    EXPECT_EQ(tinycss2Rules(python, handWritten), asJson(expected));
}

TEST(CSSengine, QuotedTextUrlsAndNestedBlocksReadBackUnchanged)
{
    // Sheets in the written form, and a value of each that must come back whole.
    const struct
    {
        QString sheet;
        QString value;
    } cases[] = {
        {"/* Logo */\n.logo {\n\tbackground: url(\"data:image/png;base64,iVBORw0KGgo=\") no-repeat;\n}\n",
         "url(\"data:image/png;base64,iVBORw0KGgo=\") no-repeat"},
        {"/*  */\n.icon {\n\tbackground-image: url(data:image/svg+xml;charset=utf-8,%3Csvg%3E);\n\tcolor: "
         "red;\n}\n",
         "url(data:image/svg+xml;charset=utf-8,%3Csvg%3E)"},
        {"/* Don't split */\n.note:before {\n\tcontent: \"a; b } /* c */  d\";\n}\n",
         "\"a; b } /* c */  d\""},
        {"/*  */\nQ {\n\tquotes: 'it\\'s; {' \"\\\";\";\n}\n", "'it\\'s; {' \"\\\";\""},
        {"/* Phones */\n@media screen and (max-width: 600px) {\n/* Narrow */\n.title {\n\tfont-size: "
         "12px;\n}\n"
         "/*  */\n@supports (display: grid) {\n/*  */\nTD {\n\tpadding: 0;\n}\n}\n}\n/*  */\nBODY "
         "{\n\tmargin: 0;\n}\n",
         "12px"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sheet.toStdString());
        CSSengine sheet;
        sheet.LoadStylesFromText(c.sheet);
        // Each sheet is already in the written form, so writing it again must give the same text.
        EXPECT_EQ(sheet.SaveStylesToString(), c.sheet);
        EXPECT_TRUE(valuesOf(sheet.styles).contains(c.value))
            << valuesOf(sheet.styles).join(" | ").toStdString();
    }

    // The nested rules are the @media rule's, not the sheet's.
    CSSengine media;
    media.LoadStylesFromText(cases[4].sheet);
    ASSERT_EQ(media.styles.size(), 2);
    const StyleClass& phones = *media.styles.at(0);
    EXPECT_EQ(phones.name, "@media screen and (max-width: 600px)");
    EXPECT_EQ(phones.comment, "Phones");
    EXPECT_TRUE(phones.properties.isEmpty());
    ASSERT_EQ(phones.rules.size(), 2);
    EXPECT_EQ(phones.rules.at(0)->comment, "Narrow");
    ASSERT_EQ(phones.rules.at(1)->rules.size(), 1);
    EXPECT_EQ(phones.rules.at(1)->rules.at(0)->name, "TD");
    EXPECT_EQ(media.styles.at(1)->name, "BODY");
}

TEST(CSSengine, HandWrittenSheetsWithDataUrlsQuotesAndMediaBlocksReadAsTinycss2ReadsThem)
{
    const QString handWritten = QStringLiteral(
        "/* Logo */\n"
        ".logo{background:url(\"data:image/png;base64,iVBORw0KGgo=\") no-repeat;color:#000080}\n"
        ".icon { background-image: url(data:image/svg+xml;charset=utf-8,%3Csvg%3E%3C/svg%3E); }\n"
        ".note:before { content: \"Note; read } this\"; font-family: \"Times New Roman\", serif }\n"
        "@media print and (max-width: 600px) {\n"
        "  /* Narrow */\n"
        "  .title { font-size: 12px; content: \"{\" }\n"
        "  @supports (display: grid) { TD { padding: 0 } }\n"
        "}\n"
        ".tail { color: red }\n");
    CSSengine sheet;
    sheet.LoadStylesFromText(handWritten);
    // .logo, .icon, .note:before, the @media block and .tail.
    ASSERT_EQ(sheet.styles.size(), 5);
    const QString written = sheet.SaveStylesToString();
    CSSengine again;
    again.LoadStylesFromText(written);
    // Reading the written form and writing it again gives the same text.
    EXPECT_EQ(again.SaveStylesToString(), written);

    const QString python = PythonWith("tinycss2");
    ASSERT_FALSE(python.isEmpty()) << "python3-tinycss2 is needed";
    const QJsonArray expected = tinycss2Rules(python, handWritten);
    // The rules as tinycss2 reads the hand-written sheet; the engine and tinycss2 reading of the
    // written form must both match it.
    EXPECT_EQ(asJson(sheet.styles), expected) << written.toStdString();
    EXPECT_EQ(tinycss2Rules(python, written), expected);
}

TEST(CSSengine, DeeplyNestedBlocksAreReadToABoundedDepth)
{
    const int levels = 100000;
    CSSengine sheet;
    // 100000 opening "a {", as many closing braces, then an ordinary rule that must still be read
    // as its own rule.
    sheet.LoadStylesFromText(QString("a {").repeated(levels) + QString("}").repeated(levels) +
                             "b { color: red; }");
    ASSERT_EQ(sheet.styles.size(), 2);
    EXPECT_EQ(sheet.styles.at(1)->values, QStringList{"red"});
    int depth = 0;
    // Follows the first nested rule down from the outer one and counts the links; the test expects
    // 32.
    for (const StyleClass* rule = sheet.styles.at(0).get(); !rule->rules.isEmpty();
         rule = rule->rules.at(0).get())
        ++depth;
    EXPECT_EQ(depth, 32);
}

TEST(CSSengine, DeclarationsSplitAtTheFirstColon)
{
    EXPECT_EQ(CSSengine::GetStyleProperty(" color : red "), "color");
    EXPECT_EQ(CSSengine::GetStyleValue(" color : red "), "red");
    // Only the first colon splits, so the colon in the URL stays in the value.
    EXPECT_EQ(CSSengine::GetStyleValue("background: url(http://h/x.png)"), "url(http://h/x.png)");
    EXPECT_EQ(CSSengine::GetStyleProperty("  nothing  "), "nothing");
    // Without a colon, the whole trimmed text is the property and the value is empty.
    EXPECT_EQ(CSSengine::GetStyleValue("nothing"), "");
    // CR, LF, tab and the control character become blanks, and each run of them becomes one blank.
    EXPECT_EQ(CSSengine::StripOthers("a\r\n\tb  \x03 c"), "a b c");
}

TEST(CSSengine, EditsChangeTheHeldSheetAndRefuseBadIndexes)
{
    CSSengine sheet = sheetOf(kSheet);
    sheet.AddStyle("[Style Name]");
    ASSERT_EQ(sheet.styles.size(), 5);
    EXPECT_EQ(sheet.styles.last()->name, "[Style Name]");
    EXPECT_TRUE(sheet.styles.last()->comment.isEmpty());

    // Rule 4 is the one just added. The property is then changed by its position, 0.
    sheet.AddProperty(4, "color", "#123456");
    sheet.ChangePropertyValue(4, 0, "#654321");
    EXPECT_EQ(sheet.styles.at(4)->values, QStringList{"#654321"});
    // Removes background-color from both lists, so properties and values stay aligned.
    sheet.DeleteProperty(0, 1);
    EXPECT_EQ(sheet.styles.at(0)->properties, (QStringList{"color", "font-size"}));
    EXPECT_EQ(sheet.styles.at(0)->values, (QStringList{"#FFFFFF", "18px"}));
    // a:hover moves up to index 1, and four rules remain.
    sheet.DeleteStyle(1);
    EXPECT_EQ(sheet.styles.at(1)->name, "a:hover");

    const QString before = sheet.SaveStylesToString();
    // Four rules leave 4 out of range; rule 1 has no properties; rule 0 has two. Each call throws
    // and leaves the written text unchanged.
    EXPECT_THROW(sheet.DeleteStyle(4), std::out_of_range);
    EXPECT_THROW(sheet.DeleteStyle(-1), std::out_of_range);
    EXPECT_THROW(sheet.AddProperty(9, "x", "y"), std::out_of_range);
    EXPECT_THROW(sheet.DeleteProperty(1, 0), std::out_of_range);
    EXPECT_THROW(sheet.ChangePropertyValue(0, 2, "z"), std::out_of_range);
    EXPECT_EQ(sheet.SaveStylesToString(), before);
}

TEST(CSSengine, ReplaceStyleValueFindsTheRuleWithoutLetterCaseAndTheLastProperty)
{
    // Three rules whose names match .TiTle without regard to case, and a middle rule with both
    // COLOR and color.
    CSSengine sheet = sheetOf({{"", ".Title", {"font-size"}, {"18px"}},
                               {"", ".title", {"COLOR", "background-color", "color"}, {"a", "b", "c"}},
                               {"", ".TITLE", {"color"}, {"d"}}});
    sheet.ReplaceStyleValue(".TiTle", "color", "#FFFFFF");
    // Only the middle rule changes, and in it the later color entry, not COLOR at index 0.
    EXPECT_EQ(sheet.styles.at(1)->values, (QStringList{"a", "b", "#FFFFFF"}));
    EXPECT_EQ(sheet.styles.at(2)->values, QStringList{"d"});

    const QString before = sheet.SaveStylesToString();
    // A missing rule, or a missing property in a rule that exists, changes nothing.
    sheet.ReplaceStyleValue(".date", "color", "#000000");
    sheet.ReplaceStyleValue(".title", "border", "none");
    EXPECT_EQ(sheet.SaveStylesToString(), before);
}

TEST(CSSengine, ColourValues)
{
    EXPECT_EQ(CSSengine::ValueType("#FFFFFF"), 1);
    // A value counts as a colour when it contains a hex colour anywhere, not only when it is one.
    EXPECT_EQ(CSSengine::ValueType("1px solid #E1E1E1"), 1);
    EXPECT_EQ(CSSengine::ValueType("bold"), 0);
    EXPECT_EQ(CSSengine::HtmlHexToColor("#1F3A5F"), QColor(0x1F, 0x3A, 0x5F));
    EXPECT_EQ(CSSengine::ColorToHtmlHex(CSSengine::HtmlHexToColor("#1F3A5F")), "#1F3A5F");
    EXPECT_EQ(CSSengine::ColorToHtmlHex(QColor(0, 10, 255)), "#000AFF");
    // The short form is one number, not a doubled colour.
    EXPECT_EQ(CSSengine::HtmlHexToColor("#FFF"), QColor(0, 15, 255));
    EXPECT_EQ(CSSengine::HtmlHexToColor("#ff8800"), QColor(255, 136, 0));
}

TEST(CSSengine, FillsTheRuleAndPropertyLists)
{
    CSSengine sheet = sheetOf(kSheet);
    ListBoxContents names;
    // A stale selected row must be replaced, not kept.
    names.rows.append({{{"stale", {}}}, true});
    sheet.LoadListbox(names);
    ASSERT_EQ(names.rows.size(), 4);
    EXPECT_EQ(names.columnCount, 1);
    EXPECT_EQ(names.cellText(1, 0), "table.sortable a.tableheadings");
    EXPECT_FALSE(names.rows.at(0).selected);

    ListBoxContents properties;
    QString label = "kept";
    // TH's comment is empty, so the label is set to "".
    sheet.LoadStyleProperties(3, properties, label);
    EXPECT_EQ(properties.columnCount, 2);
    ASSERT_EQ(properties.rows.size(), 2);
    EXPECT_EQ(properties.cellText(0, 0), "border");
    EXPECT_EQ(properties.cellText(0, 1), "1px solid #E1E1E1");
    EXPECT_EQ(label, "");
    sheet.LoadStyleProperties(0, properties, label);
    EXPECT_EQ(label, "Report title");
    // Index -1 clears the rows but leaves the label as it was; index 4, one past the end, also
    // gives no rows.
    sheet.LoadStyleProperties(-1, properties, label);
    EXPECT_TRUE(properties.rows.isEmpty());
    EXPECT_EQ(label, "Report title");
    sheet.LoadStyleProperties(4, properties, label);
    EXPECT_TRUE(properties.rows.isEmpty());

    // A sheet emptied by DeleteStyle loads an empty list.
    CSSengine one = sheetOf(kSheet.mid(0, 1));
    one.DeleteStyle(0);
    one.LoadListbox(names);
    EXPECT_TRUE(names.rows.isEmpty());
}

TEST(CSSengine, CommentsHoldingBracesNeitherComeBackLiveNorGrowTheSheet)
{
    const struct
    {
        QString sheet;
        QStringList names; // the rules read, in order
    } cases[] = {
        {"/* .old { color: red; } */\n.new { color: blue; }\n", {".new"}},
        {"/* { */\na { b: c; }\n", {"a"}},
        {"/* } */ a { b: c; } /* { } */ d { e: f; }", {"a", "d"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sheet.toStdString());
        CSSengine sheet;
        sheet.LoadStylesFromText(c.sheet);
        QStringList names;
        for (const auto& rule : sheet.styles)
            names.append(rule->name);
        EXPECT_EQ(names, c.names);
        // Read and written back, a sheet stays as it was written the first time.
        const QString once = sheet.SaveStylesToString();
        // Three more rounds of reading and writing must keep the text of the first write, with no
        // rule added or dropped.
        for (int round = 0; round < 3; ++round) {
            sheet.LoadStylesFromText(sheet.SaveStylesToString());
            EXPECT_EQ(sheet.SaveStylesToString(), once);
        }
    }
}

TEST(CSSengine, TheCollectedSheetsReadBackAsWritten)
{
    // The fuzz corpus of the style sheet reader: shipped sheets and sheets that once grew or lost rules.
    const QDir corpus(QFileInfo(QStringLiteral(__FILE__)).absolutePath() + "/../../../fuzz/corpus/style_sheet");
    const QStringList files = corpus.entryList(QDir::Files);
    ASSERT_FALSE(files.isEmpty());
    for (const QString& name : files) {
        SCOPED_TRACE(name.toStdString());
        QFile file(corpus.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        CSSengine sheet;
        sheet.LoadStylesFromText(QString::fromUtf8(file.readAll()));
        // The first write may differ from the file on disk; from then on, reading and writing must
        // give that same text.
        const QString once = sheet.SaveStylesToString();
        sheet.LoadStylesFromText(once);
        EXPECT_EQ(sheet.SaveStylesToString(), once);
    }
}
