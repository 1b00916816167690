#pragma once
// The pool window's widget tests: pool files built in the test, stand-in panes and interchange
// that record what the window asks of them, the parts a window is given, and ways to answer the
// modal windows the window opens.

#include "../../pool/PoolDocumentFixture.h"

#include "ClosePoolWindows.h"
#include "ScriptedModals.h"

#include "controls/ui/Listbox.h"
#include "controls/ui/SmartSplitter.h"
#include "controls/ui/SortingListbox.h"
#include "controls/ui/TypeSelectListbox.h"
#include "controls/ui/WindowLayout.h"
#include "mainwindow/BracketPane.h"
#include "mainwindow/EmailManagerPane.h"
#include "mainwindow/EmailSettingsPane.h"
#include "mainwindow/PoolInterchange.h"
#include "mainwindow/PoolWindowParts.h"
#include "mainwindow/ReportsPane.h"
#include "mainwindow/ui/wMainWin.h"
#include "model/PoolKeys.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QHash>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <utility>

// The shipped backdrop tile, as the application installs it, for one test.
class BackdropTile
{
public:
    BackdropTile()
        : m_previous(std::exchange(HarborvaleGlobals::BackgroundTile, [] {
              const auto tile = ShippedResources::background();
              return tile ? *tile : QImage();
          }))
    {}
    ~BackdropTile() { HarborvaleGlobals::BackgroundTile = m_previous; }

private:
    std::function<QImage()> m_previous;
};

// A pane with a list on the left of a splitter and an area on its right, as most panes are,
// implementing the window's interface for its page.
template <class Interface> class FakePaneOf : public QWidget, public Interface
{
public:
    explicit FakePaneOf(QWidget* parent) : QWidget(parent)
    {
        layout = new WindowLayout(this, QSize(600, 400),
                                  {{"list", makeControl<SortingListbox>, {0, 0, 150, 400}, kAllEdges},
                                   {"bar", makeControl<SmartSplitter>, {150, 0, 10, 400}, kLeftTop},
                                   {"area", makeControl<QWidget>, {160, 0, 440, 400}, kAllEdges}});
        connect(splitter(), &SmartSplitter::Open, this, [this] { splitter()->attachNearbyControls(); });
    }

    QWidget* paneWidget() override { return this; }
    void Initialize(PoolWindowServices& window) override
    {
        bound = &window;
        ++initialized;
        for (const QString& name : binds)
            window.AddMenuHandler(name, [this, name] {
                commands.append(name);
                return true;
            });
    }
    void EnableMenuItems() override { ++enablingPasses; }

    SmartSplitter* splitter() const { return layout->control<SmartSplitter>(QStringLiteral("bar")); }
    SortingListbox* list() const { return layout->control<SortingListbox>(QStringLiteral("list")); }

    WindowLayout* layout;
    QStringList binds; // menu items the pane binds when it is initialised
    PoolWindowServices* bound = nullptr;
    int initialized = 0;
    int enablingPasses = 0;
    QStringList commands;
};

using FakePane = FakePaneOf<PoolPane>;

