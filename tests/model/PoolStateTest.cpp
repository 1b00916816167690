// The pool-wide module state: its starting values, the First Four test, and a pool's bracket look
// with its slot pictures.
#include "model/BracketLook.h"
#include "model/HarborvaleGlobals.h"

#include <gtest/gtest.h>

using namespace HarborvaleGlobals;

TEST(PoolState, StartingValues)
{
    const BracketLook look;
    EXPECT_EQ(look.kCorrectPickColor, QColor(0, 0, 102));
    EXPECT_EQ(look.kDontCountPickColor, QColor(85, 85, 85));
    // A fresh look holds eleven slot pictures, indexed by place 0 to 10.
    EXPECT_EQ(look.button_image.size(), 11);
    EXPECT_TRUE(font_sans.isEmpty() && font_print.isEmpty());
    EXPECT_EQ(DIALOG_FILTER(), "2011 Document");
    // The language argument does not change this filter; it lists the 2011 filter and then each
    // older one down to 2005.
    EXPECT_EQ(DIALOG_FILTER_2005("fr"),
              "2011 Document;2009 Document;2008 Document;2007 Document;2006 Document;2005 Document");
}

TEST(PoolState, UsingFirstFour)
{
    FileClass absent;
    // A store without the key counts as using First Four, though an empty stored value counts as
    // not.
    EXPECT_TRUE(UsingFirstFour(absent));

    const QList<std::pair<QString, bool>> cases = {
        {"6,22,34,50", true}, {",,,", false},     {"  ,,,  ", false}, {"0,0,0,0", false},
        {"", false},          {"0,0,0,50", true}, {"6,22,34", true},  {"abc", false},
    };
    for (const auto& [indexes, expected] : cases) {
        FileClass pool;
        pool.SetString("First Four Next Team Indexes", indexes);
        EXPECT_EQ(UsingFirstFour(pool), expected) << indexes.toStdString();
    }
}

TEST(PoolState, TransparencyByPlace)
{
    // Only places 2, 3, 8 and 9 give 0; every other place, including -1 and 11 outside the list,
    // gives 1.
    for (int place = -1; place <= 11; ++place) {
        const bool opaque = place == 2 || place == 3 || place == 8 || place == 9;
        EXPECT_EQ(Set_Transparency(place), opaque ? 0 : 1) << place;
    }
}

TEST(PoolState, BracketPicturesTakeTheirPlacesTransparency)
{
    BracketLook look;
    QImage picture(4, 2, QImage::Format_RGB32);
    picture.fill(Qt::white);
    picture.setPixel(0, 0, qRgb(200, 0, 0));
    look.button_image[0] = picture; // see-through white
    look.button_image[8] = picture; // opaque

    // The first place (8) is opaque, so its picture comes through unchanged; the second (0) is
    // see-through, so its white becomes fully transparent while the red pixel stays opaque.
    // button_image[0] is left untouched, so the change is made on a copy.
    look.SetBracketPictures(8, 0);
    EXPECT_EQ(look.bkt_pic1, picture);
    EXPECT_EQ(qAlpha(look.bkt_pic2.pixel(1, 1)), 0);
    EXPECT_EQ(look.bkt_pic2.pixel(0, 0), qRgba(200, 0, 0, 255));
    EXPECT_EQ(look.button_image[0], picture);

    // Place 10 holds no picture; a place outside the list gives none either.
    look.SetBracketPictures(10, 99);
    EXPECT_TRUE(look.bkt_pic1.isNull());
    EXPECT_TRUE(look.bkt_pic2.isNull());
}
