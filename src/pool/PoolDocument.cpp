// PoolDocument: the life of a pool window, from opening a file or starting a new pool to the
// shown window, and the saved state and title.
#include "pool/PoolDocument.h"

#include "app/RecentFilesMgr.h"
#include "model/Globals.h"
#include "model/HarborvaleGlobals.h"
#include "model/MessageSeam.h"
#include "model/PoolKeys.h"
#include "model/OpenPoolWindows.h"
#include "model/PoolFileLock.h"
#include "pool/PoolWindowView.h"
#include "scoring/ScoringSystemClass.h"

#include <QVariant>

#include <algorithm>

namespace {

// Shared by OpenNewPool and OpenNewStartupWizard for any exception they catch.
const QString kWizardProblem = QStringLiteral("ERROR: Problem occured in Wizard");

// The other pool windows that are open, frontmost first.
QList<QObject*> otherPoolWindows(const QObject* self)
{
    QList<QObject*> others;
    // Keeps the front-to-back order and skips entries whose window is null or is this pool's own
    // window.
    for (const OpenPoolWindows::PoolWindow& open : OpenPoolWindows::frontToBack()) {
        if (open.window && open.window != self)
            others.append(open.window);
    }
    return others;
}

} // namespace

PoolDocument::PoolDocument(PoolWindowView& view, const PoolReportManager::Factory& newReportManager)
    : m_view(view), m_fc(std::make_shared<FileClass>())
{
    // The report manager exists before anything else of the model; without a factory it is
    // default-made.
    m_rc = newReportManager ? newReportManager(*this) : std::make_unique<PoolReportManager>();
}

PoolDocument::~PoolDocument() = default;

bool PoolDocument::JobRunning() const
{
    // Busy while any JobScope lives or while a possible-outcomes run has its guard set.
    return m_jobs > 0 || m_outcomes.RunInProgress();
}

QObject* PoolDocument::parentWindow() const
{
    return m_view.windowObject();
}

bool PoolDocument::OpenPoolFile(const FolderItem& file)
{
    // The JobScope keeps JobRunning true for the whole opening, so the window neither closes nor
    // saves half-loaded.
    JobScope job(*this);
    try {
        if (!OpenFileInWindow(file))
            return false;
        RecentFilesMgr::Add(file);
        // The tips show only when the pool asks for them and the window has supplied the callback.
        if (m_fc->GetBoolean(PoolKeys::ShowTipsAtStartup) && m_showTipsWindow)
            m_showTipsWindow();
        // A repair changed picks, or passwords left the pool: neither is in the file yet.
        const bool repaired = CheckFillToResultsBug();
        const bool secretsMoved = MoveSecretsToStore();
        // Both calls run in turn; the pool opens unsaved when either one changed it, since the
        // file does not hold those changes yet.
        SetSaved(!repaired && !secretsMoved);
        return true;
    } catch (...) {
        MessageSeam::inform(QStringLiteral("ERROR: Problem occured in opening Initial Window"),
                            parentWindow());
        // If SuperWindowOnOpen had already shown the window before the exception, the opening
        // still counts as done.
        return m_shown;
    }
}

bool PoolDocument::OpenFileInWindow(const FolderItem& file)
{
    // The marker shares the pool's lock sightings and clock with later saves and opens.
    auto marker = std::make_unique<PoolFileLock>(file, PoolFileLock::Purpose::Open, m_lockSightings, m_clock);
    if (!MayOpenBesideAnotherCopy(file, *marker))
        return false;
    const OpenResult result = OpenFileData(file);
    ReportNotOpened(file, result);
    // On a failed load the marker is dropped with this frame, and m_openLock stays as it was.
    if (result != OpenResult::Opened)
        return false;
    KeepOpenLock(std::move(marker));
    SuperWindowOnOpen();
    return true;
}

bool PoolDocument::MayOpenBesideAnotherCopy(const FolderItem& file, PoolFileLock& marker)
{
    // With a zero wait, any outcome other than HeldElsewhere (taken, or any other result) opens
    // without asking.
    if (marker.lock(std::chrono::milliseconds(0)) != PoolFileLock::Outcome::HeldElsewhere)
        return true;
    MessageDialog question;
    question.parent = parentWindow();
    question.icon = MessageDialog::Icon::Caution;
    question.message = QStringLiteral("The pool \u201C") + file.fileName() +
                       QStringLiteral("\u201D is open in another copy of Harborvale.");
    question.explanation =
        QStringLiteral("Changes made in both are not put together: each save replaces the whole file, "
                       "and the copy that saves second is asked first. Open it here anyway?");
    question.actionCaption = QStringLiteral("Open Anyway");
    question.cancelCaption = QStringLiteral("Cancel");
    // Only the action button opens the pool; Cancel or any other answer refuses it.
    return MessageSeam::present(question) == MessageDialog::Button::Action;
}

