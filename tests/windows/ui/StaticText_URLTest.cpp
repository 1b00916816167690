// The link label: its look, its hover colour and the address a click opens.
#include "windows/ui/StaticText_URL.h"

#include "TestSupport.h"

#include <QApplication>
#include <QEnterEvent>
#include <QTest>

#include <gtest/gtest.h>

namespace {

void enter(QWidget& widget)
{
    // The local, window and global positions all name the point (2, 2) inside the widget; sending
    // the event directly hovers without moving a real pointer.
    QEnterEvent event(QPointF(2, 2), QPointF(2, 2), widget.mapToGlobal(QPointF(2, 2)));
    QApplication::sendEvent(&widget, &event);
}

void leave(QWidget& widget)
{
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(&widget, &event);
}

} // namespace

TEST(StaticText_URL, OpensBlueBoldAndUnderlinedWhateverTheLayoutGave)
{
    StaticText_URL link;
    link.setText("https://www.harborvale.com");
    QPalette grey = link.palette();
    grey.setColor(QPalette::WindowText, Qt::gray);
    link.setPalette(grey);
    // The grey palette and default font are set before show(), and the checks after it expect the
    // link's own blue, bold and underline to have replaced them.
    link.setFont(QFont());
    link.show();
    EXPECT_EQ(link.TextColor(), QColor(0x0000FF));
    EXPECT_TRUE(link.font().bold());
    EXPECT_TRUE(link.font().underline());
}

TEST(StaticText_URL, HoverAlternatesTheColours)
{
    StaticText_URL link;
    link.show();
    EXPECT_EQ(link.TextColor(), QColor(0x0000FF));
    enter(link);
    // Hovering switches to 990000 and leaving restores 0000FF, again on each pass.
    EXPECT_EQ(link.TextColor(), QColor(0x990000));
    leave(link);
    EXPECT_EQ(link.TextColor(), QColor(0x0000FF));
    enter(link);
    EXPECT_EQ(link.TextColor(), QColor(0x990000));
}

TEST(StaticText_URL, AReleaseOpensTheTextUnchangedWhereverItHappens)
{
    RecordingUrls urls;
    StaticText_URL link;
    link.setText(" not really an address ");
    link.resize(200, 20);
    link.show();
    QTest::mousePress(&link, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(urls.opened().isEmpty());
    // The release falls outside the label and still opens the text as typed, spaces included; the
    // press alone opened nothing.
    QTest::mouseRelease(&link, Qt::LeftButton, {}, QPoint(500, 500));
    EXPECT_EQ(urls.opened(), QStringList({" not really an address "}));
}
