#include "app/ui/AppClass.h"

#include "app/AppDataFolder.h"
#include "app/FileTypes.h"
#include "app/FileTypesReports.h"
#include "app/Menu.h"
#include "app/MenuBar1.h"
#include "app/MenuCommands.h"
#include "app/RecentFilesMgr.h"
#include "app/ShippedResources.h"
#include "app/ui/EditCommands.h"
#include "app/ui/MenuBarWindow.h"
#include "app/ui/WindowMenuManager.h"

#include "model/AppPrefKeys.h"
#include "model/HarborvaleGlobals.h"
#include "model/OpenFileSeam.h"

#include <QDir>
#include <QFileOpenEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <exception>

namespace {

// Runs one piece of event work so that no failure reaches the event loop; one that its own code
// did not report is shown here.
template <typename Work> void guarded(const QString& where, Work work)
{
    // A std::exception puts its what() text, decoded as local 8-bit, in the detail line; any other
    // thrown type gets an empty detail. Either way the failure stops here.
    try {
        work();
    } catch (const std::exception& failure) {
        HarborvaleGlobals::MsgBoxPC(QStringLiteral("ERROR: Problem in %1.").arg(where), nullptr,
                                    QString::fromLocal8Bit(failure.what()));
    } catch (...) {
        HarborvaleGlobals::MsgBoxPC(QStringLiteral("ERROR: Problem in %1.").arg(where), nullptr, QString());
    }
}

} // namespace

AppClass* App()
{
    return qobject_cast<AppClass*>(QCoreApplication::instance());
}

AppClass::AppClass(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Harborvale"));
    // Closing the last pool window leaves the application running with its menu bar, as after
    // launch; Quit ends it.
    setQuitOnLastWindowClosed(false);
    // A filter on the application object sees events for every object in the process. Key,
    // activation and show/hide handling below depend on that.
    installEventFilter(this);
    // Every MenuItem command is routed to RunCommand. Shutdown resets the runner before it
    // releases the menus.
    MenuItem::SetCommandRunner([this](MenuItem& item) { RunCommand(item); });
}

AppClass::~AppClass()
{
    // Shutdown also ends Run, so on the normal path it runs twice, and each of its steps is
    // reached a second time.
    Shutdown();
}

int AppClass::Run()
{
    guarded(QStringLiteral("start-up"), [this] { Startup(); });
    // A zero timer defers the launch until the loop is running. Argument 0 is the program itself
    // and is dropped.
    QTimer::singleShot(0, this, [this] { Launch(arguments().mid(1)); });
    const int status = exec();
    // The recent list is saved here, after the loop ends and before Shutdown clears the list and
    // releases the menus.
    guarded(QStringLiteral("Close"), [this] { Event_Close(); });
    Shutdown();
    return status;
}

void AppClass::Startup()
{
    InitFileTypes();
    NewAppInstance();
    ApplicationAddMenuHandlers();
}

void AppClass::InitFileTypes()
{
    FileTypes::Initialize();
    FileTypesReports::Initialize();
}

void AppClass::NewAppInstance()
{
    m_menuBar = &Menu::Instance();
}

void AppClass::ApplicationAddMenuHandlers()
{
    const struct
    {
        const char* name;
        bool (AppClass::*handler)();
    } bindings[] = {
        {"AppleAbout", &AppClass::AppleAbout_Action},
        {"FileNew", &AppClass::FileNew_Action},
        {"FileOpen", &AppClass::FileOpen_Action},
        {"FileOpenPreviousVersions", &AppClass::FileOpenPreviousVersions_Action},
        {"OpenRecentClearMenu", &AppClass::OpenRecentClearMenu_Action},
        {"WindowBringAlltoFront", &AppClass::WindowBringAlltoFront_Action},
    };
    // Each row binds a menu item name to a member function. The lambda captures this and the
    // member pointer, so the handler runs on this application object.
    for (const auto& binding : bindings)
        AddMenuHandler(QLatin1String(binding.name),
                       [this, handler = binding.handler] { return (this->*handler)(); });
}

void AppClass::Launch(const QStringList& documents)
{
    // Set before anything opens, so Show events from the first windows already schedule the
    // bar-window check.
    m_started = true;
    guarded(QStringLiteral("Open"), [&] {
        Event_Open();
        // With no documents on the command line, the last opened pool reopens if it still exists;
        // otherwise a new pool window opens.
        if (documents.isEmpty()) {
            Event_NewDocument();
            return;
        }
        // Relative arguments resolve against the current directory at launch time.
        for (const QString& document : documents)
            Event_OpenDocument(FolderItem(QDir::current().absoluteFilePath(document)));
    });
    ScheduleBarWindowCheck();
}

