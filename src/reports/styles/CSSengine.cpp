#include "reports/styles/CSSengine.h"

#include "reports/styles/ColorText.h"

#include <stdexcept>

namespace {

constexpr QChar kBlank = QLatin1Char(' ');

void checkIndex(qsizetype index, qsizetype size, const char* what)
{
    if (index < 0 || index >= size)
        throw std::out_of_range(what);
}

// Quoted strings, comments and parenthesised groups (url(...)) are read whole: a ";", ":", "{" or
// "}" inside one is no part of the sheet's structure.

bool opensComment(const QString& text, qsizetype i)
{
    return text.at(i) == QLatin1Char('/') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('*');
}

bool isQuote(QChar c)
{
    return c == QLatin1Char('"') || c == QLatin1Char('\'');
}

// The last position of the comment starting at i; the text's last when it is never closed.
qsizetype endOfComment(const QString& text, qsizetype i)
{
    const qsizetype close = text.indexOf(QLatin1String("*/"), i + 2);
    return close < 0 ? text.size() - 1 : close + 1;
}

// The position of the quote closing the string that starts at i; a backslash escapes the next
// character. A quote never closed opens no string: it is a character of its own (i), so that a
// sheet written back reads as it was read.
qsizetype endOfString(const QString& text, qsizetype i)
{
    for (qsizetype j = i + 1; j < text.size(); ++j) {
        if (text.at(j) == QLatin1Char('\\'))
            ++j;
        else if (text.at(j) == text.at(i))
            return j;
    }
    return i;
}

// The last position of the comment, string or group that starts at i; i for any other character.
qsizetype endOfPiece(const QString& text, qsizetype i)
{
    if (opensComment(text, i))
        return endOfComment(text, i);
    if (isQuote(text.at(i)))
        return endOfString(text, i);
    if (text.at(i) != QLatin1Char('('))
        return i;
    int depth = 0;
    for (qsizetype j = i; j < text.size(); ++j) {
        if (opensComment(text, j))
            j = endOfComment(text, j);
        else if (isQuote(text.at(j)))
            j = endOfString(text, j);
        else if (text.at(j) == QLatin1Char('('))
            ++depth;
        else if (text.at(j) == QLatin1Char(')') && --depth == 0)
            return j;
    }
    // A group never closed is no group, as a quote never closed is no string.
    return i;
}

// The first position from `from` on of one of the characters, outside comments, strings and
// groups; -1 when there is none.
qsizetype findOutside(const QString& text, QStringView wanted, qsizetype from)
{
    for (qsizetype i = from; i < text.size(); i = endOfPiece(text, i) + 1) {
        if (wanted.contains(text.at(i)))
            return i;
    }
    return -1;
}

// The position of the "}" that closes the block opened at `open`, nested blocks within; -1 when
// it is never closed.
qsizetype blockEnd(const QString& text, qsizetype open)
{
    int depth = 0;
    for (qsizetype i = open; (i = findOutside(text, u"{}", i)) >= 0; ++i) {
        depth += text.at(i) == QLatin1Char('{') ? 1 : -1;
        if (depth == 0)
            return i;
    }
    return -1;
}

// The end of the block opened at `open`, just after its "}"; the text's end when never closed.
qsizetype afterBlock(const QString& text, qsizetype open)
{
    const qsizetype close = blockEnd(text, open);
    return close < 0 ? text.size() : close + 1;
}

// Appends the character as the reader sees it: line breaks and tabs as blanks, runs of blanks as
// one, the character of code 3 not at all.
void appendCleaned(QString& clean, QChar c)
{
    if (c == QChar(3))
        return;
    const QChar seen = c == QChar(13) || c == QChar(10) || c == QChar(9) ? kBlank : c;
    if (seen == kBlank && clean.endsWith(kBlank))
        return;
    clean += seen;
}

// Takes every comment out of the text; their texts, joined by blanks. A comment that is never
// closed runs to the end.
QString takeComments(QString& text)
{
    QStringList comments;
    QString rest;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype end = endOfPiece(text, i);
        if (opensComment(text, i)) {
            const qsizetype close = text.indexOf(QLatin1String("*/"), i + 2);
            const QString comment = text.mid(i + 2, (close < 0 ? text.size() : close) - i - 2).trimmed();
            if (!comment.isEmpty())
                comments.append(comment);
        } else {
            rest += text.mid(i, end - i + 1);
        }
        i = end;
    }
    text = rest;
    return comments.join(kBlank);
}

