/*
 * Turns HTML markup into plain text plus lists of styled ranges, each "start TAB end[ TAB value]"
 * counted in the final text. Render runs prepare (line breaks before block tags, collapsed blanks,
 * bullets), then decodes entity references with "&lt;" and "&gt;" held as placeholder characters,
 * takes out the title, and lets TakeTags remove each tag while recording its range. The
 * placeholders become "<" and ">" only after the tags are gone, so escaped brackets never form a
 * tag. The smaller helpers are also used on their own.
 */
#include "reports/styles/HTMLRendering.h"

#include "model/Globals.h"
#include "reports/styles/ColorText.h"

#include <QHash>

#include <algorithm>

namespace {

using Globals::kCR;
using Globals::kTab;
// "&lt;" and "&gt;" of the markup while the tags are read, so that no step takes them for tags.
constexpr QChar kProtectedLess = QChar(0);
constexpr QChar kProtectedGreater = QChar(1);
constexpr auto kCaseless = Qt::CaseInsensitive;

// A reference name, without "&" and ";", and the single UTF-16 unit it stands for.
struct Entity
{
    const char* name;
    char16_t character;
};

// clang-format off
constexpr Entity kEntities[] = {
    {"copy", 0xA9}, {"reg", 0xAE}, {"cent", 0xA2}, {"yen", 0xA5}, {"pound", 0xA3}, {"euro", 0x20AC},
    {"trade", 0x2122}, {"quot", 0x22}, {"amp", 0x26}, {"deg", 0xB0}, {"nbsp", 0xA0},
    {"Agrave", 0xC0}, {"Aacute", 0xC1}, {"Acirc", 0xC2}, {"Atilde", 0xC3}, {"Auml", 0xC4}, {"Aring", 0xC5},
    {"agrave", 0xE0}, {"aacute", 0xE1}, {"acirc", 0xE2}, {"atilde", 0xE3}, {"auml", 0xE4}, {"aring", 0xE5},
    {"Ccedil", 0xC7}, {"ccedil", 0xE7},
    {"Egrave", 0xC8}, {"Eacute", 0xC9}, {"Ecirc", 0xCA}, {"Euml", 0xCB},
    {"egrave", 0xE8}, {"eacute", 0xE9}, {"ecirc", 0xEA}, {"euml", 0xEB},
    {"Igrave", 0xCC}, {"Iacute", 0xCD}, {"Icirc", 0xCE}, {"Iuml", 0xCF},
    {"igrave", 0xEC}, {"iacute", 0xED}, {"icirc", 0xEE}, {"iuml", 0xEF},
    {"Ntilde", 0xD1}, {"ntilde", 0xF1},
    {"Ograve", 0xD2}, {"Oacute", 0xD3}, {"Ocirc", 0xD4}, {"Otilde", 0xD5}, {"Ouml", 0xD6},
    {"ograve", 0xF2}, {"oacute", 0xF3}, {"ocirc", 0xF4}, {"otilde", 0xF5}, {"ouml", 0xF6},
    {"Ugrave", 0xD9}, {"Uacute", 0xDA}, {"Ucirc", 0xDB}, {"Uuml", 0xDC},
    {"ugrave", 0xF9}, {"uacute", 0xFA}, {"ucirc", 0xFB}, {"uuml", 0xFC},
    {"Yuml", 0x178}, {"yuml", 0xFF}, {"szlig", 0xDF},
};
// clang-format on

const QHash<QString, QChar>& entityTable()
{
    // Built once, on the first call. The lookup is letter-case sensitive, so "Auml" and "auml"
    // differ; only "lt" and "gt" are compared caselessly below.
    static const QHash<QString, QChar> table = [] {
        QHash<QString, QChar> map;
        for (const Entity& entity : kEntities)
            map.insert(QString::fromLatin1(entity.name), QChar(entity.character));
        return map;
    }();
    return table;
}

// One left-to-right scan, so that a character a reference gives is never read again. With
// protectAngles, "&lt;" and "&gt;" in any letter case become the protected characters.
QString decodeReferences(const QString& text, bool protectAngles)
{
    // No name in the table is longer than six characters, so a longer run between "&" and ";" is
    // never looked up.
    constexpr qsizetype kLongestName = 6;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&')) {
            const qsizetype semicolon = text.indexOf(QLatin1Char(';'), i + 1);
            // "&;" and "&a b c d;" (seven characters) both fail this test and are copied as they
            // stand.
            if (semicolon > i + 1 && semicolon - i - 1 <= kLongestName) {
                const QString name = text.mid(i + 1, semicolon - i - 1);
                const auto found = entityTable().constFind(name);
                QChar decoded;
                if (found != entityTable().constEnd())
                    decoded = *found;
                else if (protectAngles && name.compare(QLatin1String("lt"), kCaseless) == 0)
                    decoded = kProtectedLess;
                else if (protectAngles && name.compare(QLatin1String("gt"), kCaseless) == 0)
                    decoded = kProtectedGreater;
                else {
                    // An unknown name copies only the "&"; the scan goes on with the name's first
                    // character, so the name and ";" come through as ordinary text.
                    out += text.at(i);
                    continue;
                }
                out += decoded;
                // The scan resumes after the ";", so "&amp;lt;" gives the text "&lt;", not a
                // protected "<".
                i = semicolon;
                continue;
            }
        }
        out += text.at(i);
    }
    return out;
}

