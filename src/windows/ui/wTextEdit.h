#pragma once
// wTextEdit: the Fonts palette, a small floating window that sets the font, size, bold, italic,
// underline and colour of the selection in the styled text field that has the focus. There is
// at most one; the fields reach it through FontPalette::wTextEdit() and attach themselves as the
// focus moves. While it is open the Edit menu's font item reads "Hide Fonts".

#include "controls/ui/FontEditField.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <memory>

class QLabel;
class QMenu;
class QPainter;
class QPushButton;
class WindowLayout;

class wTextEdit : public QWidget
{
    Q_OBJECT

public:
    // Makes the palette on first use; installed once at start-up.
    static void install();
    // The open palette's window; none while the palette is closed.
    static wTextEdit* current();

    ~wTextEdit() override;

    // The attached field; fields set and clear it as they gain and lose the focus.
    FontEditField* TextField() const { return m_textField; }
    void setTextField(FontEditField* field) { m_textField = field; }
    // Shows the attached field's selection in every control.
    void ResetMenus();
    void Enable();
    void Disable();

    QLabel* StaticText1(int index) const;
    QPushButton* SizeMenu() const;
    QPushButton* BoldButton() const;
    QPushButton* italicButton() const;
    QPushButton* UnderlineButton() const;
    QWidget* ColorButton() const;
    QPushButton* FontMenu() const;

    // The menus' handlers, as a chosen row calls them.
    void SizeMenu_Action(const QString& row);
    void FontMenu_Action(const QString& row);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    class Palette;

    wTextEdit();
    void SizeMenu_Open();
    void FontMenu_Open();
    void BoldButton_Action();
    void italicButton_Action();
    void UnderlineButton_Action();
    void ColorButton_Paint(QPainter& g, int width, int height);
    bool ColorButton_MouseDown();
    void ColorButton_MouseUp();
    void Event_Open();
    void Event_Close();
    void ToggleStyle(QPushButton* button, void (*toggle)(FontEditField&));

    WindowLayout* m_layout = nullptr;
    // The layout's controls, resolved once it is built.
    QList<QLabel*> m_StaticText1; // 0 to 2
    QPushButton* m_SizeMenu = nullptr;
    QPushButton* m_BoldButton = nullptr;
    QPushButton* m_italicButton = nullptr;
    QPushButton* m_UnderlineButton = nullptr;
    QWidget* m_ColorButton = nullptr;
    QPushButton* m_FontMenu = nullptr;
    std::unique_ptr<Palette> m_palette;
    QPointer<FontEditField> m_textField;
    QMenu* m_sizeMenu = nullptr;
    QMenu* m_fontMenu = nullptr;
};
