#pragma once
// ServerText: what a server sent (an answer, a reason phrase, an address it named), made fit for a
// message box or a status line: a few hundred characters at most, since a label lays out every
// character it is given and a whole answer of megabytes would hold the window for a minute.

#include <QString>

namespace ServerText {

// The most characters of a server's text that a message or a status line shows.
inline constexpr qsizetype kMostShown = 300;

// The text, cut after kMostShown characters (never inside a character) and then marked with
// "..." as cut.
QString Shown(const QString& text);

// The system's own sentence followed by why it happened, in words, as the client gave them (after
// a colon where the sentence has no full stop); the sentence alone when there is no reason.
QString WithReason(const QString& sentence, const QString& reason);

} // namespace ServerText
