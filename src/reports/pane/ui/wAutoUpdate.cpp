/*
 * Shows a dialog where the user sets the auto-update start, interval and stop times and chooses
 * between uploading by FTP and saving to a folder. Ask builds the dialog, shows it through the
 * given hook or as a window-modal run, and returns the button pressed with the three texts. The
 * constructor lays out the controls from a table, styles and connects them, and then loads the
 * stored settings. Every close goes through done, which saves the three texts to the pool. The
 * type buttons save the type as soon as they are clicked.
 */
#include "reports/pane/ui/wAutoUpdate.h"

#include "app/ShippedResources.h"
#include "controls/ui/DesignFonts.h"
#include "controls/ui/Listbox.h"
#include "controls/ui/ModalRun.h"
#include "controls/ui/WindowLayout.h"
#include "model/FolderDialogSeam.h"
#include "model/MessageSeam.h"
#include "model/PoolKeys.h"
#include "model/ui/WindowPlacer.h"
#include "pool/PoolDocument.h"
#include "reports/web/WebSiteBuilder.h"
#include "windows/ui/wTips.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

constexpr QSize kSize(507, 312);
constexpr Anchors kRightTop = Anchor::Right | Anchor::Top;
constexpr Anchors kAutoUpdateLeftBottom = Anchor::Left | Anchor::Bottom;
// Index of the Save to Folder button, and the stored type value that means a folder build.
constexpr int kFolderType = 1;

// Shared by the start and stop boxes, so both offer the same times from 09:00:00 to 24:00:00.
const QString kHours = QStringLiteral(
    "09:00:00\n10:00:00\n11:00:00\n12:00:00\n13:00:00\n14:00:00\n15:00:00\n16:00:00\n17:00:00\n18:00:00\n"
    "19:00:00\n20:00:00\n21:00:00\n22:00:00\n23:00:00\n24:00:00");

// The window's controls in tab order.
// clang-format off
const QList<LayoutRow> kAutoUpdateLayout = {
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
    {"bClose",             makeControl<QPushButton>,      {20, 274, 80, 20},        kAutoUpdateLeftBottom,  "Close"},
    {"rbType(0)",          makeControl<QRadioButton>,     {287, 14, 102, 20},       kLeftTop,     "Upload to FTP"},
    {"rbType(1)",          makeControl<QRadioButton>,     {287, 45, 102, 20},       kLeftTop,     "Save to Folder"},
    {"cbStart",            makeControl<QComboBox>,        {57, 14, 80, 20},         kLeftTop,     kHours},
    {"Start",              makeControl<QLabel>,           {20, 14, 35, 20},         kLeftTop,     "Start:"},
};
// clang-format on

} // namespace