void PoolDocument::KeepOpenLock(std::unique_ptr<PoolFileLock> marker)
{
    // An open lock is kept only when it was actually taken; opening beside another copy leaves
    // m_openLock null.
    m_openLock = marker && marker->isLocked() ? std::move(marker) : nullptr;
}

void PoolDocument::ReportNotOpened(const FolderItem& file, OpenResult result)
{
    // Opened and Failed show nothing here: Opened needs no message, and Failed was reported while
    // loading.
    switch (result) {
    case OpenResult::NotAPool:
        MessageSeam::inform(file.fileName() +
                                QStringLiteral(" is not a compatible Harborvale File.\n\nIf this is a 'Teams' "
                                               "file (*.tms), create a new Harborvale file and then select "
                                               "File->Get Tournament Teams.. menu item to import this file."),
                            parentWindow());
        return;
    case OpenResult::Damaged:
        MessageSeam::inform(QStringLiteral("The pool file \u201C") + file.fileName() +
                                QStringLiteral("\u201D is damaged: it ends before the end of the pool."),
                            parentWindow(),
                            QStringLiteral("It has not been opened, and nothing in it has been changed. A copy "
                                           "or a sync that did not finish, or a full disk, can cut a file "
                                           "short; open a copy of the pool made before it was damaged."));
        return;
    case OpenResult::Opened:
    case OpenResult::Failed:
        // A file that could not be read or loaded has said why already.
        return;
    }
}

bool PoolDocument::OpenNewPool(const QString& startTeams)
{
    JobScope job(*this);
    try {
        // A new pool has no file. Element 0 of the teams (no team) is made fresh before the team
        // list is read.
        m_fc->theFile = FolderItem();
        m_poolTeams[0] = std::make_shared<TeamClass>();
        importPoolTeams(startTeams);
        OpenNewFile();
        SuperWindowOnOpen();
        return true;
    } catch (...) {
        MessageSeam::inform(kWizardProblem, parentWindow());
        return m_shown;
    }
}

PoolDocument::WizardOutcome PoolDocument::OpenNewStartupWizard(const std::function<WizardChoice()>& runWizard)
{
    try {
        // The wizard works on a new, empty store, so no settings from an earlier pool reach it.
        m_fc = std::make_shared<FileClass>();
        const WizardChoice choice = runWizard();
        switch (choice.ending) {
        case WizardChoice::Ending::Cancelled:
            return WizardOutcome::Cancelled;
        case WizardChoice::Ending::OpenExistingFile:
            // As File > Open: a pool open in another window is not opened twice.
            if (HarborvaleGlobals::IsFileOpen(choice.file))
                return WizardOutcome::NotOpened;
            return OpenWizardFile(choice.file) ? WizardOutcome::Opened : WizardOutcome::NotOpened;
        case WizardChoice::Ending::NewPool:
            return OpenNewPool(choice.startTeams) ? WizardOutcome::Opened : WizardOutcome::NotOpened;
        }
    } catch (...) {
        MessageSeam::inform(kWizardProblem, parentWindow());
    }
    // Reached after a caught exception; a window that was already shown still answers Opened.
    return m_shown ? WizardOutcome::Opened : WizardOutcome::NotOpened;
}

bool PoolDocument::OpenWizardFile(const FolderItem& file)
{
    JobScope job(*this);
    if (!OpenFileInWindow(file))
        return false;
    // A wizard file opens saved unless passwords had to move out of it.
    SetSaved(!MoveSecretsToStore());
    return true;
}

void PoolDocument::SuperWindowOnOpen()
{
    // Order matters: the window opens first so the panes bind, then the bracket is wired and
    // scoring is built on entry 0 (The Results), then scores are computed before anything is
    // drawn.
    m_view.OpenWindow();
    m_bTeam.Rebuild(BracketTopology::FirstFourIndexes(*m_fc), m_poolTeams);
    m_scoringSystem = std::make_unique<ScoringSystemClass>(m_poolEntries.at(0), m_poolTeams, m_bTeam, *m_fc);
    SetEliminatedForTeams();
    CalculateAllScores();
    m_view.ToggleHelpTags(m_fc->GetBoolean(PoolKeys::DisplayHelpTags));

    const ScreenGeometry screens = m_view.Screens();
    QRect bounds = m_view.Bounds();
    // Bounds start as the view's own; the stored PoolWindow record is read over them with the
    // screens given.
    m_fc->GetWindow(PoolKeys::PoolWindow.name, bounds, screens);
    QList<QPoint> taken;
    // Other windows' top-left corners, read from their "geometry" property; a window without that
    // property is skipped.
    for (const QObject* other : otherPoolWindows(parentWindow())) {
        if (const QVariant geometry = other->property("geometry"); geometry.isValid())
            taken.append(geometry.toRect().topLeft());
    }
    // A view that reports no screens (such as HiddenPoolWindow) keeps its bounds untouched.
    // Otherwise the first available screen is used.
    if (!screens.available.isEmpty())
        bounds =
            Cascade(KeepOnMainScreen(bounds, screens.available.first()), taken, screens.available.first());
    m_view.SetBounds(bounds);
    m_view.DrawBracketBackdrop();
    m_view.ShowWindow();
    // Set last, so an exception thrown earlier leaves the pool counted as not shown.
    m_shown = true;
}

