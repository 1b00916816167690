// ccPrefs: the Appearance page: the themes, the two slot pictures and the background kind with
// their previews, the background and pick colours (stored as soon as they are chosen), and the
// slot pictures that every open pool's bracket takes once the window is confirmed.
#include "settings/ui/ccPrefs.h"

#include "app/ShippedResources.h"
#include "controls/ui/Canvas.h"
#include "controls/ui/DesignFonts.h"
#include "mainwindow/ui/wMainWin.h"
#include "model/FileClass.h"
#include "model/HarborvaleGlobals.h"
#include "model/OpenPoolWindows.h"
#include "settings/AppearanceSettings.h"
#include "settings/ui/SimpleCanvasButton.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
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

ccPrefs::ColorPicker& colorPicker()
{
    static ccPrefs::ColorPicker picker = [](const QColor& start,
                                            const QString& prompt) -> std::optional<QColor> {
        const QColor chosen = QColorDialog::getColor(start, QApplication::activeWindow(), prompt);
        return chosen.isValid() ? std::optional<QColor>(chosen) : std::nullopt;
    };
    return picker;
}

// Selects the row so that its change handling runs, also for the row a fill left selected.
void selectRunningChange(QComboBox* popup, int row)
{
    {
        const QSignalBlocker quiet(popup);
        popup->setCurrentIndex(-1);
    }
    popup->setCurrentIndex(row);
}

// Every open pool window, the given one included.
QList<wMainWin*> openPoolWindows(wMainWin* self)
{
    QList<wMainWin*> windows{self};
    for (const OpenPoolWindows::PoolWindow& open : OpenPoolWindows::frontToBack()) {
        auto* window = qobject_cast<wMainWin*>(open.window);
        if (window && window != self)
            windows.append(window);
    }
    return windows;
}

} // namespace

ccPrefs::ColorPicker ccPrefs::installColorPicker(ColorPicker picker)
{
    return std::exchange(colorPicker(), std::move(picker));
}

void ccPrefs::SetUpAppearance()
{
    for (const Theme& theme : Themes())
        pmThemes()->addItem(theme.caption);
    for (int index : {0, 1}) {
        connect(Popup(index), &QComboBox::currentIndexChanged, this, [this, index] { Popup_Change(index); });
        connect(control<Canvas>(QStringLiteral("cBkt_pic%1").arg(index + 1)), &Canvas::Paint, this,
                [this, index](QPainter* g) {
                    g->drawImage(QPoint(0, 0), m_slotPicture[index]);
                    if (index == 1)
                        cBkt_pic2_Paint(*g);
                });
    }
    connect(control<Canvas>(QStringLiteral("cBack")), &Canvas::Paint, this,
            [this](QPainter* g) { g->drawImage(QPoint(0, 0), m_backPicture); });
    connect(pmThemes(), &QComboBox::currentIndexChanged, this, &ccPrefs::pmThemes_Change);
    connect(puBackground_State(), &QComboBox::currentIndexChanged, this, &ccPrefs::puBackground_State_Change);
    connect(control<QPushButton>(QStringLiteral("bWin_back_color")), &QPushButton::clicked, this,
            &ccPrefs::bWin_back_color_Action);
    connect(control<QCheckBox>(QStringLiteral("cbVerifyBrackets")), &QCheckBox::toggled, this,
            &ccPrefs::cbVerifyBrackets_Action);
    connect(cCorPick(), &SimpleCanvasButton::Action, this,
            [this] { PickColor_Action(cCorPick(), &BracketLook::kCorrectPickColor, kCorrectPickColorKey); });
    connect(cDontCntPick(), &SimpleCanvasButton::Action, this, [this] {
        PickColor_Action(cDontCntPick(), &BracketLook::kDontCountPickColor, kDontCountPickColorKey);
    });
}

void ccPrefs::OpenAppearance()
{
    selectRunningChange(pmThemes(), 0);
    cBkt_pic_Open(0);
    cBkt_pic_Open(1);
    Popup_Open(0);
    Popup_Open(1);
    puBackground_State_Open();
    const BracketLook& look = wb->pool().look();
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
        m_slotPicture[index] = wb->pool().look().button_image.value(row);
        control<QWidget>(QStringLiteral("cBkt_pic%1").arg(index + 1))->update();
    }
    AppearanceChanged = true;
}

void ccPrefs::cBkt_pic_Open(int index)
{
    const BracketLook& look = wb->pool().look();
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
    selectRunningChange(puBackground_State(), BackgroundRow(*fc));
}

void ccPrefs::puBackground_State_Change(int row)
{
    control<QPushButton>(QStringLiteral("bWin_back_color"))->setEnabled(row == kColor);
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
    const std::optional<QColor> chosen = colorPicker()(QColor(Qt::black), kColorPrompt);
    if (!chosen)
        return;
    m_backPicture = updateTheCanvas(cBack(), *chosen);
    cBack()->update();
    fc->SetColor(kBackgroundColorKey, *chosen);
}

void ccPrefs::cbVerifyBrackets_Action()
{
    AppearanceChanged = true;
}

void ccPrefs::PickColor_Action(SimpleCanvasButton* swatch, QColor BracketLook::*colour, const QString& key)
{
    const std::optional<QColor> chosen = colorPicker()(wb->pool().look().*colour, kColorPrompt);
    if (!chosen)
        return;
    // Every open bracket draws its picks in it from now on; only this pool stores it.
    for (wMainWin* window : openPoolWindows(wb)) {
        window->pool().legacyLook().*colour = *chosen;
        window->update();
    }
    fc->SetColor(key, *chosen);
    swatch->backcolor = *chosen;
}

void ccPrefs::ApplySlotPicturesEverywhere()
{
    for (wMainWin* window : openPoolWindows(wb)) {
        window->pool().SetBracketPictures();
        window->update();
    }
}

QImage ccPrefs::updateTheCanvas(const QWidget* canvas, const QColor& colour)
{
    QImage picture(canvas->size(), QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}