// The dialog is parented to the top-level window of the given widget, not to the widget itself,
// and opens as a sheet.
wAutoUpdate::wAutoUpdate(PoolDocument& pool, QWidget* parent)
    : QDialog(parent ? parent->window() : nullptr, Qt::Sheet), m_pool(pool)
{
    setWindowTitle(QStringLiteral("Auto Update Parameters"));
    m_layout = new WindowLayout(this, kSize, kAutoUpdateLayout);
    m_cbStart = m_layout->required<QComboBox>(QStringLiteral("cbStart"));
    m_cbPeriod = m_layout->required<QComboBox>(QStringLiteral("cbPeriod"));
    m_cbStop = m_layout->required<QComboBox>(QStringLiteral("cbStop"));
    // The button order matters: button 0 is FTP and button 1 is the folder, matching the stored
    // type values.
    for (int index : {0, 1})
        m_rbType.append(m_layout->required<QRadioButton>(QStringLiteral("rbType(%1)").arg(index)));
    m_bStartScript = m_layout->required<QPushButton>(QStringLiteral("bStartScript"));
    m_bStartScriptTest = m_layout->required<QPushButton>(QStringLiteral("bStartScriptTest"));
    m_bClose = m_layout->required<QPushButton>(QStringLiteral("bClose"));
    m_bFTPhelp = m_layout->required<QPushButton>(QStringLiteral("bFTPhelp"));
    m_lbLog = m_layout->required<Listbox>(QStringLiteral("lbLog"));
    for (int index : {0, 1})
        m_st1.append(m_layout->required<QLabel>(QStringLiteral("st1(%1)").arg(index)));
    m_Start = m_layout->required<QLabel>(QStringLiteral("Start"));
    // A replaceable hook; bFTPhelp_Action does nothing when it is null.
    ShowTips = &wTips::Show;
    setMinimumSize(64, 64);
    setSizeGripEnabled(true);

    // Every direct child gets the small font first; the three action buttons are then set back to
    // the system font, so the order of these loops matters.
    for (QWidget* control : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        control->setFont(DesignFonts::SmallSystem());
    for (QPushButton* button : {bStartScript(), bStartScriptTest(), bClose()})
        button->setFont(DesignFonts::System());
    for (QLabel* label : {st1(0), st1(1), Start()})
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Editable, so the user may type a time or interval that is not listed. Index 0 is the value
    // kept when Event_Open finds nothing stored.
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

    // With auto-default off on every button and Start made the default, Enter begins the
    // auto-update rather than pressing whichever button has focus.
    for (QPushButton* button : {bStartScript(), bStartScriptTest(), bClose(), bFTPhelp()})
        button->setAutoDefault(false);
    bStartScript()->setDefault(true);
    connect(bStartScript(), &QPushButton::clicked, this, &wAutoUpdate::bStartScript_Action);
    connect(bStartScriptTest(), &QPushButton::clicked, this, &wAutoUpdate::bStartScriptTest_Action);
    connect(bFTPhelp(), &QPushButton::clicked, this, &wAutoUpdate::bFTPhelp_Action);
    connect(bClose(), &QPushButton::clicked, this, &wAutoUpdate::bClose_Action);
    // Each button passes its own index, which becomes the stored type.
    for (int index : {0, 1})
        connect(rbType(index), &QRadioButton::clicked, this, [this, index] { rbType_Action(index); });

    // Runs after the connections are made. Setting a radio button from code emits no clicked
    // signal, so loading the stored type never opens the folder chooser.
    Event_Open();
}

QComboBox* wAutoUpdate::cbStart() const
{
    return m_cbStart;
}

QComboBox* wAutoUpdate::cbPeriod() const
{
    return m_cbPeriod;
}

QComboBox* wAutoUpdate::cbStop() const
{
    return m_cbStop;
}

QRadioButton* wAutoUpdate::rbType(int index) const
{
    return m_rbType.value(index);
}

QPushButton* wAutoUpdate::bStartScript() const
{
    return m_bStartScript;
}

QPushButton* wAutoUpdate::bStartScriptTest() const
{
    return m_bStartScriptTest;
}

QPushButton* wAutoUpdate::bClose() const
{
    return m_bClose;
}

QPushButton* wAutoUpdate::bFTPhelp() const
{
    return m_bFTPhelp;
}

Listbox* wAutoUpdate::lbLog() const
{
    return m_lbLog;
}

QLabel* wAutoUpdate::st1(int index) const
{
    return m_st1.value(index);
}

QLabel* wAutoUpdate::Start() const
{
    return m_Start;
}

// The current texts, including any the user typed, unchecked here; bStartScript_Action checks
// them.
AutoUpdateSchedule::Parameters wAutoUpdate::Parameters() const
{
    return {cbStart()->currentText(), cbPeriod()->currentText(), cbStop()->currentText()};
}

wAutoUpdate::Answer wAutoUpdate::Ask(PoolDocument& pool, QWidget* window, const Showing& show)
{
    wAutoUpdate dialog(pool, window);
    WindowPlacer::Attach(dialog, window);
    // A show hook replaces the modal run entirely. The answer is read from the dialog after the
    // hook returns.
    if (show)
        show(dialog, window);
    else
        dialog.ShowModalWithin(window);
    return {dialog.UserAction, dialog.Parameters()};
}

void wAutoUpdate::ShowModalWithin(QWidget* window)
{
    // Reparents to the top-level window while keeping the sheet flags, so the window-modal run
    // blocks that window.
    if (window && parentWidget() != window->window())
        setParent(window->window(), windowFlags());
    setWindowModality(Qt::WindowModal);
    ModalRun::exec(*this);
}

// QDialog's accept and reject also end here, so the three texts are saved whichever way the dialog
// closes. EditBatch groups the three settings into one batch.
void wAutoUpdate::done(int result)
{
    const PoolDocument::EditBatch batch(m_pool);
    m_pool.SetSetting(PoolKeys::AutoUpdateStart, cbStart()->currentText());
    m_pool.SetSetting(PoolKeys::AutoUpdateInterval, cbPeriod()->currentText());
    m_pool.SetSetting(PoolKeys::AutoUpdateStop, cbStop()->currentText());
    QDialog::done(result);
}

// The stored texts, each box keeping its own first item where none is stored, and the stored
// type's button, selected without the folder check that the user's choice runs.
void wAutoUpdate::Event_Open()
{
    const std::pair<const PoolKey*, QComboBox*> boxes[] = {
        {&PoolKeys::AutoUpdateInterval, cbPeriod()},
        {&PoolKeys::AutoUpdateStop, cbStop()},
        {&PoolKeys::AutoUpdateStart, cbStart()},
    };
    for (const auto& [key, box] : boxes) {
        // Only boxes with a stored setting change. Example: with only a stop time stored, cbStart
        // and cbPeriod keep item 0 and cbStop shows the stored text.
        if (m_pool.HasSetting(*key))
            box->setCurrentText(m_pool.fc().GetString(*key));
    }
    // A type other than 0 builds into the folder.
    rbType(m_pool.fc().GetInteger(PoolKeys::AutoUpdateType) == 0 ? 0 : kFolderType)->setChecked(true);
}

void wAutoUpdate::bStartScript_Action()
{
    // A refusal leaves the dialog open after the message, so the user can correct the times.
    if (const auto refusal = AutoUpdateSchedule::Check(Parameters())) {
        MessageSeam::inform(refusal->message, this, refusal->explanation);
        return;
    }
    // The dontShowAgain choice is saved whichever button is pressed. Only the Action button goes
    // on to begin.
    if (!m_pool.fc().GetBoolean(PoolKeys::DontWarnFtp)) {
        MessageDialog warning = MessageDialog::YesNoSheet(
            this, QStringLiteral("Are all prompt dialogs disabled (Connection settings, Baselines, Possible "
                                 "Outcomes, Select folder dialogs, etc)?"));
        warning.dontShowAgainCaption = QStringLiteral("Do not display message anymore");
        const MessageAnswer answer = MessageSeam::ask(warning);
        m_pool.SetSetting(PoolKeys::DontWarnFtp, answer.dontShowAgain);
        if (answer.button != MessageDialog::Button::Action)
            return;
    }
    // UserAction is set before done, so Ask returns it together with the settings that done has
    // just saved.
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
    if (!ShowTips)
        return;
    ShowTips(m_pool.SettingsAccess(), ShippedResources::FTPManagerTips(), this, QStringLiteral("FTP Manager Tips"),
             false);
}

void wAutoUpdate::bClose_Action()
{
    UserAction = Close;
    done(Close);
}

void wAutoUpdate::rbType_Action(int index)
{
    // The type is saved at once. FTP, or a stored path that resolves to an existing folder, needs
    // no chooser.
    m_pool.SetSetting(PoolKeys::AutoUpdateType, index);
    const FolderItem stored = m_pool.fc().GetFolderItem(PoolKeys::SiteFolder);
    // The stored path is made absolute before the folder check, so a relative path is checked in
    // its resolved form.
    if (index != kFolderType ||
        (!stored.filePath().isEmpty() && FolderItem(stored.absoluteFilePath()).isDir()))
        return;

    FolderDialog chooser;
    chooser.parent = this;
    chooser.prompt = QStringLiteral("Choose a Folder to Save the Web Reports");
    chooser.actionCaption = QStringLiteral("Select Folder");
    chooser.initialFolder = WebSiteBuilder::SiteFolder(m_pool.fc());
    const FolderItem chosen = FolderDialogSeam::choose(chooser);
    // Example: the stored path is empty and the user cancels, giving an empty path. The FTP button
    // is then rechecked and type 0 saved. A real folder is saved as an absolute path.
    if (!chosen.filePath().isEmpty() && FolderItem(chosen.absoluteFilePath()).isDir()) {
        m_pool.SetSetting(PoolKeys::SiteFolder, chosen.absoluteFilePath());
        return;
    }
    // setChecked from code raises no clicked signal, so this reset does not call rbType_Action
    // again.
    rbType(0)->setChecked(true);
    m_pool.SetSetting(PoolKeys::AutoUpdateType, 0);
}
