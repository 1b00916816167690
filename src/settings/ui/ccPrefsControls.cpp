// ccPrefs: the pages' controls filled from the pool, and the rules that keep them consistent.
#include "settings/ui/ccPrefs.h"

#include "controls/ui/DesignFonts.h"
#include "controls/ui/FontEditField.h"
#include "mainwindow/ReportsPane.h"
#include "mainwindow/ui/wMainWin.h"
#include "model/FileClass.h"
#include "scoring/ScoringSystemClass.h"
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

void showStyledText(FontEditField* field, const std::optional<StyledText>& text)
{
    field->clear();
    if (text)
        text->ToDocument(*field->document());
}

} // namespace

void ccPrefs::SetUpControls()
{
    // The embedded panels set their own fonts.
    const QFont small = DesignFonts::SmallSystem();
    for (QCheckBox* box : findChildren<QCheckBox*>()) {
        if (m_layout->indexOf(box) >= 0)
            box->setFont(small);
    }
    for (QLabel* label : findChildren<QLabel*>()) {
        if (m_layout->indexOf(label) >= 0)
            label->setFont(small);
    }
    for (int i = 0; i < PrefsKeys::kEntryFields; ++i)
        cbMultiline(i)->setChecked(PrefsKeys::BoxKeyOf(PrefsKeys::MultiLineBox(i)).keyDefault);
    for (int i = 0; i < 5; ++i)
        cbIncludeInfo(i)->setToolTip(
            QStringLiteral("NOTE: Fields will be stripped of all carriage returns, tabs and line breaks"));

    SetUpTeams();
    SetUpAppearance();
    SetUpPayouts();

    for (const char* mark : {"sText(1)", "sText(2)", "sText(3)"})
        control<QLabel>(mark)->setStyleSheet(QStringLiteral("color: red"));
    control<QLabel>(QStringLiteral("sText(1)"))->setFont(DesignFonts::SmallSystem(10));
    control<QLabel>(QStringLiteral("sText(0)"))->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    efHeaderST()->setAlignment(Qt::AlignHCenter);
    efHeaderST()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    efHeaderST()->setToolTip(QStringLiteral(
        "This shows up on the selected reports printed page. Each report can have a different header."));
    efFooterST()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    efFooterST()->setToolTip(QStringLiteral(
        "This shows up on the selected reports printed page. Each report can have a different footer."));
    control<QCheckBox>(QStringLiteral("cbReportsDisplayTitle"))
        ->setToolTip(QStringLiteral("This will display the title of the report when you are printing"));
    control<QCheckBox>(QStringLiteral("cbReportsShowDate"))
        ->setToolTip(QStringLiteral("This will display today's date on the report when you are printing"));

    // The rules follow every change of their boxes, the program's included.
    connect(control<QCheckBox>(QStringLiteral("cbBracketType")), &QCheckBox::toggled, this,
            &ccPrefs::cbBracketType_Action);
    connect(control<QCheckBox>(QStringLiteral("cbBracketLinks")), &QCheckBox::toggled, this,
            &ccPrefs::cbBracketLinks_Action);
    connect(control<QCheckBox>(QStringLiteral("cbReportsDisplayTitle")), &QCheckBox::toggled, this,
            &ccPrefs::cbReportsDisplayTitle_Action);
    connect(cbUpdateScores(), &QCheckBox::toggled, this, &ccPrefs::cbUpdateScores_Action);
    for (int i = 0; i < PrefsKeys::kEntryFields; ++i)
        connect(fldInfo(i), &QLineEdit::textChanged, this, [this, i] { fldInfo_TextChange(i); });
}

void ccPrefs::LoadBox(const QString& box)
{
    control<QCheckBox>(box)->setChecked(PrefsKeys::BoxValue(*fc, box));
}