void PoolDocument::SetMyWindowTitle(const FolderItem& file)
{
    if (!file.filePath().isEmpty()) {
        m_view.SetTitle(Globals::nameWithoutExtension(file));
        return;
    }
    QStringList titles;
    for (const QObject* other : otherPoolWindows(parentWindow()))
        titles.append(other->property("windowTitle").toString());
    // Untitled windows get a name no other open pool window uses.
    m_view.SetTitle(UntitledName(titles));
}

QString PoolDocument::UntitledName(const QStringList& takenTitles)
{
    const QString first = QStringLiteral("Untitled");
    if (!takenTitles.contains(first))
        return first;
    // Ends within takenTitles.size()+1 tries. For example, with "Untitled" and "Untitled 2" both
    // taken, the answer is "Untitled 3".
    for (int n = 2;; ++n) {
        const QString name = first + QLatin1Char(' ') + QString::number(n);
        if (!takenTitles.contains(name))
            return name;
    }
}

void PoolDocument::InitializeSplitters()
{
    // Without a stored position the view keeps its own splitter position.
    if (m_fc->HasKey(PoolKeys::DatabaseSplitter))
        m_view.SetDatabaseSplitterPosition(m_fc->GetInteger(PoolKeys::DatabaseSplitter));
}

QRect PoolDocument::KeepOnMainScreen(QRect bounds, const QRect& available)
{
    // Example: with available (0,0,1440,900) and bounds (100,20,976,725), top 20 < 78, so the top
    // moves to 78. Width 976+100 fits in 1440 and height 725 fits in 900, so the result is
    // (100,78,976,725).
    constexpr int kMargin = 78;
    if (bounds.top() < available.top() + kMargin)
        bounds.moveTop(available.top() + kMargin);
    // The width test adds the left offset to the width but compares it with the available width
    // alone; on overflow the window takes the full width at the area's left.
    if (available.width() < bounds.width() + bounds.left()) {
        bounds.setWidth(available.width());
        bounds.moveLeft(available.left());
    }
    if (available.height() < bounds.height()) {
        // A window taller than the area is cut to the area's height less the margin and starts at
        // the margin, so its bottom meets the area's bottom.
        bounds.setHeight(available.height() - kMargin);
        bounds.moveTop(available.top() + kMargin);
    }
    return bounds;
}

QRect PoolDocument::Cascade(QRect bounds, const QList<QPoint>& taken, const QRect& available)
{
    constexpr int kStep = 22;
    const QPoint from = bounds.topLeft();
    // Each step moves the corner 22 pixels down and right, with at most taken.size()+1 steps.
    // Example: taken {(100,78)} and bounds at (100,78) give one step to (122,100).
    for (qsizetype tries = 0; tries <= taken.size() && taken.contains(bounds.topLeft()); ++tries)
        bounds.translate(kStep, kStep);
    // A window that did not move is returned as it was, even if it crosses the area's edges.
    if (bounds.topLeft() == from)
        return bounds;
    // A window the move takes past the screen's edges gives up what it lacks.
    bounds.setRight(std::min(bounds.right(), available.right()));
    bounds.setBottom(std::min(bounds.bottom(), available.bottom()));
    return bounds;
}

QRect PoolDocument::KeepNewOnMainScreen(QRect bounds, const QRect& available)
{
    constexpr int kMargin = 50;
    // Unlike KeepOnMainScreen, the top is left alone unless the window is taller than the area,
    // and the width test ignores the left offset.
    if (available.width() < bounds.width()) {
        bounds.setWidth(available.width());
        bounds.moveLeft(available.left());
    }
    if (available.height() < bounds.height()) {
        bounds.setHeight(available.height() - kMargin);
        bounds.moveTop(available.top() + kMargin);
    }
    return bounds;
}
