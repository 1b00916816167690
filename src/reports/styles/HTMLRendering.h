#pragma once
// HTMLRendering: what the HTML field makes of a small HTML subset: the plain text, the style
// ranges read from the tags, the colours of the body and the title. Each range list holds texts
// of TAB-separated fields, start and end counted in characters of the text from 0.

#include <QColor>
#include <QString>
#include <QStringList>

class HTMLRendering
{
public:
    // baseSize: the showing field's own text size, from which "+n" and "-n" sizes count.
    static HTMLRendering Render(const QString& markup, double baseSize);

    QString text; // line breaks as CR

    QStringList anchors; // start, name
    QStringList bolds;   // start, end
    QStringList colors;  // start, end, colour text as written
    QStringList fonts;   // start, end, font name
    QStringList headers; // start, end, level 1 to 3
    QStringList italics; // start, end
    QStringList links;   // start, end, target
    QStringList sizes;   // start, end, points

    // A "body" element with a closing tag sets all three; otherwise they are these defaults.
    QColor linkColor = QColor(0, 0, 255);
    QColor backgroundColor = QColor(255, 255, 255);
    QColor textColor = QColor(0, 0, 0);
    QString title;

    // The text with the 64 named character references of HTML 4.01's Latin-1 letters and
    // symbols decoded, each matched exactly and decoded once; "&lt;", "&gt;", numeric references
    // and other names stay.
    static QString ReplaceEntities(const QString& text);
    // The text without its tags (a "<" through the next ">"); from a "<" that no ">" follows,
    // the rest stays as it is.
    static QString StripHTML(const QString& text);
    // Every run of blanks as one blank.
    static QString RemoveExcessSpace(const QString& text);
    // "#" and six hexadecimal digits: red from the first pair after the "#", green from the
    // second, blue from the last two characters.
    static QColor ColorFromHex(const QString& text);
    static QString HexFromColor(const QColor& color);
    // A font tag's size: "+n" and "-n" from the base size, otherwise n points; whole points.
    static int GetSizeFromParam(const QString& text, double baseSize);
    // The text between the first "<title>" and the first "</title>" after it; empty without both.
    static QString GetTitle(const QString& text);
    // The names ReplaceEntities decodes, in table order.
    static QStringList EntityNames();

private:
    void TakeTags(QString& text, double baseSize);
};
