#pragma once
// The application's pictures as drawings: file names, sizes, how each is stored, and the code
// that paints it.

#include <QList>
#include <QPainter>
#include <QSize>
#include <QString>

enum class Storage {
    Composite,   // opaque picture file plus a mask picture file (black shows, white hides)
    Transparent, // one PNG with its own transparency
    Opaque,      // one file painted over white (BMP, JPEG)
};

struct Drawing
{
    QString file;
    QSize size;
    Storage storage;
    void (*paint)(QPainter&);
    QString maskFile = {}; // Composite only
};

const QList<Drawing>& Drawings();
