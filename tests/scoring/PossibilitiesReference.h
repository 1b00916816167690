#pragma once
// The possible-outcomes run done the plain way, kept as the oracle of the real one: every
// outcome is written into a copy of the results, the pool's scoring system is rebuilt for it,
// every copy is rescored game by game, the copies are sorted by score and their places counted.
// It gives the counts and best scores the real run must match exactly, only far slower.

#include "scoring/PossibilitiesWindow.h"

#include <functional>

class EntryClass;

namespace ReferencePossibilities {

// Seen after each outcome has been written into the hypothetical results, before it is scored.
using OutcomeObserver = std::function<void(const EntryClass& hypotheticalResults)>;

// The whole job, as Possibilities::Get_Possibilities does it. A feeder of the first open round
// without a winner shows a message and changes nothing.
void Get_Possibilities(PossibilitiesWindow& window, const OutcomeObserver& observer = {});

} // namespace ReferencePossibilities
