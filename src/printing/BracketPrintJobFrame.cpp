// BracketPrintJob: the frame of a printed bracket: the grid of first-round boxes, connector lines,
// finalist and champion boxes, the pool title and the region names.
#include "printing/BracketPrintJob.h"

#include "mainwindow/PoolWindowServices.h"
#include "pool/PoolDocument.h"
#include "printing/PrintPageText.h"

#include <QColor>
#include <QLineF>
#include <QPainter>
#include <QRectF>

#include <cmath>

namespace {

const QColor kGrey(229, 229, 229);
const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);

void line(QPainter& g, int x1, int y1, int x2, int y2)
{
    g.drawLine(QLineF(x1, y1, x2, y2));
}

void fill(QPainter& g, int x, int y, int w, int h, const QColor& colour)
{
    g.fillRect(QRectF(x, y, w, h), colour);
}

void frame(QPainter& g, int x, int y, int w, int h)
{
    g.setBrush(Qt::NoBrush);
    g.drawRect(QRectF(x, y, w, h));
}

// The first-round boxes of one half, top and bottom box of each of the 16 game rows.
void firstRoundBoxes(QPainter& g, int x)
{
    for (int r = 0; r < 16; ++r) {
        fill(g, x, 34 * r, 70, 12, kGrey);
        fill(g, x, 34 * r + 15, 70, 12, kGrey);
    }
}

} // namespace

QPicture BracketPrintJob::Get_Bracket_Pict()
{
    bx = {0, 70, 62, 5};
    by = {0, 12, 15, 34};

    // A picture records shapes, so the grid stays sharp at the printer's resolution.
    QPicture picture;
    QPainter g(&picture);
    g.setPen(QPen(kBlack, 1));

    firstRoundBoxes(g, 0);
    for (int r = 0; r < 16; ++r) {
        const int y0 = 34 * r;
        line(g, 70, y0 + 6, 75, y0 + 6);
        line(g, 70, y0 + 21, 75, y0 + 21);
        line(g, 75, y0 + 6, 75, y0 + 21);
        line(g, 75, y0 + 14, 137, y0 + 14);
    }
    for (int k = 0; k < 4; ++k) {
        const int z = 14 + 136 * k;
        line(g, 137, z, 137, z + 34);
        line(g, 137, z + 68, 137, z + 102);
        line(g, 137, z + 17, 199, z + 17);
        line(g, 137, z + 85, 199, z + 85);
        line(g, 199, z + 17, 199, z + 85);
        line(g, 199, z + 51, 261, z + 51);
    }
    const int m = int(std::ceil(1.5 * 34 + 14));
    line(g, 261, m, 261, m + 136);
    line(g, 261, m + 272, 261, m + 408);
    line(g, 261, m + 68, 323, m + 68);
    line(g, 261, m + 340, 323, m + 340);
    line(g, 323, 133, 323, 405);

    // Left finalist box.
    const int leftFinalistY = int(6.5 * 34 + 15 / 2.0 - 12 / 2.0);
    fill(g, 303, leftFinalistY, 70, 12, kWhite);
    frame(g, 303, leftFinalistY, 70, 12);

    line(g, 385, 133, 385, 405);
    // Champion box, midway between the round-5 lines.
    fill(g, 303, int(1.5 * 136 + 65 - 12), 102, 24, kGrey);

    // Right finalist box.
    const int rightFinalistY = int(8.5 * 34 + 15 / 2.0 + 12 / 2.0);
    fill(g, 335, rightFinalistY, 70, 12, kWhite);
    frame(g, 335, rightFinalistY, 70, 12);

    line(g, 385, 133, 447, 133);
    line(g, 385, 405, 447, 405);
    line(g, 447, 65, 447, 201);
    line(g, 447, 337, 447, 473);
    for (int k = 0; k < 4; ++k) {
        const int z = 14 + 136 * k;
        line(g, 571, z, 571, z + 34);
        line(g, 571, z + 68, 571, z + 102);
        line(g, 509, z + 17, 571, z + 17);
        line(g, 509, z + 85, 571, z + 85);
        line(g, 509, z + 17, 509, z + 85);
        line(g, 447, z + 51, 509, z + 51);
    }
    for (int r = 0; r < 16; ++r) {
        const int y0 = 34 * r;
        line(g, 633, y0 + 6, 638, y0 + 6);
        line(g, 633, y0 + 21, 638, y0 + 21);
        line(g, 633, y0 + 6, 633, y0 + 21);
        line(g, 571, y0 + 14, 633, y0 + 14);
    }
    firstRoundBoxes(g, 638);
    g.end();
    return picture;
}

void BracketPrintJob::PrintTitle(QPainter& g, int x, int y, const QString& title)
{
    g.setPen(kBlack);
    g.setFont(PrintPageText::printFont(24, false, true));
    // The baseline is the text size, whatever y says: the top edge, where the grid leaves room.
    PrintPageText::drawCentred(g, title, xCenter, 24);

    g.setFont(PrintPageText::printFont(14));
    const QList<QString>& regions = wb.pool().regionName();
    const auto region = [&regions](int i) { return regions.value(i); };
    const int leftX = int(x + bx[1] + bx[3] + 1.5 * bx[2]);
    const int rightX = int(x + bx[1] + bx[3] + 6.5 * bx[2]);
    const int upperY = y + 4 * by[3];
    const int lowerY = y + 12 * by[3];
    PrintPageText::draw(g, region(0), leftX, upperY);
    PrintPageText::draw(g, region(1), leftX, lowerY);
    PrintPageText::draw(g, region(2), rightX, upperY);
    PrintPageText::draw(g, region(3), rightX, lowerY);
}
