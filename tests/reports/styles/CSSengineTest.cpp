// The style-sheet model: the written form, reading it back, reading hand-written sheets without
// losing anything (checked against tinycss2), the edits, the colour helpers and the list texts.
#include "reports/styles/CSSengine.h"

#include "PythonCheck.h"

#include <QFile>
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
    bool operator==(const Rule&) const = default;
};

void PrintTo(const Rule& rule, std::ostream* out)
{
    *out << "/*" << rule.comment.toStdString() << "*/ " << rule.name.toStdString() << " {";
    for (int j = 0; j < rule.properties.size(); ++j)
        *out << " [" << rule.properties.at(j).toStdString() << "]:[" << rule.values.value(j).toStdString()
             << "]";
    *out << " }";
}

QList<Rule> rules(const CSSengine& sheet)
{
    QList<Rule> all;
    for (const auto& style : sheet.styles)
        all.append({style->comment, style->name, style->properties, style->values});
    return all;
}

QList<Rule> read(const QString& text)
{
    CSSengine sheet;
    sheet.LoadStylesFromText(text);
    return rules(sheet);
}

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

// The rules and declarations as tinycss2 reads the sheet: selector, then name and value pairs,
// with runs of white space as one blank.
QJsonArray tinycss2Rules(const QString& python, const QString& text)
{
    QTemporaryDir folder;
    QFile file(folder.filePath("sheet.css"));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
    file.close();
    const QString script = QStringLiteral(
        "import json, re, sys, tinycss2\n"
        "norm = lambda s: re.sub(r'\\s+', ' ', s).strip()\n"
        "sheet = tinycss2.parse_stylesheet(open(sys.argv[1], encoding='utf-8').read(), True, True)\n"
        "out = []\n"
        "for rule in sheet:\n"
        "    decls = tinycss2.parse_declaration_list(rule.content, True, True)\n"
        "    out.append([norm(tinycss2.serialize(rule.prelude)),\n"
        "                [[d.name, norm(tinycss2.serialize(d.value))] for d in decls if d.type == "
        "'declaration']])\n"
        "print(json.dumps(out))\n");
    QString error;
    const QByteArray out = RunPython(python, script, {file.fileName()}, &error);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    return QJsonDocument::fromJson(out).array();
}

QJsonArray asJson(const QList<Rule>& all)
{
    QJsonArray out;
    for (const Rule& rule : all) {
        QJsonArray declarations;
        for (int j = 0; j < rule.properties.size(); ++j)
            declarations.append(QJsonArray{rule.properties.at(j), rule.values.at(j)});
        out.append(QJsonArray{rule.name, declarations});
    }
    return out;
}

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
    EXPECT_EQ(read(crlf.replace("\n", "\r\n")), kSheet);
    EXPECT_EQ(read(""), QList<Rule>());
    EXPECT_EQ(read("no rules here; color: red"), QList<Rule>());
}

TEST(CSSengine, BlanksAroundAndInsideValuesAreTidied)
{
    const QString text =
        sheetOf({{" padded ", " .date ", {" color "}, {"  #000080   "}}, {"", "P", {"margin"}, {"0  auto"}}})
            .SaveStylesToString();
    EXPECT_EQ(read(text),
              (QList<Rule>{{"padded", ".date", {"color"}, {"#000080"}}, {"", "P", {"margin"}, {"0 auto"}}}));
}

TEST(CSSengine, HandWrittenSheetsReadWithoutLoss)
{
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

    const QString python = PythonWith("tinycss2");
    ASSERT_FALSE(python.isEmpty()) << "python3-tinycss2 is needed";
    EXPECT_EQ(tinycss2Rules(python, written), asJson(expected));
    EXPECT_EQ(tinycss2Rules(python, handWritten), asJson(expected));
}

TEST(CSSengine, DeclarationsSplitAtTheFirstColon)
{
    EXPECT_EQ(CSSengine::GetStyleProperty(" color : red "), "color");
    EXPECT_EQ(CSSengine::GetStyleValue(" color : red "), "red");
    EXPECT_EQ(CSSengine::GetStyleValue("background: url(http://h/x.png)"), "url(http://h/x.png)");
    EXPECT_EQ(CSSengine::GetStyleProperty("  nothing  "), "nothing");
    EXPECT_EQ(CSSengine::GetStyleValue("nothing"), "");
    EXPECT_EQ(CSSengine::StripOthers("a\r\n\tb  \x03 c"), "a b c");
}

