#include "windows/ui/HTMLView.h"

#include "model/Globals.h"

#include <QApplication>
#include <QHash>
#include <QUrl>
#include <QWebEnginePage>

#include <unistd.h>

namespace {

// The page of an HTMLView: hands every navigation request to the view's CancelLoad.
class HTMLViewPage : public QWebEnginePage
{
public:
    explicit HTMLViewPage(HTMLView* view) : QWebEnginePage(view), m_view(view) {}

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override
    {
        if (m_view->CancelLoad && m_view->CancelLoad(url.toString()))
            return false;
        return QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame);
    }

private:
    HTMLView* m_view;
};

} // namespace

HTMLView::HTMLView(QWidget* parent) : QWebEngineView(parent)
{
    setPage(new HTMLViewPage(this));
    connect(this, &QWebEngineView::loadFinished, this,
            [this](bool) { emit DocumentComplete(url().toString()); });
    connect(this, &QWebEngineView::titleChanged, this, &HTMLView::TitleChanged);
}

void HTMLView::LoadURL(const QString& address)
{
    load(QUrl(address));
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
}
