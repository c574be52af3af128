#pragma once
#include <cstdint>

namespace game {

// The bucket counts the platform's hash table grows through. A saved dictionary records its
// bucket count ("HashSize"), so SaveDictionary follows the same growth to write what the
// platform would have written for the same history.
class HashPrimes {
public:
    // Smallest bucket count the table uses for at least `min` entries.
    [[nodiscard]] static std::int32_t GetPrime(std::int32_t min);
    // Bucket count after a table of `oldSize` buckets fills up.
    [[nodiscard]] static std::int32_t ExpandPrime(std::int32_t oldSize);
};

}  // namespace game
