#pragma once
// BracketPrintJob: one bracket print, made for one PrintModule::PrintBracket call: the pool window
// it prints, the grid's metrics, the bracket's centre and the slot texts of the page being drawn.
// Each job keeps these to itself, so pools in other windows may print at the same time.

#include <QPicture>
#include <QString>

#include <array>

class EntryClass;
class PoolWindowServices;
class QPainter;

class BracketPrintJob
{
public:
    explicit BracketPrintJob(PoolWindowServices& window);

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
    // One whole page in points: the grid at the origin, the title, the slots and, for an entry,
    // its picks.
    void PrintPage(QPainter& g, const QPicture& grid, const QString& title, const EntryClass* entry);

    // The window whose pool prints.
    PoolWindowServices& wb;
    // The bracket's horizontal centre on the page, in points.
    int xCenter = 0;
    // Grid metrics, index 1 to 3 (0 unused): box width, round column width, stub length; box
    // height, offset of a game's second box, game pitch.
    std::array<int, 4> bx{};
    std::array<int, 4> by{};
    // The texts of first-round slots 1 to 64 (0 unused): name, seed, " (" + record + ")".
    std::array<QString, 65> t;
    std::array<QString, 65> ts;
    std::array<QString, 65> rc;
};