class FakeBracketPane : public FakePaneOf<BracketPane>
{
public:
    explicit FakeBracketPane(QWidget* parent) : FakePaneOf(parent)
    {
        entries = new TypeSelectListbox(this);
        binds = {QStringLiteral("BracketsRemoveDuplicates"),
                 QStringLiteral("BracketsRemoveDuplicatesbyEmail"), QStringLiteral("BracketsNewEntry")};
    }
    void Initialize(PoolWindowServices& window) override
    {
        FakePaneOf::Initialize(window);
        PoolDocument& pool = window.pool();
        fill(pool);
        // As the bracket pane leaves it once the pool has opened: The Results shown.
        entries->setListIndex(0);
        // A change of the entries fills the list again, with no row selected.
        connect(&pool, &PoolDocument::entriesChanged, this, [this, &pool] { fill(pool); });
        // What the real pane draws again for each setting, counted.
        connect(&pool, &PoolDocument::settingsChanged, this, [this, &pool](const QString& key) {
            const auto is = [&key](const PoolKey& declared) { return key == declared.name; };
            if (is(PoolKeys::PoolTeams) || is(PoolKeys::RegionNames) || is(PoolKeys::FirstFourIndexes) ||
                is(PoolKeys::FirstFourOnTop))
                ++bracketRebuilds;
            for (int field = 0; field < PoolKeys::EntryFieldName.count; ++field) {
                if (!is(PoolKeys::EntryFieldName(field)) && !is(PoolKeys::EntryFieldMultiLine(field)))
                    continue;
                if (field < 2)
                    fieldLabels[field] = pool.Setting(PoolKeys::EntryFieldName(field)).toString();
                else
                    ++infoLayouts;
            }
            if (is(PoolKeys::UpdateTheResults))
                uploadResultsVisible = pool.Setting(PoolKeys::UpdateTheResults).toBool();
            if (is(PoolKeys::Tiebreaker))
                tiebreakerVisible = pool.tiebreaker() == 1 || pool.tiebreaker() == 2;
        });
        connect(&pool, &PoolDocument::resultsEntryRequested, this, [this] { entries->setListIndex(0); });
        connect(&pool, &PoolDocument::noEntryRequested, this, [this] { entries->setListIndex(-1); });
    }
    void fill(const PoolDocument& pool)
    {
        entries->DeleteAllRows();
        for (const auto& entry : pool.poolEntries())
            entries->AddRow({entry->name});
    }
    TypeSelectListbox* eLb() const override { return entries; }
    // Row r lists entry r.
    QList<int> SelectedEntries(bool withResults) const override
    {
        QList<int> indexes;
        for (int row = withResults ? 0 : 1; row < entries->ListCount(); ++row) {
            if (entries->Selected(row))
                indexes.append(row);
        }
        return indexes;
    }
    // Row r lists entry r.
    void SelectEntriesAfter(int previousUpperBound) override
    {
        for (int row = previousUpperBound + 1; row < entries->ListCount(); ++row) {
            if (row == previousUpperBound + 1)
                entries->setListIndex(row);
            else
                entries->setSelected(row, true);
        }
    }
    SmartSplitter* SplitterBracket() const override { return splitter(); }
    void ToggleHelpTags(bool on) override { helpTags.append(on); }
    void ResetEntry() override { ++resets; }

    TypeSelectListbox* entries;
    QList<bool> helpTags;
    int bracketRebuilds = 0;
    int infoLayouts = 0;
    int resets = 0;
    QHash<int, QString> fieldLabels; // the labels beside the name (0) and e-mail (1) fields
    bool uploadResultsVisible = false;
    bool tiebreakerVisible = false;
};

class FakeReportsPane : public FakePaneOf<ReportsPane>
{
public:
    explicit FakeReportsPane(QWidget* parent) : FakePaneOf(parent)
    {
        fields = new Listbox(this);
        for (int row = 0; row < 4; ++row)
            list()->AddRow({QStringLiteral("Report %1").arg(row)});
    }
    SortingListbox* lbReportList() const override { return list(); }
    Listbox* lbFields() const override { return fields; }
    void Inactivate() override
    {
        ++inactivated;
        list()->setListIndex(-1);
    }
    SmartSplitter* ssReportsVert() const override { return splitter(); }
    void PrintSelectedReport() override { ++printed; }
    QString HTML_EXT() const override { return extension; }

    Listbox* fields;
    int inactivated = 0;
    int printed = 0;
    QString extension = QStringLiteral(".htm");
};

class FakeEmailManagerPane : public FakePaneOf<EmailManagerPane>
{
public:
    using FakePaneOf::FakePaneOf;
    void DisplayChanged() override { ++displayChanges; }
    SmartSplitter* SplitterEmail() const override { return splitter(); }

    int displayChanges = 0;
};

// The SMTP settings panel of the settings window's Email page: valid unless told otherwise.
class FakeEmailSettingsPane : public QWidget, public EmailSettingsPane
{
public:
    using QWidget::QWidget;
    QWidget* paneWidget() override { return this; }
    void Initialize(PoolWindowServices& window) override { bound = &window; }
    bool SaveValues(QString& message) override
    {
        ++saves;
        message = problem;
        return problem.isEmpty();
    }

    PoolWindowServices* bound = nullptr;
    QString problem; // empty: the settings are valid
    int saves = 0;
};

