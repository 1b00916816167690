#pragma once
// FontEditField: a multi-line styled text area that works with the application's Fonts palette.
// While a styled field has the focus and the palette is open, the palette's controls act on the
// field's selection; the palette follows the focus from field to field. The field handles the
// menu entry "EditShowFonts" while it has the focus: enabled for styled fields, opening or
// closing the palette beside the field.

#include "app/MenuClient.h"

#include <QPointer>
#include <QTextEdit>

class FontEditField : public QTextEdit, public MenuClient
{
    Q_OBJECT
public:
    explicit FontEditField(QWidget* parent = nullptr);
    ~FontEditField() override;

    // Whether the field holds styled text; fixed by the layout that places it.
    bool Styled() const { return m_styled; }
    void setStyled(bool styled);

    // True from the moment the field gets the focus until it loses it.
    bool IsActive = false;

    // Opens the palette beside the field, attached to it, or closes it when open.
    void ShowTheFontPanel();
    // Raises StyleChanged; the palette calls it after each change to the field's selection.
    void TriggerStyleChangeEvent();
    bool _EditShowFonts_Action();

    // The field's own handling of its events.
    void Event_Close();
    void Event_GotFocus();
    void Event_LostFocus();

    // Whether the palette is open, as the menu entry's text tells.
    static bool PaletteIsOpen();

signals:
    void StyleChanged();

protected:
    void EnableMenuItems() override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool m_styled = true;
    QPointer<QWidget> m_watchedWindow;
};
