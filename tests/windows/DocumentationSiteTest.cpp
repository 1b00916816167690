// Which addresses the documentation browser lets load, and the notice it shows for one it cannot reach.
#include "windows/DocumentationSite.h"

#include "model/AppPrefKeys.h"
#include "model/FileClass.h"

#include <gtest/gtest.h>

// Accepted are http or https addresses whose host is the domain or ends in a dot followed by the
// domain, in any letter case and with any port. Refused are the domain appearing only in a query
// or path, the domain as the start of another host or without the dot, the domain before an @ that
// names another host, other schemes, and the empty address.
TEST(DocumentationSite, FilterAcceptsOnlyTheSiteItsHosts)
{
    const QString domain = QStringLiteral("harborvale.com");
    struct Case
    {
        const char* address;
        bool accepted;
    };
    const Case cases[] = {
        {"https://harborvale.com/documentation/intro.htm", true},
        {"http://harborvale.com/", true},
        {"https://www.harborvale.com/documentation/scoring.htm", true},
        {"https://help.docs.harborvale.com/a.htm", true},
        {"HTTPS://WWW.HARBORVALE.COM/DOCUMENTATION/INTRO.HTM", true},
        {"https://www.harborvale.com:8443/documentation/intro.htm", true},
        {"https://elsewhere.net/?next=harborvale.com", false},
        {"https://elsewhere.net/harborvale.com/intro.htm", false},
        {"https://harborvale.com.elsewhere.net/", false},
        {"https://notharborvale.com/", false},
        {"https://harborvale.com@elsewhere.net/", false},
        {"https://elsewhere.net/", false},
        {"file:///tmp/harborvale.com/intro.htm", false},
        {"ftp://harborvale.com/intro.htm", false},
        {"javascript:location='https://harborvale.com'", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DocumentationSite::Accepts(c.address, domain), c.accepted) << c.address;

    // An empty domain accepts nothing, not even a plain https address.
    EXPECT_FALSE(DocumentationSite::Accepts("https://harborvale.com/", ""));
}

TEST(DocumentationSite, StartPageIsASettingAndTheDomainItsHost)
{
    FileClass prefs;
    // With nothing stored, StartPage falls back to kDefaultAddress.
    EXPECT_EQ(DocumentationSite::StartPage(prefs), DocumentationSite::kDefaultAddress);
    EXPECT_TRUE(DocumentationSite::kDefaultAddress.startsWith("https://"));
    EXPECT_TRUE(DocumentationSite::kDefaultAddress.endsWith("/documentation/intro.htm"));
    EXPECT_EQ(DocumentationSite::Domain(DocumentationSite::kDefaultAddress), "harborvale.com");

    prefs.SetString(AppPrefKeys::DocumentationAddress, "http://127.0.0.1:8123/documentation/intro.htm");
    EXPECT_EQ(DocumentationSite::StartPage(prefs), "http://127.0.0.1:8123/documentation/intro.htm");
    EXPECT_EQ(DocumentationSite::Domain(DocumentationSite::StartPage(prefs)), "127.0.0.1");
    EXPECT_EQ(DocumentationSite::Domain("https://Docs.Example.ORG/x"), "docs.example.org");
}

// The notice reads "The documentation at", then the address, "could not be reached:" and the
// reason. A reason of the net::ERR_ form becomes lower-case words, so ERR_NAME_NOT_RESOLVED gives
// "name not resolved". In both parts, <, >, & and double quotes become entities.
TEST(DocumentationSite, TheUnreachableNoticeShowsAddressAndReasonAsText)
{
    struct Case
    {
        const char* address;
        const char* reason;
        const char* notice; // as it stands in the page
    };
    const Case cases[] = {
        {"http://127.0.0.1:4711/documentation/intro.htm", "net::ERR_CONNECTION_REFUSED",
         "The documentation at http://127.0.0.1:4711/documentation/intro.htm could not be reached: "
         "connection "
         "refused"},
        {"https://docs.example.org/a.htm", "net::ERR_NAME_NOT_RESOLVED",
         "The documentation at https://docs.example.org/a.htm could not be reached: name not resolved"},
        // Markup in either part shows as text; a reason in other words stays as it came.
        {"https://docs.example.org/?q=<script>alert(1)</script>&x=\"y\"", "<b>proxy</b> & co",
         "The documentation at "
         "https://docs.example.org/?q=&lt;script&gt;alert(1)&lt;/script&gt;&amp;x=&quot;y&quot; "
         "could not be reached: &lt;b&gt;proxy&lt;/b&gt; &amp; co"},
    };
    for (const Case& c : cases) {
        const QString page = DocumentationSite::UnreachablePage(c.address, c.reason);
        // The notice is matched as a substring of the whole page, and the two checks after it make
        // sure no raw tag from the input survives anywhere in the page.
        EXPECT_TRUE(page.contains(QString::fromUtf8(c.notice))) << page.toStdString();
        EXPECT_FALSE(page.contains("<script>")) << c.address;
        EXPECT_FALSE(page.contains("<b>")) << c.address;
    }
}