void AppClass::Shutdown()
{
    MenuItem::SetCommandRunner({});
    // Deleted and set to null in one step, so later filter events and checks see no bar window.
    delete std::exchange(m_barWindow, nullptr);
    // The entries belong to the menu; the list goes first.
    RecentFilesMgr::Items.clear();
    Menu::Release();
    MenuBar1::Release();
    m_menuBar = nullptr;
    // Preferences and text caches are released last, after the menus that might read them.
    HarborvaleGlobals::SystemPrefs.reset();
    ShippedResources::ReleaseTexts();
}

void AppClass::SetDocumentOpener(std::unique_ptr<DocumentOpener> opener)
{
    m_opener = std::move(opener);
}

void AppClass::SetAboutBox(std::function<void()> showAboutBox)
{
    m_showAboutBox = std::move(showAboutBox);
}

Menu& AppClass::AppMenuBar() const
{
    // Falls back to the shared instance when start-up has not run or Shutdown has cleared the
    // pointer.
    return m_menuBar ? *m_menuBar : Menu::Instance();
}

void AppClass::OpenApplication()
{
    // A store that opens replaces the current preferences. On failure an existing store is kept,
    // and only a missing one is replaced by a default-constructed FileClass.
    if (auto store = AppDataFolder::OpenPreferences()) {
        HarborvaleGlobals::SystemPrefs = std::move(store);
        return;
    }
    HarborvaleGlobals::MsgBoxPC(QStringLiteral("ERROR: Problem in OpenApp function."), nullptr, QString());
    // Settings still work for this run; they are not kept.
    if (!HarborvaleGlobals::SystemPrefs)
        HarborvaleGlobals::SystemPrefs = std::make_shared<FileClass>();
}

void AppClass::Event_Open()
{
    // The preferences are read once, here: a later document must not drop settings changed since.
    OpenApplication();
    RecentFilesMgr::Load();
}

void AppClass::Event_NewDocument()
{
    const FolderItem last = HarborvaleGlobals::Prefs().GetFolderItemNil(AppPrefKeys::LastFileOpened, FolderItem());
    // The entry counts only when it names an existing path that is not a directory. For example, a
    // pool deleted since the last run leads to a new pool window instead.
    if (!last.filePath().isEmpty() && last.exists() && !last.isDir())
        OpenPool(last, false);
    else
        MenuAction_FileNew();
}

void AppClass::Event_OpenDocument(const FolderItem& item)
{
    OpenPool(item, false);
}

void AppClass::Event_Close()
{
    RecentFilesMgr::Save();
}

void AppClass::OpenPool(const FolderItem& file, bool renumberIDs)
{
    // A pool that is already open is not opened again. With no opener set, opening does nothing.
    if (HarborvaleGlobals::IsFileOpen(file))
        return;
    if (m_opener)
        m_opener->OpenPoolWindow(file, renumberIDs);
}

bool AppClass::AppleAbout_Action()
{
    if (m_showAboutBox)
        m_showAboutBox();
    return false;
}

bool AppClass::FileNew_Action()
{
    MenuAction_FileNew();
    return false;
}

bool AppClass::FileOpen_Action()
{
    MenuAction_FileOpen();
    return false;
}

bool AppClass::FileOpenPreviousVersions_Action()
{
    MenuAction_FileOpenPrevVers();
    return false;
}

bool AppClass::OpenRecentClearMenu_Action()
{
    RecentFilesMgr::Clear();
    return true;
}

bool AppClass::WindowBringAlltoFront_Action()
{
    WindowMenuManager::BringAllToFront();
    return false;
}

void AppClass::MenuAction_FileNew()
{
    // A failure here shows a fixed message without the exception text, unlike guarded.
    try {
        if (m_opener)
            m_opener->NewPoolWindow();
    } catch (...) {
        HarborvaleGlobals::MsgBoxPC(QStringLiteral("ERROR: Problem in MenuAction_FileNew function."), nullptr,
                                    QString());
    }
}

