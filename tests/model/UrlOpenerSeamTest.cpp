// Addresses handed to the desktop: one that is refused is shown to the user to copy.
#include "model/UrlOpenerSeam.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

namespace {

// Answers as told and records the addresses; puts the previous opener back.
class AnsweringOpener
{
public:
    explicit AnsweringOpener(bool takes)
    {
        m_previous = UrlOpenerSeam::install([this, takes](const QString& address) {
            asked.append(address);
            return takes;
        });
    }
    ~AnsweringOpener() { UrlOpenerSeam::install(std::move(m_previous)); }
    QStringList asked;

private:
    UrlOpenerSeam::Opener m_previous;
};

} // namespace

TEST(UrlOpenerSeam, ARefusedAddressIsShownInOneMessageToCopy)
{
    const QString address = QStringLiteral("https://www.harborvale.com/support?topic=a&b");
    ScriptedMessages messages;
    {
        AnsweringOpener desktop(true);
        EXPECT_TRUE(UrlOpenerSeam::open(address));
        EXPECT_EQ(desktop.asked, QStringList({address}));
        EXPECT_TRUE(messages.shown().isEmpty());
    }
    AnsweringOpener desktop(false);
    EXPECT_FALSE(UrlOpenerSeam::open(address));
    EXPECT_EQ(desktop.asked, QStringList({address}));
    ASSERT_EQ(messages.shown().size(), 1);
    const MessageDialog& shown = messages.shown().first();
    EXPECT_EQ(shown.message, "This address could not be opened.");
    // The address stands alone on the last line, whole, so it can be selected and copied.
    EXPECT_TRUE(shown.explanation.endsWith("\n" + address)) << shown.explanation.toStdString();
    EXPECT_EQ(shown.actionCaption, "OK");
    EXPECT_TRUE(shown.cancelCaption.isEmpty());
}
