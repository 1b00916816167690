// The filling of page templates: each marker is filled in the template only, whatever the
// template and the texts put in its place hold, as a plain left-to-right reading of the template
// does it.
#include "FuzzSupport.h"

#include "reports/engine/MarkedTemplate.h"

#include <cstdlib>

namespace {

const QStringList kMarkers = {QStringLiteral("#date#"), QStringLiteral("#web_title#"),
                              QStringLiteral("#report#"), QStringLiteral("#subreport_links#")};

// The same filling read off the template character by character: "#date#" and "#report#" at their
// first place, "#subreport_links#" at every place, "#web_title#" at none.
QString reference(const QString& page, const QString& value)
{
    QString out;
    QList<bool> used(kMarkers.size(), false);
    for (qsizetype i = 0; i < page.size();) {
        qsizetype hit = -1;
        for (qsizetype m = 0; m < kMarkers.size() && hit < 0; ++m) {
            if (QStringView(page).mid(i).startsWith(kMarkers[m], Qt::CaseInsensitive))
                hit = m;
        }
        if (hit < 0) {
            out += page[i++];
            continue;
        }
        const QString& marker = kMarkers[hit];
        const bool fill = marker == QLatin1String("#subreport_links#") ||
                          (marker != QLatin1String("#web_title#") && !used[hit]);
        out += fill ? value : page.mid(i, marker.size());
        used[hit] = true;
        i += marker.size();
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    PrepareFuzzing();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The template, then after a NUL the text put in the markers' places.
    const QString input = FuzzText(data, size);
    const qsizetype cut = input.indexOf(QChar(0));
    const QString page = cut < 0 ? input : input.left(cut);
    const QString value = cut < 0 ? QString() : input.mid(cut + 1);

    const MarkedTemplate marked(page, kMarkers);
    MarkedTemplate::Filling filling(marked);
    filling.First(QStringLiteral("#date#"), value);
    filling.First(QStringLiteral("#report#"), value);
    filling.Every(QStringLiteral("#subreport_links#"), value);
    if (marked.Filled(filling) != reference(page, value))
        std::abort();
    return 0;
}
