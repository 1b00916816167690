// ccPrefs: the Appearance page: the themes, the two slot pictures and the background kind with
// their previews, the background and pick colours (set as soon as they are chosen), and the
// slot pictures that every open pool's bracket takes once the window is confirmed.
#include "settings/ui/ccPrefs.h"

#include "app/ShippedResources.h"
#include "controls/ui/Canvas.h"
#include "controls/ui/DesignFonts.h"
#include "mainwindow/PoolWindowServices.h"
#include "model/ColorSeam.h"
#include "model/HarborvaleGlobals.h"
#include "model/OpenPoolWindows.h"
#include "model/PoolKeys.h"
#include "pool/PoolDocument.h"
#include "settings/AppearanceSettings.h"
#include "settings/ui/SimpleCanvasButton.h"
#include "settings/ui/wPrefsWin.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>

#include <utility>

namespace {

using namespace AppearanceSettings;

// The sample team of the with-team preview, drawn where and as the bracket's slots draw names.
const QString kSampleTeam = QStringLiteral("Stonebridge State");
const QPoint kSampleAt(5, 12);
const QString kSlotFace = QStringLiteral("Arial");
constexpr int kSlotTextSize = 10;

// Selects the row so that its change handling runs, also for the row a fill left selected.
void selectRunningChange(QComboBox* popup, int row)
{
    {
        const QSignalBlocker quiet(popup);
        popup->setCurrentIndex(-1);
    }
    popup->setCurrentIndex(row);
}

// The windows of the other open pools, frontmost first.
QList<PoolWindowServices*> otherPoolWindows(const PoolWindowServices* self)
{
    QList<PoolWindowServices*> others;
    for (const OpenPoolWindows::PoolWindow& open : OpenPoolWindows::frontToBack()) {
        auto* window = dynamic_cast<PoolWindowServices*>(open.window);
        if (window && window != self)
            others.append(window);
    }
    return others;
}

} // namespace

void ccPrefs::SetUpAppearance()
{
    for (const Theme& theme : Themes())
        pmThemes()->addItem(theme.caption);
    for (int index : {0, 1}) {
        connect(Popup(index), &QComboBox::currentIndexChanged, this, [this, index] { Popup_Change(index); });
        connect(m_cBkt_pic[index], &Canvas::Paint, this, [this, index](QPainter* g) {
            g->drawImage(QPoint(0, 0), m_slotPicture[index]);
            if (index == 1)
                cBkt_pic2_Paint(*g);
        });
    }
    connect(m_cBack, &Canvas::Paint, this,
            [this](QPainter* g) { g->drawImage(QPoint(0, 0), m_backPicture); });
    connect(pmThemes(), &QComboBox::currentIndexChanged, this, &ccPrefs::pmThemes_Change);
    connect(puBackground_State(), &QComboBox::currentIndexChanged, this, &ccPrefs::puBackground_State_Change);
    connect(m_bWin_back_color, &QPushButton::clicked, this, &ccPrefs::bWin_back_color_Action);
    connect(box(QStringLiteral("cbVerifyBrackets")), &QCheckBox::toggled, this,
            &ccPrefs::cbVerifyBrackets_Action);
    connect(cCorPick(), &SimpleCanvasButton::Action, this,
            [this] { PickColor_Action(cCorPick(), PoolKeys::CorrectPickColor); });
    connect(cDontCntPick(), &SimpleCanvasButton::Action, this,
            [this] { PickColor_Action(cDontCntPick(), PoolKeys::DontCountPickColor); });
}

void ccPrefs::OpenAppearance()
{
    selectRunningChange(pmThemes(), 0);
    cBkt_pic_Open(0);
    cBkt_pic_Open(1);
    Popup_Open(0);
    Popup_Open(1);
    puBackground_State_Open();
    const BracketLook& look = pool().look();
    cCorPick()->backcolor = look.kCorrectPickColor;
    cDontCntPick()->backcolor = look.kDontCountPickColor;
}

