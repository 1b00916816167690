#pragma once
// StyledText: text made of style runs, each a stretch of text with one font, size, colour and
// Bold, Italic and Underline flags: the form in which report headers and footers, notices, tips
// and help texts pass between their stored XML and the text areas that show them.

#include <QColor>
#include <QList>
#include <QString>

class QTextCharFormat;
class QTextCursor;
class QTextDocument;

class StyledText
{
public:
    struct Run
    {
        QString font;    // empty: the showing area's own font
        double size = 0; // points; 0: the showing area's own size
        QColor color = QColor(0, 0, 0);
        bool bold = false;
        bool italic = false;
        bool underline = false;
        QString text; // line breaks as CR; a LF counts the same

        bool SameStyle(const Run& other) const;
        bool operator==(const Run& other) const = default;
    };

    QList<Run> runs;

    // The runs' texts, joined.
    QString Text() const;
    // Adds a run, joined to the last one when both have one style.
    void Append(const Run& run);

    // Replaces the document's content by the runs.
    void ToDocument(QTextDocument& document) const;
    // The document's text as runs: every paragraph or line break becomes one CR, and what the
    // document's formats leave unset is its default font and black.
    static StyledText FromDocument(const QTextDocument& document);

    // Inserts plain text at the cursor in the format. Every CR and every LF is one paragraph
    // break, so an offset into the text is the same offset in the document.
    static void InsertText(QTextCursor& cursor, const QString& text, const QTextCharFormat& format);
};
