#include "reports/pane/ui/wAutoUpdate.h"

#include "app/ShippedResources.h"
#include "controls/ui/DesignFonts.h"
#include "controls/ui/Listbox.h"
#include "controls/ui/WindowLayout.h"
#include "model/FileClass.h"
#include "model/FolderDialogSeam.h"
#include "model/HarborvaleGlobals.h"
#include "model/MessageSeam.h"
#include "reports/pane/AutoUpdateRun.h"
#include "reports/web/WebSiteBuilder.h"
#include "windows/ui/wTips.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

const QString wAutoUpdate::kStartKey = QStringLiteral("FTP Start Auto Script");
const QString wAutoUpdate::kIntervalKey = QStringLiteral("FTP Interval Script");
const QString wAutoUpdate::kStopKey = QStringLiteral("FTP Stop Auto Script");
const QString wAutoUpdate::kDontWarnKey = QStringLiteral("Dont Ask for FTP Warning");

namespace {

constexpr QSize kSize(507, 312);
constexpr Anchors kRightTop = Anchor::Right | Anchor::Top;
constexpr Anchors kLeftBottom = Anchor::Left | Anchor::Bottom;
constexpr int kFolderType = 1;

const QString kHours = QStringLiteral(
    "09:00:00\n10:00:00\n11:00:00\n12:00:00\n13:00:00\n14:00:00\n15:00:00\n16:00:00\n17:00:00\n18:00:00\n"
    "19:00:00\n20:00:00\n21:00:00\n22:00:00\n23:00:00\n24:00:00");

// The window's controls in tab order.
// clang-format off
const QList<LayoutRow> kLayout = {
    // name                class                          left, top, width, height  anchors       caption
    {"cbPeriod",           makeControl<QComboBox>,        {140, 45, 115, 20},       kLeftTop,
     "15 minutes\n30 minutes\n60 minutes (1 Hour)\n90 minutes\n120 minutes (2 hours)"},
    {"st1(1)",             makeControl<QLabel>,           {140, 14, 30, 20},        kLeftTop,     "Stop:"},
    {"st1(0)",             makeControl<QLabel>,           {43, 45, 94, 20},         kLeftTop,     "Update Interval:"},
    {"bStartScript",       makeControl<QPushButton>,      {312, 274, 175, 20},      kRightBottom, "Begin Auto-Update..."},
    {"cbStop",             makeControl<QComboBox>,        {175, 14, 80, 20},        kLeftTop,     kHours},
    {"bStartScriptTest",   makeControl<QPushButton>,      {203, 274, 90, 20},       kRightBottom, "Test Script"},
    {"lbLog",              makeControl<Listbox>,          {20, 77, 467, 185},       kAllEdges},
    {"bFTPhelp",           makeControl<QPushButton>,      {417, 15, 70, 18},        kRightTop,    "Help..."},
    {"bClose",             makeControl<QPushButton>,      {20, 274, 80, 20},        kLeftBottom,  "Close"},
    {"rbType(0)",          makeControl<QRadioButton>,     {287, 14, 102, 20},       kLeftTop,     "Upload to FTP"},
    {"rbType(1)",          makeControl<QRadioButton>,     {287, 45, 102, 20},       kLeftTop,     "Save to Folder"},
    {"cbStart",            makeControl<QComboBox>,        {57, 14, 80, 20},         kLeftTop,     kHours},
    {"Start",              makeControl<QLabel>,           {20, 14, 35, 20},         kLeftTop,     "Start:"},
};
// clang-format on

} // namespace

