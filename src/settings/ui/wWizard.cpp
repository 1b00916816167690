/*
 * Runs the new-pool wizard: a dialog over a stacked widget of seven pages, stepped through with
 * Back and Next, that ends by choosing to make a new pool or to open an existing file. Run builds
 * the dialog, places it, blocks in exec until the dialog hides itself, then turns three flags into
 * a choice. Those flags are UserCancelled, WizardCompleted and OpenExistingFile. Entry field names
 * go into the pool at every edit. Finish checks the scoring pane, then stores the multi-line boxes
 * and scoring. Picking a file on the first page ends the wizard at once. The constructor's order
 * matters: the layout before any control, signals before Open fills the pages.
 */
#include "settings/ui/wWizard.h"

#include "app/MenuBar1.h"
#include "app/ShippedResources.h"
#include "app/ui/MenuBarWidgets.h"
#include "controls/ui/Canvas.h"
#include "controls/ui/DesignFonts.h"
#include "controls/ui/ModalRun.h"
#include "controls/ui/WindowLayout.h"
#include "controls/ui/cRectangle.h"
#include "mainwindow/PoolWindowServices.h"
#include "model/HarborvaleGlobals.h"
#include "model/MessageSeam.h"
#include "model/OpenFileSeam.h"
#include "model/PoolKeys.h"
#include "model/ui/WindowPlacer.h"
#include "settings/PrefsKeys.h"
#include "settings/ui/ccScoring.h"
#include "settings/ui/dHTTP_Settings.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// Every control's place is given in this design size, and the content is fixed at it.
const QSize kDesignSize(520, 436);
// Index of kReady, the last page; Next is disabled there.
constexpr int kLastPage = 6;

// The order matters: each value is the stacked widget's index of its page, as the layout rows give
// it.
enum Page { kWelcome, kOverview, kFieldNames, kScoring, kConnections, kTeams, kReady };

// Name of the stacked widget; rows naming it as their container land on the page they give.
const QString kPages = QStringLiteral("PageWizard");

