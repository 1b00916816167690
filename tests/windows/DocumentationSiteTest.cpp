// Which addresses the documentation browser lets load.
#include "windows/DocumentationSite.h"

#include "model/FileClass.h"

#include <gtest/gtest.h>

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

    EXPECT_FALSE(DocumentationSite::Accepts("https://harborvale.com/", ""));
}

TEST(DocumentationSite, StartPageIsASettingAndTheDomainItsHost)
{
    FileClass prefs;
    EXPECT_EQ(DocumentationSite::StartPage(prefs), DocumentationSite::kDefaultAddress);
    EXPECT_TRUE(DocumentationSite::kDefaultAddress.startsWith("https://"));
    EXPECT_TRUE(DocumentationSite::kDefaultAddress.endsWith("/documentation/intro.htm"));
    EXPECT_EQ(DocumentationSite::Domain(DocumentationSite::kDefaultAddress), "harborvale.com");

    prefs.SetString(DocumentationSite::kAddressKey, "http://127.0.0.1:8123/documentation/intro.htm");
    EXPECT_EQ(DocumentationSite::StartPage(prefs), "http://127.0.0.1:8123/documentation/intro.htm");
    EXPECT_EQ(DocumentationSite::Domain(DocumentationSite::StartPage(prefs)), "127.0.0.1");
    EXPECT_EQ(DocumentationSite::Domain("https://Docs.Example.ORG/x"), "docs.example.org");
}
