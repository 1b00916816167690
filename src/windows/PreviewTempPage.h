#pragma once
// PreviewTempPage: the temporary page that the HTML preview window shows its text through, made
// in a private temporary folder (readable by the user only) and removed with that folder.

#include <QString>
#include <QTemporaryDir>

class PreviewTempPage
{
public:
    static inline const QString kFileName = QStringLiteral("Harborvale Temp.htm");
    static inline const QString kCannotLaunch = QStringLiteral("The HTML Viewer could not be launched. ");

    // Makes the folder and the page, one empty line in it.
    PreviewTempPage();
    PreviewTempPage(const PreviewTempPage&) = delete;
    PreviewTempPage& operator=(const PreviewTempPage&) = delete;

    // False when the page could not be made.
    bool exists() const;
    QString path() const { return m_path; }
    QString folder() const { return m_folder.path(); }

private:
    QTemporaryDir m_folder;
    QString m_path;
};