QWidget* makeSeparator(QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

// Factory for the long explanatory texts: wrapped, top-left aligned, small system font.
QWidget* makeLabel(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setFont(DesignFonts::SmallSystem());
    return label;
}

// Empty strings in the list become blank lines once it is joined with newlines.
const QString kOverviewText =
    QStringList{"You will now begin the process of creating a new pool.  Please keep in mind that ALL values "
                "assigned in this wizard can be changed from the PREFERENCES menu item.",
                "",
                "This wizard will guide you through the following areas:",
                "",
                "   -> Pool Setup",
                "   -> Scoring Options",
                "   -> Connection settings (email, internet)",
                "   -> Import Tournament Teams",
                "   -> Save the file",
                "",
                "NOTE: At any time during this setup you may accept Harborvale's default settings by "
                "selecting the 'Finish' button below."}
        .join(QLatin1Char('\n'));

const QString kFirstFourText =
    QStringList{
        "NOTE: In 2011, the NCAA added three more teams to the tournament bringing the total number of "
        "teams to 68. The new format now features four games called the \"First Four\" and are "
        "determined as follows:",
        "", "- Two games feature teams playing for two of the No. 16 seeds",
        "- Two games feature the last four of the 37 at-large teams selected to the tournament"}
        .join(QLatin1Char('\n'));

// The field names page: one row per entry field, its name and its multi-line box.
QList<LayoutRow> fieldNameRows()
{
    // One pair of rows per entry field, 30 pixels apart from top 96, so field 2 sits at 156 with
    // its box at 157.
    QList<LayoutRow> rows;
    for (int i = 0; i < PrefsKeys::kEntryFields; ++i) {
        const int top = 96 + 30 * i;
        // Field 1's name cannot be edited.
        rows.append({QStringLiteral("fldInfo(%1)").arg(i),
                     makeControl<QLineEdit>,
                     {30, top, 220, 22},
                     kLeftTop,
                     {},
                     kPages,
                     kFieldNames,
                     i == 1 ? LayoutRow::Disabled : 0});
        // The first two fields are the required ones, marked by the asterisks at tops 96 and 126.
        // They get no multi-line box.
        rows.append({QStringLiteral("cbMultiline(%1)").arg(i),
                     makeControl<QCheckBox>,
                     {272, top + 1, 220, 20},
                     kLeftTop,
                     "Field has multiple lines",
                     kPages,
                     kFieldNames,
                     i < 2 ? LayoutRow::Hidden : 0});
    }
    return rows;
}

// Rows with no container sit on the dialog itself. Rows naming kPages go on the stack page their
// enum gives. StaticText6 sits inside cRectangle1 by that row's name.
QList<LayoutRow> makeLayout()
{
    // clang-format off
    QList<LayoutRow> rows = {
        // name                  class                          left, top, width, height  anchors   caption                      container  page
        {"PageWizard",           makeControl<QStackedWidget>,   {0, 0, 520, 380},         kLeftTop},
        {"Separator1",           makeSeparator,                 {0, 382, 520, 2},         kLeftTop},
        {"bCancel",              makeControl<QPushButton>,      {14, 398, 80, 24},        kLeftTop, "Cancel"},
        {"bBack",                makeControl<QPushButton>,      {246, 398, 80, 24},       kLeftTop, "Back"},
        {"bNext",                makeControl<QPushButton>,      {334, 398, 80, 24},       kLeftTop, "Next"},
        {"bFinish",              makeControl<QPushButton>,      {426, 398, 80, 24},       kLeftTop, "Finish"},

        // Welcome and the file choice
        {"Canvas1",              makeControl<Canvas>,           {210, 10, 100, 51},       kLeftTop, {},                          kPages, kWelcome},
        {"Separator2",           makeSeparator,                 {20, 70, 480, 2},         kLeftTop, {},                          kPages, kWelcome},
        {"sTextWelcome",         makeControl<QLabel>,           {20, 84, 480, 30},        kLeftTop, {},                          kPages, kWelcome},
        {"rbFile(0)",            makeControl<QRadioButton>,     {150, 140, 280, 20},      kLeftTop, "Create New Pool File",      kPages, kWelcome},
        {"rbFile(1)",            makeControl<QRadioButton>,     {150, 166, 280, 20},      kLeftTop, "Open Harborvale File",      kPages, kWelcome},
        {"rbFile(2)",            makeControl<QRadioButton>,     {150, 192, 280, 20},      kLeftTop, "Open 2005 or Later File",   kPages, kWelcome},
        {"sText(14)",            makeLabel,                     {168, 214, 330, 46},      kLeftTop,
         "(NOTE: Be sure to choose \"Save As\", otherwise your original file will be overwritten)",             kPages, kWelcome},
        {"StaticText3",          makeControl<QLabel>,           {40, 268, 440, 66},       kLeftTop,
         "Select the FINISH button now to create a new file and bypass this wizard. Harborvale defaults values "
         "will be used.",                                                                                        kPages, kWelcome},

        // Overview
        {"sText(2)",             makeControl<QLabel>,           {20, 20, 480, 22},        kLeftTop, "Create a New Pool",         kPages, kOverview},
        {"sText(1)",             makeLabel,                     {20, 52, 480, 300},       kLeftTop, kOverviewText,               kPages, kOverview},

        // Entry field names (the rows follow)
        {"sText(13)",            makeControl<QLabel>,           {20, 20, 366, 22},        kLeftTop,
         "Modifiable Field Names for Pool Entries",                                                              kPages, kFieldNames},
        {"sText(17)",            makeLabel,                     {392, 24, 116, 18},       kLeftTop, "* Required Field",          kPages, kFieldNames},
        {"sText(3)",             makeLabel,                     {20, 50, 480, 42},        kLeftTop,
         "These fields are used to uniquely identify your pool entrants as well as keep track of other "
         "important information.",                                                                              kPages, kFieldNames},
        {"sText(18)",            makeControl<QLabel>,           {254, 96, 14, 22},        kLeftTop, "*",                         kPages, kFieldNames},
        {"sText(19)",            makeControl<QLabel>,           {254, 126, 14, 22},       kLeftTop, "*",                         kPages, kFieldNames},
        {"sText(0)",             makeLabel,                     {20, 318, 480, 46},       kLeftTop,
         "You have the option (via PREFERENCES) of including these fields on selected reports. Two fields are "
         "required.",                                                                                            kPages, kFieldNames},

        // Scoring
        {"ccScorePrefs",         makeControl<ccScoring>,        {5, 20, 510, 332},        kLeftTop, {},                          kPages, kScoring},

        // Connection settings
        {"sText(4)",             makeControl<QLabel>,           {20, 20, 480, 22},        kLeftTop, "Connection Settings",       kPages, kConnections},
        {"bEmail_Settings",      makeControl<QPushButton>,      {20, 60, 220, 26},        kLeftTop, "Email Account Settings...", kPages, kConnections},
        {"sText(12)",            makeLabel,                     {20, 92, 480, 76},        kLeftTop,
         "Select this button to enter the settings which allow you to send emails from within Harborvale. "
         "These are the same settings you entered in your e-mail application. If you are not sure what these "
         "settings are you will need to contact your Internet Service Provider.",                               kPages, kConnections},
        {"bConnection_Settings", makeControl<QPushButton>,      {20, 180, 220, 26},       kLeftTop, "Connection Settings...",    kPages, kConnections},
        {"sText(11)",            makeLabel,                     {20, 212, 480, 56},       kLeftTop,
         "This is where you would enter in proxy information, if your ISP requires this. If not, simply "
         "select \"Direct Connection\" to the internet option. ",                                                kPages, kConnections},

        // Teams
        {"sText(5)",             makeControl<QLabel>,           {20, 16, 480, 22},        kLeftTop, "Import Tournament Teams",   kPages, kTeams},
        {"sTextSelSunday",       makeLabel,                     {20, 44, 480, 50},        kLeftTop, {},                          kPages, kTeams},
        {"sText(15)",            makeLabel,                     {20, 98, 480, 66},        kLeftTop,
         "Teams can be changed, edited or imported later with the File menu's \"Get Tournament Teams...\" "
         "item.\n\nFor now, select which teams you would like this file to use:",                               kPages, kTeams},
        {"pmTeams",              makeControl<QComboBox>,        {20, 166, 290, 24},       kLeftTop, {},                          kPages, kTeams},
        {"sTextFirstFour1",      makeLabel,                     {20, 196, 480, 142},      kLeftTop, kFirstFourText,              kPages, kTeams},
        {"sTextFirstFour2",      makeLabel,                     {20, 340, 480, 38},       kLeftTop, {},                          kPages, kTeams},

        // Ready
        {"Canvas2",              makeControl<Canvas>,           {213, 60, 94, 52},        kLeftTop, {},                          kPages, kReady},
        {"cRectangle1",          makeControl<cRectangle>,       {115, 130, 290, 104},     kLeftTop, {},                          kPages, kReady},
        {"StaticText6",          makeControl<QLabel>,           {135, 150, 250, 64},      kLeftTop, {},                          "cRectangle1"},
    };
    // clang-format on
    rows.append(fieldNameRows());
    // The field rows are added last, on the field-names page.
    return rows;
}

// The shipped logo, as large as fits, in the middle of a picture area.
void drawLogo(QPainter* g, const QWidget* area)
{
    // A missing or null picture leaves the area blank.
    const ShippedResources::Picture logo = ShippedResources::logo();
    if (!logo || logo->isNull())
        return;
    // Scaled to fit, then centred. For example, a 200×100 logo in a 100×51 area becomes 100×50 and
    // is drawn at (0, 0), because (51 − 50) / 2 rounds down to 0.
    const QImage scaled = logo->scaled(area->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    g->drawImage((area->width() - scaled.width()) / 2, (area->height() - scaled.height()) / 2, scaled);
}

// Takes the font by value and returns a bold copy.
QFont boldFont(QFont font)
{
    font.setBold(true);
    return font;
}

} // namespace

// Made with no parent; Run places it later.
wWizard::wWizard(PoolWindowServices& window)
    : QDialog(nullptr,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      wb(&window)
{
    setWindowTitle(QStringLiteral("Harborvale Wizard"));
    BuildWindow();
    // The scoring pane is loaded from the pool before Open, so it shows the pool's values.
    ccScorePrefs()->Initialize(window.pool());
    ConnectControls();
    Open();
}

wWizard::~wWizard() = default;

PoolDocument::WizardChoice wWizard::Run(PoolWindowServices& window)
{
    // Lives on the stack, so it is destroyed when Run returns.
    wWizard wizard(window);
    // Over the pool window it sets up, once that shows; else in the middle of the screen.
    QWidget* poolWindow = window.dialogParent();
    // A hidden pool window is not used; the wizard is then centred on the screen.
    WindowPlacer::Attach(wizard, poolWindow && poolWindow->isVisible() ? poolWindow : nullptr);
    // exec returns once a button or a file choice hides the dialog.
    ModalRun::run(wizard, Qt::ApplicationModal, [&wizard] { wizard.exec(); });
    // Read before WizardCompleted is forced true below, so a cancel still reads as cancelled.
    const PoolDocument::WizardChoice choice = wizard.Choice();
    // A cancelled wizard refuses to close until it counts as completed.
    wizard.WizardCompleted = true;
    wizard.close();
    return choice;
}

PoolDocument::WizardChoice wWizard::Choice() const
{
    using Ending = PoolDocument::WizardChoice::Ending;
    // A cancel, or an ending that never completed, gives no file and no teams.
    if (UserCancelled || !WizardCompleted)
        return {Ending::Cancelled, FolderItem(), QString()};
    if (OpenExistingFile)
        return {Ending::OpenExistingFile, file, QString()};
    // A new pool carries the team list chosen on the Teams page.
    return {Ending::NewPool, FolderItem(), startTeams};
}

void wWizard::BuildWindow()
{
    // The fixed-size constraint makes the dialog take exactly the content's size.
    auto* frame = new QVBoxLayout(this);
    frame->setContentsMargins(0, 0, 0, 0);
    frame->setSpacing(0);
    frame->setSizeConstraint(QLayout::SetFixedSize);
    m_content = new QWidget(this);
    m_layout = new WindowLayout(m_content, kDesignSize, makeLayout());
    m_content->setFixedSize(kDesignSize);
    frame->addWidget(m_content);
    // Quit is turned off in the installed menu bar while the wizard runs.
    MenuBarWidgets::Install(this, MenuBar1::Instance());
    if (MenuItem* quit = MenuBar1::Instance().FindItem(QStringLiteral("FileQuit")))
        quit->setEnabled(false);

    // No navigation button becomes auto-default, and none is made default, so Enter does not click
    // the focused button.
    for (QPushButton* button : {bCancel(), bBack(), bNext(), bFinish()})
        button->setAutoDefault(false);
    const QFont title = boldFont(DesignFonts::System());
    // Page titles: "Create a New Pool", "Connection Settings", "Import Tournament Teams" and
    // "Modifiable Field Names".
    for (int index : {2, 4, 5, 13})
        sText(index)->setFont(title);
    sTextWelcome()->setFont(boldFont(DesignFonts::System(18)));
    sTextWelcome()->setAlignment(Qt::AlignCenter);
    StaticText3()->setWordWrap(true);
    StaticText3()->setAlignment(Qt::AlignCenter);
    sTextSelSunday()->setFont(boldFont(DesignFonts::SmallSystem()));
    // The two red asterisks beside the required fields.
    for (int index : {18, 19}) {
        sText(index)->setFont(DesignFonts::System(14));
        sText(index)->setStyleSheet(QStringLiteral("color: red"));
    }
    sText(17)->setStyleSheet(QStringLiteral("color: red"));
    sText(17)->setAlignment(Qt::AlignRight | Qt::AlignTop);
    // The address and comments fields usually run over several lines.
    for (int i = 0; i < PrefsKeys::kEntryFields; ++i) {
        cbMultiline(i)->setFont(DesignFonts::SmallSystem());
        // Each box starts from the program's built-in multi-line layout for its field.
        cbMultiline(i)->setChecked(PrefsKeys::MultiLineLaidOut(i));
    }
    StaticText6()->setFont(boldFont(DesignFonts::System()));
    StaticText6()->setWordWrap(true);
    StaticText6()->setAlignment(Qt::AlignCenter);
    // The white, black-bordered, rounded panel around the closing text.
    cRectangle1()->BackgroundColor = Qt::white;
    cRectangle1()->BorderColor = Qt::black;
    cRectangle1()->arc = 5;
    // The e-mail account dialog comes from the e-mail subsystem, once it is installed.
    bEmail_Settings()->setEnabled(wb->CanShowEmailAccountSettings());
}

void wWizard::ConnectControls()
{
    // Each button runs its action; Finish and Cancel end the wizard by hiding it.
    connect(bFinish(), &QPushButton::clicked, this, &wWizard::bFinish_Action);
    connect(bNext(), &QPushButton::clicked, this, &wWizard::bNext_Action);
    connect(bBack(), &QPushButton::clicked, this, &wWizard::bBack_Action);
    connect(bCancel(), &QPushButton::clicked, this, &wWizard::bCancel_Action);
    connect(bEmail_Settings(), &QPushButton::clicked, this, &wWizard::bEmail_Settings_Action);
    connect(bConnection_Settings(), &QPushButton::clicked, this, &wWizard::bConnection_Settings_Action);
    // Button ids 0 to 2 match the rbFile index handed to rbFile_Action.
    auto* files = new QButtonGroup(this);
    for (int index : {0, 1, 2})
        files->addButton(rbFile(index), index);
    // idClicked fires only on a user click, so checking a button in code opens no file dialog.
    connect(files, &QButtonGroup::idClicked, this, &wWizard::rbFile_Action);
    for (int i = 0; i < PrefsKeys::kEntryFields; ++i)
        connect(fldInfo(i), &QLineEdit::textChanged, this, [this, i] { fldInfo_TextChange(i); });
    // Both logo areas paint the same way; each lambda lives as long as its area.
    for (Canvas* area : {Canvas1(), Canvas2()})
        connect(area, &Canvas::Paint, area, [area](QPainter* g) { drawLogo(g, area); });
}

void wWizard::Open()
{
    // Starts on Welcome, where Back is disabled.
    ShowPage(kWelcome);
    // New pool is the starting choice; setChecked does not emit idClicked.
    rbFile(0)->setChecked(true);
    // Each field gets its default name and stores it in the pool.
    for (int i = 0; i < PrefsKeys::kEntryFields; ++i)
        fldInfo_Open(i);
    pmTeams_Open();
    // Text of the last page's panel.
    StaticText6()->setText(QStringLiteral("That's it.  We are ready to create a new Harborvale 2016 file."));
    // Resets the ending flags, so the wizard starts undecided.
    Event_Open();
}

void wWizard::fldInfo_Open(int index)
{
    // The default name for this entry field.
    fldInfo(index)->setText(PrefsKeys::EntryFieldNameDefault(index));
    // Stored whether or not the text changed.
    fldInfo_TextChange(index);
}

void wWizard::pmTeams_Open()
{
    // One combo entry per shipped team list, in the same order, so a row number is also an index
    // into TeamLists.
    for (const ShippedResources::TeamListChoice& list : ShippedResources::TeamLists())
        pmTeams()->addItem(list.caption);
    // Connected after filling, so the change signal from the first added item is never seen.
    connect(pmTeams(), &QComboBox::currentIndexChanged, this, &wWizard::pmTeams_Change);
    pmTeams()->setCurrentIndex(0);
    // The first row is selected already, and the team list follows it all the same.
    pmTeams_Change(pmTeams()->currentIndex());
}

void wWizard::Event_Open()
{
    // Both ending flags start false.
    UserCancelled = false;
    WizardCompleted = false;
    // Welcome heading, Selection Sunday note, and the First Four note.
    sTextWelcome()->setText(QStringLiteral("Welcome to Harborvale 2016"));
    sTextSelSunday()->setText(
        QStringLiteral("The 2016Tournament Teams will be announced on Sunday, March 13th . "
                       "They will be offered for download approximately 2 hours after "
                       "the announcement."));
    sTextFirstFour2()->setText(QStringLiteral("These games will take place on Tuesday and Wednesday, March "
                                              "15 & 16. (Selection Sunday is March 13th). "));
}

// ---- Pages and buttons ------------------------------------------------------------------------

void wWizard::ShowPage(int page)
{
    // Switches the stack, then enables the buttons for that page.
    PageWizard()->setCurrentIndex(page);
    // For example, on page 0 Back is off; on page 6 Next is off; on pages 1 to 5 both are on.
    bBack()->setEnabled(page != kWelcome);
    bNext()->setEnabled(page != kLastPage);
}

void wWizard::bNext_Action()
{
    // Cannot pass the last page, because Next is disabled there.
    ShowPage(PageWizard()->currentIndex() + 1);
}

void wWizard::bBack_Action()
{
    ShowPage(PageWizard()->currentIndex() - 1);
}

void wWizard::bFinish_Action()
{
    // Points the panel cannot store keep the wizard open on its page, and nothing is stored.
    if (const QString problem = ccScorePrefs()->TypedValuesProblem(); !problem.isEmpty()) {
        // Tells the user what is wrong, then goes to the Scoring page.
        MessageSeam::inform(problem, this);
        ShowPage(kScoring);
        return;
    }
    try {
        // The ending flags change only when SaveSettings finishes, so a throw leaves the wizard
        // open.
        SaveSettings();
    } catch (...) {
        // What was stored before the failure stays; the user may finish again or cancel.
        MessageSeam::inform(QStringLiteral("ERROR: problem in saving file from Wizard"), this);
    }
}

// The box values go to the pool under each box's name, then scoring. WizardCompleted is set only
// after both succeed, and hiding ends exec in Run.
void wWizard::SaveSettings()
{
    for (int i = 0; i < PrefsKeys::kEntryFields; ++i)
        PrefsKeys::SetBoxValue(wb->pool(), PrefsKeys::MultiLineBox(i), cbMultiline(i)->isChecked());
    ccScorePrefs()->ApplyScoringChanges();
    WizardCompleted = true;
    hide();
}

void wWizard::bCancel_Action()
{
    // Hiding ends exec; Choice then reports Cancelled.
    UserCancelled = true;
    hide();
}

void wWizard::reject()
{
    // Escape takes the same path as the Cancel button.
    bCancel()->click();
}

void wWizard::closeEvent(QCloseEvent* event)
{
    // Only a completed wizard accepts the close; Run sets WizardCompleted first for that reason.
    if (WizardCompleted) {
        UserCancelled = false;
        event->accept();
        return;
    }
    // Otherwise the close counts as Cancel: the dialog hides, which ends exec, and stays alive for
    // Run to read.
    UserCancelled = true;
    hide();
    event->ignore();
}

void wWizard::EnableMenuItems()
{
    // Same effect as in BuildWindow: Quit is turned off.
    if (MenuItem* quit = MenuBar1::Instance().FindItem(QStringLiteral("FileQuit")))
        quit->setEnabled(false);
}

// ---- Page contents ----------------------------------------------------------------------------

void wWizard::rbFile_Action(int index)
{
    // Choice 0 is a new pool: nothing to pick.
    if (index == 0) {
        OpenExistingFile = false;
        return;
    }
    // Choice 1 opens a current-format file, choice 2 an older-format one, each with its own title
    // and filter.
    const bool currentFile = index == 1;
    OpenFileDialog dialog;
    dialog.parent = this;
    dialog.title = currentFile ? QStringLiteral("Select a File to Open")
                               : QStringLiteral("Select an Harborvale 2005 or later file...");
    dialog.initialFolder = HarborvaleGlobals::DefaultFileDirectory();
    dialog.filter =
        currentFile ? HarborvaleGlobals::DIALOG_FILTER() : HarborvaleGlobals::DIALOG_FILTER_2005();
    const FolderItem chosen = OpenFileSeam::choose(dialog);
    // An empty path means the user closed the file dialog without choosing, so the choice reverts
    // to New Pool.
    if (chosen.filePath().isEmpty()) {
        rbFile(0)->setChecked(true);
        OpenExistingFile = false;
        return;
    }
    file = chosen;
    OpenExistingFile = true;
    // A chosen file ends the wizard at once: no further pages and no Finish.
    WizardCompleted = true;
    hide();
}

void wWizard::fldInfo_TextChange(int index)
{
    // Written to the pool's setting for that field at each change, not at Finish.
    wb->pool().SetSetting(PoolKeys::EntryFieldName(index), fldInfo(index)->text());
}

void wWizard::bEmail_Settings_Action()
{
    // The pool window shows the e-mail account dialog over the wizard.
    wb->ShowEmailAccountSettings(this);
}

void wWizard::bConnection_Settings_Action()
{
    // Whether the user saved or cancelled, the dialog has stored what it should.
    dHTTP_Settings::ShowSettings(*wb, this);
}

void wWizard::pmTeams_Change(int row)
{
    // Guards against -1, which the combo reports when it has no current row, and any row outside
    // the shipped lists.
    if (row < 0 || row >= ShippedResources::TeamLists().size())
        return;
    // Keeps the list's accessor as the new pool's starting teams.
    startTeams = ShippedResources::TeamLists().at(row).accessor();
}

// ---- Controls ---------------------------------------------------------------------------------

QPushButton* wWizard::bFinish() const
{
    return m_layout->required<QPushButton>(QStringLiteral("bFinish"));
}

QPushButton* wWizard::bNext() const
{
    return m_layout->required<QPushButton>(QStringLiteral("bNext"));
}

QPushButton* wWizard::bBack() const
{
    return m_layout->required<QPushButton>(QStringLiteral("bBack"));
}

QPushButton* wWizard::bCancel() const
{
    return m_layout->required<QPushButton>(QStringLiteral("bCancel"));
}

QFrame* wWizard::Separator1() const
{
    return m_layout->required<QFrame>(QStringLiteral("Separator1"));
}

QFrame* wWizard::Separator2() const
{
    return m_layout->required<QFrame>(QStringLiteral("Separator2"));
}

QStackedWidget* wWizard::PageWizard() const
{
    // Found by the same kPages name the page rows use as their container.
    return m_layout->required<QStackedWidget>(kPages);
}

QLabel* wWizard::StaticText3() const
{
    return m_layout->required<QLabel>(QStringLiteral("StaticText3"));
}

QLabel* wWizard::StaticText6() const
{
    return m_layout->required<QLabel>(QStringLiteral("StaticText6"));
}

QRadioButton* wWizard::rbFile(int index) const
{
    // Built from the index, e.g. 2 gives "rbFile(2)", as in the layout rows.
    return m_layout->required<QRadioButton>(QStringLiteral("rbFile(%1)").arg(index));
}

QLabel* wWizard::sText(int index) const
{
    return m_layout->required<QLabel>(QStringLiteral("sText(%1)").arg(index));
}

QLineEdit* wWizard::fldInfo(int index) const
{
    return m_layout->required<QLineEdit>(QStringLiteral("fldInfo(%1)").arg(index));
}

QCheckBox* wWizard::cbMultiline(int index) const
{
    // Looked up under PrefsKeys::MultiLineBox(index), the name SaveSettings also uses as the pool
    // key. That name has to match the "cbMultiline(i)" the rows are created with.
    return m_layout->required<QCheckBox>(PrefsKeys::MultiLineBox(index));
}

QLabel* wWizard::sTextSelSunday() const
{
    return m_layout->required<QLabel>(QStringLiteral("sTextSelSunday"));
}

QLabel* wWizard::sTextWelcome() const
{
    return m_layout->required<QLabel>(QStringLiteral("sTextWelcome"));
}

QLabel* wWizard::sTextFirstFour1() const
{
    return m_layout->required<QLabel>(QStringLiteral("sTextFirstFour1"));
}

QLabel* wWizard::sTextFirstFour2() const
{
    return m_layout->required<QLabel>(QStringLiteral("sTextFirstFour2"));
}

QPushButton* wWizard::bEmail_Settings() const
{
    return m_layout->required<QPushButton>(QStringLiteral("bEmail_Settings"));
}

QPushButton* wWizard::bConnection_Settings() const
{
    return m_layout->required<QPushButton>(QStringLiteral("bConnection_Settings"));
}

Canvas* wWizard::Canvas1() const
{
    return m_layout->required<Canvas>(QStringLiteral("Canvas1"));
}

Canvas* wWizard::Canvas2() const
{
    return m_layout->required<Canvas>(QStringLiteral("Canvas2"));
}

QComboBox* wWizard::pmTeams() const
{
    return m_layout->required<QComboBox>(QStringLiteral("pmTeams"));
}

cRectangle* wWizard::cRectangle1() const
{
    return m_layout->required<cRectangle>(QStringLiteral("cRectangle1"));
}

ccScoring* wWizard::ccScorePrefs() const
{
    // The scoring pane on the Scoring page; Finish checks it and applies it.
    return m_layout->required<ccScoring>(QStringLiteral("ccScorePrefs"));
}
