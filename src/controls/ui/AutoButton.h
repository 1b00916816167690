#pragma once
// AutoButton: an icon button that needs a single picture. When it opens it takes its backdrop
// (or a built-in picture chosen by ButtonType) and derives a darker pressed face and a half
// transparent disabled face from it; it shows the face that suits its state as its backdrop. It
// works as a push button or a toggle, follows the pointer out of and back into the button while
// held, can embolden a label while pressed, and raises Action, MouseDown, MouseUp and open.

#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QWidget>

#include <memory>

class AutoButton : public QWidget
{
    Q_OBJECT
public:
    using Picture = std::shared_ptr<QImage>;

    explicit AutoButton(QWidget* parent = nullptr);

    // Built-in picture used when no backdrop was given: 1 AddButton, 2 RemoveButton,
    // 3 ActionMenuButton, 4 HelpButton, 5 DeleteButton, 6 column2_16x16, 7 ok, 8 xcancel.
    int ButtonType = 0;
    // Subtracted from the HSV value of the pressed face's pixels; opening sets 0.13.
    double darknessValue = 0;
    Picture disabledIcon;
    bool dragOutside = false;
    Picture enabledIcon;
    bool mePainted = false;
    // Turns bold while the button is pressed.
    QPointer<QLabel> myText;
    Picture pressedIcon;
    bool Toggle = false;
    bool toggleOn = false;

    // The face on show: the canvas backdrop, compared with the faces by identity.
    const Picture& Backdrop() const { return m_backdrop; }
    void setBackdrop(Picture picture);

    // Chooses the backdrop for the present state, once per change of state.
    void DrawIt();
    // Shows the pressed face at once over the backdrop (before a blocking action such as a menu).
    void DrawPressed();
    // Sets Enabled and switches the face at once.
    void Enable(bool value);
    Picture makeDisabledIcon(const Picture& source);
    Picture makePressedIcon(const Picture& source);

    // The button's own handling of its events (the framework's mouse events and its opening).
    void Event_Open();
    bool Event_MouseDown();
    void Event_MouseDrag(int x, int y);
    void Event_MouseUp(int x, int y);

signals:
    void Action();
    void MouseDown();
    void MouseUp();
    void open();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void buildIcons();
    void setLabelBold(bool bold);
    void leavePressedLook();

    Picture m_backdrop;
    bool m_opened = false;
    bool m_pressedOverlay = false;
    bool m_pressClaimed = false;
};
