/*
 * Creates the preview page inside its temporary folder; exists() reports whether the folder was
 * made and the file is there.
 */
#include "windows/PreviewTempPage.h"

#include <QFile>
#include <QFileInfo>

PreviewTempPage::PreviewTempPage()
{
    if (!m_folder.isValid())
        return;
    m_path = m_folder.filePath(kFileName);
    QFile page(m_path);
    if (page.open(QIODevice::WriteOnly))
        page.write("\n");
}

bool PreviewTempPage::exists() const
{
    return !m_path.isEmpty() && QFileInfo(m_path).isFile();
}
