#include "app/ShippedText.h"

#include "app/ShippedResources.h"

#include <QFile>

ShippedText::ShippedText(QString fileName) : m_fileName(std::move(fileName))
{}

QString ShippedText::text()
{
    if (m_loaded)
        return m_permaText;
    // Settled before the read: a missing or unreadable file is not looked for again.
    m_loaded = true;
    QFile file(ShippedResources::ResourcePath(m_fileName));
    if (!file.open(QIODevice::ReadOnly))
        return m_permaText;
    m_permaText = QString::fromUtf8(file.readAll());
    return m_permaText;
}

void ShippedText::release()
{
    m_permaText = QString();
}