void AppClass::MenuAction_FileOpen()
{
    OpenChosenPool(QStringLiteral("Select a File to Open"), HarborvaleGlobals::DIALOG_FILTER(), false,
                   QStringLiteral("Problem occured opening a file. Be sure this is a Harborvale 2016 file."));
}

void AppClass::MenuAction_FileOpenPrevVers()
{
    OpenChosenPool(
        QStringLiteral("Select an Harborvale file"), HarborvaleGlobals::DIALOG_FILTER_2005(), true,
        QStringLiteral(
            "Problem occured opening a file. Be sure this is a 2005 through 2009 Harborvale file."));
}

void AppClass::OpenChosenPool(const QString& title, const QString& filter, bool renumberIDs,
                              const QString& failure)
{
    try {
        const FolderItem file = ChooseFile(title, filter);
        // An empty path ends the action with nothing changed.
        if (file.filePath().isEmpty())
            return;
        // Remembered before the window opens, so the folder is kept even when the pool fails to load.
        HarborvaleGlobals::DefaultFileDirectorySet(FolderItem(file.absolutePath()));
        OpenPool(file, renumberIDs);
    } catch (...) {
        HarborvaleGlobals::MsgBoxPC(failure, nullptr, QString());
    }
}

FolderItem AppClass::ChooseFile(const QString& title, const QString& filter)
{
    OpenFileDialog dialog;
    // The dialog is parented to the active window, which may be null, and starts in the remembered
    // default folder.
    dialog.parent = activeWindow();
    dialog.title = title;
    dialog.initialFolder = HarborvaleGlobals::DefaultFileDirectory();
    dialog.filter = filter;
    return OpenFileSeam::choose(dialog);
}

void AppClass::Quit()
{
    for (QWidget* window : topLevelWidgets()) {
        if (window == m_barWindow || !window->isVisible() || !window->isWindow())
            continue;
        if (!window->close())
            return;
    }
    quit();
}

QList<MenuClient*> AppClass::Clients() const
{
    QList<MenuClient*> clients;
    if (QWidget* window = activeWindow()) {
        QWidget* focus = window->focusWidget();
        // The focused control counts only when it is not the window itself, so a window holding
        // focus is not listed twice.
        if (auto* control = dynamic_cast<MenuClient*>(focus); control && focus != window)
            clients.append(control);
        if (auto* windowClient = dynamic_cast<MenuClient*>(window))
            clients.append(windowClient);
    }
    // The order is focused control, then active window, then the application, which is always last
    // and always present. For example, a focused text field in a pool window gives up to three
    // clients.
    clients.append(const_cast<AppClass*>(this));
    return clients;
}

void AppClass::RunCommand(MenuItem& item)
{
    guarded(QStringLiteral("the command \"%1\"").arg(item.Text()), [&] {
        const QList<MenuClient*> clients = Clients();
        // Handlers bound by the clients come first; only an item none of them runs reaches the
        // fallbacks.
        if (MenuCommands::Run(item, clients))
            return;
        if (const auto fallback = FallbackCommand(item.Name(), clients))
            fallback();
    });
    // This runs outside guarded, so the menus refresh even after a failed command.
    RefreshMenus();
}

std::function<void()> AppClass::FallbackCommand(const QString& name, const QList<MenuClient*>& clients)
{
    // Quit needs no window and is checked before everything below.
    if (name == QLatin1String("FileQuit"))
        return [this] { Quit(); };
    QWidget* window = activeWindow();
    if (!window)
        return {};
    if (name == QLatin1String("FileClose")) {
        // A window that binds Close has closed itself or chosen to stay; the bar window only
        // stands in for a bar, and closing it would quit.
        const bool bound = std::any_of(clients.begin(), clients.end(), [&](const MenuClient* client) {
            return client->HasMenuHandler(name);
        });
        if (bound || window == m_barWindow)
            return {};
        // The window is held through QPointer, so the close does nothing if the window has been
        // destroyed by the time the function runs.
        return [front = QPointer<QWidget>(window)] {
            if (front)
                front->close();
        };
    }
    QWidget* focus = window->focusWidget();
    // Any other name is treated as an edit command, offered only when EditCommands serves that
    // name for the focused widget.
    if (!EditCommands::Serves(name, focus))
        return {};
    // The focused widget is held through QPointer, so the command is skipped if the widget has
    // been destroyed.
    return [name, field = QPointer<QWidget>(focus)] {
        if (field)
            EditCommands::Run(name, field);
    };
}

