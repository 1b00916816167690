#pragma once
// StaticText_URL: a label that looks and acts like a hyperlink. Its text is the address; it is
// drawn blue, bold and underlined, turns dark red while the mouse is over it (a signal other code
// may read), and a click opens its text in the user's browser.

#include <QColor>
#include <QLabel>

class StaticText_URL : public QLabel
{
    Q_OBJECT

public:
    static inline const QColor kLinkColor = QColor(0x00, 0x00, 0xFF);
    static inline const QColor kHoverColor = QColor(0x99, 0x00, 0x00);

    explicit StaticText_URL(QWidget* parent = nullptr);

    QColor TextColor() const;

protected:
    // Blue, bold and underlined, replacing whatever the layout gave.
    void Event_Open();
    void showEvent(QShowEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    // Opens the text unchanged, wherever the button is released.
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void setTextColor(const QColor& color);
    bool m_opened = false;
};
