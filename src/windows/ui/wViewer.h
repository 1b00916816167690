#pragma once
// wViewer: the modal window that shows one HTML page and nothing else (help pages, the style
// preview). Once its page has loaded it follows no link, and closing it only hides it, so that
// its opener can still store its bounds before closing it for good.

#include "app/ui/WindowMenuWindow.h"
#include "model/PoolSettingsAccess.h"

class HTMLView;
class QPushButton;
class WindowLayout;

class wViewer : public WindowMenuWindow
{
    Q_OBJECT

public:
    explicit wViewer(QWidget* parent = nullptr);

    // The opening protocol every opener follows: the page text goes through a temporary page in a
    // private folder, the bounds come from and go back to the pool's settings
    // (PoolKeys::ViewerWindow), and the window is shown modally and closed. False, after telling
    // the user, when the temporary page cannot be made.
    static bool ShowPage(const PoolSettingsAccess& pool, const QString& pageText, QWidget* parent = nullptr);

    HTMLView* htmlPreview() const;
    QPushButton* bDone() const;
    QPushButton* bPrint() const;

    bool CancelLoadingPage = false;
    bool CloseMe = false;

protected:
    void EnableMenuItems() override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool htmlPreview_CancelLoad(const QString& address);
    void htmlPreview_DocumentComplete(const QString& address);
    void bDone_Action();
    void bPrint_Action();
    bool _FileClose_Action();
    void AddMenuHandlers();

    WindowLayout* m_layout = nullptr;
    // The layout's controls, resolved once it is built.
    HTMLView* m_htmlPreview = nullptr;
    QPushButton* m_bDone = nullptr;
    QPushButton* m_bPrint = nullptr;
};