QString range(qsizetype start, qsizetype end)
{
    return QString::number(start) + kTab + QString::number(end);
}

QString range(qsizetype start, qsizetype end, const QString& third)
{
    return range(start, end) + kTab + third;
}

// Each range "start TAB end[ TAB value]" within 0 to size, its end not before its start.
void clampRanges(QStringList& ranges, qsizetype size)
{
    // With a text of size 10, "12 TAB 15 TAB x" becomes "10 TAB 10 TAB x" and "4 TAB 2" becomes "4
    // TAB 4"; an entry with fewer than two fields stays as it is.
    for (QString& entry : ranges) {
        QStringList fields = entry.split(kTab);
        if (fields.size() < 2)
            continue;
        const qint64 start = std::clamp<qint64>(fields[0].toLongLong(), 0, size);
        const qint64 end = std::clamp<qint64>(fields[1].toLongLong(), start, size);
        fields[0] = QString::number(start);
        fields[1] = QString::number(end);
        entry = fields.join(kTab);
    }
}

// The markup's line ends for the block tags, the blanks, the bullets and the entities.
QString prepare(const QString& markup)
{
    // Every kCR is removed first, so the only ones left are those inserted for tags. "<p" and the
    // heading tags keep their tag behind the kCR for TakeTags to read; "<br>" and the list tags
    // are replaced outright.
    QString text = markup;
    text.remove(kCR);
    text.replace(QLatin1String("<br>"), QString(kCR), kCaseless);
    text.replace(QLatin1String("<p"), kCR + QStringLiteral("<p"), kCaseless);
    text.replace(QLatin1String("</p"), kCR + QStringLiteral("</p"), kCaseless);
    text.replace(QLatin1String("<ul>"), QString(kCR), kCaseless);
    text.replace(QLatin1String("</ul>"), QString(kCR), kCaseless);
    for (const char* level : {"1", "2", "3"}) {
        const QString open = QStringLiteral("<h") + QLatin1String(level);
        const QString close = QStringLiteral("</h") + QLatin1String(level);
        text.replace(open, kCR + open, kCaseless);
        text.replace(close, kCR + close, kCaseless);
    }
    text = HTMLRendering::RemoveExcessSpace(text);
    // Bullets go in after the blanks are collapsed, so their three leading blanks survive.
    text.replace(QLatin1String("<li>"), kCR + QStringLiteral("   \u2022 "), kCaseless);
    return text;
}

// Drops the title: what stands between "<title>" and the first "</title>" after it, or, with no
// "</title>", everything from "<title>" on.
QString withoutTitle(const QString& text)
{
    const qsizetype open = text.indexOf(QLatin1String("<title>"), 0, kCaseless);
    if (open < 0)
        return text;
    const qsizetype close = text.indexOf(QLatin1String("</title>"), open, kCaseless);
    if (close < 0)
        return text.left(open);
    // 8 is the length of "</title>".
    return text.left(open) + text.mid(close + 8);
}

} // namespace

