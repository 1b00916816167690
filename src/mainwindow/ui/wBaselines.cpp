/*
 * A modal dialog that edits the pool's baselines and movement preferences, reading them from and
 * writing them to the pool's legacy settings store (legacyFc). The constructor builds the controls
 * from kLayout, resolves each one once, styles and connects them, and then calls Open, which loads
 * the tab, the baseline list, the arrow HTML, the counts and the check boxes. The three text
 * fields write their keys back on every change. The tab, both check boxes and the bounds are
 * written only in done, so they are saved however the dialog closes. Adding and deleting baselines
 * go through RankSnapshots on the pool's entries, and ShowList then redisplays m_list.
 */
#include "mainwindow/ui/wBaselines.h"

#include "controls/ui/Listbox.h"
#include "controls/ui/WindowLayout.h"
#include "mainwindow/BaselinesHelp.h"
#include "mainwindow/ui/wMainWin.h"
#include "model/MessageSeam.h"
#include "model/ui/WidgetRecords.h"
#include "reports/styles/XMLStyledText.h"
#include "scoring/MovementSettings.h"
#include "scoring/RankSnapshots.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextEdit>

#include <algorithm>

namespace {

// Key under which done stores the current tab and Open restores it.
const QString kPanelIndexKey = QStringLiteral("Baselines Window Panel Index");
// Key for the dialog's bounds, read by WidgetRecords::GetWindow in Open and written by SetWindow
// in done.
const QString kBoundsKey = QStringLiteral("Baselines Window");
// Parent name for rows placed on a tab. The tab constants below give the page each row goes on, in
// the order of the "Baselines\nPreferences\nHelp" captions.
const QString kTabs = QStringLiteral("TabPanel1");
constexpr int kBaselinesTab = 0;
constexpr int kPreferencesTab = 1;
constexpr int kHelpTab = 2;

constexpr Anchors kLeftBottom = Anchor::Left | Anchor::Bottom;
constexpr Anchors kLeftTopRight = Anchor::Left | Anchor::Top | Anchor::Right;
constexpr Anchors kLeftRightBottom = Anchor::Left | Anchor::Right | Anchor::Bottom;

// clang-format off
const QList<LayoutRow> kLayout = {
    // name             class                         left, top, width, height  anchors
    {"TabPanel1",       makeControl<QTabWidget>,      {10, 8, 320, 302},        kAllEdges, "Baselines\nPreferences\nHelp"},
    {"lbBaselines",     makeControl<Listbox>,         {20, 44, 300, 178},       kAllEdges, {}, kTabs, kBaselinesTab},
    {"bAdd",            makeControl<QPushButton>,     {20, 230, 130, 24},       kLeftBottom, "Create Baseline", kTabs, kBaselinesTab},
    {"bDelete",         makeControl<QPushButton>,     {230, 230, 90, 24},       kRightBottom, "Delete", kTabs, kBaselinesTab,
     LayoutRow::Disabled},
    {"stMessage",       makeControl<QLabel>,          {20, 260, 300, 42},       kLeftRightBottom, {}, kTabs, kBaselinesTab},
    {"cbMovement",      makeControl<QCheckBox>,       {20, 46, 300, 20},        kLeftTopRight, "Show Movement on Reports", kTabs, kPreferencesTab},
    {"StaticText1(1)",  makeControl<QLabel>,          {20, 76, 300, 16},        kLeftTopRight, "DOWN Arrow Image HTML", kTabs, kPreferencesTab},
    {"efDOWN",          makeControl<QLineEdit>,       {20, 94, 300, 22},        kLeftTopRight, {}, kTabs, kPreferencesTab},
    {"StaticText1(0)",  makeControl<QLabel>,          {20, 124, 300, 16},       kLeftTopRight, "UP Arrow Image HTML", kTabs, kPreferencesTab},
    {"efUP",            makeControl<QLineEdit>,       {20, 142, 300, 22},       kLeftTopRight, {}, kTabs, kPreferencesTab},
    {"cbPrompt",        makeControl<QCheckBox>,       {20, 176, 300, 20},       kLeftTopRight, "Prompt when entering The Results", kTabs,
     kPreferencesTab},
    {"StaticText1(2)",  makeControl<QLabel>,          {20, 204, 300, 16},       kLeftTopRight, "Teams left in tournament:", kTabs, kPreferencesTab},
    {"efBaselines",     makeControl<QLineEdit>,       {20, 222, 300, 22},       kLeftTopRight, {}, kTabs, kPreferencesTab,
     LayoutRow::Disabled},
    {"EditField1",      makeControl<QTextEdit>,       {18, 44, 304, 258},       kAllEdges, {}, kTabs, kHelpTab},
    {"PushButton1",     makeControl<QPushButton>,     {10, 320, 130, 26},       kLeftBottom, "Go to Reports..."},
    {"bClose",          makeControl<QPushButton>,     {240, 320, 90, 26},       kRightBottom, "Close"},
};
// clang-format on

void setPixelSize(QWidget* control, int pixels)
{
    // Copies the control's font and changes only its pixel size, so the family and weight are
    // kept.
    QFont font = control->font();
    font.setPixelSize(pixels);
    control->setFont(font);
}

} // namespace

