#pragma once
// ShippedText: one text file of the Resources folder (a template, script, style sheet, help text,
// catalogue or team list), read on its first request and handed out unchanged for the process.

#include <QString>

class ShippedText
{
public:
    explicit ShippedText(QString fileName);

    // The whole file as read, with no line-end or encoding change; the empty text when the file
    // could not be read. Only the first call touches the disk, whatever it found.
    QString text();

    // Drops the cached text at process end; the file is still never read again.
    void release();

    bool loaded() const { return m_loaded; }

private:
    QString m_fileName;
    QString m_permaText;
    bool m_loaded = false;
};
