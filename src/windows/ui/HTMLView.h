#pragma once
// HTMLView: the embedded HTML view of the preview window, the documentation browser and the
// reports pane's preview. It asks its owner before every navigation, reports finished pages and
// title changes, and loads page text through a file, so pages of any size show.

#include <QString>
#include <QStringList>
#include <QWebEngineView>

#include <functional>

class HTMLView : public QWebEngineView
{
    Q_OBJECT

public:
    explicit HTMLView(QWidget* parent = nullptr);

    // Asked before every navigation, the owner's own loads included; true refuses it and the
    // shown page stays. Without a handler every navigation proceeds.
    std::function<bool(const QString& address)> CancelLoad;

    void LoadURL(const QString& address);
    // Shows page text of the program's own in place of a page (a notice that a page could not be
    // loaded): it is not offered to CancelLoad, so it enters no history and no filter refuses it.
    void ShowOwnPage(const QString& html);
    // Writes the text into the file and loads the file as the page, so relative links and
    // pictures resolve beside it. False, and nothing loaded, when the file cannot be written.
    bool LoadPage(const QString& text, const QString& file);

    // The Edit menu's commands that a focused view answers itself.
    static const QStringList& EditCommandNames();
    // Carries out the Edit command when the view has the keyboard focus; false otherwise.
    bool AnswerEditCommand(const QString& name);

    // Sets what a process needs before its application object exists: shared graphics contexts,
    // no sandbox when running as root, where the engine refuses to start with it, and a terminal
    // kept free of the engine's informational start-up report.
    static void PrepareProcess();

signals:
    // The page finished loading, or failed to.
    void DocumentComplete(const QString& address);
    void TitleChanged(const QString& title);
    // The page could not be reached (no connection, an unknown host, a refused port): the reason
    // in the engine's words. A page the server answered with an error status shows as it came.
    void LoadFailed(const QString& address, const QString& reason);

private:
    bool AcceptNavigation(const QUrl& url);

    bool m_ownPagePending = false;
};
