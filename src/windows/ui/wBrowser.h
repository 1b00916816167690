#pragma once
// wBrowser: a small web browser for the program's online documentation, with Back, Forward and
// Home, an address field with Go, and its own history. Only pages of the documentation site load;
// every other navigation is refused without a word. A page that cannot be reached shows a plain
// notice that says so.

#include "app/ui/WindowMenuWindow.h"
#include "windows/BrowserNavigation.h"

class HTMLView;
class HistoryClass;
class QLineEdit;
class QPushButton;
class WindowLayout;

class wBrowser : public WindowMenuWindow
{
    Q_OBJECT

public:
    // domain: what the address filter lets load (DocumentationSite::Domain).
    explicit wBrowser(const QString& domain, QWidget* parent = nullptr);

    // The Help menu's Documentation command: a new browser of its own on the documentation start
    // page, its address field and Go hidden, over the window given (else the active window). The
    // window deletes itself when closed.
    static wBrowser* OpenDocumentation(const QWidget* over = nullptr);

    QLineEdit* efUrl() const;
    QPushButton* bGo() const;
    HTMLView* hViewer() const;
    HistoryClass& URLhistory() { return m_navigation.URLhistory; }
    QPushButton* bForward() const;
    QPushButton* bBack() const;
    QPushButton* bHome() const;

    // What the Home button loads; the opener sets it.
    QString homepage;

    void bGo_Action();
    void bBack_Action();
    void bForward_Action();
    void bHome_Action();

private:
    void efUrl_KeyDown();
    bool hViewer_CancelLoad(const QString& address);
    void hViewer_LoadFailed(const QString& address, const QString& reason);
    void Load(const QString& address);
    void SetButtons();
    void AddMenuHandlers();

    BrowserNavigation m_navigation;
    WindowLayout* m_layout = nullptr;
    // The layout's controls, resolved once it is built.
    QLineEdit* m_efUrl = nullptr;
    QPushButton* m_bGo = nullptr;
    HTMLView* m_hViewer = nullptr;
    QPushButton* m_bForward = nullptr;
    QPushButton* m_bBack = nullptr;
    QPushButton* m_bHome = nullptr;
};