wBaselines::wBaselines(wMainWin& window) : QDialog(&window), wb(window)
{
    // Recounted before anything reads Teams_Left, so the count that bAdd_Action quotes and passes
    // on is current.
    wb.pool().RecountTeamsLeft();
    setWindowTitle(QStringLiteral("Baselines"));
    setModal(true);
    // The layout rows are in coordinates for a 340 by 355 content area.
    m_layout = new WindowLayout(this, QSize(340, 355), kLayout);
    m_TabPanel1 = m_layout->required<QTabWidget>(QStringLiteral("TabPanel1"));
    m_lbBaselines = m_layout->required<Listbox>(QStringLiteral("lbBaselines"));
    m_bAdd = m_layout->required<QPushButton>(QStringLiteral("bAdd"));
    m_bDelete = m_layout->required<QPushButton>(QStringLiteral("bDelete"));
    m_stMessage = m_layout->required<QLabel>(QStringLiteral("stMessage"));
    m_cbMovement = m_layout->required<QCheckBox>(QStringLiteral("cbMovement"));
    m_cbPrompt = m_layout->required<QCheckBox>(QStringLiteral("cbPrompt"));
    m_efUP = m_layout->required<QLineEdit>(QStringLiteral("efUP"));
    m_efDOWN = m_layout->required<QLineEdit>(QStringLiteral("efDOWN"));
    m_efBaselines = m_layout->required<QLineEdit>(QStringLiteral("efBaselines"));
    m_EditField1 = m_layout->required<QTextEdit>(QStringLiteral("EditField1"));
    m_PushButton1 = m_layout->required<QPushButton>(QStringLiteral("PushButton1"));
    m_bClose = m_layout->required<QPushButton>(QStringLiteral("bClose"));
    // The labels are appended in index order, so StaticText1(i) returns the row named
    // "StaticText1(i)".
    for (int index = 0; index < 3; ++index)
        m_StaticText1.append(m_layout->required<QLabel>(QStringLiteral("StaticText1(%1)").arg(index)));

    // The tab widget, list, check boxes, bottom buttons and labels get 12 pixels. The next loop
    // gives the text fields, Add, Delete and the message 11.
    for (QWidget* control :
         QList<QWidget*>{TabPanel1(), lbBaselines(), cbMovement(), cbPrompt(), PushButton1(), bClose(),
                         StaticText1(0), StaticText1(1), StaticText1(2)})
        setPixelSize(control, 12);
    for (QWidget* control :
         QList<QWidget*>{efUP(), efDOWN(), efBaselines(), EditField1(), bAdd(), bDelete(), stMessage()})
        setPixelSize(control, 11);
    lbBaselines()->setColumnCount(1);
    lbBaselines()->setHasHeading(true);
    lbBaselines()->setHeading(0, QStringLiteral("Baselines Created with:"));
    // Multiple selection lets one Delete remove several baselines.
    lbBaselines()->setMultipleSelection(true);
    stMessage()->setWordWrap(true);
    // Dark red, for the reset message that Open and bDelete_Action place here.
    stMessage()->setStyleSheet(QStringLiteral("color: rgb(128, 0, 0);"));
    StaticText1(2)->setToolTip(QStringLiteral(
        "This is a comma-delimited field where baselines are made after a certain set of games. "
        "\n\nThe default value means tracking is based after the first 16 games have been played, "
        "then 32 games, then 40, etc.\n\nValues must be progresive."));
    // With the filter installed, eventFilter sees efBaselines' key presses before the field does.
    efBaselines()->installEventFilter(this);
    // Return closes the dialog through bClose, which goes through accept and so through done.
    bClose()->setDefault(true);

    connect(bAdd(), &QPushButton::clicked, this, &wBaselines::bAdd_Action);
    connect(bDelete(), &QPushButton::clicked, this, &wBaselines::bDelete_Action);
    connect(PushButton1(), &QPushButton::clicked, this, &wBaselines::PushButton1_Action);
    connect(bClose(), &QPushButton::clicked, this, &QDialog::accept);
    connect(lbBaselines(), &Listbox::Change, this, &wBaselines::lbBaselines_Change);
    connect(cbMovement(), &QCheckBox::toggled, this, &wBaselines::cbMovement_Action);
    connect(cbPrompt(), &QCheckBox::toggled, this, &wBaselines::cbPrompt_Action);
    connect(efUP(), &QLineEdit::textChanged, this, &wBaselines::efUP_TextChange);
    connect(efDOWN(), &QLineEdit::textChanged, this, &wBaselines::efDOWN_TextChange);
    connect(efBaselines(), &QLineEdit::textChanged, this, &wBaselines::efBaselines_TextChange);
    // Going to the reports needs the reports pane.
    PushButton1()->setEnabled(wb.reportsPane() != nullptr);
    // Open runs after every connection, so the toggled and textChanged signals it causes reach
    // their handlers.
    Open();
}

