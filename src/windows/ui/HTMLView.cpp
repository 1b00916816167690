#include "windows/ui/HTMLView.h"

#include "model/Globals.h"

#include <QApplication>
#include <QHash>
#include <QUrl>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>

#include <unistd.h>

namespace {

// The page of an HTMLView: hands every navigation request to the view.
class HTMLViewPage : public QWebEnginePage
{
public:
    HTMLViewPage(QObject* parent, std::function<bool(const QUrl&)> accept)
        : QWebEnginePage(parent), m_accept(std::move(accept))
    {}

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override
    {
        return m_accept(url) && QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame);
    }

private:
    std::function<bool(const QUrl&)> m_accept;
};

// The handler in place before ours: it writes what gets through.
QtMessageHandler& previousHandler()
{
    static QtMessageHandler previous = nullptr;
    return previous;
}

// Informational messages are the engine's start-up report (its graphics set-up, a sandbox turned
// off as root); the program writes none of its own. Warnings and errors still reach the terminal.
void quietInformation(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtInfoMsg)
        return;
    if (QtMessageHandler previous = previousHandler())
        previous(type, context, message);
}

} // namespace

HTMLView::HTMLView(QWidget* parent) : QWebEngineView(parent)
{
    setPage(new HTMLViewPage(this, [this](const QUrl& url) { return AcceptNavigation(url); }));
    connect(this, &QWebEngineView::loadFinished, this,
            [this](bool) { emit DocumentComplete(url().toString()); });
    connect(this, &QWebEngineView::titleChanged, this, &HTMLView::TitleChanged);
    connect(page(), &QWebEnginePage::loadingChanged, this, [this](const QWebEngineLoadingInfo& info) {
        if (info.status() == QWebEngineLoadingInfo::LoadFailedStatus &&
            info.errorDomain() != QWebEngineLoadingInfo::HttpStatusCodeDomain)
            emit LoadFailed(info.url().toString(), info.errorString());
    });
}

bool HTMLView::AcceptNavigation(const QUrl& url)
{
    // Page text is loaded as a data address.
    if (m_ownPagePending && url.scheme() == QLatin1String("data")) {
        m_ownPagePending = false;
        return true;
    }
    return !(CancelLoad && CancelLoad(url.toString()));
}

void HTMLView::LoadURL(const QString& address)
{
    load(QUrl(address));
}

void HTMLView::ShowOwnPage(const QString& html)
{
    m_ownPagePending = true;
    setHtml(html);
}

bool HTMLView::LoadPage(const QString& text, const QString& file)
{
    // setHtml() would stop at 2 MB; a file has no such limit. The byte-order mark makes the
    // engine read the file as UTF-8 also when the page names no character set.
    if (!Globals::WriteFileAtomically(file, QByteArray("\xEF\xBB\xBF") + text.toUtf8()))
        return false;
    load(QUrl::fromLocalFile(file));
    return true;
}

const QStringList& HTMLView::EditCommandNames()
{
    static const QStringList names = {QStringLiteral("EditClear"), QStringLiteral("EditCopy"),
                                      QStringLiteral("EditCut"), QStringLiteral("EditPaste"),
                                      QStringLiteral("EditSelectAll")};
    return names;
}

bool HTMLView::AnswerEditCommand(const QString& name)
{
    const QWidget* focus = QApplication::focusWidget();
    if (!focus || (focus != this && !isAncestorOf(focus)))
        return false;
    static const QHash<QString, QWebEnginePage::WebAction> actions = {
        {QStringLiteral("EditCopy"), QWebEnginePage::Copy},
        {QStringLiteral("EditCut"), QWebEnginePage::Cut},
        {QStringLiteral("EditPaste"), QWebEnginePage::Paste},
        {QStringLiteral("EditSelectAll"), QWebEnginePage::SelectAll},
    };
    if (name == QLatin1String("EditClear")) {
        // The engine has no action of its own for deleting the selection.
        page()->runJavaScript(QStringLiteral("document.execCommand('delete')"));
        return true;
    }
    const auto action = actions.constFind(name);
    if (action == actions.constEnd())
        return false;
    triggerPageAction(*action);
    return true;
}

void HTMLView::PrepareProcess()
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    if (::geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    previousHandler() = qInstallMessageHandler(quietInformation);
}
