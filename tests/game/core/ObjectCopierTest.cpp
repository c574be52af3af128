/*
 * Checks cloning of records by way of a byte stream: a clone equals its source, later changes to
 * it leave the source alone, a null source gives null and a failed read becomes an exception. A
 * small record with its own serializer forces that failure, while a plain struct shows at compile
 * time which types are refused.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "game/core/ObjectCopier.h"
#include "game/data/LevelDatas.h"

using game::ObjectCopier;

namespace {

struct NotARecord {
    int value = 0;
};

// A record whose stream cannot be read back: the failure must reach the caller.
struct Unreadable {
    int value = 0;
};

}  // namespace

template <>
struct game::NrbfSerializer<Unreadable> {
    // The bytes don't matter, since Read below ignores its input and reports an error every time.
    static std::vector<std::uint8_t> Write(const Unreadable&) { return {0x00, 0x01}; }
    static std::optional<Unreadable> Read(std::span<const std::uint8_t>, std::string& error) {
        error = "truncated";
        return std::nullopt;
    }
};

static_assert(!game::NrbfSerializable<NotARecord>, "only serialisable records can be cloned");
static_assert(game::NrbfSerializable<game::LevelDatas>);

TEST(ObjectCopierTest, ACloneOfASaveRecordIsEqualAndSharesNothing) {
    game::LevelDatas original;
    original._playingLevel = 3;
    original._highestLevel = 4;
    for (int level = 1; level <= 5; ++level) {
        game::LevelData data;
        data.level = level;
        data.winCount = level * 2;
        original.levelDatas->Add(data);
    }

    game::LevelDatas copy = ObjectCopier::Clone(original);
    EXPECT_EQ(copy, original);
    // Capacity and version are compared separately, so the list's bookkeeping has to survive the
    // copy as well as its elements.
    EXPECT_EQ(copy.levelDatas->Capacity(), original.levelDatas->Capacity());
    EXPECT_EQ(copy.levelDatas->Version(), original.levelDatas->Version());

    (*copy.levelDatas)[0].star = 3;
    copy.levelDatas->Add(game::LevelData{});
    EXPECT_EQ((*original.levelDatas)[0].star, 0);
    // The copy now holds six items; the original must still hold its five.
    EXPECT_EQ(original.levelDatas->size(), 6u - 1u);
}

TEST(ObjectCopierTest, ANoneSourceGivesNone) {
    // A bare nullptr has no record type to deduce, so the cast supplies it.
    EXPECT_EQ(ObjectCopier::Clone(static_cast<const game::LevelDatas*>(nullptr)), nullptr);
    game::LevelDatas original;
    original._playingLevel = 7;
    const auto copy = ObjectCopier::Clone(&original);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->_playingLevel, 7);
}

TEST(ObjectCopierTest, AStreamThatCannotBeReadBackThrowsToTheCaller) {
    EXPECT_THROW((void)ObjectCopier::Clone(Unreadable{}), std::runtime_error);
}