void wBaselines::Open()
{
    FileClass& fc = *wb.pool().legacyFc();
    // An out-of-range stored index is clamped into 0 to 2. For example, 5 shows Help and -1 shows
    // Baselines; a missing key defaults to Help.
    TabPanel1()->setCurrentIndex(
        std::clamp(fc.GetInteger(kPanelIndexKey, kHelpTab), kBaselinesTab, kHelpTab));
    // m_list is the dialog's own copy of the baselines; ShowList puts it into the listbox.
    m_list = RankSnapshots::LoadBaselineList(fc);
    // Setting the texts counts as a change: each key is written back with the text shown.
    efUP()->setText(fc.GetString(MovementSettings::kUpImageKey, MovementSettings::kUpImageDefault));
    efUP_TextChange();
    efDOWN()->setText(fc.GetString(MovementSettings::kDownImageKey, MovementSettings::kDownImageDefault));
    efDOWN_TextChange();
    // PointsShown turns the stored form into the shown text, and efBaselines_TextChange stores it
    // back through PointsStored.
    efBaselines()->setText(MovementSettings::PointsShown(
        fc.GetString(MovementSettings::kPointsKey, MovementSettings::kPointsDefault)));
    efBaselines_TextChange();
    const bool showMovement = fc.GetBoolean(MovementSettings::kShowMovementKey, false);
    // The counts field starts with Show Movement. If cbPrompt's value changes below,
    // cbPrompt_Action overrides this with the prompt setting.
    efBaselines()->setEnabled(showMovement);
    // If the help XML does not load, a default StyledText is written to the help tab instead.
    XMLStyledText::LoadStyleFromString(BaselinesHelp::Xml())
        .value_or(StyledText())
        .ToDocument(*EditField1()->document());
    // The insertion point went along with the text; the help shows from its first heading.
    EditField1()->moveCursor(QTextCursor::Start);

    // When the stored baselines do not check out against the entries, the reset message is shown,
    // but the list is still displayed.
    if (!RankSnapshots::CheckBaselines(wb.pool().poolEntries(), m_list, fc))
        stMessage()->setText(RankSnapshots::kResetMessage);
    ShowList();
    // A check box runs its rule only when its value changes.
    cbMovement()->setChecked(showMovement);
    cbPrompt()->setChecked(fc.GetBoolean(MovementSettings::kPromptKey, false));
    // Bounds are restored last, after every control is filled.
    WidgetRecords::GetWindow(fc, kBoundsKey, *this);
}

