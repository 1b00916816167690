#pragma once
// ShippedResources: the files delivered in the application's Resources folder, one accessor per
// file, named after the file without its extension. Texts are read once on first use; pictures
// are looked for until found, then kept and shared.

#include <QImage>
#include <QList>
#include <QString>

#include <memory>

namespace ShippedResources {

// The Resources folder: the environment variable HARBORVALE_RESOURCES when set, otherwise the
// folder "Resources" beside the executable. Empty when neither can be told.
QString ResourcesFolder();
// The file of that name inside the Resources folder; empty when the folder cannot be told.
QString ResourcePath(const QString& fileName);

// ---- Shipped texts ------------------------------------------------------------------------
QString HV_WebEntryForm_Template_Vert_no_submit();
QString HV_WebEntryForm_Template_Horz();
QString HV_WebEntryForm_Template_Vert();
QString BracketJavaScript();
QString BracketJavaTemplate_horz();
QString BracketJavaTemplate_vert();
QString BracketTemplate_horz();
QString BracketTemplate_vert();
QString ReportTemplate();
QString HV_SendMail_WebEntry_Template();
QString PHP_SendMail_WebEntry_Template();
QString cssthemes(); // "css themes", with its blank
QString DefaultPreferences();
QString EmailHelp();
QString FTPManagerTips();
QString HarborvaleTips();
QString ReportsList();
QString SampleBracket();
QString SampleReport();
QString ScoringOptions();
QString SortTable();
QString WebFormHelp();
QString BracketStyles1();
QString MasterStyles1();

// ---- Shipped tournament team lists ----------------------------------------------------------
QString Teams_2014_Men();
QString Teams_2014_Men_FF();
QString Teams_2014_Men_NIT();
QString Teams_2014_Women();
QString Teams_2013_Men();
QString Teams_2013_Men_FF();
QString Teams_2013_Men_NIT();
QString Teams_2013_Women();
QString Teams_2012_Men();
QString Teams_2012_Men_FF();
QString Teams_2012_Men_NIT();
QString Teams_2012_Women();
QString Teams_2011_Men();
QString Teams_2011_Men_FF();
QString Teams_2011_Men_NIT();
QString Teams_2011_Women();
QString Teams_2010_Men();
QString Teams_2009_Men();
QString Teams_2008_Men();
QString Teams_2007_Men();
QString Teams_2006_Men();

// The team lists as the new-pool wizard offers them, row 0 at the top.
struct TeamListChoice
{
    QString caption;
    QString (*accessor)();
};
const QList<TeamListChoice>& TeamLists();

// Empties the cache of every shipped text and team list; run once at process end.
void ReleaseTexts();

// ---- Shipped pictures -----------------------------------------------------------------------
using Picture = std::shared_ptr<QImage>;

// Composites: each carries the transparency of its mask picture (the accessor that follows it).
Picture appearance();
Picture appearance_mask();
Picture bracket();
Picture bracket_mask();
Picture fields();
Picture fields_mask();
Picture ftp2();
Picture ftp2Mask();
Picture import();
Picture import_mask();
Picture logo();
Picture logo_mask();
Picture mail();
Picture mail_mask();
Picture mail_pref();
Picture mail_pref_mask();
Picture newFile();
Picture newFile_mask();
Picture open_folder();
Picture open_folder_mask();
Picture payouts();
Picture payouts_mask();
Picture print();
Picture print_mask();
Picture reports_toolbar();
Picture reports_toolbar_mask();
Picture save();
Picture save_mask();
Picture scoring();
Picture scoring_mask();
Picture settings();
Picture settings_mask();
Picture Web();
Picture Web_mask();
Picture webform();
Picture webform_mask();
Picture column2_16x16();
Picture column2_16x16Mask();
Picture download();
Picture download_mask();
Picture Help_down();
Picture Help_mask();

// Plain pictures for buttons and panes.
Picture AddButton();
Picture RemoveButton();
Picture ActionMenuButton();
Picture HelpButton();
Picture DeleteButton();
Picture ok();
Picture xcancel();
Picture popupmenuIcon();
Picture ftpUpLevel();
Picture ftp_connect();
Picture ftp_stop();
Picture Help();
Picture PicAdd();
Picture PicAddPressed();
Picture PicAddDisabled();
Picture PicRemove();
Picture PicRemovePressed();
Picture PicRemoveDisabled();
Picture background(); // tile of the bracket backdrop

// Backgrounds of the bracket's team slots.
Picture BlueLtRd();
Picture BlueDkRd();
Picture SilverLtSq();
Picture SilverDkSq();
Picture BlueLtSq();
Picture BlueDkSq();
Picture LimeLtRd();
Picture LimeDkRd();
Picture RedltSq();
Picture RedDkSq();

// The ten slot backgrounds in their fixed positions 0 to 9, with the captions the appearance
// page shows. Position 8 is the default behind an empty slot, position 2 behind a team.
struct SlotPicture
{
    QString caption;
    Picture (*accessor)();
};
const QList<SlotPicture>& SlotPictures();
inline constexpr int kDefaultEmptySlotPicture = 8;
inline constexpr int kDefaultTeamSlotPicture = 2;

} // namespace ShippedResources
