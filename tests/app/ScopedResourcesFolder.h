#pragma once
// Points the Resources folder at a fresh temporary folder for the life of the object and puts the
// previous setting back afterwards.

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QString>
#include <QTemporaryDir>

class ScopedResourcesFolder
{
public:
    ScopedResourcesFolder() : m_previous(qgetenv("HARBORVALE_RESOURCES"))
    {
        qputenv("HARBORVALE_RESOURCES", m_dir.path().toLocal8Bit());
    }
    ~ScopedResourcesFolder() { qputenv("HARBORVALE_RESOURCES", m_previous); }
    ScopedResourcesFolder(const ScopedResourcesFolder&) = delete;
    ScopedResourcesFolder& operator=(const ScopedResourcesFolder&) = delete;

    QString path(const QString& fileName) const { return m_dir.filePath(fileName); }

    bool write(const QString& fileName, const QByteArray& bytes) const
    {
        QFile file(path(fileName));
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }
    bool save(const QString& fileName, const QImage& image) const { return image.save(path(fileName)); }
    bool remove(const QString& fileName) const { return QFile::remove(path(fileName)); }

private:
    QTemporaryDir m_dir;
    QByteArray m_previous;
};