HTMLRendering HTMLRendering::Render(const QString& markup, double baseSize)
{
    HTMLRendering rendering;
    // The title is read from the decoded text, but any protected bracket in it goes back to its
    // entity form.
    QString text = decodeReferences(prepare(markup), true);
    rendering.title = GetTitle(text);
    rendering.title.replace(kProtectedLess, QLatin1String("&lt;"))
        .replace(kProtectedGreater, QLatin1String("&gt;"));
    text = withoutTitle(text);

    // The ranges are measured while each escaped bracket is one placeholder character, the same
    // length as the "<" or ">" it becomes, so they stay valid.
    rendering.TakeTags(text, baseSize);
    text.replace(kProtectedLess, QLatin1Char('<')).replace(kProtectedGreater, QLatin1Char('>'));
    rendering.text = text;
    return rendering;
}

// The first "<" up to the next ">" is always taken out, so p is where the element's content now
// starts, and every "<" before p is already gone. The close search below, from 0, can therefore
// only find a close at or after p.
void HTMLRendering::TakeTags(QString& text, double baseSize)
{
    qsizetype p;
    while ((p = text.indexOf(QLatin1Char('<'))) >= 0) {
        const qsizetype q = text.indexOf(QLatin1Char('>'), p + 1);
        if (q < 0)
            break; // no tag can start here: the rest is text
        const QStringList fields = text.mid(p + 1, q - p - 1).split(QLatin1Char(' '));
        text.remove(p, q - p + 1);

        const QString name = fields.first();
        QHash<QString, QString> attributes; // keyed in lower case: names match in any case
        for (qsizetype i = 1; i < fields.size(); ++i) {
            const QString& field = fields.at(i);
            const qsizetype equals = field.indexOf(QLatin1Char('='));
            const QString key = equals < 0 ? field : field.left(equals);
            // A repeated attribute keeps its last value; one without "=" is present with an empty
            // value, so has() is true and value() is empty.
            attributes.insert(key.toLower(),
                              equals < 0 ? QString() : field.mid(equals + 1).remove(QLatin1Char('"')));
        }
        auto has = [&attributes](const char* key) { return attributes.contains(QLatin1String(key)); };
        auto value = [&attributes](const char* key) { return attributes.value(QLatin1String(key)); };
        auto is = [&name](const char* tag) { return name.compare(QLatin1String(tag), kCaseless) == 0; };

        // An image has no close: its tag becomes the placeholder text, and a link range covers
        // exactly that placeholder.
        if (is("img") || is("image")) {
            const QString placeholder = has("alt")
                                            ? QStringLiteral("[IMAGE: ") + value("alt") + QLatin1Char(']')
                                            : QStringLiteral("[IMAGE]");
            text.insert(p, placeholder);
            if (has("src"))
                links.append(range(p, p + placeholder.size(), value("src")));
            continue;
        }
        // An empty name comes from "<>" or "< b>", whose first blank-split field is empty; such
        // tags, like closing tags met on their own, are removed and record nothing.
        if (name.isEmpty() || name.startsWith(QLatin1Char('/')))
            continue; // a closing tag on its own
        // A prefix match: "</b" also closes at "</body>".
        const qsizetype close = text.indexOf(QStringLiteral("</") + name, 0, kCaseless);
        const qsizetype closeEnd = close < 0 ? -1 : text.indexOf(QLatin1Char('>'), close);
        if (closeEnd < 0)
            continue; // unclosed: the text stays unstyled
        // Tags nested inside are still in the text and are removed later, so the end counts only
        // their stripped content: for "<b>a<i>b</i>c</b>" at p 0, the content "a<i>b</i>c" strips
        // to "abc" and end is 3.
        const qsizetype end = p + StripHTML(text.mid(p, close - p)).size();
        text.remove(close, closeEnd - close + 1);

        // A heading's third field is its level digit, the name's last character ("h2" gives "2");
        // "<small>" always gives size 10.
        if (is("b"))
            bolds.append(range(p, end));
        else if (is("i"))
            italics.append(range(p, end));
        else if (is("small"))
            sizes.append(range(p, end, QStringLiteral("10")));
        else if (is("h1") || is("h2") || is("h3"))
            headers.append(range(p, end, name.right(1)));
        else if (is("font")) {
            if (has("face"))
                fonts.append(range(p, end, value("face")));
            if (has("size"))
                sizes.append(range(p, end, QString::number(GetSizeFromParam(value("size"), baseSize))));
            if (has("color"))
                colors.append(range(p, end, value("color")));
        } else if (is("a")) {
            if (has("href"))
                links.append(range(p, end, value("href")));
            if (has("name"))
                anchors.append(QString::number(p) + kTab + value("name"));
        } else if (is("body")) {
            // Each body colour falls back to a fixed one when its attribute is absent.
            linkColor = has("link") ? ColorFromHex(value("link")) : QColor(0, 0, 255);
            backgroundColor = has("bgcolor") ? ColorFromHex(value("bgcolor")) : QColor(255, 255, 255);
            textColor = has("text") ? ColorFromHex(value("text")) : QColor(0, 0, 0);
        }
    }
    // A "<" inside an element can start a tag that ends past the element's close ("<b>ab<c</b>d>"):
    // its removal shortens the text after the element's end was taken. No range reaches past the
    // text it styles.
    const qsizetype size = text.size();
    for (QStringList* list : {&bolds, &colors, &fonts, &headers, &italics, &links, &sizes})
        clampRanges(*list, size);
    // An anchor is a position and a name with no end, so only its position is clamped.
    for (QString& anchor : anchors) {
        const qsizetype tab = anchor.indexOf(kTab);
        const qsizetype at = std::min(anchor.left(tab).toLongLong(), qint64(size));
        anchor = QString::number(at) + anchor.mid(tab);
    }
}

