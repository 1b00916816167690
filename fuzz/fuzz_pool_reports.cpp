// The report manager's reading of a pool's reports (the conversion of older report lists
// included), over any store text, and the page names it makes of them: a link report leads to a
// web address, every other page name is web-safe and ends in the page extension.
#include "FuzzSupport.h"

#include "pool/HiddenPoolWindow.h"

#include "model/FileClass.h"
#include "model/PoolKeys.h"
#include "model/ReportClass.h"
#include "pool/PoolDocument.h"
#include "reports/engine/ReportManager.h"

#include <QRegularExpression>

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    PrepareFuzzing();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const QRegularExpression webSafe(QStringLiteral("^[A-Za-z0-9_-]+\\.[A-Za-z0-9]{1,8}$"));
    static const QRegularExpression webAddress(QStringLiteral("^https?://"),
                                               QRegularExpression::CaseInsensitiveOption);
    const FileClass store(FuzzText(data, size), nullptr, false);
    HiddenPoolWindow window;
    PoolDocument pool(window);
    ReportManager reports(pool);
    reports.SetReports(store);
    for (int i = 0; i < reports.Reports.size(); ++i) {
        if (!reports.Reports[i])
            continue;
        const QString page = reports.GetReportLinkName(i, 2, 0, QString());
        const bool fine =
            reports.ReportIsALink(i) ? webAddress.match(page).hasMatch() : webSafe.match(page).hasMatch();
        if (!fine)
            std::abort();
    }
    return 0;
}