bool AppClass::RunCloseKeys(const QKeyEvent& key)
{
    MenuItem* closeEntry = m_menuBar ? m_menuBar->FindItem(QStringLiteral("FileClose")) : nullptr;
    // Only the standard Close sequence or the Close entry's own shortcut qualifies.
    if (!closeEntry ||
        !(key.matches(QKeySequence::Close) || QKeySequence(key.keyCombination()) == closeEntry->shortcut()))
        return false;
    // In a window with the bar the entry's own shortcut has had its turn.
    QWidget* window = activeWindow();
    if (!window || window->findChild<QMenuBar*>())
        return false;
    // Refreshed first, so the entry's enabled state matches the current window before the key is
    // acted on.
    RefreshMenus();
    if (!closeEntry->isEnabled())
        return false;
    RunCommand(*closeEntry);
    return true;
}

void AppClass::RefreshMenus()
{
    if (!m_menuBar)
        return;
    QList<MenuItem*> bars{m_menuBar};
    // The wizard's bar, when one exists, is refreshed along with the main bar.
    if (MenuBar1* wizardBar = MenuBar1::Existing())
        bars.append(wizardBar);
    QList<MenuClient*> clients = Clients();
    const MenuCommands::Fallback fallback = [&](const MenuItem& item) {
        // This only asks whether a fallback exists; nothing runs during a refresh.
        return bool(FallbackCommand(item.Name(), clients));
    };
    // The application first, then the front window, then the focused control.
    std::reverse(clients.begin(), clients.end());
    guarded(QStringLiteral("the menus"), [&] { MenuCommands::Refresh(bars, clients, fallback); });
}

void AppClass::EnableMenuItems()
{
    // The About entry is enabled only when an about box has been supplied.
    if (MenuItem* about = m_menuBar->FindItem(QStringLiteral("AppleAbout")))
        about->setEnabled(bool(m_showAboutBox));
    QWidget* window = activeWindow();
    EditCommands::EnableMenuItems(*m_menuBar, window ? window->focusWidget() : nullptr);
}

bool AppClass::event(QEvent* event)
{
    if (event->type() == QEvent::FileOpen) {
        // File-open events come from the platform and from the events RecentMenuItem posts. Each
        // one opens through Event_OpenDocument and is consumed here.
        const FolderItem file(static_cast<QFileOpenEvent*>(event)->file());
        guarded(QStringLiteral("OpenDocument"), [&] { Event_OpenDocument(file); });
        RefreshMenus();
        return true;
    }
    return QApplication::event(event);
}

bool AppClass::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        // Seen at the focused widget, after the shortcuts had their turn.
        if (watched->isWidgetType() && RunCloseKeys(*static_cast<QKeyEvent*>(event)))
            return true;
        break;
    case QEvent::ShortcutOverride:
        // Shortcuts obey the same enabling as the menus: bring it up to date before Qt matches one.
        if (static_cast<QKeyEvent*>(event)->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
            RefreshMenus();
        break;
    case QEvent::WindowActivate:
        // Only top-level activations count. The Window menu learns the new front window before the
        // menus refresh.
        if (auto* window = qobject_cast<QWidget*>(watched); window && window->isWindow()) {
            WindowMenuManager::Activated(window);
            RefreshMenus();
        }
        break;
    case QEvent::Show:
    case QEvent::Hide:
        // Any top-level show or hide may change whether some window carries a bar, so a check is
        // queued.
        if (auto* window = qobject_cast<QWidget*>(watched); window && window->isWindow())
            ScheduleBarWindowCheck();
        break;
    default:
        break;
    }
    return QApplication::eventFilter(watched, event);
}

void AppClass::ScheduleBarWindowCheck()
{
    // Nothing is checked before launch. Repeated events before the timer fires queue only one
    // check; for example, three windows shown in one pass give one check.
    if (!m_started || m_barCheckPending)
        return;
    m_barCheckPending = true;
    QTimer::singleShot(0, this, [this] {
        m_barCheckPending = false;
        CheckBarWindow();
    });
}

void AppClass::CheckBarWindow()
{
    if (!m_menuBar)
        return;
    bool barShown = false;
    for (QWidget* window : topLevelWidgets()) {
        if (window != m_barWindow && window->isVisible() && window->findChild<QMenuBar*>())
            barShown = true;
    }
    if (!m_barWindow)
        m_barWindow = new MenuBarWindow;
    m_barWindow->setVisible(!barShown);
}
