// The inspector's JSON: hand-edited input is checked strictly and refused with the place at fault.

#include "game/data/SaveRecordJson.h"

#include <gtest/gtest.h>

#include <limits>

namespace game {
namespace {

// Feeds JSON documents to SaveRecordJson::FromJson and checks both outcomes. Refused input must
// come back without a record and with an error that gives a path such as value[0][1].ticks, while
// accepted input must keep null apart from empty and rebuild the counters of its collections. The
// refusal cases are a table run through one parameterised test, and this helper folds both
// outcomes into one string so that a wrongly accepted document shows up as a mismatch.
std::string Refusal(const std::string& text) {
    std::string error;
    const auto record = SaveRecordJson::FromJson(SaveRecordJson::Json::parse(text), error);
    return record ? std::string("accepted") : error;
}

// The seven members stand without braces so that Settings can append another one after them.
constexpr const char* kSettings =
    R"("enableVibrate":true,"enableSoundFx":true,"enableMusic":false,"enableDigit":true,"enableAds":true,"isVip":false,"ratedGame":false)";

// The extra text must begin with its own comma, because it is pasted straight after the last
// member.
std::string Settings(const std::string& extra = "") {
    return std::string(R"({"record":"SettingData","value":{)") + kSettings + extra + "}}";
}

struct Refused {
    const char* name;
    std::string json;
    const char* error;
};

void PrintTo(const Refused& r, std::ostream* os) { *os << r.name; }

// The names become test names, so they must be unique and hold only letters, digits or
// underscores. The numbers sit just past their limits: 2147483648 is one above the largest 32-bit
// int, and 3155378976000000000 is one tick past the end of year 9999. In the error paths a clock
// entry is a pair, so [0][1] means the value of the first entry.
std::vector<Refused> RefusedDocuments() {
    return {
        {"NotAnObject", "[1,2]", "the document: expected an object"},
        {"UnknownRecord", R"({"record":"Savegame","value":{}})", "record: unknown record \"Savegame\""},
        {"RecordNameNotText", R"({"record":7,"value":{}})", "record: expected the record's name"},
        {"ExtraTopLevelMember", R"({"record":"SettingData","value":{},"x":1})", "unknown member \"x\""},
        {"MissingMember", R"({"record":"UserProfile","value":{"playerName":"a"}})", "value: missing member \"day\""},
        {"UnknownMember", Settings(R"(,"volume":3)"), "value: unknown member \"volume\""},
        {"WrongType", R"({"record":"UserProfile","value":{"playerName":5,"day":1}})", "value.playerName: expected a string or null"},
        {"IntTooLarge", R"({"record":"UserProfile","value":{"playerName":null,"day":2147483648}})", "value.day: number out of range"},
        {"FractionForAnInt", R"({"record":"UserProfile","value":{"playerName":null,"day":1.5}})", "value.day: expected an integer"},
        {"RepeatedKey",
         R"({"record":"ScheduleClock","value":[[27,{"ticks":1,"kind":2}],[27,{"ticks":2,"kind":2}]]})",
         "value[1]: the key repeats"},
        {"TicksPastTheCalendar", R"({"record":"ScheduleClock","value":[[27,{"ticks":3155378976000000000,"kind":0}]]})",
         "value[0][1].ticks: number out of range"},
        {"PairOfThree", R"({"record":"ScheduleClock","value":[[27,1,2]]})", "value[0]: expected a [key, value] pair"},
        {"NullRootList", R"({"record":"ScheduleTaskList","value":null})", "value: expected an array"},
        {"BadListItem", R"({"record":"ScheduleTaskList","value":[{"id":17,"startTime":"now","usedPeriodCount":0}]})",
         "value[0].startTime: expected an integer"},
    };
}

class SaveRecordJsonRefusal : public ::testing::TestWithParam<Refused> {};

TEST_P(SaveRecordJsonRefusal, NamesThePlaceAtFault) {
    // A substring is enough, so wording around the expected part may change. An accepted document
    // yields "accepted", which contains none of the expected errors and therefore fails here.
    EXPECT_NE(Refusal(GetParam().json).find(GetParam().error), std::string::npos) << Refusal(GetParam().json);
}

INSTANTIATE_TEST_SUITE_P(Documents, SaveRecordJsonRefusal, ::testing::ValuesIn(RefusedDocuments()),
                         [](const auto& info) { return std::string(info.param.name); });

// One dictionary is null and the other is an empty array, so a reader that turned either into the
// other would be caught by the two checks below.
TEST(SaveRecordJson, NullCollectionsAndTextsStayNull) {
    const std::string text =
        R"({"record":"UserDataStructure","value":{"item":{"datas":null,"adsDatas":[],"progressionSkin":0,)"
        R"("progressionSkinId":6001,"usingSkin":6000,"usingPlayerPet":0,"usingEnemySkin":7000,"skinRandomCount":0,)"
        R"("skinPetRandomCount":0,"boosterUsedCount":0},"level":null,"setting":null,"timeSchedule":null}})";
    std::string error;
    const auto record = SaveRecordJson::FromJson(SaveRecordJson::Json::parse(text), error);
    ASSERT_TRUE(record) << error;
    const auto& bundle = std::get<UserDataStructure>(*record);
    EXPECT_FALSE(bundle.item->datas);
    EXPECT_TRUE(bundle.item->adsDatas && bundle.item->adsDatas->empty());
    EXPECT_FALSE(bundle.level);
    EXPECT_FALSE(bundle.timeSchedule);
    // Writing the record again must give null and [] back in the same places, which the member
    // checks alone do not show.
    EXPECT_EQ(SaveRecordJson::ToJson(*record), SaveRecordJson::Json::parse(text));
}

// Items given in JSON are added one by one, as the game would have added them.
TEST(SaveRecordJson, CollectionsFromJsonGetTheCountersOfTheirAdditions) {
    const std::string text = R"({"record":"ScheduleTaskList","value":[)"
                             R"({"id":17,"startTime":1,"usedPeriodCount":0},{"id":27,"startTime":2,"usedPeriodCount":0},)"
                             R"({"id":0,"startTime":-9223372036854775808,"usedPeriodCount":-1},)"
                             R"({"id":9999,"startTime":9223372036854775807,"usedPeriodCount":2147483647},)"
                             R"({"id":3,"startTime":0,"usedPeriodCount":0}]})";
    std::string error;
    const auto record = SaveRecordJson::FromJson(SaveRecordJson::Json::parse(text), error);
    ASSERT_TRUE(record) << error;
    const auto& list = std::get<ScheduleTaskList>(*record);
    EXPECT_EQ(list.size(), 5u);
    // The fifth addition outgrows the first capacity of 4 and doubles it to 8, and five additions
    // make five changes. The JSON itself carries neither number.
    EXPECT_EQ(list.Capacity(), 8);
    EXPECT_EQ(list.Version(), 5);
    // The smallest 64-bit value would lose digits or overflow if it passed through a double or
    // were parsed as a negated positive number.
    EXPECT_EQ(list[2].startTime, std::numeric_limits<std::int64_t>::min());
}

}  // namespace
}  // namespace game
