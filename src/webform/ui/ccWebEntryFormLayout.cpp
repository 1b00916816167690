// The web entry form pane's controls: one table of the 120 controls with their page, geometry,
// text, help tag and start state, built through the window layout, and the wiring of their
// events to the pane's handlers.
#include "webform/ui/ccWebEntryForm.h"

#include "controls/ui/DesignFonts.h"
#include "controls/ui/WindowLayout.h"
#include "controls/ui/cButton.h"
#include "windows/ui/StaticText_URL.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>

#include <array>
#include <utility>

namespace {

using namespace WebEntryFormControls;

// The kind of control a row makes. makerOf turns it into a widget class, and push and bevel
// buttons both become QPushButton.
enum class Kind {
    Label, LinkLabel, CheckBox, Radio, Field, TextArea, Combo, PushButton, BevelButton, GroupBox,
    PictureButton, PagePanel
};

// How a label's text looks.
enum class Look {
    Plain,      // system font
    Title,      // bold, 14
    BigTitle,   // bold, 18, centred
    Caption,    // small, bold, right-aligned, beside its field
    BoldCaption,// bold system font, right-aligned (the link labels' captions)
    Hint,       // small
    Heading,    // small, bold, centred
    Description,// small, grey
    Notice,     // bold blue
    Warning,    // bold red
    Small,      // small, for controls
};

// Bit flags or-ed into Row::state, e.g. Checked | Disabled is 3. Checked sets a checkable button's
// start state in CreateControls. Disabled and Hidden become LayoutRow flags.
enum State { Checked = 1, Disabled = 2, Hidden = 4 };

// The control array a row belongs to; None marks a standalone control. Array rows are named
// "name(index)" and are made by an element maker that passes the index to the class's constructor.
enum class Array { None, StaticText1, stPanelTitle, efInfo, stTie, cbInclude, cbRequired, rbScriptType, rbWebType, rbDatabase };

// One entry of the control table: what CreateControls needs to make, place and style a control.
// The defaults let most rows leave look, state, help and container unset.
struct Row
{
    Kind kind;
    Array array;
    int index; // the element's index in its array
    const char* name;
    int page;  // -1: on the pane, or in the named container
    // Position and size in the parent's coordinates, anchored by kLeftTop when the layout row is
    // made.
    QRect geometry;
    // Caption or start text. A combo box's row carries its items here, one per line.
    QString text;
    Look look = Look::Plain;
    // Or-ed State bits.
    int state = 0;
    // Tool tip; an empty string sets none.
    QString help = {};
    // When set, the row goes into this named control and its page is ignored. GroupBox1's children
    // use page -1 and take their page through the group box.
    const char* container = nullptr;
};

// Makers of array elements: each makes its element with its index.
template <class W, int I> QWidget* makeElement(QWidget* parent)
{
    // Each instantiation bakes its index into a separate function, so the result fits a plain
    // ControlMaker pointer with no captured state.
    return new W(I, parent);
}
// Expands an index sequence 0..N-1 into an array of makeElement pointers, one per index.
template <class W, std::size_t... I> constexpr std::array<ControlMaker, sizeof...(I)> makersOf(std::index_sequence<I...>)
{
    return {&makeElement<W, int(I)>...};
}
template <class W> ControlMaker elementMaker(int index)
{
    // Built once per class: 50 makers for indices 0 to 49, which covers StaticText1's highest
    // index, 49.
    static constexpr auto makers = makersOf<W>(std::make_index_sequence<50>{});
    // at() throws std::out_of_range for an index outside 0..49 rather than reading past the array.
    return makers.at(std::size_t(index));
}

ControlMaker makerOf(const Row& row)
{
    // Array rows take their element maker first, and only standalone rows reach the kind switch. A
    // row of Kind::Label and Array::StaticText1 therefore makes a StaticText1 element, not a plain
    // QLabel.
    switch (row.array) {
    case Array::StaticText1: return elementMaker<StaticText1>(row.index);
    case Array::stPanelTitle: return elementMaker<stPanelTitle>(row.index);
    case Array::efInfo: return elementMaker<efInfo>(row.index);
    case Array::stTie: return elementMaker<stTie>(row.index);
    case Array::cbInclude: return elementMaker<cbInclude>(row.index);
    case Array::cbRequired: return elementMaker<cbRequired>(row.index);
    case Array::rbScriptType: return elementMaker<rbScriptType>(row.index);
    case Array::rbWebType: return elementMaker<rbWebType>(row.index);
    case Array::rbDatabase: return elementMaker<rbDatabase>(row.index);
    case Array::None: break;
    }
    // Standalone rows: one maker per kind, each making the widget class of that kind.
    switch (row.kind) {
    case Kind::Label: return makeControl<QLabel>;
    case Kind::LinkLabel: return makeControl<StaticText_URL>;
    case Kind::CheckBox: return makeControl<QCheckBox>;
    case Kind::Radio: return makeControl<QRadioButton>;
    case Kind::Field: return makeControl<QLineEdit>;
    case Kind::TextArea: return makeControl<QPlainTextEdit>;
    case Kind::Combo: return makeControl<QComboBox>;
    case Kind::PushButton:
    case Kind::BevelButton: return makeControl<QPushButton>;
    case Kind::GroupBox: return makeControl<QGroupBox>;
    case Kind::PictureButton: return makeControl<cButton>;
    case Kind::PagePanel: return makeControl<QStackedWidget>;
    }
    // Reached only for a Kind value outside the enum, which makes a plain label.
    return makeControl<QLabel>;
}

QString nameOf(const Row& row)
{
    // Array rows are named with their index, e.g. cbInclude index 3 becomes "cbInclude(3)". This
    // is the same form ResolveControls looks up.
    return row.array == Array::None ? QString::fromLatin1(row.name)
                                    : QStringLiteral("%1(%2)").arg(QString::fromLatin1(row.name)).arg(row.index);
}

// Shorthand for a StaticText1 element label at the given index, with no state and no container.
Row st(int index, int page, QRect geometry, QString text, Look look = Look::Plain, QString help = {})
{
    return {Kind::Label, Array::StaticText1, index, "StaticText1", page, geometry, std::move(text), look, 0, std::move(help)};
}

// Shared hints: pages 3 and 5 show the same send-to, title and redirect texts.
const QString kSendToHint = QStringLiteral(
    "The address the picks will be sent to, that is the pool manager's. Two Max: separate two addresses "
    "with a comma.");
const QString kTitleHint = QStringLiteral(
    "The title shows on the Web Entry Form and as the subject of each email you will receive.");
const QString kRedirectHint = QStringLiteral(
    "This is the Web Page (http://...) where your participants will be sent to once they successfully "
    "complete the Web Entry Form");
// Appended to the descriptions on both script pages.
const QString kScriptNote = QStringLiteral(
    "(Note: Other Form handling scripts are available and, if properly configured to process ALL form "
    "elements, will work fine. Contact your hosting provider to see what form handling processing options "
    "are available)");
// Fills both %1 placeholders with the script's file name, so the ASP and PHP pages differ only in
// that name.
QString formActionHint(const QString& script)
{
    return QStringLiteral("Specify the path to the script that will process the form. This is the location of "
                          "the script on your server. (e.g. http://www.example.com/cgi-bin/%1)\n\n"
                          "Or, if it's in the same folder as your Web Entry form, you could use a relative "
                          "path (e.g. %1)")
        .arg(script);
}

// Builds every row of the pane in creation order. The page panel comes first because page rows are
// placed into it, and GroupBox1 is listed before its children.
QList<Row> controlTable()
{
    const auto rb = [](Array array, const char* name, int index, int page, QRect geometry, QString text,
                       int state = 0, QString help = {}) {
        // Radio rows always belong to an array. The state marks the default choice, e.g. rbWebType
        // 1 (Moderate) and rbScriptType 1 (PHP).
        return Row{Kind::Radio, array, index, name, page, geometry, std::move(text), Look::Plain, state, std::move(help)};
    };
    const auto field = [](const char* name, int page, QRect geometry, QString text = {}) {
        return Row{Kind::Field, Array::None, 0, name, page, geometry, std::move(text), Look::Small};
    };
    // Check boxes are standalone. The container puts page 6's settings boxes into GroupBox1.
    const auto box = [](const char* name, int page, QRect geometry, QString text, int state = 0, QString help = {},
                        const char* container = nullptr) {
        return Row{Kind::CheckBox, Array::None, 0, name, page, geometry, std::move(text), Look::Plain, state,
                   std::move(help), container};
    };
    // The kind chooses push or bevel button, and both make a QPushButton.
    const auto button = [](Kind kind, const char* name, int page, QRect geometry, QString text, int state = 0,
                           QString help = {}) {
        return Row{kind, Array::None, 0, name, page, geometry, std::move(text), Look::Plain, state, std::move(help)};
    };

    // StaticText1 indices are not listed in order. Each index is the element's fixed identity, so
    // ResolveControls finds an element by its index, not by its position here. The rbDatabase
    // radios are likewise listed 2, 0, 1, with index 2 checked.
    QList<Row> rows = {
        // The page panel first: every page control sits in it.
        {Kind::PagePanel, Array::None, 0, "PagePanel1", -1, {0, 0, 560, 354}, {}},

        // Page 0, welcome.
        st(41, 0, {20, 70, 520, 30}, "Welcome to the Web Form Setup Wizard", Look::BigTitle),
        st(35, 0, {60, 120, 440, 110},
           "This wizard will guide you through the options to create a Web Entry Form. This form creates a Web "
           "Page to allow your users to fill out their brackets and, when submitted, can then be imported "
           "directly into Harborvale."),

        // Page 1, the method.
        st(1, 1, {23, 16, 356, 20}, "Select a Method:", Look::Title),
        rb(Array::rbWebType, "rbWebType", 0, 1, {77, 51, 400, 20}, "Simple: Form and Script hosted on our servers", 0,
           "We host the form and the script (this processes the form). Your users will fill out the Web Entry "
           "Form and an email will be sent to you which can then be uploaded into Harborvale.\n\n"
           "The drawbacks to using this option is your users will only fill out two fields (Display Name and "
           "Email) as well as not having the ability to use customized team names and records on the form. \n\n"
           "In addition, you will rely on our servers for the form and processing script. An unusual amount of "
           "traffic is expected during the first week of the tournament and you and your users may experience "
           "delays or timeouts."),
        st(10, 1, {97, 72, 440, 30},
           "Requires an Email address; Form and scripts are hosted on our servers. Team names are preset and can "
           "not be modified.", Look::Description),
        rb(Array::rbWebType, "rbWebType", 1, 1, {77, 110, 400, 20}, "Moderate: You host the form, we host the script",
           Checked,
           "The Web Entry form will be hosted on your web site but you don't need to worry about the form "
           "processing script as it will be hosted on our servers.\n\n"
           "This allows you to control the look and feel of your form as well as include more input fields for "
           "your users to fill out.\n\n"
           "The drawback to using this option is you will rely on our servers for the processing script. An "
           "unusual amount of traffic is expected during the first week of the tournament and you and your users "
           "may experience delays or timeouts."),
        st(11, 1, {97, 131, 440, 44},
           "Ideally would be stored on your web site to be accessed by your users but the web form can also be "
           "sent via email. Scripts are hosted on our servers. Database option can be used.", Look::Description),
        rb(Array::rbWebType, "rbWebType", 2, 1, {77, 183, 400, 20}, "Advanced: Form and Script hosted on your servers",
           0,
           "You are in full control and will have the reliability of using your own server for the form and "
           "processing script.\n\n"
           "The drawback is you will need to know how to set up cgi scripts to run on your server."),
        st(14, 1, {97, 204, 440, 30},
           "Requirements: Web hosting service with ASP or PHP scripting ability. Built-in ASP script requires "
           "JMail 4.4. (Database option can not be used)", Look::Description),
        rb(Array::rbWebType, "rbWebType", 3, 1, {77, 243, 400, 20}, "Just the Form: A form without server scripts", 0,
           "This option is used if you would like to have a way to collect picks without submitting a form.\n\n"
           "Your users fill out the form, select \"Generate Bracket\" and then copy the data that is generated "
           "on the form and deliver it to you, to be pasted into the Import area of Harborvale."),
        st(21, 1, {97, 264, 440, 44},
           "A web form that generates required Harborvale information. Data from the form will need to be "
           "copied/pasted into Import area of Harborvale. (Database option can not be used)", Look::Description),

        // Page 2, the database option.
        st(38, 2, {23, 16, 356, 20}, "Database Option", Look::Title),
        st(39, 2, {23, 44, 498, 100},
           "Takes the contents of a Web Form and stores it into a database on our servers. You can then import "
           "the bracket directly from within Harborvale via Import.\n\n"
           "It is recommended to use this option as using email only can be unreliable."),
        button(Kind::BevelButton, "bbSettings", 2, {30, 206, 150, 22}, "Database Settings..."),
        rb(Array::rbDatabase, "rbDatabase", 2, 2, {215, 226, 238, 20}, "Use database and email options", Checked),
        rb(Array::rbDatabase, "rbDatabase", 0, 2, {215, 186, 238, 20}, "Will not be using this option"),
        rb(Array::rbDatabase, "rbDatabase", 1, 2, {215, 206, 238, 20}, "Use database only"),

        // Page 3, the Simple method's settings.
        st(2, 3, {23, 16, 356, 20}, "Simple Method", Look::Title),
        st(0, 3, {23, 40, 498, 109},
           "Provides an easy way to capture brackets. With this option, your players will use a common web form "
           "on the Harborvale website.\n\n"
           "Fill in the fields below and a link will be generated to give to your players where they will be "
           "able to enter their picks.  This entry page will only capture Name, Email and Picks Data for each "
           "participant.\n"),
        st(5, 3, {13, 160, 160, 20}, "Send To Email Address:", Look::Caption),
        field("simple_email", 3, {180, 158, 300, 22}),
        st(4, 3, {180, 182, 360, 28}, kSendToHint, Look::Hint),
        st(6, 3, {13, 217, 160, 20}, "Title of Web Page:", Look::Caption),
        field("simple_title", 3, {180, 215, 300, 22}),
        st(25, 3, {180, 239, 360, 28}, kTitleHint, Look::Hint),
        st(46, 3, {13, 274, 160, 20}, "Redirect URL:", Look::Caption),
        field("efSimpleRedirectURL", 3, {180, 272, 300, 22}, "http://"),
        st(30, 3, {180, 296, 360, 44}, kRedirectHint, Look::Hint),

        // Page 4, the Simple method's link.
        st(7, 4, {23, 16, 356, 20}, "Simple Method", Look::Title),
        st(8, 4, {23, 44, 498, 44},
           "Here is the Link (URL) you will email to your pool participants. After they submit the form an email "
           "will be sent to the email address specified on the previous page."),
        st(9, 4, {23, 96, 498, 20}, "BE SURE TO TEST BEFORE HANDING OUT THIS URL!", Look::Notice),
        field("simple_URL", 4, {23, 122, 514, 22}),
        button(Kind::PushButton, "bOpenLink", 4, {23, 156, 160, 24}, "Open Link in Browser"),
        button(Kind::PushButton, "bCopyURL", 4, {193, 156, 170, 24}, "Copy URL to Clipboard"),
        button(Kind::PushButton, "bCreateSmpleFile", 4, {373, 156, 120, 24}, "Create File...", 0,
               "Creates a simple HTML file with link that you can email to pool participants"),
        {Kind::Label, Array::None, 0, "stWarning", 4, {23, 204, 514, 50},
         "WARNING: POOL TEAMS HAVE NOT BEEN LOADED. THIS LINK WILL NOT BE VALID ON SELECTION SUNDAY", Look::Warning},

        // Page 5, the settings of the other methods.
        {Kind::Label, Array::stPanelTitle, 0, "stPanelTitle", 5, {23, 16, 356, 20}, "Moderate or Advanced Method",
         Look::Title},
        st(13, 5, {23, 40, 498, 60},
           "Provides a way to capture brackets from a page located on your website or as an attachment to an "
           "email. If using the advanced option you will also need to set up an ASP or PHP form-handling script."),
        st(18, 5, {13, 112, 160, 20}, "Send To Email Address:", Look::Caption),
        field("efEmail", 5, {180, 110, 300, 22}),
        st(17, 5, {180, 134, 360, 28}, kSendToHint, Look::Hint),
        st(19, 5, {13, 169, 160, 20}, "Title of Web Page:", Look::Caption),
        field("efTitle", 5, {180, 167, 300, 22}),
        st(3, 5, {180, 191, 360, 28}, kTitleHint, Look::Hint),
        st(47, 5, {13, 226, 160, 20}, "Redirect URL:", Look::Caption),
        field("efRedirect", 5, {180, 224, 300, 22}, "http://"),
        st(29, 5, {180, 248, 360, 44}, kRedirectHint, Look::Hint),
        {Kind::Label, Array::None, 0, "stScriptType", 5, {13, 299, 160, 20}, "Script Type:", Look::Caption},
        rb(Array::rbScriptType, "rbScriptType", 0, 5, {186, 297, 255, 20}, "ASP (Usually used on Windows Servers)"),
        rb(Array::rbScriptType, "rbScriptType", 1, 5, {186, 318, 255, 20}, "PHP (Usually used on UNIX Servers)",
           Checked),

        // Page 6, the form's fields and settings.
        {Kind::Label, Array::stPanelTitle, 1, "stPanelTitle", 6, {23, 16, 356, 20}, "Moderate or Advanced Method",
         Look::Title},
        st(23, 6, {23, 40, 520, 34},
           "Select the fields you would like to have filled out on the Web Entry Form. If a field is required "
           "check the appropriate box below."),
        st(22, 6, {109, 84, 60, 16}, "Include", Look::Heading),
        st(24, 6, {177, 84, 62, 16}, "Required", Look::Heading),
        box("cbValidateEmail", 6, {128, 149, 120, 18}, "Validate Email", Checked,
            "Checks the email format to make sure it is vailid"),
        box("cbConfirmEmail", 6, {128, 168, 120, 18}, "Confirm Email", 0,
            "Adds a second email field to form to compare against"),
        {Kind::GroupBox, Array::None, 0, "GroupBox1", 6, {262, 80, 290, 266}, "Additional Form Settings"},
        box("cbHorizontalLayout", -1, {272, 102, 270, 20}, "Horizontal (Landscape) Form Layout", 0, {}, "GroupBox1"),
        {Kind::Label, Array::StaticText1, 48, "StaticText1", -1, {290, 121, 250, 16},
         " (2 regions on the left, 2 on the right)", Look::Hint, 0, {}, "GroupBox1"},
        {Kind::Label, Array::StaticText1, 49, "StaticText1", -1, {272, 142, 250, 16}, "Include on form:", Look::Hint, 0,
         {}, "GroupBox1"},
        box("cbShowFavButton", -1, {290, 160, 240, 20}, "Pick Favorites Button", 0, {}, "GroupBox1"),
        box("cbShowSubmit1", -1, {290, 180, 240, 20}, "Submit Button at Top", 0, {}, "GroupBox1"),
        box("cbShowSubmit2", -1, {290, 200, 240, 20}, "Submit Button in Bracket", 0, {}, "GroupBox1"),
        box("cbFillForm", -1, {272, 224, 270, 20}, "Fill Form to The Results", 0,
            "Select if creating a Sweet 16 pool, for example. This creates a form which has the picks already "
            "filled out based on The Results bracket.", "GroupBox1"),
        box("cbLimitPicks", -1, {272, 248, 270, 20}, "Limit Picks", 0,
            "Allows you to limit the number of games a user can pick", "GroupBox1"),
        {Kind::Label, Array::None, 0, "stLimitGames", -1, {272, 274, 110, 20}, "Number of games", Look::Caption,
         Disabled, {}, "GroupBox1"},
        {Kind::Combo, Array::None, 0, "comboLimitGames", -1, {386, 272, 156, 22},
         "32 (first round only)\n48 (first and second round)\n56 (up to Elight Eight)\n60 (Final Four)\n"
         "62 (Championship Game)\n63 (All games. No limitation)", Look::Small, Disabled, {}, "GroupBox1"},
        box("cbFirstFourTop", -1, {272, 304, 270, 20}, "First Four on Top", 0,
            "Puts the First Four games at the top of the bracket instead of one in each region.", "GroupBox1"),

        // Page 7, the rules and the tie-breaker.
        {Kind::Label, Array::stPanelTitle, 2, "stPanelTitle", 7, {23, 16, 356, 20}, "Moderate or Advanced Method",
         Look::Title},
        button(Kind::BevelButton, "bShowTemplate", 7, {392, 14, 120, 22}, "Edit Template..."),
        {Kind::Label, Array::StaticText1, 37, "StaticText1", 7, {23, 46, 50, 18}, "Rules:", Look::BoldCaption},
        st(15, 7, {78, 46, 460, 32},
           "Enter any rules or comments you would like to include on the Web Entry Form (TIP: For better "
           "formatting, be sure to use HTML tags):", Look::Hint),
        {Kind::TextArea, Array::None, 0, "efRules", 7, {23, 82, 514, 168}, {}},
        {Kind::Label, Array::stTie, 0, "stTie", 7, {33, 260, 116, 22}, "Tiebreaker Text:", Look::Caption},
        field("efTiebreaker", 7, {155, 260, 300, 22}, "(Total Points, final game)"),
        {Kind::Label, Array::stTie, 1, "stTie", 7, {155, 284, 380, 30},
         "This text will show up on the form to help identify what the Tiebreaker rules are.", Look::Hint},

        // Page 8, the ASP script.
        st(20, 8, {23, 16, 420, 20}, "Advanced Method - ASP Script Setup", Look::Title),
        st(16, 8, {23, 40, 498, 110},
           "This ASP Script requires your Web Server to have JMail 4.4 installed.\n" + kScriptNote +
               "\n\nMore information on JMail 4.4 can be found at the following link:"),
        {Kind::Label, Array::StaticText1, 40, "StaticText1", 8, {23, 156, 80, 20}, "JMail:", Look::BoldCaption},
        {Kind::LinkLabel, Array::None, 0, "st_url", 8, {110, 156, 400, 20}, "http://www.dimac.net/"},
        st(42, 8, {13, 192, 160, 20}, "Mail Server:", Look::Caption),
        field("efMailServer", 8, {180, 190, 300, 22}),
        st(28, 8, {180, 214, 360, 28}, "(e.g. mail.example-host.net) This is the mail server of your hosting provider.",
           Look::Hint),
        st(43, 8, {13, 250, 160, 20}, "Form Action:", Look::Caption),
        field("efSriptURL", 8, {180, 248, 300, 22}),
        st(27, 8, {180, 272, 360, 76}, formActionHint(QStringLiteral("SendMail_WebEntry.asp")), Look::Hint),

        // Page 9, the PHP script.
        st(12, 9, {23, 16, 420, 20}, "Advanced Method - PHP Script Setup", Look::Title),
        st(31, 9, {23, 40, 498, 120},
           "This PHP Script requires your Web Server to have the mail() function available (PHP 4.0 or higher).\n\n" +
               kScriptNote + "\n\nMore information on PHP can be found at:"),
        {Kind::Label, Array::StaticText1, 44, "StaticText1", 9, {23, 166, 130, 20}, "PHP Information:", Look::BoldCaption},
        {Kind::LinkLabel, Array::None, 0, "StaticText_URL1", 9, {160, 166, 300, 20}, "https://www.php.net/"},
        st(45, 9, {13, 206, 160, 20}, "Form Action:", Look::Caption),
        field("efActionPath", 9, {180, 204, 300, 22}),
        st(34, 9, {180, 228, 360, 76}, formActionHint(QStringLiteral("SendMail_WebEntry.php")), Look::Hint),

        // Under the panel, and the help button over its corner.
        button(Kind::BevelButton, "bBack", -1, {407, 359, 70, 22}, "Back", Disabled),
        button(Kind::BevelButton, "bNext", -1, {489, 359, 70, 22}, "Next"),
        button(Kind::PushButton, "bCreateFiles", -1, {162, 359, 110, 22}, "Create PHP Files", Hidden),
        button(Kind::PushButton, "bCreateASPfiles", -1, {284, 359, 110, 22}, "Create ASP Files", Hidden),
        {Kind::PictureButton, Array::None, 0, "cHelp", -1, {538, 16, 32, 32}, {}},
    };

    // The seven rows of entry fields on page 6: the name and e-mail rows above the e-mail
    // address's own boxes, the five information fields below them.
    const QStringList names = {"Display Name", "Email Address", "Info Field #1", "Info Field #2",
                               "Info Field #3", "Info Field #4", "Info Field #5"};
    // Appends three rows per field, all on page 6: its caption (an efInfo element), its Include
    // box and its Required box.
    for (int i = 0; i < 7; ++i) {
        // Rows 0 and 1 stack from y=105 in 22-pixel steps. Rows 2 to 6 restart at 192, leaving
        // room for the two e-mail check boxes at 149 and 168. For example, i=1 gives 127 and i=4
        // gives 236.
        const int top = i < 2 ? 105 + 22 * i : 192 + 22 * (i - 2);
        // The name and e-mail fields are checked and disabled, so the user cannot clear Include or
        // Required for them.
        const int fixed = i < 2 ? Checked | Disabled : 0;
        // The caption sits one pixel above its boxes, 93 wide so it ends before the Include column
        // at 128.
        rows.append({Kind::Label, Array::efInfo, i, "efInfo", 6, {13, top - 1, 93, 20}, names[i], Look::Caption});
        rows.append({Kind::CheckBox, Array::cbInclude, i, "cbInclude", 6, {128, top, 22, 20}, {}, Look::Plain, fixed});
        rows.append({Kind::CheckBox, Array::cbRequired, i, "cbRequired", 6, {197, top, 22, 20}, {}, Look::Plain, fixed});
    }
    return rows;
}

// Maps a Look to its font. Plain falls to the system font at its default size. Title is bold at 14
// and BigTitle bold at 18.
QFont fontOf(Look look)
{
    switch (look) {
    case Look::Title: {
        QFont font = DesignFonts::System(14);
        font.setBold(true);
        return font;
    }
    case Look::BigTitle: {
        QFont font = DesignFonts::System(18);
        font.setBold(true);
        return font;
    }
    case Look::BoldCaption:
    case Look::Notice:
    case Look::Warning: {
        // Bold at the system font's default size. The look's colour, if any, comes from
        // styleLabel.
        QFont font = DesignFonts::System();
        font.setBold(true);
        return font;
    }
    case Look::Caption:
    case Look::Heading: {
        // Small and bold, for captions beside fields and column headings.
        QFont font = DesignFonts::SmallSystem();
        font.setBold(true);
        return font;
    }
    case Look::Hint:
    case Look::Description:
    // Small and not bold. Description's grey comes from styleLabel.
    case Look::Small: return DesignFonts::SmallSystem();
    case Look::Plain: break;
    }
    return DesignFonts::System();
}

// Applies the rest of a Look to a label. Text is always shown as plain text, so tags in it appear
// literally.
void styleLabel(QLabel& label, Look look)
{
    label.setTextFormat(Qt::PlainText);
    // Captions and titles stay on one line. Every other look wraps within its geometry.
    label.setWordWrap(look != Look::Caption && look != Look::Title && look != Look::BigTitle);
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    // Captions align right and centre vertically so they sit against the field to their right.
    // Titles that are centred and headings centre horizontally. Everything else starts at the top
    // left.
    if (look == Look::Caption || look == Look::BoldCaption)
        alignment = Qt::AlignRight | Qt::AlignVCenter;
    else if (look == Look::BigTitle || look == Look::Heading)
        alignment = Qt::AlignHCenter | Qt::AlignTop;
    label.setAlignment(alignment);
    // Black unless the look names a colour. It is set through WindowText so only the text changes.
    QColor color(Qt::black);
    if (look == Look::Description)
        color = QColor(0x4C, 0x4C, 0x4C);
    else if (look == Look::Notice)
        color = QColor(0x00, 0x00, 0xFF);
    else if (look == Look::Warning)
        color = QColor(0xFF, 0x00, 0x00);
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, color);
    label.setPalette(palette);
}

} // namespace