QString HTMLRendering::ReplaceEntities(const QString& text)
{
    // "lt" and "gt" are not in the table, so with protection off "&lt;" and "&gt;" are left as
    // written.
    return decodeReferences(text, false);
}

QString HTMLRendering::StripHTML(const QString& text)
{
    QString stripped = text;
    qsizetype open;
    // Each "<" through the next ">" is removed; a "<" with no ">" after it ends the loop, and the
    // rest is kept.
    while ((open = stripped.indexOf(QLatin1Char('<'))) >= 0) {
        const qsizetype close = stripped.indexOf(QLatin1Char('>'), open);
        if (close < 0)
            break;
        stripped.remove(open, close - open + 1);
    }
    return stripped;
}

QString HTMLRendering::RemoveExcessSpace(const QString& text)
{
    QString result = text;
    // One replace pass turns three blanks into two, so it repeats: four blanks become two, then
    // one.
    while (result.contains(QLatin1String("  ")))
        result.replace(QLatin1String("  "), QLatin1String(" "));
    return result;
}

QColor HTMLRendering::ColorFromHex(const QString& text)
{
    // The first character, normally "#", is skipped. Pairs are read from the start, the middle and
    // the end: "#FF8000" gives 255, 128, 0, while a pair with no leading hexadecimal digit gives
    // 0.
    const QStringView digits = QStringView(text).mid(1);
    auto pair = [](QStringView two) { return int(ColorText::LeadingHex(two)); };
    return QColor(pair(digits.mid(0, 2)), pair(digits.mid(2, 2)), pair(digits.right(2)));
}

QString HTMLRendering::HexFromColor(const QColor& color)
{
    return ColorText::HtmlHex(color);
}

// With a base of 10, "+2" gives 12 and "-1" gives 9, while an unsigned "5" is an absolute 5.
int HTMLRendering::GetSizeFromParam(const QString& text, double baseSize)
{
    if (text.startsWith(QLatin1Char('-')))
        return Globals::ToInt32(baseSize - Globals::Val(QStringView(text).mid(1)));
    if (text.startsWith(QLatin1Char('+')))
        return Globals::ToInt32(baseSize + Globals::Val(QStringView(text).mid(1)));
    return Globals::ToInt32(Globals::Val(text));
}

QString HTMLRendering::GetTitle(const QString& text)
{
    const qsizetype open = text.indexOf(QLatin1String("<title>"), 0, kCaseless);
    if (open < 0)
        return {};
    // 7 is the length of "<title>"; a title tag with no "</title>" after it gives an empty title.
    const qsizetype close = text.indexOf(QLatin1String("</title>"), open + 7, kCaseless);
    if (close < 0)
        return {};
    return text.mid(open + 7, close - open - 7);
}

QStringList HTMLRendering::EntityNames()
{
    // Names come in table order, without "&" and ";"; "lt" and "gt" are not among them.
    QStringList names;
    for (const Entity& entity : kEntities)
        names.append(QString::fromLatin1(entity.name));
    return names;
}
