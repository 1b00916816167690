/*
 * Ties a rich-text field to the one shared font palette: the menu command toggles the palette open
 * beside the field, focus changes attach or detach the field, and closing the field's window
 * closes the palette. The palette's open state is never stored here; it is read from the
 * "EditShowFonts" menu entry's text each time. Focus-in attaches only styled fields, while
 * focus-out detaches whatever field the palette holds.
 */
#include "controls/ui/FontEditField.h"

#include "app/MenuItems.h"
#include "controls/ui/FontPalette.h"

#include <QEvent>

FontEditField::FontEditField(QWidget* parent) : QTextEdit(parent)
{
    // The command reaches the field while it has the focus.
    AddMenuHandler(QStringLiteral("EditShowFonts"), [this] { return _EditShowFonts_Action(); });
}

FontEditField::~FontEditField()
{
    // Detach only when this field is the attached one, so the palette never keeps a pointer to a
    // destroyed field.
    FontPalette* palette = FontPalette::existing();
    if (palette && palette->TextField() == this)
        palette->setTextField(nullptr);
}

void FontEditField::setStyled(bool styled)
{
    m_styled = styled;
    setAcceptRichText(styled);
}

bool FontEditField::PaletteIsOpen()
{
    // Any text other than "Show Fonts", compared without case, counts as open; for example "Hide
    // Fonts".
    return MenuItems::EditShowFonts()->Text().compare(QLatin1String("Show Fonts"), Qt::CaseInsensitive) != 0;
}

void FontEditField::ShowTheFontPanel()
{
    if (PaletteIsOpen()) {
        if (FontPalette* palette = FontPalette::existing())
            palette->close();
        return;
    }
    FontPalette* palette = FontPalette::wTextEdit();
    if (!palette)
        return;
    palette->setTextField(this);
    palette->ResetMenus();
    const QRect window = this->window()->geometry();
    const QPoint field = mapTo(this->window(), QPoint(0, 0));
    // The palette goes 20 pixels right of the field and 50 above its top; for example, window left
    // 100, field x 30 and width 200 give left 350.
    palette->moveTo(window.left() + field.x() + width() + 20, window.top() + field.y() - 50);
    palette->show();
}

void FontEditField::TriggerStyleChangeEvent()
{
    emit StyleChanged();
}

bool FontEditField::_EditShowFonts_Action()
{
    ShowTheFontPanel();
    return true;
}

void FontEditField::Event_GotFocus()
{
    // Plain fields leave the palette attached to whatever it holds.
    if (PaletteIsOpen() && m_styled) {
        if (FontPalette* palette = FontPalette::existing()) {
            palette->setTextField(this);
            palette->ResetMenus();
        }
    }
    IsActive = true;
}

void FontEditField::Event_LostFocus()
{
    if (PaletteIsOpen()) {
        if (FontPalette* palette = FontPalette::existing())
            palette->setTextField(nullptr);
    }
    IsActive = false;
}

void FontEditField::Event_Close()
{
    FontPalette* palette = FontPalette::existing();
    if (palette && palette->isVisible())
        palette->close();
}

void FontEditField::EnableMenuItems()
{
    MenuItems::EditShowFonts()->setEnabled(m_styled);
}

void FontEditField::focusInEvent(QFocusEvent* event)
{
    QTextEdit::focusInEvent(event);
    Event_GotFocus();
}

void FontEditField::focusOutEvent(QFocusEvent* event)
{
    QTextEdit::focusOutEvent(event);
    Event_LostFocus();
}

void FontEditField::showEvent(QShowEvent* event)
{
    QTextEdit::showEvent(event);
    // The field closes with its window.
    if (window() != m_watchedWindow) {
        // When the field moves to another top-level window, the old filter is removed so that only
        // the current window's close reaches Event_Close.
        if (m_watchedWindow)
            m_watchedWindow->removeEventFilter(this);
        m_watchedWindow = window();
        m_watchedWindow->installEventFilter(this);
    }
}

bool FontEditField::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_watchedWindow && event->type() == QEvent::Close)
        Event_Close();
    // The filter never consumes the event, so the window still closes.
    return QTextEdit::eventFilter(watched, event);
}
