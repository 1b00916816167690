// The process's one random generator.
#include "model/Globals.h"

#include <QRandomGenerator>

namespace Globals {

namespace {

// A function-local static is seeded from the system generator on first use and shared by RandomInt
// and SeedRandom.
QRandomGenerator& generator()
{
    static QRandomGenerator random(QRandomGenerator::system()->generate());
    return random;
}

} // namespace

int RandomInt(int low, int high)
{
    if (high <= low)
        return low;
    // The bounded() upper limit is exclusive, so high + 1 is taken in 64 bits, where it cannot
    // overflow.
    return int(generator().bounded(qint64(low), qint64(high) + 1));
}

void SeedRandom(quint32 seed)
{
    generator().seed(seed);
}

} // namespace Globals
