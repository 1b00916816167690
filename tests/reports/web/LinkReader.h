#pragma once
// A reader of the script-driven bracket page's link, written from the link format's reading
// rules alone, so that a test can tell whether a link carries an entry's picks.

#include <QList>
#include <QString>

#include <gtest/gtest.h>

#include <array>

namespace LinkReader {

// The bits of a code of hexadecimal digits, first bit the most significant.
inline QList<bool> bitsOf(const QString& code)
{
    QList<bool> bits;
    for (const QChar digit : code) {
        const int value = QStringLiteral("0123456789ABCDEF").indexOf(digit);
        EXPECT_GE(value, 0) << "not an upper-case hexadecimal digit";
        for (int bit = 3; bit >= 0; --bit)
            bits.append((value >> bit) & 1);
    }
    return bits;
}

// The picks a reader rebuilds from the two codes: the same slot array, the First Four games first
// (their winner stands in the first-round position), then games 1 to 63 in order.
inline QList<int> readPicks(const QString& picksCode, const QString& notMadeCode,
                            const std::array<int, 4>& positions)
{
    const QList<bool> pickBits = bitsOf(picksCode);
    const QList<bool> notMade = bitsOf(notMadeCode);
    QList<int> picks(68, 0);
    if (pickBits.size() != 72 || notMade.size() != 72) {
        ADD_FAILURE() << "a code is not 18 digits long";
        return picks;
    }
    std::array<int, 136> slot{};
    for (int i = 1; i <= 68; ++i)
        slot[size_t(i)] = i;
    for (int k = 1; k <= 4; ++k) {
        const int bit = 2 * (k - 1);
        if (notMade[bit])
            continue;
        const size_t position = size_t(positions[size_t(k - 1)]);
        const int pick = pickBits[bit] ? slot[position] : 64 + k;
        slot[position] = pick;
        picks[63 + k] = pickBits[bit + 1] ? -pick : pick;
    }
    for (int game = 1; game <= 63; ++game) {
        const int bit = 8 + game - 1;
        const int pick =
            notMade[bit] ? 0 : (pickBits[bit] ? slot[size_t(2 * game)] : slot[size_t(2 * game - 1)]);
        slot[size_t(64 + game)] = pick;
        picks[game] = pick;
    }
    return picks;
}

} // namespace LinkReader
