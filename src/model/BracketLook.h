#pragma once
// BracketLook: how one pool draws its bracket slots: the colours of correct and "don't count"
// picks and the pictures behind empty and filled slots. Each pool has its own, loaded with it.

#include <QColor>
#include <QImage>
#include <QList>

struct BracketLook
{
    QColor kCorrectPickColor = QColor(0, 0, 102);
    QColor kDontCountPickColor = QColor(85, 85, 85);
    // The slot backgrounds offered by the settings: places 0 to 9 take the ten shipped slot
    // pictures when the pool loads; place 10 stays empty. A picture not shipped stays null.
    QList<QImage> button_image = QList<QImage>(11);
    QImage bkt_pic1; // behind an empty bracket slot
    QImage bkt_pic2; // behind a slot that shows a team

    // Makes bkt_pic1 and bkt_pic2 the pictures of the two places of button_image, each with the
    // transparency of its place; a place outside button_image gives no picture.
    void SetBracketPictures(int emptyPlace, int withTextPlace);
};
