#pragma once
// PoolWindowServices: what a pane, and every subsystem the pool window starts, may ask of the
// window: its pool, the window itself as the parent of dialogs, sheets, messages and progress
// windows, its pages, its menu handlers, its help tags and backdrop, its settings window and the
// e-mail account settings, and the results download. The pool window implements it; tests
// implement it without a window.

#include <QList>
#include <QString>

#include <functional>

class BracketPane;
class EmailSettingsPane;
class PoolDocument;
class QWidget;

class PoolWindowServices
{
public:
    virtual ~PoolWindowServices() = default;

    // The pool the window shows.
    virtual PoolDocument& pool() = 0;
    // The bracket pane on page 0; none without one.
    virtual BracketPane* bracketPane() const { return nullptr; }
    // The window, over which dialogs, sheets, messages and progress windows are shown.
    virtual QWidget* dialogParent() = 0;

    // The page the page panel shows, 0 to 5, and showing another one.
    virtual int CurrentPage() const = 0;
    virtual void GoToPanel(int page) = 0;
    // Runs the page change for the page that shows, so its pane shows the pool's current state.
    virtual void RefreshPage() {}

    // Switches the help tags of the window and its panes, and the pool setting with them.
    virtual void ToggleHelpTags(bool) {}
    // Draws the backdrop the pool's appearance settings choose.
    virtual void DrawBracketBackdrop() {}

    // Binds a handler to a menu item's name while the window is frontmost; a name is bound once.
    virtual void AddMenuHandler(const QString& name, std::function<bool()> handler) = 0;
    virtual bool HasMenuHandler(const QString& name) const = 0;

    // The pool's settings window, shown modally on the page of that toolbar item ("tbReports");
    // on the page it showed last when none is given. Nothing happens without one installed.
    virtual void ShowPreferences(const QString& page) = 0;
    // Whether a settings window is installed.
    virtual bool CanShowPreferences() const { return false; }
    // The SMTP settings panel of the settings window's Email page, made as a child of the parent;
    // none while the e-mail subsystem has installed none.
    virtual EmailSettingsPane* NewEmailSettingsPane(QWidget*) { return nullptr; }
    // The SMTP account dialog for the pool, shown modally over the parent; whether there is one.
    virtual bool CanShowEmailAccountSettings() const { return false; }
    virtual void ShowEmailAccountSettings(QWidget*) {}

    // The pool indexes of the entries selected in the bracket pane's entry list, top to bottom,
    // The Results among them when its row is selected; none without a bracket pane.
    virtual QList<int> SelectedEntries() const { return {}; }
    // Selects The Results in the bracket pane's entry list, so its slots show the actual winners;
    // nothing without a bracket pane.
    virtual void ShowResultsEntry() {}
    // Selects in the bracket pane's entry list the entries whose pool index is above the given
    // upper bound of the entries before an import, and shows the first of them; nothing without
    // a bracket pane.
    virtual void Select_Last_Entries_Added(int) {}

    // The import page's e-mail import: the radio choice that is on (0 a folder of e-mails, 1 one
    // e-mail file or mailbox, 2 the pasted contents) and the pasted text.
    virtual int EmailImportChoice() const { return 0; }
    virtual QString WebEntryContents() const { return {}; }

    // The printing of brackets: whether it is there, and printing brackets of a kind (1 blank,
    // 2 the entries selected in the bracket pane's list, 3 all) with its own dialogs.
    virtual bool CanPrintBrackets() const { return false; }
    virtual void PrintBracket(int) {}

    // The results download of the pool data interchange: whether there is one, and starting it
    // (its answer arrives later).
    virtual bool CanDownloadResults() const = 0;
    virtual void DownloadResults() = 0;

    // ---- Data server ----
    // The connection settings dialog over the window, shown modally and closed: true when the
    // user saved the settings, false after Cancel or without one installed.
    virtual bool ShowConnectionSettings() { return false; }
    // The bracket pane's download status text, and its bar that shows a download runs.
    virtual void SetDownloadStatus(const QString&) {}
    virtual void ShowDownloadProgress(bool) {}
};
