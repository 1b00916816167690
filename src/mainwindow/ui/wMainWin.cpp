#include "mainwindow/ui/wMainWin.h"

#include "app/FileTypes.h"
#include "app/MenuItems.h"
#include "app/ShippedResources.h"
#include "model/HarborvaleGlobals.h"
#include "model/ui/PoolWindowTracking.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QListWidget>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

constexpr int kPages = 6;
const QSize kInitialSize(976, 725);
const QSize kMinimumSize(550, 400);

// Drops a window that never opened once control is back in the event loop.
wMainWin* opened(wMainWin* window, bool keep)
{
    if (keep)
        return window;
    window->deleteLater();
    return nullptr;
}

} // namespace

wMainWin::wMainWin() : m_pool(*this)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Untitled"));
    resize(kInitialSize);
    setMinimumSize(kMinimumSize);

    m_pages = new QStackedWidget(this);
    m_pages->setObjectName(QStringLiteral("ppWindow"));
    for (int page = 0; page < kPages; ++page)
        m_pages->addWidget(new QWidget(m_pages));
    // Until the bracket pane takes page 0, it lists the pool's brackets and their scores.
    m_summary = new QListWidget(m_pages->widget(0));
    m_summary->setObjectName(QStringLiteral("lbPoolSummary"));
    auto* layout = new QVBoxLayout(m_pages->widget(0));
    layout->addWidget(m_summary);
    setCentralWidget(m_pages);

    m_pool.showTipsWindow = [this] {
        if (TipsWindow)
            TipsWindow(*this);
    };
    AddMenuHandler(QStringLiteral("FileSave"), [this] {
        m_pool.MenuAction_SaveFile();
        return false;
    });
    AddMenuHandler(QStringLiteral("FileSaveAs"), [this] {
        m_pool.SaveFileAs();
        return false;
    });
    AddMenuHandler(QStringLiteral("FileClose"), [this] {
        close();
        return false;
    });
}

wMainWin::~wMainWin() = default;

wMainWin* wMainWin::Constructor(const FolderItem& file)
{
    auto* window = new wMainWin;
    return opened(window, window->m_pool.OpenPoolFile(file));
}

wMainWin* wMainWin::Constructor()
{
    // The first shipped team list stands for the new-pool wizard's default choice.
    auto* window = new wMainWin;
    return opened(window, window->m_pool.OpenNewPool(ShippedResources::TeamLists().first().accessor()));
}

void wMainWin::closeEvent(QCloseEvent* event)
{
    if (m_pool.Event_CancelClose(false)) {
        event->ignore();
        return;
    }
    WindowMenuWindow::closeEvent(event);
}

void wMainWin::EnableMenuItems()
{
    MenuItems::Lookup(QStringLiteral("FileSave"))->setEnabled(!m_pool.Saved && !m_pool.JobRunning());
}

void wMainWin::SetTitle(const QString& title)
{
    setWindowTitle(title);
}

void wMainWin::SavedChanged(bool saved)
{
    setWindowModified(!saved);
}

int wMainWin::CurrentPage() const
{
    return m_pages->currentIndex();
}

void wMainWin::ShowPage(int page)
{
    m_pages->setCurrentIndex(page);
}

void wMainWin::OpenWindow()
{
    registerPoolWindow(this, *m_pool.fc);
}

void wMainWin::ShowWindow()
{
    FillSummary();
    show();
    raise();
    activateWindow();
}

void wMainWin::ToggleHelpTags(bool on)
{
    MenuItems::Lookup(QStringLiteral("HelpHelpTags"))->SetChecked(on);
    m_pool.fc->SetBoolean(QStringLiteral("Display Help Tags"), on);
}

void wMainWin::DrawBracketBackdrop()
{
    QPalette palette = m_pages->palette();
    switch (m_pool.fc->GetInteger(QStringLiteral("Background Appearance State"), 2)) {
    case 0: {
        const QImage backdrop = HarborvaleGlobals::Draw_Picture(width(), height());
        if (backdrop.isNull())
            return;
        palette.setBrush(QPalette::Window, QBrush(backdrop));
        break;
    }
    case 1:
        palette.setColor(QPalette::Window, m_pool.fc->GetColor(QStringLiteral("Background Appearance Color"),
                                                               QColor(233, 233, 233)));
        break;
    case 2:
        palette = QPalette();
        break;
    default:
        return;
    }
    m_pages->setAutoFillBackground(true);
    m_pages->setPalette(palette);
}

FolderItem wMainWin::AskSaveFileAs(const FolderItem& folder, const QString& suggestedName)
{
    QFileDialog dialog(this, QStringLiteral("Save Harborvale File As..."), folder.absoluteFilePath());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(FileTypes::NameFilters(HarborvaleGlobals::DIALOG_FILTER()));
    dialog.setDefaultSuffix(FileTypes::HarborvaleDocumentHvl()->Extensions.mid(1));
    dialog.selectFile(suggestedName);
    dialog.setWindowModality(Qt::WindowModal);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return FolderItem();
    return FolderItem(dialog.selectedFiles().first());
}

void wMainWin::FillSummary()
{
    m_summary->clear();
    for (const auto& entry : m_pool.poolEntries) {
        if (entry)
            m_summary->addItem(QStringLiteral("%1\t%2").arg(entry->name).arg(entry->score));
    }
}
