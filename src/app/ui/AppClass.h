#pragma once
// AppClass: the application object. It starts the shell (file types, the main menu bar, the
// application's menu handlers), answers the application events (Open, NewDocument, OpenDocument,
// Close), opens the preferences store at launch and carries the application-level commands:
// About, New, Open, "Open 2005 or Later File...", Clear Menu, Bring All to Front and Quit.

#include "app/DocumentOpener.h"
#include "app/MenuClient.h"

#include "model/FileClass.h"

#include <QApplication>

#include <functional>
#include <memory>

class Menu;
class MenuBarWindow;
class MenuItem;
class QKeyEvent;

class AppClass : public QApplication, public MenuClient
{
    Q_OBJECT

public:
    AppClass(int& argc, char** argv);
    ~AppClass() override;

    // Start-up, the first events, the event loop and shut-down; returns the exit status.
    int Run();
    // The start-up calls: the file types, the main bar as the application's bar, the application's
    // menu handlers.
    void Startup();
    // The first events: Open, then OpenDocument for each document given, or NewDocument.
    void Launch(const QStringList& documents);
    // Releases the module state after the event loop: the menus, the Open Recent list, the
    // preferences store.
    void Shutdown();

    // Where pools open (the pool window); installed by the composition root. Without one, New and
    // Open open no window.
    void SetDocumentOpener(std::unique_ptr<DocumentOpener> opener);
    // Shows the About box modally; installed by the composition root. Without one the About entry
    // stays disabled.
    void SetAboutBox(std::function<void()> showAboutBox);

    Menu& AppMenuBar() const;

    // The application events.
    void Event_Open();
    void Event_NewDocument();
    void Event_OpenDocument(const FolderItem& item);
    void Event_Close();

    // The application's menu handlers; only Clear Menu reports its command as handled.
    bool AppleAbout_Action();
    bool FileNew_Action();
    bool FileOpen_Action();
    bool FileOpenPreviousVersions_Action();
    bool OpenRecentClearMenu_Action();
    bool WindowBringAlltoFront_Action();

    // The commands behind New, Open and "Open 2005 or Later File..."; the pool window's toolbar
    // calls the first two directly.
    void MenuAction_FileNew();
    void MenuAction_FileOpen();
    void MenuAction_FileOpenPrevVers();

    // The Quit command: closes every window, any of which may refuse, and ends the event loop once
    // all have closed.
    void Quit();

    // The enabling pass over the bars for the front window. It runs before a menu shows, when a
    // window becomes active, after every command and before a keyboard shortcut is matched; a
    // window whose state changes otherwise may run it too.
    void RefreshMenus();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void EnableMenuItems() override;

private:
    void InitFileTypes();
    void NewAppInstance();
    void ApplicationAddMenuHandlers();
    void OpenApplication();

    // Opens the pool unless a window holds it already, which then comes to the front.
    void OpenPool(const FolderItem& file, bool renumberIDs);
    // The shared steps of the two open commands: the dialog, the remembered folder, the opening.
    void OpenChosenPool(const QString& title, const QString& filter, bool renumberIDs,
                        const QString& failure);
    FolderItem ChooseFile(const QString& title, const QString& filter);
    void RunCommand(MenuItem& item);
    // What the desktop does for a command that no client handles: Quit; Close on the front window
    // when no client binds Close; the editing commands on the focused text field. Empty when
    // nothing would run.
    std::function<void()> FallbackCommand(const QString& name, const QList<MenuClient*>& clients);
    // The desktop's Close keys in a window without the menu bar (a dialog) run File > Close as the
    // bar would; true when they did.
    bool RunCloseKeys(const QKeyEvent& key);
    // The clients a command goes to, in order: the focused control, the front window, the
    // application.
    QList<MenuClient*> Clients() const;
    void ScheduleBarWindowCheck();
    void CheckBarWindow();

    Menu* m_menuBar = nullptr;
    std::unique_ptr<DocumentOpener> m_opener;
    std::function<void()> m_showAboutBox;
    MenuBarWindow* m_barWindow = nullptr;
    bool m_barCheckPending = false;
    bool m_started = false;
};

// The application object; nullptr before it exists.
AppClass* App();
