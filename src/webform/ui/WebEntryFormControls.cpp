/*
 * Gives each of the pane's nine control arrays a default-constructed element. Each element copies
 * the set-up of its array's first laid-out element and is placed on the wizard page that set-up
 * names, or on the pane itself when that page is missing. It forwards its clicks to the pane's
 * handler for its array and offers itself to the pane under index 0. Labels are set up through
 * applyLabel and buttons through applyButton, both from one SetUp record whose defaults cover the
 * usual case. The pane keeps a control already registered at index 0, so a default-constructed
 * element does not replace the laid-out one.
 */
#include "webform/ui/WebEntryFormControls.h"

#include "controls/ui/DesignFonts.h"
#include "webform/ui/ccWebEntryForm.h"

#include <QStackedWidget>

namespace WebEntryFormControls {

namespace {

// The standard set-up of an array: its first laid-out element. page counts the wizard's pages
// from 1.
struct SetUp
{
    // Position and size relative to the page widget that becomes the parent, not to the pane.
    QRect geometry;
    // Converted by pageOf to the stacked widget's 0-based index: page 4 becomes widget(3).
    int page;
    QString text;
    QFont font;
    // Read only by applyLabel; applyButton ignores alignment and wordWrap.
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    bool wordWrap = false;
    // Read only by applyButton; labels have no checked state.
    bool checked = false;
    bool enabled = true;
    // Becomes the tool tip; an empty string gives none.
    QString help = {};
};

// Takes the font by value, so the caller's font, such as a shared design font, stays unbolded.
QFont bold(QFont font)
{
    font.setBold(true);
    return font;
}

// Falls back to the pane when there is no stacked widget or the page number is out of range. In
// both cases QStackedWidget or page() returns null.
QWidget* pageOf(ccWebEntryForm& pane, int page)
{
    QWidget* shown = pane.page(page - 1);
    return shown ? shown : &pane;
}

void applyLabel(QLabel& label, ccWebEntryForm& pane, const SetUp& setUp)
{
    label.setParent(pageOf(pane, setUp.page));
    label.setGeometry(setUp.geometry);
    label.setText(setUp.text);
    // Plain text, so a text containing markup characters is shown literally rather than detected
    // as rich text.
    label.setTextFormat(Qt::PlainText);
    label.setFont(setUp.font);
    label.setAlignment(setUp.alignment);
    label.setWordWrap(setUp.wordWrap);
    label.setToolTip(setUp.help);
    label.setEnabled(setUp.enabled);
    // Needed because a widget given a new parent is hidden until it is shown explicitly.
    label.setVisible(true);
}

void applyButton(QAbstractButton& button, ccWebEntryForm& pane, const SetUp& setUp)
{
    button.setParent(pageOf(pane, setUp.page));
    button.setGeometry(setUp.geometry);
    button.setText(setUp.text);
    button.setFont(setUp.font);
    button.setChecked(setUp.checked);
    button.setEnabled(setUp.enabled);
    button.setToolTip(setUp.help);
    // Lets both Tab and a click give the button focus.
    button.setFocusPolicy(Qt::StrongFocus);
    button.setVisible(true);
}

const QString kSimpleMethodText = QStringLiteral(
    "Provides an easy way to capture brackets. With this option, your players will use a common web form on "
    "the Harborvale website.\n\n"
    "Fill in the fields below and a link will be generated to give to your players where they will be able to "
    "enter their picks.  This entry page will only capture Name, Email and Picks Data for each participant.\n");

const QString kSimpleHelp = QStringLiteral(
    "We host the form and the script (this processes the form). Your users will fill out the Web Entry Form and "
    "an email will be sent to you which can then be uploaded into Harborvale.\n\n"
    "The drawbacks to using this option is your users will only fill out two fields (Display Name and Email) as "
    "well as not having the ability to use customized team names and records on the form. \n\n"
    "In addition, you will rely on our servers for the form and processing script. An unusual amount of traffic "
    "is expected during the first week of the tournament and you and your users may experience delays or "
    "timeouts.");

} // namespace

StaticText1::StaticText1(int index, QWidget* parent) : Indexed(index, parent) {}
StaticText1::StaticText1(ccWebEntryForm& pane) : Indexed(0, &pane)
{
    // Page 4 text with word wrap on; the positional fields run geometry, page, text, font,
    // alignment, then wordWrap.
    applyLabel(*this, pane, {{23, 40, 498, 109}, 4, kSimpleMethodText, DesignFonts::System(), Qt::AlignLeft | Qt::AlignTop, true});
    pane.Register(this);
}

stPanelTitle::stPanelTitle(int index, QWidget* parent) : Indexed(index, parent) {}
stPanelTitle::stPanelTitle(ccWebEntryForm& pane) : Indexed(0, &pane)
{
    applyLabel(*this, pane, {{23, 16, 356, 20}, 6, QStringLiteral("Moderate or Advanced Method"), bold(DesignFonts::System(14))});
    pane.Register(this);
}

efInfo::efInfo(int index, QWidget* parent) : Indexed(index, parent) {}
efInfo::efInfo(ccWebEntryForm& pane) : Indexed(0, &pane)
{
    applyLabel(*this, pane, {{13, 104, 93, 20}, 7, QStringLiteral("Display Name"), DesignFonts::SmallSystem(), Qt::AlignRight | Qt::AlignVCenter});
    pane.Register(this);
}

stTie::stTie(int index, QWidget* parent) : Indexed(index, parent) {}
stTie::stTie(ccWebEntryForm& pane) : Indexed(0, &pane)
{
    applyLabel(*this, pane, {{33, 260, 116, 22}, 8, QStringLiteral("Tiebreaker Text:"), bold(DesignFonts::SmallSystem()), Qt::AlignRight | Qt::AlignVCenter});
    pane.Register(this);
}

cbInclude::cbInclude(int index, QWidget* parent) : Indexed(index, parent) {}
cbInclude::cbInclude(ccWebEntryForm& pane) : Indexed(0, &pane)
{
    // The trailing values are alignment (ignored by buttons), wordWrap false, checked true and
    // enabled false, so the element starts ticked but cannot be clicked.
    applyButton(*this, pane, {{128, 105, 22, 20}, 7, {}, DesignFonts::System(), {}, false, true, false});
    // The pane is the connection's context object, so the connection ends when the pane is
    // destroyed and the captured pane reference is never used after that.
    QObject::connect(this, &QCheckBox::clicked, &pane, [this, &pane] { pane.cbInclude_Action(*this); });
    pane.Register(this);
}

cbRequired::cbRequired(int index, QWidget* parent) : Indexed(index, parent) {}
cbRequired::cbRequired(ccWebEntryForm& pane) : Indexed(0, &pane)
{
    applyButton(*this, pane, {{197, 105, 22, 20}, 7, {}, DesignFonts::System(), {}, false, true, false});
    QObject::connect(this, &QCheckBox::clicked, &pane, [this, &pane] { pane.cbRequired_Action(*this); });
    pane.Register(this);
}

rbScriptType::rbScriptType(int index, QWidget* parent) : Indexed(index, parent) {}
rbScriptType::rbScriptType(ccWebEntryForm& pane) : Indexed(0, &pane)
{
    // Page 6, index 0, which the pane reads as ASP.
    applyButton(*this, pane, {{186, 297, 255, 20}, 6, QStringLiteral("ASP (Usually used on Windows Servers)"), DesignFonts::SmallSystem()});
    QObject::connect(this, &QRadioButton::clicked, &pane, [this, &pane] { pane.rbScriptType_Action(*this); });
    pane.Register(this);
}

rbWebType::rbWebType(int index, QWidget* parent) : Indexed(index, parent) {}
rbWebType::rbWebType(ccWebEntryForm& pane) : Indexed(0, &pane)
{
    SetUp setUp{{77, 51, 400, 20}, 2, QStringLiteral("Simple: Form and Script hosted on our servers"), DesignFonts::System()};
    // Set after construction because positional initialisation would otherwise need every field
    // before help to be spelled out.
    setUp.help = kSimpleHelp;
    applyButton(*this, pane, setUp);
    QObject::connect(this, &QRadioButton::clicked, &pane, [this, &pane] { pane.rbWebType_Action(*this); });
    pane.Register(this);
}

rbDatabase::rbDatabase(int index, QWidget* parent) : Indexed(index, parent) {}
rbDatabase::rbDatabase(ccWebEntryForm& pane) : Indexed(0, &pane)
{
    SetUp setUp{{215, 226, 238, 20}, 3, QStringLiteral("Use database and email options"), DesignFonts::System()};
    // Starts selected, matching the database-and-email option whose set-up it copies.
    setUp.checked = true;
    applyButton(*this, pane, setUp);
    QObject::connect(this, &QRadioButton::clicked, &pane, [this, &pane] { pane.rbDatabase_Action(*this); });
    pane.Register(this);
}

} // namespace WebEntryFormControls
