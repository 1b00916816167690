// Report pages built from texts that try to become markup: titles, link report names, names
// that read like template markers, and link addresses carried by cell markers.
#include "ReportPagesFixture.h"

namespace {

const QString kScriptText = QStringLiteral("<script>alert(1)</script>");

} // namespace

// Both titles are escaped. In the expected page the web title is followed by a <p>.
TEST_F(ReportPagesTest, TitlesAreWrittenAsText)
{
    // The web title is filled only with this setting on.
    pool.SetSetting(PoolKeys::DisplayWebTitle, true);
    pool.SetSetting(PoolKeys::PoolTitle, QStringLiteral("Office ") + kScriptText);
    rc().Reports[0]->webName = QStringLiteral("Standings <img src=x onerror=alert(2)>");
    useTemplate("[#report_title#][#web_title#]");

    const QString page = rc().CreateWebReportOnePage(0, 0, -1, 0);
    EXPECT_EQ(
        page,
        "[Standings &lt;img src=x onerror=alert(2)&gt;][Office &lt;script&gt;alert(1)&lt;/script&gt;<p>]");
}

// Text put in place of a marker is not scanned for markers again. The template's own
// #subreport_links# is replaced, so the single copy left is the one inside Ann's cell.
TEST_F(ReportPagesTest, EachTemplateMarkerIsFilledOnceAndOnlyInTheTemplate)
{
    // A title and an entry's name that read like markers stay as they are written.
    pool.SetSetting(PoolKeys::DisplayWebTitle, true);
    pool.SetSetting(PoolKeys::PoolTitle, QStringLiteral("Pool #report_links#"));
    // With date and time both off, #date# becomes empty, so "|" comes straight after the web
    // title's paragraph.
    pool.SetSetting(PoolKeys::DisplayReportDate, false);
    pool.SetSetting(PoolKeys::DisplayReportTime, false);
    rc().Reports[0]->webName = QStringLiteral("Title #date# #web_title# #report#");
    // A fresh one-row table replaces data source 0, so the entry's name reaches the page through
    // #report#.
    auto standings = std::make_shared<HTMLDataSource>(*rc().Reports[0]);
    standings->AddContent(std::make_shared<const QStringList>(
        QStringList{standingsRow(1, QStringLiteral("Ann #subreport_links# #date#"), 90)}));
    rc().DataSource[0] = standings;
    useTemplate("<h1>#report_title#</h1><p>#web_title#</p>#date#|#report#|#subreport_links#");

    const QString page = rc().CreateWebReportOnePage(0, 0, -1, 0);
    EXPECT_TRUE(page.startsWith("<h1>Title #date# #web_title# #report#</h1><p>Pool #report_links#<p></p>|"))
        << page.toStdString();
    EXPECT_TRUE(page.contains("Ann #subreport_links# #date#")) << page.toStdString();
    EXPECT_FALSE(page.contains("<form")) << page.toStdString();
    EXPECT_EQ(page.count("#subreport_links#"), 1);
}

TEST_F(ReportPagesTest, ALinkReportLeadsOnlyToItsWebAddress)
{
    rc().AddCustomReport("Links");
    const struct
    {
        QString name;
        QString link;
    } cases[] = {
        {"https://example.org/pool", "https://example.org/pool"},
        {"javascript:alert(20)//http://example.org/", "http://example.org/"},
        {"Our site: HTTPS://example.org/x", "HTTPS://example.org/x"},
        {"Summary https://", "https://"},
    };
    for (const auto& c : cases) {
        // The loop renames report 9 and checks that the report is read as a link before asking for
        // its address.
        rc().Reports[9]->name = c.name;
        ASSERT_TRUE(rc().ReportIsALink(9));
        EXPECT_EQ(rc().GetReportLinkName(9, 1, -1, QString()), c.link) << c.name.toStdString();
    }
}

// A page address becomes a link, and a javascript: address leaves only the text. A quote that
// tries to leave the attribute is escaped inside href. The single window.open form passes exactly
// as written, while the same form with extra script added gives no link.
TEST_F(ReportPagesTest, ACellLinkIsAPageAddressOrNoLink)
{
    const struct
    {
        QString cell;
        QString html;
    } cases[] = {
        {"Ann#lnk#bracket1.htm", R"(<a href="bracket1.htm">Ann</a>)"},
        {"Ann#lnk#javascript:alert(3)", "Ann"},
        {R"(Ann#lnk#x"><img src=x onerror=alert(2)>)",
         R"(<a href="x&quot;&gt;&lt;img src=x onerror=alert(2)&gt;">Ann</a>)"},
        // The one link that opens a window of its own passes only in its own form.
        {"Ann#lnk#javascript:void(0)\"onclick=\"window.open('bracket1.htm','window1',config='width=1000,"
         "height=750,"
         "toolbar=no,menubar=yes, scrollbars=yes, resizable=no,location=no, directories=no, status=no')",
         "<a href=\"javascript:void(0)\"onclick=\"window.open('bracket1.htm','window1',config='width=1000,"
         "height=750,toolbar=no,menubar=yes, scrollbars=yes, resizable=no,location=no, directories=no, "
         "status=no')\">Ann</a>"},
        {"Ann#lnk#javascript:void(0)\"onclick=\"window.open('x');alert(4)//"
         "','window1',config='width=1,height=1,"
         "toolbar=no,menubar=yes, scrollbars=yes, resizable=no,location=no, directories=no, status=no')",
         "Ann"},
    };
    for (const auto& c : cases) {
        // A new table for each case, so earlier rows never reach the page being checked.
        auto standings = std::make_shared<HTMLDataSource>(*rc().Reports[0]);
        standings->AddContent(std::make_shared<const QStringList>(QStringList{standingsRow(1, c.cell, 90)}));
        rc().DataSource[0] = standings;
        useTemplate("#report#");
        const QString page = rc().CreateWebReportOnePage(0, 0, -1, 0);
        EXPECT_TRUE(page.contains("<td>" + c.html + "</td>")) << c.cell.toStdString() << "\n"
                                                              << page.toStdString();
    }
}
