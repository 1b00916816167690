// Opening a pool file: the frame, the cipher, the store, the model and the conversion of older
// pools, as a pool window opens one, over any bytes.
#include "FuzzSupport.h"

#include "pool/HiddenPoolWindow.h"
#include "pool/PoolDocument.h"

#include <QFile>
#include <QTemporaryDir>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    PrepareFuzzing();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("pool.hvl"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return 0;
    file.write(reinterpret_cast<const char*>(data), qint64(size));
    file.close();
    HiddenPoolWindow window;
    PoolDocument pool(window);
    pool.OpenPoolFile(FolderItem(path));
    return 0;
}