void wBaselines::ShowList()
{
    // Replaces the listbox rows with m_list; the direct call that follows sets Delete's state for
    // the new rows.
    lbBaselines()->setContents(m_list);
    lbBaselines_Change();
}

void wBaselines::bAdd_Action()
{
    FileClass& fc = *wb.pool().legacyFc();
    // Clears any earlier reset message before the new attempt.
    stMessage()->clear();
    // The default is true, so the question is asked until the user opts out.
    if (fc.GetBoolean(MovementSettings::kAskBeforeBaselineKey, true)) {
        MessageDialog question = MessageDialog::YesNoSheet(
            this, QStringLiteral("There are ") + QString::number(wb.pool().Teams_Left()) +
                      QStringLiteral(" teams left in the tournanment. ") +
                      QStringLiteral("Are you sure you want to create a new baseline?"));
        question.dontShowAgainCaption = QStringLiteral("Don't prompt me any more");
        const MessageAnswer answer = MessageSeam::ask(question);
        // Stored whichever button was pressed, so ticking the box and answering No still silences
        // later questions.
        fc.SetBoolean(MovementSettings::kAskBeforeBaselineKey, !answer.dontShowAgain);
        // Any button other than the action button (Yes) leaves the baselines untouched.
        if (answer.button != MessageDialog::Button::Action)
            return;
    }
    // m_list is re-read from the listbox so CreateBaseline works on the list as shown, not on the
    // copy Open loaded.
    m_list = lbBaselines()->Contents();
    RankSnapshots::CreateBaseline(wb.pool().poolEntries(), m_list, wb.pool().Teams_Left(), fc, this);
    ShowList();
}

void wBaselines::bDelete_Action()
{
    const MessageDialog question = MessageDialog::YesNoSheet(
        this, QStringLiteral("Deleting the selected baselines may require you to adjust your "
                             "tournament results.  Are you sure you want to continue?"));
    // Only the action button (Yes) goes on to delete.
    if (MessageSeam::present(question) != MessageDialog::Button::Action)
        return;
    FileClass& fc = *wb.pool().legacyFc();
    // Re-read so RemoveSelectedBaselines works on the list as the listbox holds it now.
    m_list = lbBaselines()->Contents();
    // Nothing is removed when the baselines do not check out; the reset message appears instead.
    if (RankSnapshots::CheckBaselines(wb.pool().poolEntries(), m_list, fc))
        RankSnapshots::RemoveSelectedBaselines(wb.pool().poolEntries(), m_list, fc);
    else
        stMessage()->setText(RankSnapshots::kResetMessage);
    // Redisplayed in either case, so the listbox and Delete match m_list.
    ShowList();
}

void wBaselines::PushButton1_Action()
{
    // Accept comes first, so done stores the settings and the dialog closes before the pool asks
    // for results entry and the window switches to the reports page.
    accept();
    wb.pool().RequestResultsEntry();
    wb.ppWindow()->setCurrentIndex(wMainWin::kReportsPage);
}

