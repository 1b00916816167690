/*
 * Checks that ShippedPicture loads its file only on demand, from a resources folder that
 * ScopedResourcesFolder points at a temporary folder for each test. While the file is missing or
 * unreadable, picture() gives null and looks again on the next call; once the file is loaded,
 * every call hands out the same shared image whatever later happens to the file. A picture given a
 * mask accessor calls it once, after its own file loads, and sets each pixel's alpha to 255 minus
 * the mask's grey level, so black shows and white hides. ApplyMask is also tested directly on a
 * picture with alpha of its own.
 */
#include "ScopedResourcesFolder.h"

#include "app/ShippedPicture.h"

#include <gtest/gtest.h>

namespace {

QImage Filled(QSize size, QColor colour)
{
    // RGB32 has no alpha channel, so every pixel of the result is opaque.
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// A mask picture: black (shows) on the left half, white (hidden) on the right, grey in between.
QImage HalfMask(QSize size)
{
    QImage mask = Filled(size, Qt::white);
    // For width 9, columns 0 to 3 are black, column 4 is grey 64 and columns 5 to 8 are white; for
    // width 6 the grey column is 3.
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width() / 2; ++x)
            mask.setPixel(x, y, qRgb(0, 0, 0));
        mask.setPixel(size.width() / 2, y, qRgb(64, 64, 64));
    }
    return mask;
}

// A mask accessor that counts its calls.
struct CountingMask
{
    ShippedPicture item;
    int calls = 0;
    explicit CountingMask(const QString& file) : item(file) {}
    ShippedPicture::Accessor accessor()
    {
        // The lambda captures this, so the CountingMask must outlive any picture that holds its
        // accessor; calls counts each request for the mask.
        return [this] {
            ++calls;
            return item.picture();
        };
    }
};

TEST(ShippedPicture, MissingFileIsLookedForOnEveryCallUntilItExists)
{
    ScopedResourcesFolder folder;
    ShippedPicture item(QStringLiteral("tile.bmp"));
    EXPECT_EQ(item.picture(), nullptr);
    ASSERT_TRUE(folder.write(QStringLiteral("tile.bmp"), "not a picture"));
    // A file that is not a picture counts as missing too.
    EXPECT_EQ(item.picture(), nullptr);
    ASSERT_TRUE(folder.save(QStringLiteral("tile.bmp"), Filled(QSize(8, 6), Qt::red)));
    const auto picture = item.picture();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->size(), QSize(8, 6));
    EXPECT_EQ(picture->pixel(3, 3), qRgb(255, 0, 0));
}

TEST(ShippedPicture, EveryCallHandsOutTheSameObjectEvenAfterTheFileChanges)
{
    ScopedResourcesFolder folder;
    ASSERT_TRUE(folder.save(QStringLiteral("slot.png"), Filled(QSize(10, 4), Qt::blue)));
    ShippedPicture item(QStringLiteral("slot.png"));
    const auto first = item.picture();
    ASSERT_NE(first, nullptr);
    // Marks the handed-out image so the later checks show it is the same object and not a reload.
    first->setPixel(0, 0, qRgb(1, 2, 3));

    ASSERT_TRUE(folder.save(QStringLiteral("slot.png"), Filled(QSize(20, 20), Qt::green)));
    const auto second = item.picture();
    EXPECT_EQ(second.get(), first.get());
    EXPECT_EQ(second->pixel(0, 0), qRgb(1, 2, 3));
    ASSERT_TRUE(folder.remove(QStringLiteral("slot.png")));
    EXPECT_EQ(item.picture().get(), first.get());
}

TEST(ShippedPicture, CompositeTakesItsTransparencyFromTheMaskPicture)
{
    ScopedResourcesFolder folder;
    ASSERT_TRUE(folder.save(QStringLiteral("icon.png"), Filled(QSize(9, 5), QColor(10, 120, 200))));
    ASSERT_TRUE(folder.save(QStringLiteral("icon_mask.png"), HalfMask(QSize(9, 5))));
    CountingMask mask(QStringLiteral("icon_mask.png"));
    ShippedPicture item(QStringLiteral("icon.png"), mask.accessor());

    const auto picture = item.picture();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->pixel(0, 2), qRgba(10, 120, 200, 255));
    // Column 4 is grey 64 in the mask, so its alpha is 255 - 64 = 191; column 8 is white, so its
    // alpha is 0 while its colour channels stay those of the picture.
    EXPECT_EQ(qAlpha(picture->pixel(4, 2)), 255 - 64);
    EXPECT_EQ(qAlpha(picture->pixel(8, 2)), 0);
    EXPECT_EQ(qRed(picture->pixel(8, 2)), 10);

    // The mask is drawn once; later calls neither read nor mask again.
    item.picture();
    item.picture();
    EXPECT_EQ(mask.calls, 1);
    // Still full alpha, so the mask was not applied a second time.
    EXPECT_EQ(qAlpha(picture->pixel(0, 2)), 255);
}

