#pragma once

#include <vector>

// The chance that at least one of n independent trials of probability p succeeds: 1 - (1 - p)^n.
float ChanceOfAtLeastOne(int n, float p);

// A random number in [0, 1), from one draw.
float RandomFraction();

// Draws from a binomial distribution through its cumulative table: entry k is P(X <= k) for X ~ Binomial(n, p).
class BinomialSampler
{
public:
    BinomialSampler(unsigned n, float p, int size);
    BinomialSampler(const BinomialSampler&) = delete;
    BinomialSampler& operator=(const BinomialSampler&) = delete;

    // The smallest k below the table size with u < P(X <= k), else the table size: for a u from RandomFraction, a
    // draw of min(X, size).
    int Pick(float u) const;

    const std::vector<float>& Table() const { return table; }

private:
    std::vector<float> table;
};
