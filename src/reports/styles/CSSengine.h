#pragma once
// CSSengine: one web style sheet held as an ordered list of rules while the style editor, a theme
// or the preview works on it: read from text, written back to text, and edited rule by rule.

#include "model/ListBoxContents.h"
#include "reports/styles/StyleClass.h"

#include <QColor>
#include <QList>
#include <QString>

#include <memory>

class CSSengine
{
public:
    // The written sheet's line end.
    static inline const QString kLineEnd = QStringLiteral("\n");

    // The rules of the sheet held, in sheet order; an index into it is a rule index.
    QList<std::shared_ptr<StyleClass>> styles;

    // Replaces the sheet by the rules read from the text. Quoted strings, comments and url(...)
    // are read whole, and nested blocks as the rules of their block, so a sheet in the written
    // form reads back unchanged.
    void LoadStylesFromText(const QString& text);
    // Each rule as "/* comment */", "selector {", one TAB "property: value;" line per property,
    // its nested rules in the same form, and "}"; no rules give the empty text.
    QString SaveStylesToString() const;

    // Reads one rule: "/* comment */ selector { property: value; ... }", where a block in the body
    // is a nested rule.
    static std::shared_ptr<StyleClass> CreateStyle(const QString& text);
    // The text the reader works on: outside quoted strings, line breaks and tabs read as blanks
    // and runs of blanks as one.
    static QString StripOthers(const QString& text);
    // A declaration's property: the text before its first ":", trimmed (all of it without one).
    static QString GetStyleProperty(const QString& declaration);
    // A declaration's value: the text after its first ":", trimmed; empty without one.
    static QString GetStyleValue(const QString& declaration);

    // The edits. Rule and property indexes must be valid; others throw std::out_of_range before
    // anything changes.
    void AddStyle(const QString& name);
    void DeleteStyle(int rule);
    void AddProperty(int rule, const QString& property, const QString& value);
    void DeleteProperty(int rule, int property);
    void ChangePropertyValue(int rule, int property, const QString& value);
    // Sets the last property of that name in the first rule of that selector (both in any letter
    // case) that has it; changes nothing, and adds nothing, when no rule has both.
    void ReplaceStyleValue(const QString& selector, const QString& property, const QString& value);

    // 1 for a value holding "#" anywhere (a colour), otherwise 0.
    static int ValueType(const QString& value);
    // The hexadecimal number after the text's first character as red, green and blue bytes.
    static QColor HtmlHexToColor(const QString& value);
    // "#" and six upper-case hexadecimal digits.
    static QString ColorToHtmlHex(const QColor& color);

    // The rule list: one row per rule with its selector.
    void LoadListbox(ListBoxContents& list) const;
    // The property list of one rule (property, value), and its comment into the label; a rule
    // index out of range leaves the list empty and the label as it was.
    void LoadStyleProperties(int rule, ListBoxContents& list, QString& label) const;

private:
    StyleClass& rule(int index) const;
};
