#pragma once
// FontPalette: the application's one Fonts palette as the styled text fields see it. The palette
// window implements it and installs its factory; wTextEdit() hands out the one palette, making it
// when none exists. The palette writes "Hide Fonts" into the "EditShowFonts" menu entry when it
// opens and "Show Fonts" when it closes; the fields read that text to know whether it is open.
// After each change it makes to the attached field's selection it calls the field's
// TriggerStyleChangeEvent.

#include <functional>

class FontEditField;

class FontPalette
{
public:
    virtual ~FontPalette();

    // The field whose selection the palette's controls change; none when detached.
    virtual FontEditField* TextField() const = 0;
    virtual void setTextField(FontEditField* field) = 0;
    // Shows the attached field's selection font, size, styles and colour.
    virtual void ResetMenus() = 0;
    virtual bool isVisible() const = 0;
    // Places the palette's content area at this point of the screen.
    virtual void moveTo(int left, int top) = 0;
    virtual void show() = 0;
    virtual void close() = 0;

    using Factory = std::function<FontPalette*()>;
    // Returns the previous factory.
    static Factory installFactory(Factory factory);
    // The one palette, made when none exists; none while no factory is installed.
    static FontPalette* wTextEdit();
    // The palette if one exists, without making one.
    static FontPalette* existing();
};