class FakeInterchange : public PoolInterchange
{
public:
    // Every operation unless taken out here.
    bool Offers(Operation operation) const override { return !withheld.contains(operation); }
    void FileImport2004orNewerFile(PoolWindowServices&) override
    {
        calls.append(QStringLiteral("import pool file"));
    }
    bool FileImportfromTextFile(PoolWindowServices&) override
    {
        calls.append(QStringLiteral("import text"));
        return true;
    }
    bool UpdateBracketInfoFromTextFile(PoolWindowServices&) override
    {
        calls.append(QStringLiteral("update from text"));
        return true;
    }
    void ExportFileToText(PoolWindowServices&) override { calls.append(QStringLiteral("export")); }
    void GetTournamentTeams(PoolWindowServices&) override { calls.append(QStringLiteral("teams")); }
    bool Download_Results_Action(PoolWindowServices&, bool async) override
    {
        calls.append(async ? QStringLiteral("download async") : QStringLiteral("download"));
        return true;
    }
    void bImportEmail_Action(PoolWindowServices&) override { calls.append(QStringLiteral("import e-mails")); }
    void bImportContents_Action(PoolWindowServices&) override
    {
        calls.append(QStringLiteral("import contents"));
    }
    void ShowYearWarning(PoolWindowServices&) override { calls.append(QStringLiteral("year warning")); }

    QStringList calls;
    QList<Operation> withheld;
};

// The parts a pool window is given, as stand-ins that record what the window asks of them; the
// panes made last are kept here. It outlives the windows it is given to.
struct FakeParts : PoolWindowParts
{
    // Every pane of the window.
    void installPanes()
    {
        NewBracketPane = [this](QWidget* parent) { return bracket = new FakeBracketPane(parent); };
        NewReportsPane = [this](QWidget* parent) { return reports = new FakeReportsPane(parent); };
        NewEmailManagerPane = [this](QWidget* parent) { return email = new FakeEmailManagerPane(parent); };
        NewDatabasePane = [this](QWidget* parent) { return database = new FakePane(parent); };
        NewWebEntryFormPane = [this](QWidget* parent) { return webForm = new FakePane(parent); };
        NewFtpPane = [this](QWidget* parent) { return ftp = new FakePane(parent); };
        NewEmailSettingsPane = [this](QWidget* parent) {
            return emailSettings = new FakeEmailSettingsPane(parent);
        };
    }
    // Every other subsystem's windows and commands, recorded in calls.
    void installCommands()
    {
        interchange = std::make_shared<FakeInterchange>();
        Interchange = interchange;
        CallPageSetup = [this] { calls.append(QStringLiteral("page setup")); };
        ChoosePrintOption = [this](PoolWindowServices&, int preselected, bool selectedEntries) {
            calls.append(QStringLiteral("print choice %1 %2").arg(preselected).arg(selectedEntries));
            return printAnswer;
        };
        PrintBracket = [this](int kind, PoolWindowServices&) {
            calls.append(QStringLiteral("print %1").arg(kind));
        };
        ResetPageSetup = [this] { ++pageSetupResets; };
        ShowPreferences = [this](PoolWindowServices&, const QString& page) {
            calls.append(page.isEmpty() ? QStringLiteral("preferences")
                                        : QStringLiteral("preferences ") + page);
        };
        ShowConnectionSettings = [this](PoolWindowServices&) {
            calls.append(QStringLiteral("connection settings"));
            return connectionSaved;
        };
        ShowTips = [this](PoolWindowServices&) { calls.append(QStringLiteral("tips")); };
        wizardChoice = {PoolDocument::WizardChoice::Ending::NewPool, FolderItem(),
                        ShippedResources::TeamLists().first().accessor()};
        RunNewPoolWizard = [this](PoolWindowServices& window) {
            ++wizardRuns;
            if (onWizard)
                onWizard(static_cast<wMainWin&>(window));
            return wizardChoice;
        };
        OpenDocumentation = [this] { calls.append(QStringLiteral("documentation")); };
    }
    void installAll()
    {
        installPanes();
        installCommands();
    }

