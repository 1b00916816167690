// The bracket pane's drawing: the rebuild of the bracket from the pool, the places of the slots
// and labels, the backdrop with its seed columns and First Four captions, scrolling and resizing.
#include "bracket/ui/ccBracketControl.h"

#include "bracket/ui/CanvasClass.h"
#include "bracket/ui/ccBracketInfo.h"
#include "controls/ui/Canvas.h"
#include "controls/ui/DesignFonts.h"
#include "controls/ui/SmartSplitter.h"
#include "controls/ui/WindowLayout.h"
#include "model/HarborvaleGlobals.h"
#include "model/MessageSeam.h"
#include "model/PoolKeys.h"
#include "pool/PoolDocument.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>

using namespace BracketGeometry;

void ccBracketControl::DrawTeamNames()
{
    // The rebuild sets slots itself: none of it is an edit of the shown entry. A repair of the
    // First Four setting is this rebuild's own.
    QScopedValueRollback<bool> loading(entryIsLoading, true);
    OwnEdit own(*this);
    setUpdatesEnabled(false);

    AssignBracketAttributes();
    PositionBracketButtons();
    m_pool->RebuildBracket();
    m_bracket.Rewire();
    SetButtonLockValues();
    InitializeBracketButtons();
    for (int i = 0; i < 4; ++i)
        stRegion(i)->setText(regionName().value(i));
    SetGameIndexMap();
    CreateTransparentPict();
    // A pool that stored no place keeps the layout's.
    if (m_pool->HasSetting(PoolKeys::BracketSplitter))
        SplitterBracket()->setPosition(m_pool->Setting(PoolKeys::BracketSplitter).toInt());

    setUpdatesEnabled(true);
    update();
}

void ccBracketControl::AssignBracketAttributes()
{
    const bool usingFirstFour = HarborvaleGlobals::UsingFirstFour(fc());
    const bool onTop = usingFirstFour && m_pool->Setting(PoolKeys::FirstFourOnTop).toBool();
    m_columns = BracketGeometry::AssignBracketAttributes(TableText(ChooseTable(usingFirstFour, onTop)));
}

void ccBracketControl::PositionBracketButtons()
{
    const bool usingFirstFour = HarborvaleGlobals::UsingFirstFour(fc());
    const bool onTop = m_pool->Setting(PoolKeys::FirstFourOnTop).toBool();
    const BracketPlacement place =
        BracketGeometry::PositionBracketButtons(m_columns, LowerHalfOffset(usingFirstFour, onTop), onTop);
    for (int s = 1; s <= kLastSlot; ++s)
        placeOnCanvas(bTeam[s], place.slot[size_t(s)]);

    const auto placeTop = [this](QWidget* label, int top) {
        const QRect canvas = m_layout->geometry(cBackground());
        const QRect at = m_layout->geometry(label);
        // The label keeps its left; only its top follows the slots.
        placeOnCanvas(label, QPoint(at.left() - canvas.left() + lastX, top));
    };
    placeTop(stGameLabel(0), place.finalGameTop);
    placeTop(stGameLabel(1), place.vsTop);
    placeTop(stGameLabel(2), place.championTop);
    placeTop(stTiebreaker(), place.tiebreakerLabelTop);
    placeTop(efTiebreaker(), place.tiebreakerFieldTop);
    for (int i = 0; i < 4; ++i)
        placeTop(stRegion(i), place.regionTop[size_t(i)]);
}

// Puts a control of the canvas at a place of the bracket, wherever the canvas is scrolled to.
void ccBracketControl::placeOnCanvas(QWidget* control, const QPoint& bracketTopLeft)
{
    const QPoint local = bracketTopLeft - QPoint(lastX, lastY);
    const int index = m_layout->indexOf(control);
    if (index < 0) {
        control->move(local);
        return;
    }
    const QRect canvas = m_layout->geometry(cBackground());
    m_layout->setGeometry(control, QRect(canvas.topLeft() + local, m_layout->geometry(control).size()));
}