// Blocks nested deeper are not read: no sheet needs them, and the reader's stack stays bounded.
constexpr int kDeepestNesting = 32;

std::shared_ptr<StyleClass> readRule(const QString& text, int depth);

// Reads a rule's body: its declarations, and the rules of the blocks nested in it (an @media
// block's). The comments among the declarations go to `comments`.
void readBody(const QString& body, StyleClass& style, QStringList& comments, int depth)
{
    qsizetype from = 0;
    while (from < body.size()) {
        const qsizetype stop = findOutside(body, u";{", from);
        if (stop >= 0 && body.at(stop) == QLatin1Char('{')) {
            const qsizetype end = afterBlock(body, stop);
            if (depth < kDeepestNesting)
                style.rules.append(readRule(body.mid(from, end - from).trimmed(), depth + 1));
            from = end;
            continue;
        }
        const qsizetype end = stop < 0 ? body.size() : stop;
        QString declaration = body.mid(from, end - from);
        comments.append(takeComments(declaration));
        if (declaration.contains(QLatin1Char(':'))) {
            style.properties.append(CSSengine::GetStyleProperty(declaration));
            style.values.append(CSSengine::GetStyleValue(declaration));
        }
        from = end + 1;
    }
}

std::shared_ptr<StyleClass> readRule(const QString& text, int depth)
{
    auto style = std::make_shared<StyleClass>();
    const qsizetype open = findOutside(text, u"{", 0);
    QString head = open < 0 ? text : text.left(open);
    // The block's closing "}" is no part of the last declaration, whether or not a ";" ends it.
    const qsizetype close = open < 0 ? -1 : blockEnd(text, open);
    const QString body = open < 0 ? QString() : text.mid(open + 1, close < 0 ? -1 : close - open - 1);

    // The written form puts the comment before the selector; one written after the selector or
    // inside the body is kept too, and so is a selector written in front of a comment.
    QStringList comments{takeComments(head)};
    style->name = CSSengine::StripOthers(head).trimmed();
    readBody(body, *style, comments, depth);
    comments.removeAll(QString());
    style->comment = comments.join(kBlank);
    return style;
}

void writeRule(const StyleClass& style, QString& text)
{
    text += QStringLiteral("/* ") + style.comment + QStringLiteral(" */") + CSSengine::kLineEnd;
    text += style.name + QStringLiteral(" {") + CSSengine::kLineEnd;
    for (qsizetype j = 0; j < style.properties.size(); ++j)
        text += QLatin1Char('\t') + style.properties.at(j) + QStringLiteral(": ") + style.values.value(j) +
                QLatin1Char(';') + CSSengine::kLineEnd;
    for (const auto& nested : style.rules)
        writeRule(*nested, text);
    text += QLatin1Char('}') + CSSengine::kLineEnd;
}

} // namespace

void CSSengine::LoadStylesFromText(const QString& text)
{
    styles.clear();
    const QString clean = StripOthers(text);
    // Text in front of a rule's "{" is its head; a stray "}" there stays part of it. Text after
    // the last block is not read.
    qsizetype from = 0;
    qsizetype open;
    while ((open = findOutside(clean, u"{", from)) >= 0) {
        const qsizetype end = afterBlock(clean, open);
        styles.append(CreateStyle(clean.mid(from, end - from).trimmed()));
        from = end;
    }
}

QString CSSengine::SaveStylesToString() const
{
    QString text;
    for (const auto& style : styles)
        writeRule(*style, text);
    return text;
}

