#pragma once
// PrintModule: brackets printed on paper, one landscape page per bracket: a blank bracket, the
// entries selected in the bracket page's list, or every bracket of the pool with the results
// first. The page is drawn in points (1/72 inch) on any painter; the job scales the printer's
// painter so that a point is a point at any resolution.

#include "model/PrinterSettings.h"

#include <QPicture>
#include <QString>

#include <array>

class EntryClass;
class PoolWindowServices;
class QPainter;

namespace PrintModule {

// ---- Module state: one copy for the whole application, shared by every pool window. ----
// The page setup of every bracket print; the platform's default again whenever a pool window
// reads or starts a pool (ResetPageSetup), never stored.
extern ::PageSetup PageSetup;
// The last page setup dialog was cancelled.
extern bool printCancelled;
// The window whose pool prints, while a job runs.
extern PoolWindowServices* wb;
// The bracket's horizontal centre on the page, in points.
extern int xCenter;
// Grid metrics, index 1 to 3 (0 unused): box width, round column width, stub length; box
// height, offset of a game's second box, game pitch.
extern std::array<int, 4> bx;
extern std::array<int, 4> by;
// The texts of first-round slots 1 to 64 (0 unused): name, seed, " (" + record + ")".
extern std::array<QString, 65> t;
extern std::array<QString, 65> ts;
extern std::array<QString, 65> rc;

// Where the grid picture stands on every page, in points.
inline constexpr int kOriginX = 10;
inline constexpr int kOriginY = 5;

// ---- The job. ----
// The page setup dialog, application-modal: OK keeps the setup, Cancel sets printCancelled.
void CallPageSetup();
// Prints brackets of that kind: 1 a blank bracket, 2 the entries selected in the window's
// bracket list, 3 every entry of the pool with the results first; any other kind prints nothing.
void PrintBracket(int type, PoolWindowServices& window);
// The page setup back to the platform's default.
void ResetPageSetup();

// ---- The page. ----
// The grid of boxes and connector lines, recorded once per job; sets bx and by.
QPicture Get_Bracket_Pict();
// The pool title and the four region names.
void PrintTitle(QPainter& g, int x, int y, const QString& title);
// Fills t, ts and rc for the entry, or for a blank bracket without one.
void initializeTeams(const EntryClass* entry);
// The 64 first-round slots with the entry's First Four winners, or the blank form.
void PrintTeams(QPainter& g, int x, int y, const EntryClass* entry);
// The 15 picks of one region of the left (region 0 top, 1 bottom) or right half.
void leftPicks(QPainter& g, int x, int y, int region, const EntryClass& entry);
void rightPicks(QPainter& g, int x, int y, int region, const EntryClass& entry);
// Every pick, the finalists, champion, tie-breaker and the entry's details.
void PrintPicks(QPainter& g, int x, int y, const EntryClass& entry);
// One whole page: the grid at the origin, the title, the slots and, for an entry, its picks.
void PrintPage(QPainter& g, const QPicture& grid, const QString& title, const EntryClass* entry);

} // namespace PrintModule
