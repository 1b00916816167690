// The icon button's derived faces on small fixture pictures.
#include "controls/ButtonIcons.h"

#include <QColor>

#include <gtest/gtest.h>

namespace {

// 3 x 2: white, red, grey / dark blue, white, nearly white.
QImage fixture()
{
    QImage image(3, 2, QImage::Format_RGB32);
    image.setPixel(0, 0, qRgb(255, 255, 255));
    image.setPixel(1, 0, qRgb(255, 0, 0));
    image.setPixel(2, 0, qRgb(128, 128, 128));
    image.setPixel(0, 1, qRgb(10, 20, 30));
    image.setPixel(1, 1, qRgb(255, 255, 255));
    image.setPixel(2, 1, qRgb(255, 255, 254));
    return image;
}

// The HSV value step worked out by hand: value is the largest component.
QRgb darkened(int r, int g, int b, double darkness)
{
    QColor colour(r, g, b);
    return QColor::fromHsvF(colour.hsvHueF(), colour.hsvSaturationF(),
                            std::max(0.0, colour.valueF() - darkness))
        .rgb();
}

} // namespace

TEST(ButtonIcons, DisabledFaceIsHalfTransparentAndWhiteVanishes)
{
    QImage source = fixture();
    const QImage icon = ButtonIcons::DisabledIcon(source, QSize(4, 2));
    EXPECT_EQ(qAlpha(source.pixel(0, 0)), 0); // the source's white is transparent too
    EXPECT_EQ(qAlpha(source.pixel(1, 0)), 255);

    ASSERT_EQ(icon.size(), QSize(4, 2));
    EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(icon.pixel(1, 1)), 0);
    EXPECT_EQ(icon.pixel(1, 0), qRgba(255, 0, 0, 130));
    EXPECT_EQ(icon.pixel(0, 1), qRgba(10, 20, 30, 130));
    EXPECT_EQ(icon.pixel(2, 1), qRgba(255, 255, 254, 130)); // only pure white vanishes
    EXPECT_EQ(qAlpha(icon.pixel(3, 0)), 0);                 // beyond the source: white
}

TEST(ButtonIcons, PressedFaceIsDarkerOpaqueAndKeepsWhiteTransparent)
{
    QImage source = fixture();
    ButtonIcons::MarkWhiteTransparent(source); // as the disabled face leaves it
    const QImage icon = ButtonIcons::PressedIcon(source, QSize(3, 3), 0.13);
    EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(icon.pixel(1, 1)), 0);
    EXPECT_EQ(icon.pixel(1, 0), darkened(255, 0, 0, 0.13));
    EXPECT_EQ(icon.pixel(1, 0), qRgb(222, 0, 0));
    EXPECT_EQ(icon.pixel(2, 0), darkened(128, 128, 128, 0.13));
    EXPECT_EQ(icon.pixel(2, 0), qRgb(95, 95, 95));
    EXPECT_EQ(icon.pixel(2, 1), darkened(255, 255, 254, 0.13));
    EXPECT_EQ(qAlpha(icon.pixel(2, 1)), 255);
    // Values below the step bottom out at black.
    EXPECT_EQ(icon.pixel(0, 1), qRgb(0, 0, 0));
    EXPECT_EQ(qAlpha(icon.pixel(1, 2)), 0); // beyond the source
}

TEST(ButtonIcons, LargerSourceIsCutOff)
{
    QImage source(10, 10, QImage::Format_RGB32);
    source.fill(qRgb(0, 128, 0));
    const QImage icon = ButtonIcons::DisabledIcon(source, QSize(4, 4));
    EXPECT_EQ(icon.size(), QSize(4, 4));
    EXPECT_EQ(icon.pixel(3, 3), qRgba(0, 128, 0, 130));
}
