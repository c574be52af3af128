/*
 * Checks name and value listings of an enum whose members are declared out of order, including a
 * negative value and a shared one.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "game/core/EnumUtil.h"

namespace {

// Listed out of order, with a negative value and two names for one value.
enum class Mood : std::int32_t { Calm = 0, Angry = 5, Sad = 2, Unknown = -1, Cross = 5 };

// The unnamed parameter carries no data; its type lets a call pick this table by overload.
constexpr std::array<game::EnumMember<Mood>, 5> EnumMembers(Mood) {
    return {{{"Calm", Mood::Calm}, {"Angry", Mood::Angry}, {"Sad", Mood::Sad}, {"Unknown", Mood::Unknown},
             {"Cross", Mood::Cross}}};
}

}  // namespace

// As an unsigned 32-bit number -1 becomes 4294967295, so Unknown sorts last; Angry and Cross tie
// at 5 and keep their declared order.
TEST(EnumUtilTest, NamesAndValuesComeInAscendingUnsignedOrder) {
    EXPECT_EQ(game::EnumUtil::FromEnumToStringArray<Mood>(),
              (std::vector<std::string>{"Calm", "Sad", "Angry", "Cross", "Unknown"}));
    EXPECT_EQ(game::EnumUtil::FromEnumToArray<Mood>(),
              (std::vector<Mood>{Mood::Calm, Mood::Sad, Mood::Angry, Mood::Cross, Mood::Unknown}));
}

TEST(EnumUtilTest, NameOfAValue) {
    EXPECT_EQ(game::EnumUtil::Name(Mood::Sad), "Sad");
    EXPECT_EQ(game::EnumUtil::Name(static_cast<Mood>(42)), "");
}
