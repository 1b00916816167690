#pragma once
// PoolKey: one setting a pool keeps in its store: the name it is stored under, the type of its
// value, its default and what a change of it makes stale. Each is declared once, in PoolKeys.h;
// every reader takes its default from there.

#include <QString>
#include <QVariant>

#include <functional>

// The type of a setting's value, and so the store's typed reader and writer that keep it.
enum class SettingType {
    Text,
    Boolean,
    Integer,
    Double,
    Color,
    Folder, // a file or folder; an empty path is none
    Date,
    TextArray,
    IntegerArray,
    DoubleArray,
    BooleanArray,
    Window, // a window's bounds as "left,top,width,height" (a QRect; an empty one removes it)
    ListBox, // a list's rows, columns and selection (ListBoxContents)
    Record,  // entries, teams, reports: written by the pool document's own methods alone
};

// What a change of a setting makes of the pool besides the value.
enum class SettingEffect {
    Kept,        // a window's or pane's own state kept with the pool: no edit
    Saved,       // the pool is unsaved
    Scores,      // unsaved; the entries must be rescored, and so the reports rebuilt
    Rules,       // as Scores, and the counted outcomes no longer hold: a scoring rule
    Reports,     // unsaved; the report tables must be rebuilt
    Outcomes,    // unsaved; the counted outcomes no longer hold and the reports must be rebuilt
    BracketLook, // unsaved; the bracket is drawn again
};

// What a pool that stores none of a setting reads.
enum class SettingAbsence {
    Default, // its default, as if stored: storing the default changes nothing
    Meaning, // a meaning of its own (a choice not made yet, the shipped text, a place the layout
             // gives) that its readers tell from the default: storing any value is a change
};

struct PoolKey
{
    QString name;
    SettingType type = SettingType::Text;
    // The value while the pool has none, as the typed reader gives it: a QString, bool, int,
    // double, QColor, QString path, QDateTime, QList<QString/int/double/bool> or QRect.
    QVariant fallback;
    SettingEffect effect = SettingEffect::Saved;
    // The values the setting takes, where not every value of its type is one (none: all are). A
    // stored value it refuses reads as the default; the pool document refuses to set one.
    std::function<bool(const QVariant&)> accepts;
    SettingAbsence absence = SettingAbsence::Default;

    bool Accepts(const QVariant& value) const { return !accepts || accepts(value); }
};

// Keys numbered from 0: "Entry Field Name 0" to "Entry Field Name 6". The name holds "%1".
struct PoolKeyFamily
{
    QString pattern;
    int count = 0;
    SettingType type = SettingType::Text;
    std::function<QVariant(int index)> fallback;
    SettingEffect effect = SettingEffect::Saved;
    SettingAbsence absence = SettingAbsence::Default;

    PoolKey operator()(int index) const
    {
        return {pattern.arg(index), type, fallback ? fallback(index) : QVariant(), effect, {}, absence};
    }
};