// Turns the control table into layout rows, builds the WindowLayout from them, then styles each
// control it made. Flags, container and page are decided before the layout is built. Fonts, tool
// tips, label looks and check states are applied after, once the widgets exist.
void ccWebEntryForm::CreateControls()
{
    // The table is built once and used for both passes, so each name matches between creation and
    // styling.
    const QList<Row> rows = controlTable();
    QList<LayoutRow> layoutRows;
    for (const Row& row : rows) {
        // Only Disabled and Hidden become layout flags. Checked is applied after creation, in the
        // second pass.
        int flags = 0;
        if (row.state & Disabled)
            flags |= LayoutRow::Disabled;
        if (row.state & Hidden)
            flags |= LayoutRow::Hidden;
        const bool onPage = row.page >= 0;
        // An explicit container wins. Otherwise page rows go into PagePanel1, and rows with page
        // -1 and no container go on the pane itself (empty container). The page number is passed
        // only for rows placed directly in the panel.
        const QString container = row.container ? QString::fromLatin1(row.container)
                                  : onPage      ? QStringLiteral("PagePanel1")
                                                : QString();
        // Check boxes and radio buttons get their captions below: "text" would do, but a
        // combo box's items and a text field's start text go through the caption too.
        layoutRows.append({nameOf(row), makerOf(row), row.geometry, kLeftTop, row.text, container,
                           onPage && !row.container ? row.page : -1, flags});
    }
    // GroupBox1's children name their page through the group box.
    m_layout = new WindowLayout(this, QSize(570, 389), layoutRows);

    // Second pass: each control is looked up by the name it was created under, and any the layout
    // did not make is skipped.
    for (const Row& row : rows) {
        QWidget* control = m_layout->control(nameOf(row));
        if (!control)
            continue;
        // Every control gets a font, including Plain rows, which get the system font.
        control->setFont(fontOf(row.look));
        if (!row.help.isEmpty())
            control->setToolTip(row.help);
        // Only rows of Kind::Label are styled, so link labels and other controls keep their own
        // look.
        if (auto* label = qobject_cast<QLabel*>(control); label && row.kind == Kind::Label)
            styleLabel(*label, row.look);
        // Every checkable button takes its state from the table, so a row without the Checked bit
        // is actively unchecked.
        if (auto* button = qobject_cast<QAbstractButton*>(control); button && button->isCheckable())
            button->setChecked(row.state & Checked);
    }
}

