// The saved list and dictionary count changes and grow the way the platform's collections do,
// which is what their stored counters and sizes must match.

#include "game/data/HashPrimes.h"
#include "game/data/ItemID.h"
#include "game/data/SaveDictionary.h"
#include "game/data/SaveList.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// Pins down the bookkeeping of the two save containers: when storage grows, and which calls raise
// the change counter. The list cases walk capacities along a doubling series, and the dictionary
// cases walk bucket counts along a prime series that the last case checks directly on HashPrimes.
// Assign is the way in for stored entries: it takes the entries together with a counter and a
// bucket count, and it either replaces everything or leaves the table as it was.
TEST(SaveList, GrowsFromFourByDoublingAndCountsEveryChange) {
    SaveList<int> list;
    EXPECT_EQ(list.Capacity(), 0);
    const std::vector<std::pair<int, std::int32_t>> capacityAfter = {{1, 4}, {4, 4}, {5, 8}, {8, 8}, {9, 16}, {17, 32}};
    int added = 0;
    for (const auto& [count, capacity] : capacityAfter) {
        while (added < count) list.Add(added++);
        EXPECT_EQ(list.Capacity(), capacity) << "after " << count << " items";
        EXPECT_EQ(list.Version(), count);
    }
    list.RemoveAt(0);
    list.Clear();
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(list.Capacity(), 32);
    // RemoveAt and Clear count as one change each, whatever number of items they drop: 17
    // additions + 1 + 1 = 19.
    EXPECT_EQ(list.Version(), 19);
}

TEST(SaveList, CapacityNeverDropsBelowTheCount) {
    SaveList<int> list;
    // Six additions leave a capacity of 8, so the request for 2 does shrink the list, but only to
    // its 6 items. The counter stays at 6 because setting the capacity is not a change.
    for (int i = 0; i < 6; ++i) list.Add(i);
    list.SetCapacity(2);
    EXPECT_EQ(list.Capacity(), 6);
    list.SetCapacity(100);
    EXPECT_EQ(list.Capacity(), 100);
    EXPECT_EQ(list.Version(), 6);
}

TEST(SaveDictionary, BucketCountFollowsThePlatformsPrimes) {
    SaveDictionary<ItemID, int> table;
    EXPECT_EQ(table.HashSize(), 0);
    // The table grows when a key finds no free slot, to the first listed prime at or above twice
    // the old size: the 4th key takes 3 to 7 (from 6), the 8th takes 7 to 17 (from 14), the 18th
    // takes 17 to 37 (from 34).
    const std::vector<std::pair<int, std::int32_t>> sizeAfter = {{1, 3},  {3, 3},   {4, 7},   {7, 7},    {8, 17},
                                                                 {18, 37}, {38, 89}, {90, 197}, {198, 431}};
    int added = 0;
    for (const auto& [count, hashSize] : sizeAfter) {
        while (added < count) table.Set(static_cast<ItemID>(added++), 0);
        EXPECT_EQ(table.HashSize(), hashSize) << "after " << count << " keys";
        EXPECT_EQ(table.Version(), count);
    }
}

TEST(SaveDictionary, OverwritingKeepsTheOrderAndCountsAChange) {
    SaveDictionary<ItemID, int> table;
    table.Set(ItemID::Gem, 1);
    table.Set(ItemID::Coin, 2);
    table.Set(ItemID::Gem, 5);
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table.Entries()[0], std::make_pair(ItemID::Gem, 5));
    EXPECT_EQ(table.Entries()[1], std::make_pair(ItemID::Coin, 2));
    EXPECT_EQ(table.Version(), 3);
    EXPECT_FALSE(table.Add(ItemID::Coin, 9));
    EXPECT_EQ(*table.Find(ItemID::Coin), 2);
    EXPECT_EQ(table.Find(ItemID::Hand), nullptr);
    EXPECT_EQ(table.Version(), 3);
}

TEST(SaveDictionary, AssignRefusesARepeatedKeyAndChangesNothing) {
    SaveDictionary<ItemID, int> table;
    table.Set(ItemID::Coin, 1);
    const SaveDictionary<ItemID, int> before = table;
    // Gem repeats only in the third entry, after two good ones, so a table filled while checking
    // would already differ from the copy.
    EXPECT_FALSE(table.Assign({{ItemID::Gem, 1}, {ItemID::Hand, 2}, {ItemID::Gem, 3}}, 9, 7));
    EXPECT_EQ(table, before);
}

TEST(SaveDictionary, AssignKeepsStoredCountersAndRegrowsTooFewBuckets) {
    SaveDictionary<ItemID, int> kept;
    ASSERT_TRUE(kept.Assign({{ItemID::Gem, 1}, {ItemID::Coin, 2}}, 41, 3));
    EXPECT_EQ(kept.Version(), 41);
    EXPECT_EQ(kept.HashSize(), 3);
    EXPECT_EQ(*kept.Find(ItemID::Coin), 2);

    SaveDictionary<ItemID, int> regrown;
    std::vector<std::pair<ItemID, int>> eight;
    for (int i = 0; i < 8; ++i) eight.emplace_back(static_cast<ItemID>(i), i);
    // Eight entries cannot fit the stored 3 buckets, so the size becomes 17, the same as eight
    // single additions give.
    ASSERT_TRUE(regrown.Assign(eight, 8, 3));
    EXPECT_EQ(regrown.HashSize(), 17);
}

TEST(HashPrimes, FollowsTheTableThenSearchesPastIt) {
    EXPECT_EQ(HashPrimes::GetPrime(0), 3);
    EXPECT_EQ(HashPrimes::GetPrime(4), 7);
    EXPECT_EQ(HashPrimes::GetPrime(7199369), 7199369);
    EXPECT_EQ(HashPrimes::GetPrime(7199370), 7199371);
    EXPECT_EQ(HashPrimes::ExpandPrime(3), 7);
    EXPECT_EQ(HashPrimes::ExpandPrime(37), 89);
    // Twice this argument is 0x7FEFFFFE, one above the largest allowed size, so the result is held
    // at that limit.
    EXPECT_EQ(HashPrimes::ExpandPrime(0x7FEFFFFD / 2 + 1), 0x7FEFFFFD);
}

}  // namespace
}  // namespace game