TEST(CSSengine, EditsChangeTheHeldSheetAndRefuseBadIndexes)
{
    CSSengine sheet = sheetOf(kSheet);
    sheet.AddStyle("[Style Name]");
    ASSERT_EQ(sheet.styles.size(), 5);
    EXPECT_EQ(sheet.styles.last()->name, "[Style Name]");
    EXPECT_TRUE(sheet.styles.last()->comment.isEmpty());

    sheet.AddProperty(4, "color", "#123456");
    sheet.ChangePropertyValue(4, 0, "#654321");
    EXPECT_EQ(sheet.styles.at(4)->values, QStringList{"#654321"});
    sheet.DeleteProperty(0, 1);
    EXPECT_EQ(sheet.styles.at(0)->properties, (QStringList{"color", "font-size"}));
    EXPECT_EQ(sheet.styles.at(0)->values, (QStringList{"#FFFFFF", "18px"}));
    sheet.DeleteStyle(1);
    EXPECT_EQ(sheet.styles.at(1)->name, "a:hover");

    const QString before = sheet.SaveStylesToString();
    EXPECT_THROW(sheet.DeleteStyle(4), std::out_of_range);
    EXPECT_THROW(sheet.DeleteStyle(-1), std::out_of_range);
    EXPECT_THROW(sheet.AddProperty(9, "x", "y"), std::out_of_range);
    EXPECT_THROW(sheet.DeleteProperty(1, 0), std::out_of_range);
    EXPECT_THROW(sheet.ChangePropertyValue(0, 2, "z"), std::out_of_range);
    EXPECT_EQ(sheet.SaveStylesToString(), before);
}

TEST(CSSengine, ReplaceStyleValueFindsTheRuleWithoutLetterCaseAndTheLastProperty)
{
    CSSengine sheet = sheetOf({{"", ".Title", {"font-size"}, {"18px"}},
                               {"", ".title", {"COLOR", "background-color", "color"}, {"a", "b", "c"}},
                               {"", ".TITLE", {"color"}, {"d"}}});
    sheet.ReplaceStyleValue(".TiTle", "color", "#FFFFFF");
    EXPECT_EQ(sheet.styles.at(1)->values, (QStringList{"a", "b", "#FFFFFF"}));
    EXPECT_EQ(sheet.styles.at(2)->values, QStringList{"d"});

    const QString before = sheet.SaveStylesToString();
    sheet.ReplaceStyleValue(".date", "color", "#000000");
    sheet.ReplaceStyleValue(".title", "border", "none");
    EXPECT_EQ(sheet.SaveStylesToString(), before);
}

TEST(CSSengine, ColourValues)
{
    EXPECT_EQ(CSSengine::ValueType("#FFFFFF"), 1);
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
    names.rows.append({{{"stale", {}}}, true});
    sheet.LoadListbox(names);
    ASSERT_EQ(names.rows.size(), 4);
    EXPECT_EQ(names.columnCount, 1);
    EXPECT_EQ(names.cellText(1, 0), "table.sortable a.tableheadings");
    EXPECT_FALSE(names.rows.at(0).selected);

    ListBoxContents properties;
    QString label = "kept";
    sheet.LoadStyleProperties(3, properties, label);
    EXPECT_EQ(properties.columnCount, 2);
    ASSERT_EQ(properties.rows.size(), 2);
    EXPECT_EQ(properties.cellText(0, 0), "border");
    EXPECT_EQ(properties.cellText(0, 1), "1px solid #E1E1E1");
    EXPECT_EQ(label, "");
    sheet.LoadStyleProperties(0, properties, label);
    EXPECT_EQ(label, "Report title");
    sheet.LoadStyleProperties(-1, properties, label);
    EXPECT_TRUE(properties.rows.isEmpty());
    EXPECT_EQ(label, "Report title");
    sheet.LoadStyleProperties(4, properties, label);
    EXPECT_TRUE(properties.rows.isEmpty());

    CSSengine one = sheetOf(kSheet.mid(0, 1));
    one.DeleteStyle(0);
    one.LoadListbox(names);
    EXPECT_TRUE(names.rows.isEmpty());
}
