#pragma once
#include <QtGlobal>

// The game's random numbers: a 32-bit linear congruential generator. Every user seeds it from the clock
// immediately before its draws.
class RandomSource
{
public:
    // Seeds with the milliseconds since midnight of the UTC clock.
    void seed(quint32 utcMsecsSinceMidnight) { m_seed = utcMsecsSinceMidnight; }
    quint32 seedValue() const { return m_seed; }

    // A number from 0 to bound - 1: the seed advances to seed * 134775813 + 1 (mod 2^32) and the result is the
    // upper 32 bits of seed * bound.
    qint32 draw(qint32 bound)
    {
        m_seed = m_seed * 134775813u + 1u;
        return qint32((quint64(m_seed) * quint64(quint32(bound))) >> 32);
    }

private:
    quint32 m_seed = 0;
};
