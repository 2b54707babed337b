#include "elements/Probability.h"

#include "base/Random.h"

#include <cmath>

float ChanceOfAtLeastOne(int n, float p)
{
    return static_cast<float>(1.0 - std::pow(static_cast<double>(1.0f - p), n));
}

float RandomFraction()
{
    // The top draws round up to 1 in single precision; they stay just below it.
    const float fraction = static_cast<float>(RandomInt() * (1.0 / 2147483648.0));
    return fraction < 1.0f ? fraction : std::nextafter(1.0f, 0.0f);
}

// n choose k, exact while it fits in 128 bits (every pulse count a frame can collect), then approximate.
static long double BinomialCoefficient(unsigned n, int k)
{
    unsigned __int128 exact = 1;
    int j = 1;
    for (; j <= k; ++j) {
        const unsigned __int128 factor = n - static_cast<unsigned>(j - 1);
        if (factor != 0 && exact > ~static_cast<unsigned __int128>(0) / factor)
            break;
        // C(n, j) = C(n, j - 1) * (n - j + 1) / j divides exactly.
        exact = exact * factor / static_cast<unsigned>(j);
    }
    long double value = static_cast<long double>(exact);
    for (; j <= k; ++j)
        value = value * static_cast<long double>(n - static_cast<unsigned>(j - 1)) / j;
    return value;
}

BinomialSampler::BinomialSampler(unsigned n, float p, int size)
{
    const float q = 1.0f - p;
    float power = std::pow(q, static_cast<float>(n));
    const float ratio = p / q;
    table.resize(size > 0 ? size : 0);
    long double sum = 0;
    for (int k = 0; k < size; ++k) {
        const float term = power * static_cast<float>(BinomialCoefficient(n, k));
        power *= ratio;
        sum += term;
        table[k] = static_cast<float>(sum);
    }
}

int BinomialSampler::Pick(float u) const
{
    const int size = static_cast<int>(table.size());
    for (int k = 0; k < size; ++k)
        if (u < table[k])
            return k;
    return size;
}