void ccPrefs::InitializeControls()
{
    using namespace PrefsKeys;
    for (int i = 0; i < kEntryFields; ++i)
        cbMultiline(i)->setChecked(BoxValue(*fc, MultiLineBox(i), cbMultiline(i)->isChecked()));
    for (const char* box : {"cbHelpTags", "cbGUIvisuals", "cbVerifyBrackets"})
        LoadBox(box);
    control<QLineEdit>(QStringLiteral("efPoolTitle"))
        ->setText(fc->GetString(kPoolTitleKey, kPoolTitleDefault));
    for (const QString& box : kReportBoxes) {
        if (box == QLatin1String("cbInclDontCountsinPct") && wb->pool().legacyScoring())
            control<QCheckBox>(box)->setChecked(
                BoxValue(*fc, box, wb->pool().legacyScoring()->prefUseDontCountsInPct));
        else
            LoadBox(box);
    }
    control<QLineEdit>(QStringLiteral("efWebTableRows"))
        ->setText(IntegerText(fc->GetInteger(kTableRowsKey, kTableRowsDefault)));
    control<QComboBox>(QStringLiteral("cBoxWebReportExtension"))
        ->setCurrentText(fc->GetString(kReportExtensionKey, ccl ? ccl->HTML_EXT() : kReportExtensionDefault));
    control<QComboBox>(QStringLiteral("cBoxScoreFormat"))
        ->setCurrentText(fc->GetString(kScoreFormatKey, kScoreFormatDefault));
    LoadBox(QStringLiteral("cbIncludeEmalLink"));
    for (int i = 0; i < 5; ++i) {
        LoadBox(IncludeInfoBox(i));
        cbIncludeInfo(i)->setText(fc->GetString(EntryFieldNameKey(i + 2), cbIncludeInfo(i)->text()));
    }
    for (const char* box : {"cbDisplayDate", "cbDisplayTime", "cbCompactView", "cbBracketLinks"})
        LoadBox(box);
    const auto [width, height] = PopupDimensions(fc->GetString(kPopupDimensionsKey, kPopupDimensionsDefault));
    control<QLineEdit>(QStringLiteral("efBktWinPopupWidth"))->setText(width);
    control<QLineEdit>(QStringLiteral("efBktWinPopupHeight"))->setText(height);
    LoadBox(QStringLiteral("cbPrintEmail"));
    control<QLineEdit>(QStringLiteral("efReportsHeaderMargin"))
        ->setText(MarginText(fc->GetDouble(kHeaderMarginKey, kMarginDefault)));
    control<QLineEdit>(QStringLiteral("efReportsFooterMargin"))
        ->setText(MarginText(fc->GetDouble(kFooterMarginKey, kMarginDefault)));
    for (const char* box : {"cbReportsDisplayTitle", "cbReportsShowDate", "cbDisplayPageNumbers"})
        LoadBox(box);
    showStyledText(efHeaderST(), StyledTextOf(*fc, kHeaderKey));
    showStyledText(efFooterST(), StyledTextOf(*fc, kFooterKey));

    // A box loaded with the value it had raises no change; its rule holds all the same.
    cbBracketLinks_Action();
    cbReportsDisplayTitle_Action();
}

void ccPrefs::cbBracketType_Action()
{
    const bool on = control<QCheckBox>(QStringLiteral("cbBracketType"))->isChecked();
    control<QCheckBox>(QStringLiteral("cbIncludeEmalLink"))->setEnabled(on);
    for (int i = 0; i < 5; ++i)
        cbIncludeInfo(i)->setEnabled(on);
}

void ccPrefs::cbBracketLinks_Action()
{
    const bool on = control<QCheckBox>(QStringLiteral("cbBracketLinks"))->isChecked();
    for (const char* name :
         {"efBktWinPopupWidth", "efBktWinPopupHeight", "stBktWinPopupText(0)", "stBktWinPopupText(1)"})
        control<QWidget>(name)->setEnabled(on);
}

void ccPrefs::cbReportsDisplayTitle_Action()
{
    control<QCheckBox>(QStringLiteral("cbReportsShowDate"))
        ->setEnabled(control<QCheckBox>(QStringLiteral("cbReportsDisplayTitle"))->isChecked());
}

void ccPrefs::cbUpdateScores_Open()
{
    cbUpdateScores()->setChecked(fc->GetBoolean(PrefsKeys::kUpdateResultsKey, false));
}

void ccPrefs::cbUpdateScores_Action()
{
    // Stored at once: Cancel does not take it back.
    fc->SetBoolean(PrefsKeys::kUpdateResultsKey, cbUpdateScores()->isChecked());
}

void ccPrefs::fldInfo_Open(int index)
{
    fldInfo(index)->setText(
        fc->GetString(PrefsKeys::EntryFieldNameKey(index), PrefsKeys::EntryFieldNameDefault(index)));
    // A text equal to the field's own raises no change; the caption follows it all the same.
    fldInfo_TextChange(index);
}

void ccPrefs::fldInfo_TextChange(int index)
{
    if (index >= 2)
        cbIncludeInfo(index - 2)->setText(fldInfo(index)->text());
}
