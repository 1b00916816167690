// ccPrefs: the pages' controls filled from the pool, and the rules that keep them consistent.
#include "settings/ui/ccPrefs.h"

#include "controls/ui/DesignFonts.h"
#include "controls/ui/FontEditField.h"
#include "controls/ui/numberTextField.h"
#include "model/FileClass.h"
#include "model/PoolKeys.h"
#include "pool/PoolDocument.h"
#include "settings/PrefsKeys.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {

// The Reports page's boxes read in the order of the load.
const QStringList kReportBoxes = {
    "cbDisplayTitle",
    "cbTeamRecords",
    "cbWebScores",
    "cbMovement",
    "cbShowResults",
    "cbIncludeUpsetsInTotal",
    "cbIncludeUpsetsInScores",
    "cbTeamsEliminated",
    "cbPromptPossibles",
    "cbBracketHorizontal",
    "cbInclDontCountsinPct",
    "cbIncludeBogusEntires",
    "cbShowFiles",
    "cbCreateXMLFiles",
};

// Clears the field before writing, so a text the pool does not hold shows as an empty field and
// never leaves an earlier page's runs behind.
void showStyledText(FontEditField* field, const std::optional<StyledText>& text)
{
    field->clear();
    if (text)
        text->ToDocument(*field->document());
}

} // namespace

// Runs once to dress the controls: fonts, colours, alignments and tooltips, then the Teams,
// Appearance and Payouts setups, then the signal connections that keep the enabling rules and the
// include-info captions current.
void ccPrefs::SetUpControls()
{
    // The embedded panels set their own fonts.
    const QFont small = DesignFonts::SmallSystem();
    // indexOf returns -1 for a widget that m_layout does not hold directly, so only boxes and
    // labels placed straight in that layout get the small font.
    for (QCheckBox* check : findChildren<QCheckBox*>()) {
        if (m_layout->indexOf(check) >= 0)
            check->setFont(small);
    }
    for (QLabel* label : findChildren<QLabel*>()) {
        if (m_layout->indexOf(label) >= 0)
            label->setFont(small);
    }
    // Each multi-line box starts at its laid-out state; InitializeControls later overwrites only
    // those the pool has a flag for.
    for (int i = 0; i < PrefsKeys::kEntryFields; ++i)
        cbMultiline(i)->setChecked(PrefsKeys::MultiLineLaidOut(i));
    // Five include-info boxes, one for each entry field from index 2 on, which is how
    // fldInfo_TextChange and InitializeControls map them.
    for (int i = 0; i < 5; ++i)
        cbIncludeInfo(i)->setToolTip(
            QStringLiteral("NOTE: Fields will be stripped of all carriage returns, tabs and line breaks"));

    SetUpTeams();
    SetUpAppearance();
    SetUpPayouts();

    // Marks 1 to 3 are the "* Required Field" note and the two asterisks beside the first two
    // field-name rows; mark 0 is the page title.
    for (int mark : {1, 2, 3})
        m_sText[mark]->setStyleSheet(QStringLiteral("color: red"));
    m_sText[1]->setFont(DesignFonts::SmallSystem(10));
    m_sText[0]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    // The header is meant to be a single centred line, so it never scrolls, while the taller
    // footer always shows its scroll bar.
    efHeaderST()->setAlignment(Qt::AlignHCenter);
    efHeaderST()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    efHeaderST()->setToolTip(QStringLiteral(
        "This shows up on the selected reports printed page. Each report can have a different header."));
    efFooterST()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    efFooterST()->setToolTip(QStringLiteral(
        "This shows up on the selected reports printed page. Each report can have a different footer."));
    box(QStringLiteral("cbReportsDisplayTitle"))
        ->setToolTip(QStringLiteral("This will display the title of the report when you are printing"));
    box(QStringLiteral("cbReportsShowDate"))
        ->setToolTip(QStringLiteral("This will display today's date on the report when you are printing"));

    // The rules follow every change of their boxes, the program's included.
    connect(box(QStringLiteral("cbBracketType")), &QCheckBox::toggled, this, &ccPrefs::cbBracketType_Action);
    // Each rule only enables or disables controls; none of them writes to the pool.
    connect(box(QStringLiteral("cbBracketLinks")), &QCheckBox::toggled, this,
            &ccPrefs::cbBracketLinks_Action);
    connect(box(QStringLiteral("cbReportsDisplayTitle")), &QCheckBox::toggled, this,
            &ccPrefs::cbReportsDisplayTitle_Action);
    // Every toggle writes the pool at once, including one caused by setChecked in
    // cbUpdateScores_Open when the stored value differs from the box.
    connect(cbUpdateScores(), &QCheckBox::toggled, this, &ccPrefs::cbUpdateScores_Action);
    // i is captured by value, so each field's lambda keeps its own index after the loop ends.
    for (int i = 0; i < PrefsKeys::kEntryFields; ++i)
        connect(fldInfo(i), &QLineEdit::textChanged, this, [this, i] { fldInfo_TextChange(i); });
}

// The box's object name doubles as its key: PrefsKeys::BoxValue reads the stored value by that
// name.
void ccPrefs::LoadBox(const QString& name)
{
    box(name)->setChecked(PrefsKeys::BoxValue(pool().fc(), name));
}