    QPointer<FakeBracketPane> bracket;
    QPointer<FakeReportsPane> reports;
    QPointer<FakeEmailManagerPane> email;
    QPointer<FakePane> database;
    QPointer<FakePane> webForm;
    QPointer<FakePane> ftp;
    QPointer<FakeEmailSettingsPane> emailSettings;
    std::shared_ptr<FakeInterchange> interchange;
    QStringList calls;
    int printAnswer = 0;
    int pageSetupResets = 0;     // every window that read or started its pool resets the page setup
    bool connectionSaved = true; // the connection settings dialog's answer
    // The new-pool wizard: onWizard acts on the new window as the user would (writing settings
    // into its new store), then the wizard answers wizardChoice (a new pool of the first list).
    std::function<void(wMainWin& window)> onWizard;
    PoolDocument::WizardChoice wizardChoice;
    int wizardRuns = 0;
};

class PoolWindowTest : public PoolDocumentTest
{
protected:
    void TearDown() override
    {
        // A watch no window answered ends with its test.
        qDeleteAll(qApp->findChildren<QObject*>(ModalWatch::kName, Qt::FindDirectChildrenOnly));
        closeWindows(messages);
    }

    // Closes every pool window, answering "Don't Save" for the pools left unsaved.
    static void closeWindows(ScriptedMessages& messages) { closePoolWindows(messages); }

    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    static int poolWindows()
    {
        int count = 0;
        for (QWidget* window : QApplication::topLevelWidgets())
            count += qobject_cast<wMainWin*>(window) ? 1 : 0;
        return count;
    }

    // A pool file with the given participants (besides the results).
    FolderItem poolFile(const QString& name, const QStringList& participants = {"Ann", "Bob"})
    {
        PoolFileBuilder pool;
        int id = 5;
        for (const QString& participant : participants)
            pool.addEntry(participant).ID = id++;
        return pool.write(path(name));
    }

    // A shown window on such a pool, saved, with the parts installed so far.
    wMainWin* openPool(const QStringList& participants = {"Ann", "Bob"})
    {
        wMainWin* window = wMainWin::Constructor(parts, poolFile(QStringLiteral("pool.hvl"), participants));
        EXPECT_TRUE(window);
        return window;
    }

    FakeParts parts;

    // Runs the step; every modal window it opens is dismissed as Escape would and counted.
    static int modalsDuring(const std::function<void()>& step)
    {
        int opened = 0;
        ModalWatch watch([&opened](QWidget* modal) {
            ++opened;
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            else
                modal->close();
            return true;
        });
        step();
        return opened;
    }

    // Runs user once the next modal window is up (a sheet, the settings window): user gets it.
    // For windows that run a modal loop of their own; the system's own modal windows (ModalRun)
    // are answered through ScriptedModals.
    static void whenModal(std::function<void(QWidget*)> user)
    {
        auto* watch = new ModalWatch([user](QWidget* modal) {
            user(modal);
            return false;
        });
        watch->setParent(qApp);
    }

private:
    // Hands each modal window that shows to the answer once its modal run has begun: the show
    // posts the answer, which the window's own event loop then delivers. No clock is involved.
    class ModalWatch : public QObject
    {
    public:
        static inline const QString kName = QStringLiteral("ModalWatch");

        // answer: true to go on watching further windows. A watch that stops, and has a parent,
        // goes.
        explicit ModalWatch(std::function<bool(QWidget*)> answer) : m_answer(std::move(answer))
        {
            setObjectName(kName);
            qApp->installEventFilter(this);
        }
        ~ModalWatch() override { qApp->removeEventFilter(this); }

    protected:
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            auto* window = qobject_cast<QWidget*>(watched);
            if (event->type() == QEvent::Show && window && window->isWindow() && window->isModal() &&
                m_watching) {
                m_shown.append(window);
                QCoreApplication::postEvent(this, new QEvent(QEvent::User));
            }
            return QObject::eventFilter(watched, event);
        }
        void customEvent(QEvent*) override
        {
            if (m_shown.isEmpty())
                return;
            QPointer<QWidget> modal = m_shown.takeFirst();
            if (!modal || !m_watching)
                return;
            // The windows the answer opens itself are not this watch's.
            m_watching = false;
            m_watching = m_answer(modal);
            if (!m_watching && parent())
                deleteLater();
        }

    private:
        std::function<bool(QWidget*)> m_answer;
        QList<QPointer<QWidget>> m_shown;
        bool m_watching = true;
    };
};
