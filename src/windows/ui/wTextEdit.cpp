/*
 * Runs a floating Fonts tool window that restyles text in the FontEditField attached to it.
 * install registers a factory with FontPalette that builds and shows a new window and hands out
 * its Palette. Fields use that adapter to attach themselves, reset the menus, and move, show or
 * close the window. The Font and Size menus, the style toggles and the colour swatch each change
 * the attached field and then call its TriggerStyleChangeEvent. Closing the window drops the
 * Palette and sets the Edit menu's item back to Show Fonts, and WA_DeleteOnClose then deletes the
 * window.
 */
#include "windows/ui/wTextEdit.h"

#include "app/MenuItems.h"
#include "controls/ui/FontEditField.h"
#include "controls/ui/FontPalette.h"
#include "controls/ui/WindowLayout.h"
#include "model/ColorSeam.h"
#include "windows/ui/LayoutFonts.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include <utility>

// The palette as the styled text fields see it. It lives exactly as long as the window is open,
// so the next use after a close makes a new palette at once.
class wTextEdit::Palette : public FontPalette
{
public:
    // Holds the window it was made by and forwards every request to it; the window owns the
    // Palette, not the other way round.
    explicit Palette(::wTextEdit* window) : m_window(window) {}
    FontEditField* TextField() const override { return m_window->TextField(); }
    void setTextField(FontEditField* field) override { m_window->setTextField(field); }
    void ResetMenus() override { m_window->ResetMenus(); }
    bool isVisible() const override { return m_window->isVisible(); }
    void moveTo(int left, int top) override
    {
        // Moves the window only; the current size is kept.
        m_window->setGeometry(QRect(QPoint(left, top), m_window->size()));
    }
    void show() override
    {
        // Raising after showing brings an already open window to the front.
        // WA_ShowWithoutActivating keeps it from taking the focus.
        m_window->show();
        m_window->raise();
    }
    void close() override { m_window->close(); }
    ::wTextEdit* window() const { return m_window; }

private:
    // Spelled from the global scope: inside a FontPalette the name is its accessor.
    ::wTextEdit* m_window;
};

namespace {

// The colour swatch: a canvas whose drawing and clicks the palette handles.
class ColorSwatch : public QWidget
{
public:
    using QWidget::QWidget;

    // All three callbacks must be set before the swatch is painted or pressed; the wTextEdit
    // constructor sets them right after the layout is built.
    std::function<void(QPainter&, int, int)> Paint;
    std::function<bool()> MouseDown;
    std::function<void()> MouseUp;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter g(this);
        Paint(g, width(), height());
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        // The press is accepted only when MouseDown agrees. Otherwise it is ignored and passes to
        // the parent, and the release that follows will not call MouseUp.
        m_pressed = MouseDown();
        event->setAccepted(m_pressed);
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // Wherever the button is released.
        if (std::exchange(m_pressed, false))
            MouseUp();
        event->accept();
    }

private:
    // Set by an accepted press and cleared by the release, so each accepted press gives at most
    // one MouseUp.
    bool m_pressed = false;
};

// Positions are for the window's fixed 219 by 111 size. StaticText1 rows are numbered to match the
// order the constructor fetches them.
const QList<LayoutRow>& textEditLayoutRows()
{
    static const QList<LayoutRow> rows = {
        {"StaticText1(1)", makeControl<QLabel>, {20, 16, 40, 16}, kLeftTop, "Font"},
        {"FontMenu", makeControl<QPushButton>, {64, 16, 135, 20}, kLeftTop},
        {"StaticText1(0)", makeControl<QLabel>, {20, 46, 40, 16}, kLeftTop, "Size"},
        {"SizeMenu", makeControl<QPushButton>, {64, 46, 43, 20}, kLeftTop},
        {"BoldButton", makeControl<QPushButton>, {119, 46, 20, 20}, kLeftTop, "B"},
        {"italicButton", makeControl<QPushButton>, {149, 46, 20, 20}, kLeftTop, "I"},
        {"UnderlineButton", makeControl<QPushButton>, {179, 46, 20, 20}, kLeftTop, "U"},
        {"StaticText1(2)", makeControl<QLabel>, {20, 75, 40, 16}, kLeftTop, "Color"},
        {"ColorButton", makeControl<ColorSwatch>, {64, 75, 57, 16}, kLeftTop},
    };
    return rows;
}

const QStringList kSizes = {"9", "10", "11", "12", "14", "18", "21", "24", "36", "48"};

} // namespace

// The window keeps ownership of the Palette it returns. The Palette lives until the window closes,
// and after that the factory makes a new window.
void wTextEdit::install()
{
    FontPalette::installFactory([] {
        auto* window = new wTextEdit;
        window->show();
        return window->m_palette.get();
    });
}

wTextEdit* wTextEdit::current()
{
    // nullptr when no palette exists, or when the existing one is not this window's Palette.
    auto* palette = dynamic_cast<Palette*>(FontPalette::existing());
    return palette ? palette->window() : nullptr;
}

