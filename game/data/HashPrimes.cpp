/*
 * Chooses prime bucket counts, first from a fixed table and past its end by searching odd numbers.
 * Growth doubles the old size and takes the next suitable prime, so 3 is followed by 7 (from 6)
 * and then 17 (from 14).
 */
#include "game/data/HashPrimes.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace game {
namespace {

// Must stay in ascending order: GetPrime returns the first entry that is not below `min`.
constexpr std::array<std::int32_t, 72> kPrimes = {
    3,       7,       11,      17,      23,      29,      37,      47,      59,      71,      89,      107,
    131,     163,     197,     239,     293,     353,     431,     521,     631,     761,     919,     1103,
    1327,    1597,    1931,    2333,    2801,    3371,    4049,    4861,    5839,    7013,    8419,    10103,
    12143,   14591,   17519,   21023,   25229,   30293,   36353,   43627,   52361,   62851,   75431,   90523,
    108631,  130363,  156437,  187751,  225307,  270371,  324449,  389357,  467237,  560689,  672827,  807403,
    968897,  1162687, 1395263, 1674319, 2009191, 2411033, 2893249, 3471899, 4166287, 4999559, 5999471, 7199369};

// Largest prime below the platform's maximum array length.
constexpr std::int32_t kMaxPrimeArrayLength = 0x7FEFFFFD;
// Primes p with (p - 1) divisible by this are skipped: the table's second hash uses it.
constexpr std::int32_t kHashPrime = 101;

bool IsPrime(std::int32_t candidate) {
    if ((candidate & 1) == 0) return candidate == 2;
    // A composite number has a factor no larger than its square root, so the search for divisors
    // can end there.
    const auto limit = static_cast<std::int32_t>(std::sqrt(static_cast<double>(candidate)));
    for (std::int32_t divisor = 3; divisor <= limit; divisor += 2) {
        if (candidate % divisor == 0) return false;
    }
    return true;
}

}  // namespace

std::int32_t HashPrimes::GetPrime(std::int32_t min) {
    for (const std::int32_t p : kPrimes) {
        if (p >= min) return p;
    }
    // Setting the lowest bit starts at the first odd number not below `min`; steps of 2 then skip
    // the even ones.
    for (std::int32_t i = min | 1; i < 0x7FFFFFFF; i += 2) {
        if (IsPrime(i) && (i - 1) % kHashPrime != 0) return i;
    }
    return min;
}

std::int32_t HashPrimes::ExpandPrime(std::int32_t oldSize) {
    // Doubled in 64 bits, since twice a large 32-bit size would overflow.
    const std::int64_t newSize = 2 * std::int64_t{oldSize};
    // An old size of 1200000000 doubles past the limit and gets the limit itself; a table already
    // at the limit falls through.
    if (newSize > kMaxPrimeArrayLength && kMaxPrimeArrayLength > oldSize) return kMaxPrimeArrayLength;
    return GetPrime(static_cast<std::int32_t>(std::min<std::int64_t>(newSize, 0x7FFFFFFF)));
}

}  // namespace game
