#pragma once
// PrintModule: brackets printed on paper, one page per bracket: a blank bracket, the entries
// selected in the bracket page's list, or every bracket of the pool with the results first. Each
// PrintBracket call draws its pages through a BracketPrintJob of its own; the page is laid out
// in points (1/72 inch) and the job scales it to the printer's dots.

#include "model/PrinterSettings.h"

struct PrintSetup;
class PoolWindowServices;

namespace PrintModule {

// ---- Module state: one copy for the whole application, shared by every pool window. ----
// The page setup of every bracket print; the platform's default again whenever a pool window
// reads or starts a pool (ResetPageSetup), never stored.
extern ::PageSetup PageSetup;
// The last page setup dialog was cancelled.
extern bool printCancelled;

// Where the grid picture stands on every page, in points.
inline constexpr int kOriginX = 10;
inline constexpr int kOriginY = 5;
// What a page needs, in points: the grid at the origin with the right half's seeds beside it,
// and as much again beyond it as the origin leaves before it.
inline constexpr int kPageWidth = 740;
inline constexpr int kPageHeight = 547;

// ---- The job. ----
// The page setup dialog, application-modal: OK keeps the setup, Cancel sets printCancelled.
void CallPageSetup();
// Prints brackets of that kind: 1 a blank bracket, 2 the entries selected in the window's
// bracket list, 3 every entry of the pool with the results first; any other kind prints nothing.
void PrintBracket(int type, PoolWindowServices& window);
// The page setup back to the platform's default.
void ResetPageSetup();
// Printer dots per point of the page: the printer's resolution over 72, made smaller where the
// printable area is narrower or lower than the page needs, so the whole bracket prints, in its
// proportions, on any paper in either orientation.
double PageScale(const PrintSetup& setup);

} // namespace PrintModule