void ccBracketControl::CreateTransparentPict()
{
    QImage picture(m_layout->geometry(xScroller()).width() + 834,
                   m_layout->geometry(yScroller()).height() + 710, QImage::Format_ARGB32_Premultiplied);
    if (picture.isNull()) {
        MessageSeam::inform(QStringLiteral("Paint Bracket Picture Error: Not enough memory to continue"),
                            parentWindow());
        return;
    }
    // Drawn on a see-through picture: only the text shows over what lies behind the canvas.
    picture.fill(Qt::transparent);
    QPainter g(&picture);
    g.setFont(DesignFonts::System(10));
    g.setPen(Qt::black);

    const bool usingFirstFour = HarborvaleGlobals::UsingFirstFour(fc());
    const bool onTop = m_pool->Setting(PoolKeys::FirstFourOnTop).toBool();
    const FirstFourCaptions captions = FirstFourCaptionPlaces(m_columns, usingFirstFour, onTop);
    if (captions.shown) {
        QFont italic = g.font();
        italic.setItalic(true);
        g.setFont(italic);
        const int half = g.fontMetrics().horizontalAdvance(kFirstFourCaption) / 2;
        g.drawText(captions.leftCentre - half, captions.baseline, kFirstFourCaption);
        g.drawText(captions.rightCentre - half, captions.baseline, kFirstFourCaption);
        italic.setItalic(false);
        g.setFont(italic);
    }
    const int offset = LowerHalfOffset(usingFirstFour, onTop);
    for (int region = 0; region < 4; ++region)
        DrawSeeds16(g, SeedColumnOrigin(m_columns, offset, region), region);
    g.end();
    TransparentPict = picture;
}

// The seeds of the region's teams, each centred on the width of "16" level with its slot.
void ccBracketControl::DrawSeeds16(QPainter& g, const QPoint& origin, int region)
{
    const QFontMetrics metrics = g.fontMetrics();
    const int centre = origin.x() + metrics.horizontalAdvance(QStringLiteral("16")) / 2;
    for (int team = 1; team <= 16; ++team) {
        const std::shared_ptr<TeamClass> entry = poolTeams().value(16 * region + team);
        if (!entry)
            continue;
        const QString seed = QString::number(entry->seed);
        g.drawText(centre - metrics.horizontalAdvance(seed) / 2, SeedBaseline(m_columns, origin.y(), team),
                   seed);
    }
}

void ccBracketControl::cBackground_Paint(QPainter* g)
{
    g->drawImage(QPoint(-xScroller()->value(), -yScroller()->value()), TransparentPict);
}

void ccBracketControl::DrawTeamBackgrounds()
{
    for (int s = 1; s < bTeam.size(); ++s)
        bTeam[s]->Paint();
}

bool ccBracketControl::IsControlWithinInfoArea(const QWidget* ctl) const
{
    return BracketGeometry::IsControlWithinInfoArea(ctl->geometry(), ccInfo()->geometry());
}

// ---- Scrolling and resizing ------------------------------------------------------------------

void ccBracketControl::yScroller_ValueChanged(int value)
{
    cBackground()->scroll(0, lastY - value);
    lastY = value;
    cBackground()->update();
}

void ccBracketControl::xScroller_ValueChanged(int value)
{
    cBackground()->scroll(lastX - value, 0);
    lastX = value;
    cBackground()->update();
}

void ccBracketControl::ResizeWindow()
{
    const auto apply = [](QScrollBar* bar, const ScrollRange& range) {
        bar->setMaximum(range.maximum);
        if (range.pageStep)
            bar->setPageStep(*range.pageStep);
        bar->setVisible(range.visible);
    };
    apply(xScroller(), HorizontalScrollRange(width(), m_layout->geometry(cBackground()).width()));
    apply(yScroller(), VerticalScrollRange(height()));
}

void ccBracketControl::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    SplitterBracket()->behave();
    ResizeWindow();
}

void ccBracketControl::SplitterBracket_MouseUp()
{
    ResizeWindow();
}