// Fetches the controls the pane keeps pointers to, after CreateControls has built the layout.
// Array members are filled by name and index, and standalone controls through required<>.
void ccWebEntryForm::ResolveControls()
{
    // Looks up "name(0)" to "name(count-1)" and inserts each control that exists and casts to the
    // map's value type. A missing or mismatched element leaves a gap in the map instead of an
    // entry.
    const auto collect = [this](auto& map, const char* name, int count) {
        using Control = std::remove_pointer_t<typename std::remove_reference_t<decltype(map)>::mapped_type>;
        for (int i = 0; i < count; ++i)
            if (auto* control = dynamic_cast<Control*>(m_layout->control(QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i))))
                map.insert(i, control);
    };
    // Counts match the table. StaticText1 indices run to 49, hence 50, and the others match their
    // rows, e.g. four rbWebType radios on page 1.
    collect(m_StaticText1, "StaticText1", 50);
    collect(m_stPanelTitle, "stPanelTitle", 3);
    collect(m_efInfo, "efInfo", 7);
    collect(m_stTie, "stTie", 2);
    collect(m_cbInclude, "cbInclude", 7);
    collect(m_cbRequired, "cbRequired", 7);
    collect(m_rbScriptType, "rbScriptType", 2);
    collect(m_rbWebType, "rbWebType", 4);
    collect(m_rbDatabase, "rbDatabase", 3);

    // Standalone controls, fetched by their plain names as given in the table.
    m_PagePanel1 = m_layout->required<QStackedWidget>(QStringLiteral("PagePanel1"));
    m_simple_email = m_layout->required<QLineEdit>(QStringLiteral("simple_email"));
    m_simple_title = m_layout->required<QLineEdit>(QStringLiteral("simple_title"));
    m_simple_URL = m_layout->required<QLineEdit>(QStringLiteral("simple_URL"));
    m_bCopyURL = m_layout->required<QPushButton>(QStringLiteral("bCopyURL"));
    m_bOpenLink = m_layout->required<QPushButton>(QStringLiteral("bOpenLink"));
    m_efRules = m_layout->required<QPlainTextEdit>(QStringLiteral("efRules"));
    m_efEmail = m_layout->required<QLineEdit>(QStringLiteral("efEmail"));
    m_efTitle = m_layout->required<QLineEdit>(QStringLiteral("efTitle"));
    m_stWarning = m_layout->required<QLabel>(QStringLiteral("stWarning"));
    m_efTiebreaker = m_layout->required<QLineEdit>(QStringLiteral("efTiebreaker"));
    m_efMailServer = m_layout->required<QLineEdit>(QStringLiteral("efMailServer"));
    // Both link labels are fetched as StaticText_URL, the class their LinkLabel kind makes.
    m_st_url = m_layout->required<StaticText_URL>(QStringLiteral("st_url"));
    m_efActionPath = m_layout->required<QLineEdit>(QStringLiteral("efActionPath"));
    m_StaticText_URL1 = m_layout->required<StaticText_URL>(QStringLiteral("StaticText_URL1"));
    m_stScriptType = m_layout->required<QLabel>(QStringLiteral("stScriptType"));
    m_efRedirect = m_layout->required<QLineEdit>(QStringLiteral("efRedirect"));
    m_efSriptURL = m_layout->required<QLineEdit>(QStringLiteral("efSriptURL"));
    m_efSimpleRedirectURL = m_layout->required<QLineEdit>(QStringLiteral("efSimpleRedirectURL"));
    m_bCreateSmpleFile = m_layout->required<QPushButton>(QStringLiteral("bCreateSmpleFile"));
    m_GroupBox1 = m_layout->required<QGroupBox>(QStringLiteral("GroupBox1"));
    m_cbHorizontalLayout = m_layout->required<QCheckBox>(QStringLiteral("cbHorizontalLayout"));
    m_comboLimitGames = m_layout->required<QComboBox>(QStringLiteral("comboLimitGames"));
    m_stLimitGames = m_layout->required<QLabel>(QStringLiteral("stLimitGames"));
    m_cbLimitPicks = m_layout->required<QCheckBox>(QStringLiteral("cbLimitPicks"));
    m_cbShowSubmit2 = m_layout->required<QCheckBox>(QStringLiteral("cbShowSubmit2"));
    m_cbShowFavButton = m_layout->required<QCheckBox>(QStringLiteral("cbShowFavButton"));
    m_cbFillForm = m_layout->required<QCheckBox>(QStringLiteral("cbFillForm"));
    m_cbFirstFourTop = m_layout->required<QCheckBox>(QStringLiteral("cbFirstFourTop"));
    m_cbShowSubmit1 = m_layout->required<QCheckBox>(QStringLiteral("cbShowSubmit1"));
    m_cbConfirmEmail = m_layout->required<QCheckBox>(QStringLiteral("cbConfirmEmail"));
    m_cbValidateEmail = m_layout->required<QCheckBox>(QStringLiteral("cbValidateEmail"));
    m_bShowTemplate = m_layout->required<QPushButton>(QStringLiteral("bShowTemplate"));
    m_bbSettings = m_layout->required<QPushButton>(QStringLiteral("bbSettings"));
    m_bCreateASPfiles = m_layout->required<QPushButton>(QStringLiteral("bCreateASPfiles"));
    m_cHelp = m_layout->required<cButton>(QStringLiteral("cHelp"));
    m_bNext = m_layout->required<QPushButton>(QStringLiteral("bNext"));
    m_bBack = m_layout->required<QPushButton>(QStringLiteral("bBack"));
    m_bCreateFiles = m_layout->required<QPushButton>(QStringLiteral("bCreateFiles"));

    // No item chosen at start, and no completion: a typed limit is taken as typed.
    m_comboLimitGames->setEditable(true);
    // Without a completer, typed text is not expanded to a matching item, so Choices reads exactly
    // what was typed through currentText.
    m_comboLimitGames->setCompleter(nullptr);
    // Index -1 together with an empty edit text leaves the limit blank until the user picks or
    // types one.
    m_comboLimitGames->setCurrentIndex(-1);
    m_comboLimitGames->setEditText(QString());
    // Rules wrap at the widget's width, so the horizontal scroll bar is turned off while the
    // vertical one always shows.
    m_efRules->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_efRules->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_efRules->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_efRules->setFont(DesignFonts::System(12));
    // The wizard opens on page 0, the welcome page.
    m_PagePanel1->setCurrentIndex(0);
}
