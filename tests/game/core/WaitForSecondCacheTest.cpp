/*
 * Checks that waits are shared objects: asking for a length twice yields one address, and the
 * named constants carry the lengths their users rely on. Results are held by reference throughout,
 * because object identity is what the cache promises.
 */
#include <gtest/gtest.h>

#include "game/core/WaitForSecondCache.h"

using game::WaitForSecondCache;

TEST(WaitForSecondCacheTest, TheSameKeyGivesTheSameObject) {
    const eng::WaitForSeconds& first = WaitForSecondCache::GetWFSCache(0.3f);
    const eng::WaitForSeconds& again = WaitForSecondCache::GetWFSCache(0.3f);
    const eng::WaitForSeconds& other = WaitForSecondCache::GetWFSCache(0.7f);
    // Addresses are compared, not lengths, since two separate waits of 0.3 seconds would also have
    // equal lengths.
    EXPECT_EQ(&first, &again);
    EXPECT_NE(&first, &other);
    EXPECT_FLOAT_EQ(first.seconds, 0.3f);
    EXPECT_FLOAT_EQ(other.seconds, 0.7f);
    // Later keys do not move the earlier objects.
    for (int i = 1; i < 50; ++i) (void)WaitForSecondCache::GetWFSCache(static_cast<float>(i) * 0.01f);
    // The loop asked for 49 lengths, 0.01 to 0.49, to make the cache grow. References handed out
    // earlier must survive that growth, so storage that relocates its elements would break callers
    // holding one.
    EXPECT_EQ(&WaitForSecondCache::GetWFSCache(0.3f), &first);
}

TEST(WaitForSecondCacheTest, SharedWaitsHaveTheirLengths) {
    struct Case {
        // A reference member binds each row to the shared constant itself, so no wait is copied
        // into the table.
        const eng::WaitForSeconds& wait;
        float seconds;
    };
    const Case gameTime[] = {
        {WaitForSecondCache::WAIT_TIME_MIN, 0.05f},       {WaitForSecondCache::WAIT_TIME_ZERO_POINT_ONE, 0.1f},
        {WaitForSecondCache::WAIT_TIME_QUARTER, 0.25f},   {WaitForSecondCache::WAIT_TIME_ZERO_POINT_THIRTY_FIVE, 0.35f},
        {WaitForSecondCache::WAIT_TIME_HAFT, 0.5f},       {WaitForSecondCache::WAIT_TIME_ONE, 1.f},
        {WaitForSecondCache::WAIT_TIME_ONE_POINT_FIVE, 1.5f}, {WaitForSecondCache::WAIT_TIME_TWO, 2.f},
        {WaitForSecondCache::WAIT_TIME_TWO_POINT_FIVE, 2.5f}, {WaitForSecondCache::WAIT_TIME_THREE, 3.f},
        {WaitForSecondCache::WAIT_TIME_FOUR, 4.f},        {WaitForSecondCache::WAIT_TIME_FIVE, 5.f},
        {WaitForSecondCache::WAIT_TIME_EIGHT, 8.f},
    };
    for (const Case& c : gameTime) EXPECT_FLOAT_EQ(c.wait.seconds, c.seconds);

    // Realtime waits are a separate type from game-time waits, so they need their own row type and
    // loop.
    struct RealCase {
        const eng::WaitForSecondsRealtime& wait;
        float seconds;
    };
    const RealCase realTime[] = {
        {WaitForSecondCache::WAIT_REAL_ZERO_POINT_ONE, 0.1f}, {WaitForSecondCache::WAIT_REAL_ONE, 1.f},
        {WaitForSecondCache::WAIT_REAL_TWO, 2.f},             {WaitForSecondCache::WAIT_REAL_THREE, 3.f},
    };
    for (const RealCase& c : realTime) EXPECT_FLOAT_EQ(c.wait.seconds, c.seconds);
}
