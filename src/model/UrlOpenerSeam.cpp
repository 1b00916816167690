#include "model/UrlOpenerSeam.h"

#include <QDesktopServices>
#include <QUrl>

namespace {
UrlOpenerSeam::Opener& opener()
{
    static UrlOpenerSeam::Opener installed;
    return installed;
}
} // namespace

bool UrlOpenerSeam::open(const QString& address)
{
    if (opener())
        return opener()(address);
    return QDesktopServices::openUrl(QUrl(address));
}

UrlOpenerSeam::Opener UrlOpenerSeam::install(Opener newOpener)
{
    return std::exchange(opener(), std::move(newOpener));
}