wAutoUpdate::wAutoUpdate(FileClass& poolStore, QWidget* parent)
    : QDialog(parent ? parent->window() : nullptr, Qt::Sheet), m_store(poolStore)
{
    setWindowTitle(QStringLiteral("Auto Update Parameters"));
    m_layout = new WindowLayout(this, kSize, kLayout);
    setMinimumSize(64, 64);
    setSizeGripEnabled(true);

    for (QWidget* control : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        control->setFont(DesignFonts::SmallSystem());
    for (QPushButton* button : {bStartScript(), bStartScriptTest(), bClose()})
        button->setFont(DesignFonts::System());
    for (QLabel* label : {st1(0), st1(1), Start()})
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (QComboBox* box : {cbStart(), cbPeriod(), cbStop()}) {
        box->setEditable(true);
        box->setCurrentIndex(0);
    }
    Listbox* log = lbLog();
    log->setColumnCount(2);
    log->setHasHeading(true);
    log->setHeading(0, QStringLiteral("Date"));
    log->setHeading(1, QStringLiteral("Log"));
    log->setColumnWidths(QStringLiteral("50,*"));
    log->setColumnsResizable(true);

    for (QPushButton* button : {bStartScript(), bStartScriptTest(), bClose(), bFTPhelp()})
        button->setAutoDefault(false);
    bStartScript()->setDefault(true);
    connect(bStartScript(), &QPushButton::clicked, this, &wAutoUpdate::bStartScript_Action);
    connect(bStartScriptTest(), &QPushButton::clicked, this, &wAutoUpdate::bStartScriptTest_Action);
    connect(bFTPhelp(), &QPushButton::clicked, this, &wAutoUpdate::bFTPhelp_Action);
    connect(bClose(), &QPushButton::clicked, this, &wAutoUpdate::bClose_Action);
    for (int index : {0, 1})
        connect(rbType(index), &QRadioButton::clicked, this, [this, index] { rbType_Action(index); });

    Event_Open();
}

QComboBox* wAutoUpdate::cbStart() const
{
    return m_layout->control<QComboBox>(QStringLiteral("cbStart"));
}

QComboBox* wAutoUpdate::cbPeriod() const
{
    return m_layout->control<QComboBox>(QStringLiteral("cbPeriod"));
}

QComboBox* wAutoUpdate::cbStop() const
{
    return m_layout->control<QComboBox>(QStringLiteral("cbStop"));
}

QRadioButton* wAutoUpdate::rbType(int index) const
{
    return m_layout->control<QRadioButton>(QStringLiteral("rbType(%1)").arg(index));
}

QPushButton* wAutoUpdate::bStartScript() const
{
    return m_layout->control<QPushButton>(QStringLiteral("bStartScript"));
}

QPushButton* wAutoUpdate::bStartScriptTest() const
{
    return m_layout->control<QPushButton>(QStringLiteral("bStartScriptTest"));
}

QPushButton* wAutoUpdate::bClose() const
{
    return m_layout->control<QPushButton>(QStringLiteral("bClose"));
}

QPushButton* wAutoUpdate::bFTPhelp() const
{
    return m_layout->control<QPushButton>(QStringLiteral("bFTPhelp"));
}

Listbox* wAutoUpdate::lbLog() const
{
    return m_layout->control<Listbox>(QStringLiteral("lbLog"));
}

QLabel* wAutoUpdate::st1(int index) const
{
    return m_layout->control<QLabel>(QStringLiteral("st1(%1)").arg(index));
}

QLabel* wAutoUpdate::Start() const
{
    return m_layout->control<QLabel>(QStringLiteral("Start"));
}

AutoUpdateSchedule::Parameters wAutoUpdate::Parameters() const
{
    return {cbStart()->currentText(), cbPeriod()->currentText(), cbStop()->currentText()};
}

wAutoUpdate::Answer wAutoUpdate::Ask(FileClass& poolStore, QWidget* window)
{
    wAutoUpdate dialog(poolStore, window);
    dialog.ShowModalWithin(window);
    return {dialog.UserAction, dialog.Parameters()};
}

void wAutoUpdate::ShowModalWithin(QWidget* window)
{
    if (window && parentWidget() != window->window())
        setParent(window->window(), windowFlags());
    setWindowModality(Qt::WindowModal);
    exec();
}

void wAutoUpdate::done(int result)
{
    m_store.SetString(kStartKey, cbStart()->currentText());
    m_store.SetString(kIntervalKey, cbPeriod()->currentText());
    m_store.SetString(kStopKey, cbStop()->currentText());
    QDialog::done(result);
}

// The stored texts, each box keeping its own first item where none is stored, and the stored
// type's button, selected without the folder check that the user's choice runs.
void wAutoUpdate::Event_Open()
{
    cbPeriod()->setCurrentText(m_store.GetString(kIntervalKey, cbPeriod()->currentText()));
    cbStop()->setCurrentText(m_store.GetString(kStopKey, cbStop()->currentText()));
    cbStart()->setCurrentText(m_store.GetString(kStartKey, cbStart()->currentText()));
    // A type other than 0 builds into the folder.
    rbType(m_store.GetInteger(AutoUpdateRun::kTypeKey, 0) == 0 ? 0 : kFolderType)->setChecked(true);
}

void wAutoUpdate::bStartScript_Action()
{
    if (const auto refusal = AutoUpdateSchedule::Check(Parameters())) {
        MessageSeam::inform(refusal->message, this, refusal->explanation);
        return;
    }
    if (!m_store.GetBoolean(kDontWarnKey, false)) {
        MessageDialog warning = MessageDialog::YesNoSheet(
            this, QStringLiteral("Are all prompt dialogs disabled (Connection settings, Baselines, Possible "
                                 "Outcomes, Select folder dialogs, etc)?"));
        warning.dontShowAgainCaption = QStringLiteral("Do not display message anymore");
        const MessageAnswer answer = MessageSeam::ask(warning);
        m_store.SetBoolean(kDontWarnKey, answer.dontShowAgain);
        if (answer.button != MessageDialog::Button::Action)
            return;
    }
    UserAction = Begin;
    done(Begin);
}

void wAutoUpdate::bStartScriptTest_Action()
{
    UserAction = TestScript;
    done(TestScript);
}

void wAutoUpdate::bFTPhelp_Action()
{
    const PoolSettingsAccess pool{[this](const PoolKey& key) { return m_store.Value(key); },
                                  [this](const PoolKey& key, const QVariant& value) { m_store.SetValue(key, value); }};
    wTips::Show(pool, ShippedResources::FTPManagerTips(), this, QStringLiteral("FTP Manager Tips"), false);
}

void wAutoUpdate::bClose_Action()
{
    UserAction = Close;
    done(Close);
}

void wAutoUpdate::rbType_Action(int index)
{
    m_store.SetInteger(AutoUpdateRun::kTypeKey, index);
    const FolderItem stored = m_store.GetFolderItem(WebSiteBuilder::kSiteFolderKey, FolderItem(), false);
    if (index != kFolderType ||
        (!stored.filePath().isEmpty() && FolderItem(stored.absoluteFilePath()).isDir()))
        return;

    FolderDialog chooser;
    chooser.parent = this;
    chooser.prompt = QStringLiteral("Choose a Folder to Save the Web Reports");
    chooser.actionCaption = QStringLiteral("Select Folder");
    chooser.initialFolder = m_store.GetFolderItem(WebSiteBuilder::kSiteFolderKey,
                                                  HarborvaleGlobals::DefaultFileDirectory(), false);
    const FolderItem chosen = FolderDialogSeam::choose(chooser);
    if (!chosen.filePath().isEmpty() && FolderItem(chosen.absoluteFilePath()).isDir()) {
        m_store.SetFolderItem(WebSiteBuilder::kSiteFolderKey, chosen);
        return;
    }
    rbType(0)->setChecked(true);
    m_store.SetInteger(AutoUpdateRun::kTypeKey, 0);
}
