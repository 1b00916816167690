/*
 * Reads appearance values back from the preference stores, holds the fixed theme table and derives
 * a swatch's pressed colour. A stored value outside its list is replaced by a default rather than
 * clamped. The functions keep no state apart from the theme list, which is built on the first call
 * to Themes.
 */
#include "settings/AppearanceSettings.h"

#include "app/ShippedResources.h"
#include "model/FileClass.h"
#include "model/PoolKeys.h"

#include <algorithm>

namespace AppearanceSettings {

namespace {

constexpr double kPressedDarkening = 0.13;

// Rows of the slot-picture list.
enum : int { kIceBlue = 0, kIceDarkBlue = 1, kPlatinum = 2, kPlatinumDark = 3, kSilverRed = 8 };

} // namespace

int SlotRow(const FileClass& prefs, const QString& key)
{
    // Only the exact empty-slot key gets the empty-slot default; any other key falls under the
    // team-slot default.
    const int fallback = key == kEmptySlotKey ? ShippedResources::kDefaultEmptySlotPicture
                                              : ShippedResources::kDefaultTeamSlotPicture;
    const int row = prefs.GetInteger(key, fallback);
    // A stored 12 or -1 lies outside the ten rows and reads as the fallback, not as the nearest
    // row.
    return row >= 0 && row < kSlotPictures ? row : fallback;
}

int BackgroundRow(const FileClass& poolStore)
{
    const int row = poolStore.GetInteger(PoolKeys::BackgroundState);
    // The check relies on the Background kinds running 0 to 2 without gaps, so a stored 5 reads as
    // kTransparent.
    return row >= kPicture && row <= kTransparent ? row : kTransparent;
}

// Court and Default choose the same pictures and differ only in background.
const QList<Theme>& Themes()
{
    // clang-format off
    static const QList<Theme> themes = {
        {QStringLiteral("Select ..."),     {},                                   -1},
        {QStringLiteral("MacOS X"),        {{0, kIceBlue}, {1, kIceDarkBlue}},   kTransparent},
        {QStringLiteral("Classic MacOS"),  {{0, kPlatinum}, {1, kPlatinumDark}}, kColor},
        {QStringLiteral("Court"),          {{1, kPlatinum}, {0, kSilverRed}},    kPicture},
        {QStringLiteral("Default"),        {{1, kPlatinum}, {0, kSilverRed}},    kTransparent},
    };
    // clang-format on
    return themes;
}

QColor PressedColor(const QColor& color)
{
    float hue = 0;
    float saturation = 0;
    float brightness = 0;
    color.getHsvF(&hue, &saturation, &brightness);
    // The clamp at 0 keeps a black swatch black, and toRgb hands back an RGB colour rather than an
    // HSV one.
    return QColor::fromHsvF(hue, saturation, std::max(0.0f, float(brightness - kPressedDarkening))).toRgb();
}

} // namespace AppearanceSettings
