#pragma once
// HarborvaleGlobals: the helpers every pool uses, and the little state that is truly the
// application's (the preferences store, the backdrop tile); what belongs to one pool is its
// document's.

#include "model/EntryClass.h"
#include "model/FileClass.h"
#include "model/TeamClass.h"

#include <QImage>
#include <QList>

#include <functional>
#include <memory>

namespace HarborvaleGlobals {

// The application preferences store, opened once at launch and shared by every pool window.
// Prefs() never fails: before a preferences file is opened (or when none can be) it answers an
// in-memory store.
inline std::shared_ptr<FileClass> SystemPrefs;
FileClass& Prefs();

// Message boxes. The style is an icon code (0 note, 16 stop, 32 question, 48 caution, 64 none)
// plus a button set (0 OK; 1 OK, Cancel; 2 Yes, No, Cancel; 3 Save, Don't Save, Cancel; 4 Yes,
// No; 5 Save, Don't Save; 6 Fix, Ignore). The answer is 1 for the first button of the set, 0 for
// the second (which Escape presses), 2 for the third; callers go on only on 1. With a parent the
// box is modal on that window, without one on the whole application.
int MsgBoxPC(const QString& message, QObject* parent, int style, const QString& explanation);
// A notice with one OK button.
void MsgBoxPC(const QString& message, QObject* parent, const QString& explanation);

// The folder in which open and save dialogs start: the remembered one while it is still a
// folder, else the user's Documents folder. Setting none forgets it (in the store only).
FolderItem DefaultFileDirectory();
void DefaultFileDirectorySet(const FolderItem& folder);

// True when a pool window holds this file; that window (the one furthest back, when several do)
// is brought to the front. Paths compare as canonical absolute paths, letter case included.
bool IsFileOpen(const FolderItem& file);
// True when both name the same file, compared as IsFileOpen compares them; never for no item.
bool SameFile(const FolderItem& a, const FolderItem& b);

// The shipped backdrop tile; the application shell installs its accessor at start-up.
inline std::function<QImage()> BackgroundTile;
// A picture of the given size tiled from the top-left corner with the backdrop tile. No picture
// when it cannot be made (with a message) or when the tile is missing or empty.
QImage Draw_Picture(int width, int height);

// The maker's data server (team lists, results files, the online entry database) as built in;
// every request goes to DataServer::Address(), the setting that defaults to it.
inline const QString kDataServer = QStringLiteral("https://data.harborvale.example");
// The product web site: the documentation, the About box's link and the Help menu's mail forms.
inline const QString kProductSite = QStringLiteral("https://www.harborvale.com");

// Team lists: the heading line and the line end they are normalised to.
inline const QString kTeamListHeading = QStringLiteral("Team\tRecord\tSeed\tID\tABBR");
inline const QString kTeamListLineEnd = QStringLiteral("\n");
// Normalises the line ends of a team list: every LF becomes CR, each pair of CRs one CR, each CR
// the line end. CR LF lists keep their empty lines; two LFs or two CRs in a row become one.
QString FormatPoolTeams(const QString& text);
// The teams a normalised list holds: 68 when it has 78 lines and its fifth line holds the First
// Four indexes (a comma), 65 when it has 75 lines and no comma there; 0 for any other text, for
// one without the heading, which is no team list, for First Four indexes that are not four fields
// each empty or a team 0 to 64 (no team twice), and for a team line whose ID is not its place.
int PoolTeamsCount(const QString& text);
// True when the normalised list is a team list: PoolTeamsCount gives its teams.
bool Check_Pool_Teams_Content(const QString& text);

// The value of the tag in the n-th record of a tagged text ("<row>...</row><row>...</row>"); the
// first occurrence for n of 1 or less; empty when missing. Tags match without letter case.
QString GetTagValue(const QString& text, const QString& tag, int n);
// A name for web-page files and links: ASCII letters, digits and "-" stay, "/", "(" and "_"
// become "_", everything else is dropped. A name longer than kLongestWebName is cut and ends in
// a code of the whole name, so that two long names stay two names.
inline constexpr int kLongestWebName = 100;
QString GetValidWebName(const QString& name);
// True when report definitions stored by this pool version need converting (before 0.9.4).
bool ReportsHaveChanged(const QString& version);

// Never set: the empty name selects the platform's default font.
inline const QString font_sans;
inline const QString font_print;

// File-type filters of the pool open and save dialogs; every language gets the default text.
QString DIALOG_FILTER(const QString& language = QString());
QString DIALOG_FILTER_2005(const QString& language = QString());

// Whether the pool plays the First Four, from its First Four slots (PoolKeys::FirstFourIndexes).
bool UsingFirstFour(const FileClass& poolStore);
// The transparency of a slot picture's place (BracketLook): 0 (drawn opaque) for the places 2, 3,
// 8 and 9, otherwise 1 (white drawn see-through).
int Set_Transparency(int place);

// Entry copies, IDs and counts.

// Copies every property of the source into the target's own arrays. Element 0 of the finish
// counts and of the rank history stays the target's own.
void CopyEntry(const EntryClass& source, EntryClass& target);
// Appends to the target copies of the source's participants (elements 1 on) whose quick-pick
// flag equals viriRiv, then, when appendResults is set and something was appended, a copy of
// the results (element 0) marked bogus.
void CopyBracketTypes(const QList<std::shared_ptr<EntryClass>>& source,
                      QList<std::shared_ptr<EntryClass>>& target, bool viriRiv, bool appendResults);
// An entry as a standings table ranks it, without a copy of it: the entry (read, never written),
// its score and whether it takes no place as the ranking reads them, and the rank it gives.
struct RankedEntry
{
    const EntryClass* entry = nullptr;
    double score = 0;
    bool bogus = false;
    QString rank;
};
// The same choice of entries as ranked records of the source's own participants, then, when
// results is given and something was appended, a bogus record of results (the caller's copy of
// the results, which the caller marks bogus too when its row shows it).
void CopyBracketTypes(const QList<std::shared_ptr<EntryClass>>& source, QList<RankedEntry>& target,
                      bool viriRiv, const EntryClass* results);
// The number of participants (elements 1 on) whose quick-pick flag equals viriRiv.
int BracketCountType(bool viriRiv, const QList<std::shared_ptr<EntryClass>>& entries);
// The next entry ID from the pool's counter (PoolKeys::NextID), which it advances.
int getNextID(FileClass& poolStore);
// Renumbers the participants 0, 1, 2 ... in array order; the results keep their ID. Answers
// whether any entry's ID changed.
bool ReAssignIDs(FileClass& poolStore, const QList<std::shared_ptr<EntryClass>>& poolEntries);
// Gives every entry, the results included, finish counts 0 to places.
void ReDimEntryFinishes(const QList<std::shared_ptr<EntryClass>>& entries, int places);

} // namespace HarborvaleGlobals