void wBaselines::done(int result)
{
    FileClass& fc = *wb.pool().legacyFc();
    // Written as is; Open clamps it when reading it back.
    fc.SetInteger(kPanelIndexKey, TabPanel1()->currentIndex());
    fc.SetBoolean(MovementSettings::kShowMovementKey, cbMovement()->isChecked());
    fc.SetBoolean(MovementSettings::kPromptKey, cbPrompt()->isChecked());
    // Bounds are stored before QDialog::done hides the dialog.
    WidgetRecords::SetWindow(fc, kBoundsKey, this);
    QDialog::done(result);
}

bool wBaselines::eventFilter(QObject* watched, QEvent* event)
{
    // The counts field takes digits, commas and editing keys only.
    if (watched == efBaselines() && event->type() == QEvent::KeyPress &&
        !MovementSettings::AcceptsPointsKey(static_cast<QKeyEvent*>(event)->text()))
        return true;
    // Returning true above swallows the key press so the field never sees it. Every other event,
    // and every other watched object, goes to the base class.
    return QDialog::eventFilter(watched, event);
}

void wBaselines::cbMovement_Action(bool checked)
{
    // Prompt is usable only with Show Movement. Unchecking movement also unchecks prompt, which
    // then disables the counts field through cbPrompt_Action.
    cbPrompt()->setEnabled(checked);
    if (!checked)
        cbPrompt()->setChecked(false);
}

void wBaselines::cbPrompt_Action(bool checked)
{
    // The counts field is editable only while prompting is on.
    efBaselines()->setEnabled(checked);
}

void wBaselines::efUP_TextChange()
{
    // Written on every edit, so the arrow HTML is kept even if the dialog is not closed normally.
    wb.pool().legacyFc()->SetString(MovementSettings::kUpImageKey, efUP()->text());
}

void wBaselines::efDOWN_TextChange()
{
    wb.pool().legacyFc()->SetString(MovementSettings::kDownImageKey, efDOWN()->text());
}

void wBaselines::efBaselines_TextChange()
{
    // PointsStored turns the shown text back into the stored form, the reverse of PointsShown in
    // Open.
    wb.pool().legacyFc()->SetString(MovementSettings::kPointsKey,
                            MovementSettings::PointsStored(efBaselines()->text()));
}

void wBaselines::lbBaselines_Change()
{
    // With no baseline selected, Delete is disabled; one or more selected rows enable it.
    bDelete()->setEnabled(lbBaselines()->SelCount() > 0);
}

// ---- Controls ---------------------------------------------------------------------------------

QTabWidget* wBaselines::TabPanel1() const
{
    return m_TabPanel1;
}

Listbox* wBaselines::lbBaselines() const
{
    return m_lbBaselines;
}

QPushButton* wBaselines::bAdd() const
{
    return m_bAdd;
}

QPushButton* wBaselines::bDelete() const
{
    return m_bDelete;
}

QLabel* wBaselines::stMessage() const
{
    return m_stMessage;
}

QCheckBox* wBaselines::cbMovement() const
{
    return m_cbMovement;
}

QCheckBox* wBaselines::cbPrompt() const
{
    return m_cbPrompt;
}

QLabel* wBaselines::StaticText1(int index) const
{
    // QList::value returns nullptr for an index outside 0 to 2.
    return m_StaticText1.value(index);
}

QLineEdit* wBaselines::efUP() const
{
    return m_efUP;
}

QLineEdit* wBaselines::efDOWN() const
{
    return m_efDOWN;
}

QLineEdit* wBaselines::efBaselines() const
{
    return m_efBaselines;
}

QTextEdit* wBaselines::EditField1() const
{
    return m_EditField1;
}

QPushButton* wBaselines::PushButton1() const
{
    return m_PushButton1;
}

QPushButton* wBaselines::bClose() const
{
    return m_bClose;
}
