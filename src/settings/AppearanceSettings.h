#pragma once
// AppearanceSettings: how a pool's bracket looks, as the settings window's Appearance page edits
// it: the slot pictures behind empty and filled slots (application-wide), the background behind
// the bracket, the pick colours, the themes that set pictures and background in one step, and the
// pressed look of a colour swatch.

#include <QColor>
#include <QList>
#include <QString>

class FileClass;

namespace AppearanceSettings {

// Application preferences, not the pool's: the slot-picture rows 0 to 9.
inline const QString kEmptySlotKey = QStringLiteral("Bracket Bkgd Empty");
inline const QString kTeamSlotKey = QStringLiteral("Bracket Bkgd With Text");

enum Background : int { kPicture, kColor, kTransparent };
inline constexpr int kSlotPictures = 10;
inline const QString kColorPrompt = QStringLiteral("Select a Color");

// The stored slot row of the empty slot (key kEmptySlotKey) or of a slot with a team; a row the
// list does not have reads as the default.
int SlotRow(const FileClass& prefs, const QString& key);
// The pool's background kind (PoolKeys::BackgroundState); a kind the list does not have reads as
// "Transparent".
int BackgroundRow(const FileClass& poolStore);

// What a theme selects, in order: the slot rows (-1 leaves one alone) and the background kind.
struct Selection
{
    int popup; // 0 the empty slot, 1 the slot with a team
    int row;
};
struct Theme
{
    QString caption;
    QList<Selection> pictures;
    int background; // -1: none
};
// The themes pop-up's rows, "Select ..." first, which selects nothing.
const QList<Theme>& Themes();

// The swatch's pressed fill: the colour's hue and saturation with its brightness 0.13 lower,
// never below 0.
QColor PressedColor(const QColor& color);

} // namespace AppearanceSettings
