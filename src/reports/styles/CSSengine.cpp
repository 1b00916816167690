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

// Takes every comment out of the text; their texts, joined by blanks. A comment that is never
// closed runs to the end.
QString takeComments(QString& body)
{
    QStringList comments;
    qsizetype open;
    while ((open = body.indexOf(QLatin1String("/*"))) >= 0) {
        const qsizetype close = body.indexOf(QLatin1String("*/"), open + 2);
        const qsizetype end = close < 0 ? body.size() : close + 2;
        const QString comment = body.mid(open + 2, (close < 0 ? body.size() : close) - open - 2).trimmed();
        if (!comment.isEmpty())
            comments.append(comment);
        body.remove(open, end - open);
    }
    return comments.join(kBlank);
}

} // namespace

void CSSengine::LoadStylesFromText(const QString& text)
{
    styles.clear();
    const QString clean = StripOthers(text);
    const qsizetype blocks = clean.count(QLatin1Char('{'));
    qsizetype from = 0;
    qsizetype previousEnd = -1;
    for (qsizetype i = 0; i < blocks && from < clean.size(); ++i) {
        // A "}" right after the previous block's "}" does not end a block; it heads the next one.
        const qsizetype end = clean.indexOf(QLatin1Char('}'), i == 0 ? 0 : previousEnd + 2);
        const qsizetype length = end < 0 ? clean.size() - from : end - from + 1;
        styles.append(CreateStyle(clean.mid(from, length).trimmed()));
        from += length;
        previousEnd = end;
    }
}

QString CSSengine::SaveStylesToString() const
{
    QString text;
    for (const auto& style : styles) {
        text += QStringLiteral("/* ") + style->comment + QStringLiteral(" */") + kLineEnd;
        text += style->name + QStringLiteral(" {") + kLineEnd;
        for (qsizetype j = 0; j < style->properties.size(); ++j)
            text += QLatin1Char('\t') + style->properties.at(j) + QStringLiteral(": ") +
                    style->values.value(j) + QLatin1Char(';') + kLineEnd;
        text += QLatin1Char('}') + kLineEnd;
    }
    return text;
}

std::shared_ptr<StyleClass> CSSengine::CreateStyle(const QString& text)
{
    auto style = std::make_shared<StyleClass>();
    const qsizetype brace = text.indexOf(QLatin1Char('{'));
    QString head = brace < 0 ? text : text.left(brace);
    QString body = brace < 0 ? QString() : text.mid(brace + 1).trimmed();

    // The written form puts the comment before the selector; one written after the selector or
    // inside the body is kept too, and so is a selector written in front of a comment.
    QStringList comments{takeComments(head), takeComments(body)};
    comments.removeAll(QString());
    style->comment = comments.join(kBlank);
    style->name = StripOthers(head).trimmed();

    // The block's closing "}" is no part of the last declaration, whether or not a ";" ends it.
    body = body.trimmed();
    if (body.endsWith(QLatin1Char('}')))
        body.chop(1);
    for (const QString& part : body.split(QLatin1Char(';'))) {
        if (!part.contains(QLatin1Char(':')))
            continue;
        style->properties.append(GetStyleProperty(part));
        style->values.append(GetStyleValue(part));
    }
    return style;
}

QString CSSengine::StripOthers(const QString& text)
{
    QString clean = text;
    clean.remove(QChar(3));
    for (QChar blankLike : {QChar(13), QChar(10), QChar(9)})
        clean.replace(blankLike, kBlank);
    while (clean.contains(QLatin1String("  ")))
        clean.replace(QLatin1String("  "), QString(kBlank));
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