TEST(ShippedPicture, CompositeWithoutItsFileLeavesTheMaskAccessorUncalled)
{
    ScopedResourcesFolder folder;
    ASSERT_TRUE(folder.save(QStringLiteral("logo_mask.png"), HalfMask(QSize(6, 6))));
    CountingMask mask(QStringLiteral("logo_mask.png"));
    ShippedPicture item(QStringLiteral("logo.png"), mask.accessor());
    EXPECT_EQ(item.picture(), nullptr);
    EXPECT_EQ(item.picture(), nullptr);
    EXPECT_EQ(mask.calls, 0);

    // Once the file is there, the next call reads it and masks it.
    ASSERT_TRUE(folder.save(QStringLiteral("logo.png"), Filled(QSize(6, 6), Qt::yellow)));
    const auto picture = item.picture();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(mask.calls, 1);
    EXPECT_EQ(qAlpha(picture->pixel(5, 5)), 0);
    EXPECT_EQ(qAlpha(picture->pixel(0, 0)), 255);
}

TEST(ShippedPicture, MaskSmallerOrMissingLeavesTheRestOpaqueAndLargerIsClipped)
{
    ScopedResourcesFolder folder;
    ASSERT_TRUE(folder.save(QStringLiteral("big.png"), Filled(QSize(8, 8), Qt::gray)));
    ASSERT_TRUE(folder.save(QStringLiteral("small_mask.png"), Filled(QSize(4, 4), Qt::white)));
    ShippedPicture small(QStringLiteral("small_mask.png"));
    ShippedPicture big(QStringLiteral("big.png"), [&] { return small.picture(); });
    const auto picture = big.picture();
    ASSERT_NE(picture, nullptr);
    // The 4 by 4 white mask hides only the corner it covers; pixels outside it stay opaque.
    EXPECT_EQ(qAlpha(picture->pixel(3, 3)), 0);
    EXPECT_EQ(qAlpha(picture->pixel(4, 3)), 255);
    EXPECT_EQ(qAlpha(picture->pixel(7, 7)), 255);

    ASSERT_TRUE(folder.save(QStringLiteral("tiny.png"), Filled(QSize(3, 2), Qt::gray)));
    ASSERT_TRUE(folder.save(QStringLiteral("huge_mask.png"), Filled(QSize(30, 30), Qt::white)));
    ShippedPicture huge(QStringLiteral("huge_mask.png"));
    ShippedPicture tiny(QStringLiteral("tiny.png"), [&] { return huge.picture(); });
    ASSERT_NE(tiny.picture(), nullptr);
    // A 30 by 30 mask on a 3 by 2 picture leaves the size unchanged and hides the covered pixel
    // checked.
    EXPECT_EQ(tiny.picture()->size(), QSize(3, 2));
    EXPECT_EQ(qAlpha(tiny.picture()->pixel(2, 1)), 0);

    // An accessor that returns null leaves the picture fully opaque.
    ShippedPicture unmasked(QStringLiteral("tiny.png"), [] { return std::shared_ptr<QImage>(); });
    ASSERT_NE(unmasked.picture(), nullptr);
    EXPECT_EQ(qAlpha(unmasked.picture()->pixel(2, 1)), 255);
}

TEST(ShippedPicture, MaskStartsFromThePicturesOwnTransparency)
{
    QImage picture(4, 1, QImage::Format_ARGB32);
    picture.fill(qRgba(200, 0, 0, 255));
    picture.setPixel(3, 0, qRgba(200, 0, 0, 0));
    QImage mask = Filled(QSize(2, 1), Qt::white);
    ShippedPicture::ApplyMask(picture, &mask);
    // The 2-pixel mask hides pixel 0; pixel 2, beyond the mask, stays opaque, and pixel 3 keeps
    // the zero alpha it already had.
    EXPECT_EQ(qAlpha(picture.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(picture.pixel(2, 0)), 255);
    EXPECT_EQ(qAlpha(picture.pixel(3, 0)), 0);
}

} // namespace