// Copies the pool's stored values into the pages' controls; the enabling rules are applied by hand
// at the end.
void ccPrefs::InitializeControls()
{
    using namespace PrefsKeys;
    const FileClass& stored = pool().fc();
    // A field the pool has no flag for keeps its box as laid out.
    for (int i = 0; i < kEntryFields; ++i) {
        // Only fields the pool has a multi-line flag for are loaded.
        if (pool().HasSetting(PoolKeys::EntryFieldMultiLine(i)))
            LoadBox(MultiLineBox(i));
    }
    for (const char* name : {"cbHelpTags", "cbGUIvisuals", "cbVerifyBrackets"})
        LoadBox(name);
    m_efPoolTitle->setText(stored.GetString(PoolKeys::PoolTitle));
    for (const QString& name : kReportBoxes)
        LoadBox(name);
    // IntegerText turns the stored row count back into the text the number field shows.
    m_efWebTableRows->setText(IntegerText(stored.GetInteger(PoolKeys::TableRows)));
    // On an editable combo, setCurrentText sets the edit text, so a stored extension outside the
    // listed items still shows as stored.
    m_cBoxWebReportExtension->setCurrentText(stored.GetString(PoolKeys::ReportExtension));
    m_cBoxScoreFormat->setCurrentText(stored.GetString(PoolKeys::ScoreFormat));
    LoadBox(QStringLiteral("cbIncludeEmalLink"));
    // Box i takes the name of entry field i + 2, the same offset fldInfo_TextChange uses.
    for (int i = 0; i < 5; ++i) {
        LoadBox(IncludeInfoBox(i));
        // The layout's caption stays while the pool does not name the field.
        if (pool().HasSetting(PoolKeys::EntryFieldName(i + 2)))
            cbIncludeInfo(i)->setText(stored.GetString(PoolKeys::EntryFieldName(i + 2)));
    }
    for (const char* name : {"cbDisplayDate", "cbDisplayTime", "cbCompactView", "cbBracketLinks"})
        LoadBox(name);
    // PopupDimensions splits the single stored string into the width and height texts.
    const auto [width, height] = PopupDimensions(stored.GetString(PoolKeys::PopupDimensions));
    m_efBktWinPopupWidth->setText(width);
    m_efBktWinPopupHeight->setText(height);
    LoadBox(QStringLiteral("cbPrintEmail"));
    m_efReportsHeaderMargin->setText(MarginText(stored.GetDouble(PoolKeys::PrintHeaderMargin)));
    m_efReportsFooterMargin->setText(MarginText(stored.GetDouble(PoolKeys::PrintFooterMargin)));
    for (const char* name : {"cbReportsDisplayTitle", "cbReportsShowDate", "cbDisplayPageNumbers"})
        LoadBox(name);
    // An absent optional leaves the field cleared.
    showStyledText(efHeaderST(), StyledTextOf(stored, PoolKeys::PrintHeader));
    showStyledText(efFooterST(), StyledTextOf(stored, PoolKeys::PrintFooter));

    // A box loaded with the value it had raises no change; its rule holds all the same.
    cbBracketLinks_Action();
    cbReportsDisplayTitle_Action();
}

// The email link box and the five include-info boxes are usable only while the JavaScript bracket
// box is checked.
void ccPrefs::cbBracketType_Action()
{
    const bool on = box(QStringLiteral("cbBracketType"))->isChecked();
    box(QStringLiteral("cbIncludeEmalLink"))->setEnabled(on);
    for (int i = 0; i < 5; ++i)
        cbIncludeInfo(i)->setEnabled(on);
}

// The layout starts these four controls disabled; this rule enables them together while the links
// box is checked.
void ccPrefs::cbBracketLinks_Action()
{
    const bool on = box(QStringLiteral("cbBracketLinks"))->isChecked();
    for (QWidget* dimension : std::initializer_list<QWidget*>{m_efBktWinPopupWidth, m_efBktWinPopupHeight,
                                                              m_stBktWinPopupText[0], m_stBktWinPopupText[1]})
        dimension->setEnabled(on);
}

// The date box sits indented under the title box and is usable only while the title box is
// checked.
void ccPrefs::cbReportsDisplayTitle_Action()
{
    box(QStringLiteral("cbReportsShowDate"))
        ->setEnabled(box(QStringLiteral("cbReportsDisplayTitle"))->isChecked());
}

void ccPrefs::cbUpdateScores_Open()
{
    // The stored setting is read as a bool.
    cbUpdateScores()->setChecked(pool().Setting(PoolKeys::UpdateTheResults).toBool());
}

void ccPrefs::cbUpdateScores_Action()
{
    // Set at once: Cancel does not take it back.
    pool().SetSetting(PoolKeys::UpdateTheResults, cbUpdateScores()->isChecked());
}

void ccPrefs::fldInfo_Open(int index)
{
    const PoolKey key = PoolKeys::EntryFieldName(index);
    // A field the pool has no name for shows the default for its index.
    fldInfo(index)->setText(pool().HasSetting(key) ? pool().Setting(key).toString()
                                                   : PrefsKeys::EntryFieldNameDefault(index));
    // A text equal to the field's own raises no change; the caption follows it all the same.
    fldInfo_TextChange(index);
}

void ccPrefs::fldInfo_TextChange(int index)
{
    // Fields 0 and 1 have no include-info box; fields 2 and up map to boxes 0 and up, so for
    // example field 4 sets the caption of box 2.
    if (index >= 2)
        cbIncludeInfo(index - 2)->setText(fldInfo(index)->text());
}