wTextEdit::wTextEdit()
    : QWidget(nullptr, Qt::Tool | Qt::WindowDoesNotAcceptFocus), m_palette(new Palette(this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowTitle(QStringLiteral("Fonts"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    setWindowFlag(Qt::WindowMinimizeButtonHint, true);
    m_layout = new WindowLayout(this, QSize(219, 111), textEditLayoutRows());
    for (int index : {0, 1, 2})
        m_StaticText1.append(m_layout->required<QLabel>(QStringLiteral("StaticText1(%1)").arg(index)));
    m_SizeMenu = m_layout->required<QPushButton>(QStringLiteral("SizeMenu"));
    m_BoldButton = m_layout->required<QPushButton>(QStringLiteral("BoldButton"));
    m_italicButton = m_layout->required<QPushButton>(QStringLiteral("italicButton"));
    m_UnderlineButton = m_layout->required<QPushButton>(QStringLiteral("UnderlineButton"));
    // Fetched as a plain QWidget; the ColorButton row creates a ColorSwatch, which the cast
    // further down relies on.
    m_ColorButton = m_layout->required<QWidget>(QStringLiteral("ColorButton"));
    m_FontMenu = m_layout->required<QPushButton>(QStringLiteral("FontMenu"));
    setFixedSize(219, 111);

    // Bevel buttons and the swatch take no focus, so the field keeps it and stays attached.
    for (QPushButton* button : {FontMenu(), SizeMenu(), BoldButton(), italicButton(), UnderlineButton()})
        button->setFocusPolicy(Qt::NoFocus);
    for (int index : {0, 1, 2})
        StaticText1(index)->setFont(LayoutFonts::System(12, true));
    for (QPushButton* menuButton : {FontMenu(), SizeMenu()})
        menuButton->setFont(LayoutFonts::System(10));
    QFont bold = BoldButton()->font();
    bold.setBold(true);
    BoldButton()->setFont(bold);
    QFont italic = italicButton()->font();
    italic.setItalic(true);
    italicButton()->setFont(italic);
    QFont underline = UnderlineButton()->font();
    underline.setUnderline(true);
    UnderlineButton()->setFont(underline);
    for (QPushButton* toggle : {BoldButton(), italicButton(), UnderlineButton()})
        toggle->setCheckable(true);

    // Valid because the ColorButton row's factory is makeControl<ColorSwatch>.
    auto* swatch = static_cast<ColorSwatch*>(ColorButton());
    swatch->setFocusPolicy(Qt::NoFocus);
    swatch->setAutoFillBackground(true); // the background is erased before each paint
    swatch->Paint = [this](QPainter& g, int width, int height) { ColorButton_Paint(g, width, height); };
    swatch->MouseDown = [this] { return ColorButton_MouseDown(); };
    swatch->MouseUp = [this] { ColorButton_MouseUp(); };

    // Each menu is parented to its button, so it is deleted with that button.
    m_sizeMenu = new QMenu(SizeMenu());
    m_fontMenu = new QMenu(FontMenu());
    SizeMenu()->setMenu(m_sizeMenu);
    FontMenu()->setMenu(m_fontMenu);
    // Filled once, at construction: the family list is the one installed when this window opened.
    SizeMenu_Open();
    FontMenu_Open();
    // The chosen row's text is passed on; for sizes it is one of kSizes, for fonts a family name.
    connect(m_sizeMenu, &QMenu::triggered, this, [this](QAction* row) { SizeMenu_Action(row->text()); });
    connect(m_fontMenu, &QMenu::triggered, this, [this](QAction* row) { FontMenu_Action(row->text()); });
    connect(BoldButton(), &QPushButton::clicked, this, &wTextEdit::BoldButton_Action);
    connect(italicButton(), &QPushButton::clicked, this, &wTextEdit::italicButton_Action);
    connect(UnderlineButton(), &QPushButton::clicked, this, &wTextEdit::UnderlineButton_Action);
    Event_Open();
}

wTextEdit::~wTextEdit() = default;

QLabel* wTextEdit::StaticText1(int index) const
{
    return m_StaticText1.value(index);
}

QPushButton* wTextEdit::SizeMenu() const
{
    return m_SizeMenu;
}

QPushButton* wTextEdit::BoldButton() const
{
    return m_BoldButton;
}

QPushButton* wTextEdit::italicButton() const
{
    return m_italicButton;
}

QPushButton* wTextEdit::UnderlineButton() const
{
    return m_UnderlineButton;
}

QWidget* wTextEdit::ColorButton() const
{
    return m_ColorButton;
}

QPushButton* wTextEdit::FontMenu() const
{
    return m_FontMenu;
}

void wTextEdit::Event_Open()
{
    // A new window starts with no field attached until one attaches through the Palette.
    m_textField = nullptr;
    MenuItems::EditShowFonts()->SetText(QStringLiteral("Hide Fonts"));
}

void wTextEdit::Event_Close()
{
    MenuItems::EditShowFonts()->SetText(QStringLiteral("Show Fonts"));
    m_textField = nullptr;
    // Fields asking from now on get a new palette, while this window is still being deleted.
    m_palette.reset();
}

void wTextEdit::closeEvent(QCloseEvent* event)
{
    // The base class accepts the event. The m_palette test makes Event_Close run only on the first
    // accepted close of this window.
    QWidget::closeEvent(event);
    if (event->isAccepted() && m_palette)
        Event_Close();
}

void wTextEdit::ResetMenus()
{
    FontEditField* field = TextField();
    if (!field)
        return;
    const QFont font = field->currentFont();
    FontMenu()->setText(font.family());
    // A font set in pixels has a pointSizeF of -1, so its pixel size is shown instead. For a
    // 12-pixel font the button reads "12".
    const double size = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize();
    SizeMenu()->setText(QString::number(size));
    BoldButton()->setChecked(font.bold());
    italicButton()->setChecked(font.italic());
    UnderlineButton()->setChecked(font.underline());
    ColorButton()->update();
}

void wTextEdit::Enable()
{
    // The Font and Size buttons, the three style toggles and the swatch all change together;
    // Disable is its exact mirror.
    for (QWidget* control : {static_cast<QWidget*>(FontMenu()), static_cast<QWidget*>(SizeMenu()),
                             static_cast<QWidget*>(BoldButton()), static_cast<QWidget*>(italicButton()),
                             static_cast<QWidget*>(UnderlineButton()), ColorButton()})
        control->setEnabled(true);
}

void wTextEdit::Disable()
{
    for (QWidget* control : {static_cast<QWidget*>(FontMenu()), static_cast<QWidget*>(SizeMenu()),
                             static_cast<QWidget*>(BoldButton()), static_cast<QWidget*>(italicButton()),
                             static_cast<QWidget*>(UnderlineButton()), ColorButton()})
        control->setEnabled(false);
}

void wTextEdit::SizeMenu_Open()
{
    for (const QString& size : kSizes)
        m_sizeMenu->addAction(size);
}

void wTextEdit::FontMenu_Open()
{
    for (const QString& family : QFontDatabase::families())
        m_fontMenu->addAction(family);
}

void wTextEdit::SizeMenu_Action(const QString& row)
{
    FontEditField* field = TextField();
    if (!field)
        return;
    SizeMenu()->setText(row);
    // The row text becomes the point size, so "14" gives 14.0 points.
    field->setFontPointSize(row.toDouble());
    field->TriggerStyleChangeEvent();
}

void wTextEdit::FontMenu_Action(const QString& row)
{
    FontEditField* field = TextField();
    if (!field)
        return;
    FontMenu()->setText(row);
    field->setFontFamily(row);
    field->TriggerStyleChangeEvent();
}

// The toggle function reads the field's current style and flips it, so the field's own state
// decides the new value, not the button's.
void wTextEdit::ToggleStyle(QPushButton* button, void (*toggle)(FontEditField&))
{
    // The click has flipped the button already; it keeps that value, the selection is not read
    // back.
    FontEditField* field = TextField();
    if (!field) {
        // With no field, the button is set back to unchecked so it does not show a style that was
        // never applied.
        button->setChecked(false);
        return;
    }
    toggle(*field);
    field->TriggerStyleChangeEvent();
}

void wTextEdit::BoldButton_Action()
{
    ToggleStyle(BoldButton(), [](FontEditField& field) {
        // Any weight at Bold or above counts as bold and goes to Normal. Anything lighter becomes
        // Bold.
        field.setFontWeight(field.fontWeight() >= QFont::Bold ? QFont::Normal : QFont::Bold);
    });
}

void wTextEdit::italicButton_Action()
{
    ToggleStyle(italicButton(), [](FontEditField& field) { field.setFontItalic(!field.fontItalic()); });
}

void wTextEdit::UnderlineButton_Action()
{
    ToggleStyle(UnderlineButton(),
                [](FontEditField& field) { field.setFontUnderline(!field.fontUnderline()); });
}

void wTextEdit::ColorButton_Paint(QPainter& g, int width, int height)
{
    FontEditField* field = TextField();
    // With no field attached only the erased background shows, because autoFillBackground clears
    // it before each paint.
    if (!field)
        return;
    g.setPen(Qt::black);
    g.setBrush(Qt::NoBrush);
    g.drawRect(0, 0, width - 2, height - 2);
    g.fillRect(1, 1, width - 2, height - 2, field->textColor());
}

bool wTextEdit::ColorButton_MouseDown()
{
    // With no field the press is refused, so no colour picker can open.
    return TextField() != nullptr;
}

void wTextEdit::ColorButton_MouseUp()
{
    // The picker takes the focus from the field while it shows; the colour goes to the field that
    // was attached when it opened.
    QPointer<FontEditField> field = TextField();
    if (!field)
        return;
    ColorDialog dialog;
    dialog.parent = this;
    dialog.initial = field->textColor();
    dialog.prompt = QStringLiteral("Select a Text Color");
    // Empty when the user cancels, in which case the field keeps its colour.
    const std::optional<QColor> chosen = ColorSeam::choose(dialog);
    if (!chosen || !field)
        return;
    field->setTextColor(*chosen);
    // Repaints the swatch in the new colour before the field reports its style change.
    ColorButton()->update();
    field->TriggerStyleChangeEvent();
}
