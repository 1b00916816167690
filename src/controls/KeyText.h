#pragma once
// KeyText: a key press as the system's key handlers see it: the typed text, or one control
// character for the keys that type none (arrows 28 to 31, Return 13, Enter 3, Tab 9,
// Backspace 8, Delete 127, Escape 27, Home 1, End 4, Page Up 11, Page Down 12).

#include <QString>

namespace KeyText {

QString FromKey(int qtKey, const QString& text);
// The character code of the key's first character; 0 for an empty key.
int Code(const QString& key);

} // namespace KeyText
