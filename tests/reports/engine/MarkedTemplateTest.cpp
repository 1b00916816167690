// Page templates filled at their markers: markers that share a '#', markers left open, and texts
// that read like markers.
#include "reports/engine/MarkedTemplate.h"

#include <gtest/gtest.h>

namespace {

const QStringList kMarkers = {QStringLiteral("#date#"), QStringLiteral("#web_title#"),
                              QStringLiteral("#report#"), QStringLiteral("#subreport_links#")};

struct Case
{
    const char* what;
    const char* page;
    const char* filled;
};

} // namespace

TEST(MarkedTemplate, FillsEachMarkerWhereAPlainLeftToRightReadingFindsIt)
{
    const Case cases[] = {
        // "#date#" read after "#report#" would start at the '#' that closes "#report#"; the
        // "#DATE#" that shares its own first '#' with it is the one filled.
        {"one '#' closes one marker and could open the next", "#Report#date#DATE#|", "RdateD|"},
        {"an occurrence overlapping an earlier one of itself stays text", "#date#date#|", "Ddate#|"},
        {"first takes the first place, every takes all", "#date# #date# #subreport_links##subreport_links#",
         "D #date# LL"},
        {"a marker left open keeps the template's own letter case", "<#Web_Title#>", "<#Web_Title#>"},
        {"no markers", "plain # text #", "plain # text #"},
        {"a lone '#' before a marker", "##report#", "#R"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const MarkedTemplate page(QString::fromUtf8(c.page), kMarkers);
        MarkedTemplate::Filling filling(page);
        filling.First(QStringLiteral("#date#"), QStringLiteral("D"));
        filling.First(QStringLiteral("#report#"), QStringLiteral("R"));
        filling.Every(QStringLiteral("#subreport_links#"), QStringLiteral("L"));
        EXPECT_EQ(page.Filled(filling), QString::fromUtf8(c.filled)) << c.page;
    }
}

TEST(MarkedTemplate, ATextPutInAMarkersPlaceIsNotSearchedForMarkers)
{
    const MarkedTemplate page(QStringLiteral("[#report#][#date#]"), kMarkers);
    MarkedTemplate::Filling filling(page);
    filling.First(QStringLiteral("#report#"), QStringLiteral("#date#"));
    filling.First(QStringLiteral("#date#"), QStringLiteral("#report#"));
    EXPECT_EQ(page.Filled(filling), QStringLiteral("[#date#][#report#]"));
}
