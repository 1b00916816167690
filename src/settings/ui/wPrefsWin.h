#pragma once
// wPrefsWin: the settings window of one pool, modal over its pool window: the editor of the
// pool's settings with OK and Cancel. OK checks the payout places, the e-mail and the connection
// settings, then applies every page; the window remembers its page and height in the pool. It
// sees the pool window only through its services.

#include "app/ui/WindowMenuWindow.h"

#include <QRect>

class PoolWindowServices;
class QFrame;
class QPushButton;
class QScrollArea;
class WindowLayout;
class ccPrefs;

class wPrefsWin : public WindowMenuWindow
{
    Q_OBJECT

public:
    // Built and loaded for the pool window's pool; not shown yet.
    explicit wPrefsWin(PoolWindowServices& window);
    ~wPrefsWin() override;

    // The opening every caller follows: a new window over the pool window, on the page of that
    // toolbar item (none: the page it showed last), shown modally and closed.
    static void Edit(PoolWindowServices& window, const QString& page);

    ccPrefs* cclPrefs() const;
    QPushButton* bOK() const;
    QPushButton* bCancel() const;
    QFrame* Separator1() const;

    // The content area's height (without a menu bar the window shows), and setting it at once.
    // A window shortened to fit its screen keeps its content this high and scrolls it.
    int ContentHeight() const;
    void SetContentHeight(int height);
    // The window's geometry with the content area that high, its top and width kept, moved up or
    // shortened where the screen needs it.
    QRect GeometryForContentHeight(int height);
    QScrollArea* ContentScroller() const { return m_scroller; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void bOK_Action();
    void bCancel_Action();
    int MenuBarHeight() const;
    // Keeps the content that high inside the scroller when the window on its screen is shorter.
    void ScrollWhenShortened(int height, const QRect& kept);

    PoolWindowServices& m_window;
    WindowLayout* m_layout = nullptr;
    QScrollArea* m_scroller = nullptr;
    QWidget* m_content = nullptr;
    bool m_closed = false;
};
