#include "reports/styles/StyledText.h"

#include "model/Globals.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

using Globals::kCR;

bool isBreak(QChar c)
{
    return c == kCR || c == Globals::kLF;
}

// An empty font and a zero size leave family and size unset, so the document's default font shows
// through; colour, weight, italic and underline are always set.
QTextCharFormat formatOf(const StyledText::Run& run)
{
    QTextCharFormat format;
    if (!run.font.isEmpty())
        format.setFontFamilies({run.font});
    if (run.size > 0)
        format.setFontPointSize(run.size);
    format.setForeground(run.color);
    format.setFontWeight(run.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(run.italic);
    format.setFontUnderline(run.underline);
    return format;
}

// Resolving against the base fills whatever the fragment's format leaves unset from the document's
// default font. A foreground with no brush leaves the run's default black.
StyledText::Run runOf(const QTextCharFormat& format, const QFont& base, const QString& text)
{
    const QFont font = format.font().resolve(base);
    StyledText::Run run;
    run.font = font.family();
    // A document whose default font is sized in pixels gives its unsized text that size.
    run.size = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize();
    if (format.foreground().style() != Qt::NoBrush)
        run.color = format.foreground().color();
    run.bold = font.bold();
    run.italic = font.italic();
    run.underline = font.underline();
    run.text = text;
    // Soft line breaks inside a paragraph become CR too, so they read back as paragraph breaks.
    run.text.replace(QChar::LineSeparator, kCR);
    return run;
}

} // namespace

bool StyledText::Run::SameStyle(const Run& other) const
{
    // Every field but the text, so Append can merge runs that differ only in their text.
    return font == other.font && size == other.size && color == other.color && bold == other.bold &&
           italic == other.italic && underline == other.underline;
}

QString StyledText::Text() const
{
    QString text;
    for (const Run& run : runs)
        text += run.text;
    return text;
}

void StyledText::Append(const Run& run)
{
    // Merging keeps the run list short: two black runs "ab" and "cd" become one run "abcd".
    if (!runs.isEmpty() && runs.last().SameStyle(run))
        runs.last().text += run.text;
    else
        runs.append(run);
}

void StyledText::InsertText(QTextCursor& cursor, const QString& text, const QTextCharFormat& format)
{
    qsizetype start = 0;
    // The loop runs one step past the end so the piece after the last break is inserted. For
    // "a\rb", i=1 inserts "a" and a block, and i=3 inserts "b". A CR LF pair is two breaks.
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !isBreak(text.at(i)))
            continue;
        cursor.insertText(text.mid(start, i - start), format);
        if (i < text.size())
            cursor.insertBlock(cursor.blockFormat(), format);
        start = i + 1;
    }
}

void StyledText::ToDocument(QTextDocument& document) const
{
    document.clear();
    QTextCursor cursor(&document);
    for (const Run& run : runs)
        InsertText(cursor, run.text, formatOf(run));
}

StyledText StyledText::FromDocument(const QTextDocument& document)
{
    StyledText text;
    const QFont base = document.defaultFont();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // Starts from the block's own format, so an empty paragraph's break still gets a style.
        QTextCharFormat last = block.charFormat();
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid())
                continue;
            last = fragment.charFormat();
            text.Append(runOf(last, base, fragment.text()));
        }
        // The break takes the style of the text it ends.
        if (block.next().isValid())
            text.Append(runOf(last, base, QString(kCR)));
    }
    return text;
}