std::shared_ptr<StyleClass> CSSengine::CreateStyle(const QString& text)
{
    return readRule(text, 0);
}

QString CSSengine::StripOthers(const QString& text)
{
    QString clean;
    clean.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A quoted string keeps its blanks; a quote inside a comment opens no string.
        if (isQuote(text.at(i))) {
            const qsizetype end = endOfString(text, i);
            clean += text.mid(i, end - i + 1);
            i = end;
            continue;
        }
        const qsizetype end = opensComment(text, i) ? endOfComment(text, i) : i;
        for (qsizetype j = i; j <= end; ++j)
            appendCleaned(clean, text.at(j));
        i = end;
    }
    return clean;
}

QString CSSengine::GetStyleProperty(const QString& declaration)
{
    return declaration.section(QLatin1Char(':'), 0, 0).trimmed();
}

QString CSSengine::GetStyleValue(const QString& declaration)
{
    const qsizetype colon = declaration.indexOf(QLatin1Char(':'));
    return colon < 0 ? QString() : declaration.mid(colon + 1).trimmed();
}

StyleClass& CSSengine::rule(int index) const
{
    checkIndex(index, styles.size(), "no such style rule");
    return *styles.at(index);
}

void CSSengine::AddStyle(const QString& name)
{
    auto style = std::make_shared<StyleClass>();
    style->name = name;
    styles.append(style);
}

void CSSengine::DeleteStyle(int index)
{
    checkIndex(index, styles.size(), "no such style rule");
    styles.removeAt(index);
}

void CSSengine::AddProperty(int index, const QString& property, const QString& value)
{
    StyleClass& style = rule(index);
    style.properties.append(property);
    style.values.append(value);
}

void CSSengine::DeleteProperty(int index, int property)
{
    StyleClass& style = rule(index);
    checkIndex(property, style.properties.size(), "no such style property");
    style.properties.removeAt(property);
    style.values.removeAt(property);
}

void CSSengine::ChangePropertyValue(int index, int property, const QString& value)
{
    StyleClass& style = rule(index);
    checkIndex(property, style.values.size(), "no such style property");
    style.values[property] = value;
}

void CSSengine::ReplaceStyleValue(const QString& selector, const QString& property, const QString& value)
{
    for (const auto& style : styles) {
        if (style->name.compare(selector, Qt::CaseInsensitive) != 0)
            continue;
        for (qsizetype j = style->properties.size() - 1; j >= 0; --j) {
            if (style->properties.at(j).compare(property, Qt::CaseInsensitive) == 0) {
                style->values[j] = value;
                return;
            }
        }
    }
}

int CSSengine::ValueType(const QString& value)
{
    return value.contains(QLatin1Char('#')) ? 1 : 0;
}

QColor CSSengine::HtmlHexToColor(const QString& value)
{
    const quint32 v = ColorText::LeadingHex(QStringView(value).mid(1));
    return QColor((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
}

QString CSSengine::ColorToHtmlHex(const QColor& color)
{
    return ColorText::HtmlHex(color);
}

void CSSengine::LoadListbox(ListBoxContents& list) const
{
    list.rows.clear();
    list.columnCount = 1;
    for (const auto& style : styles) {
        ListBoxContents::Row row;
        row.cells.append({style->name, {}});
        list.rows.append(row);
    }
}

void CSSengine::LoadStyleProperties(int index, ListBoxContents& list, QString& label) const
{
    list.rows.clear();
    list.columnCount = 2;
    if (index < 0 || index >= styles.size())
        return;
    const StyleClass& style = *styles.at(index);
    if (style.properties.size() == style.values.size()) {
        for (qsizetype j = 0; j < style.properties.size(); ++j) {
            ListBoxContents::Row row;
            row.cells.append({style.properties.at(j), {}});
            row.cells.append({style.values.at(j), {}});
            list.rows.append(row);
        }
    }
    label = style.comment;
}