void ccPrefs::pmThemes_Change(int row)
{
    AppearanceChanged = true;
    if (row < 0 || row >= Themes().size())
        return;
    const Theme& theme = Themes().at(row);
    for (const Selection& selection : theme.pictures)
        Popup(selection.popup)->setCurrentIndex(selection.row);
    if (theme.background >= 0)
        puBackground_State()->setCurrentIndex(theme.background);
}

void ccPrefs::Popup_Open(int index)
{
    QComboBox* popup = Popup(index);
    {
        const QSignalBlocker quiet(popup);
        popup->clear();
        for (const ShippedResources::SlotPicture& picture : ShippedResources::SlotPictures())
            popup->addItem(picture.caption);
    }
    selectRunningChange(popup,
                        SlotRow(HarborvaleGlobals::Prefs(), index == 0 ? kEmptySlotKey : kTeamSlotKey));
}

void ccPrefs::Popup_Change(int index)
{
    const int row = Popup(index)->currentIndex();
    if (row >= 0) {
        m_slotPicture[index] = pool().look().button_image.value(row);
        m_cBkt_pic[index]->update();
    }
    AppearanceChanged = true;
}

void ccPrefs::cBkt_pic_Open(int index)
{
    const BracketLook& look = pool().look();
    m_slotPicture[index] = index == 0 ? look.bkt_pic1 : look.bkt_pic2;
}

void ccPrefs::cBkt_pic2_Paint(QPainter& g)
{
    const QString& face = HarborvaleGlobals::font_sans;
    g.setFont(DesignFonts::Font(face.isEmpty() ? kSlotFace : face, kSlotTextSize));
    g.drawText(kSampleAt, kSampleTeam);
}

void ccPrefs::puBackground_State_Open()
{
    selectRunningChange(puBackground_State(), BackgroundRow(pool().fc()));
}

void ccPrefs::puBackground_State_Change(int row)
{
    m_bWin_back_color->setEnabled(row == kColor);
    switch (row) {
    case kPicture:
        m_backPicture = HarborvaleGlobals::Draw_Picture(cBack()->width(), cBack()->height());
        break;
    case kColor:
        // The stored colour is not shown until one is chosen.
        m_backPicture = updateTheCanvas(cBack(), Qt::white);
        break;
    default:
        // White left out: the page shows through.
        m_backPicture = QImage();
        break;
    }
    cBack()->update();
    AppearanceChanged = true;
}

void ccPrefs::bWin_back_color_Action()
{
    // The picker starts from the canvas's drawing colour, not the stored one.
    const std::optional<QColor> chosen = ColorSeam::choose({cw, QColor(Qt::black), kColorPrompt});
    if (!chosen)
        return;
    m_backPicture = updateTheCanvas(cBack(), *chosen);
    cBack()->update();
    pool().SetSetting(PoolKeys::BackgroundColor, *chosen);
}

void ccPrefs::cbVerifyBrackets_Action()
{
    AppearanceChanged = true;
}

void ccPrefs::PickColor_Action(SimpleCanvasButton* swatch, const PoolKey& key)
{
    // The picker starts from the colour the swatch shows.
    const std::optional<QColor> chosen = ColorSeam::choose({cw, swatch->backcolor, kColorPrompt});
    if (!chosen)
        return;
    // This pool stores it; every other open bracket draws its picks in it from now on.
    pool().SetSetting(key, *chosen);
    for (PoolWindowServices* window : otherPoolWindows(wb))
        window->pool().ShowPickColor(key, *chosen);
    swatch->backcolor = *chosen;
}

void ccPrefs::ApplySlotPicturesEverywhere()
{
    QList<PoolWindowServices*> windows = otherPoolWindows(wb);
    windows.prepend(wb);
    for (PoolWindowServices* window : windows) {
        window->pool().SetBracketPictures();
        if (QWidget* shown = window->dialogParent())
            shown->update();
    }
}

QImage ccPrefs::updateTheCanvas(const QWidget* canvas, const QColor& colour)
{
    QImage picture(canvas->size(), QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}
