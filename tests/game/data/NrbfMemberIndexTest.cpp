// Member look-up by name, on small layouts and on the huge ones a hostile file can declare, and a
// record read whose every object shares one huge layout.

#include "game/data/NrbfMemberIndex.h"
#include "game/data/NrbfTypeName.h"
#include "game/data/NrbfWriter.h"
#include "game/data/SaveRecordCodec.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace game::test {
namespace {

const NrbfMemberType kInt{NrbfBinaryType::Primitive, NrbfPrimitive::Int32, {}, -1};

// A layout of `count` members named m0, m1, ..., with "dup" added at `dupAt` and again at the end.
std::uint32_t NumberedClass(NrbfGraph& g, std::uint32_t count, std::uint32_t dupAt) {
    std::vector<std::string> names;
    for (std::uint32_t i = 0; i < count; ++i) names.push_back(i == dupAt ? "dup" : "m" + std::to_string(i));
    names.push_back("dup");
    std::vector<std::pair<std::string_view, NrbfMemberType>> layout;
    for (const std::string& n : names) layout.emplace_back(n, kInt);
    return g.AddClass("C" + std::to_string(count), -1, layout);
}

TEST(NrbfMemberIndex, FindsTheFirstMemberOfANameOrNothing) {
    NrbfGraph g;
    for (const std::uint32_t count : {3u, 15u, 16u, 17u, 5000u}) {
        const std::uint32_t dupAt = count / 2;
        const std::uint32_t c = NumberedClass(g, count, dupAt);
        const NrbfMemberIndex index(g);
        EXPECT_EQ(index.Find(c, "dup"), static_cast<int>(dupAt)) << count;
        EXPECT_EQ(index.Find(c, "m0"), dupAt == 0 ? -1 : 0) << count;
        EXPECT_EQ(index.Find(c, "m" + std::to_string(count - 1)), static_cast<int>(count - 1)) << count;
        EXPECT_EQ(index.Find(c, "m"), -1) << count;
        EXPECT_EQ(index.Find(c, "zz"), -1) << count;
        EXPECT_EQ(index.Find(c, ""), -1) << count;
    }
}

// A level list of `slots` entries that all refer to one LevelData object whose layout has
// `filler` unused members before the six the record reads.
std::vector<std::uint8_t> WideLevelList(std::uint32_t slots, std::uint32_t filler) {
    NrbfGraph g;
    const std::int32_t library = g.AddLibrary(NrbfTypeName::kGameLibrary);
    std::vector<std::string> names;
    for (std::uint32_t i = 0; i < filler; ++i) names.push_back("filler" + std::to_string(i));
    for (const char* n : {"level", "star", "failedCount", "continueFailedCount", "winCount", "firstWinCount"}) names.push_back(n);
    std::vector<std::pair<std::string_view, NrbfMemberType>> levelLayout;
    for (const std::string& n : names) levelLayout.emplace_back(n, kInt);
    const std::uint32_t level = g.NewClassObject(g.AddClass("LevelData", library, levelLayout), false);
    const auto levelValues = g.Values(g.objects[level]);
    for (std::uint32_t i = 0; i < levelValues.size(); ++i) levelValues[i] = NrbfValue::Int32(static_cast<std::int32_t>(i));

    const NrbfMemberType object{};
    const std::uint32_t items = g.NewArray(object, NrbfRecordType::ArraySingleObject, slots, false);
    std::vector<NrbfValue> refs(slots, NrbfValue::Object(level));
    for (std::uint32_t i = 0; i < slots; ++i) refs[i].position = i;
    g.SetElements(items, refs);
    const std::string listName = NrbfTypeName::Generic("System.Collections.Generic.List`1", {{"LevelData", NrbfTypeName::kGameLibrary}});
    const std::pair<std::string_view, NrbfMemberType> listLayout[] = {{"_items", object}, {"_size", kInt}, {"_version", kInt}};
    const std::uint32_t list = g.NewClassObject(g.AddClass(listName, -1, listLayout), false);
    const auto listValues = g.Values(g.objects[list]);
    listValues[0] = NrbfValue::Object(items);
    listValues[1] = NrbfValue::Int32(static_cast<std::int32_t>(slots));
    listValues[2] = NrbfValue::Int32(1);

    const std::pair<std::string_view, NrbfMemberType> rootLayout[] = {
        {"_playingLevel", kInt}, {"_highestLevel", kInt}, {"levelDatas", object}, {"levelDatasEvent", object}};
    g.root = g.NewClassObject(g.AddClass("LevelDatas", library, rootLayout), false);
    const auto rootValues = g.Values(g.objects[g.root]);
    rootValues[0] = NrbfValue::Int32(2);
    rootValues[1] = NrbfValue::Int32(3);
    rootValues[2] = NrbfValue::Object(list);
    std::string error;
    return *NrbfWriter::Write(g, error);
}

// Asking a 60000-member layout for six names per slot, 30000 times, once cost a scan each: tens of
// seconds. Indexed, it is a fraction of a second even in a sanitised build; the bound is far above
// that and far below the scan.
TEST(NrbfMemberIndex, ObjectsSharingAHugeLayoutReadInLinearTime) {
    constexpr std::uint32_t kSlots = 30000;
    constexpr std::uint32_t kFiller = 60000;
    const std::vector<std::uint8_t> bytes = WideLevelList(kSlots, kFiller);
    const auto start = std::chrono::steady_clock::now();
    const SaveReadResult<LevelDatas> read = SaveRecordCodec::Decode<LevelDatas>(bytes);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ASSERT_TRUE(read.record) << read.error;
    ASSERT_EQ(read.record->levelDatas->size(), kSlots);
    constexpr auto f = static_cast<std::int32_t>(kFiller);
    const LevelData expected{f, f + 1, f + 2, f + 3, f + 4, f + 5};
    EXPECT_EQ((*read.record->levelDatas)[kSlots - 1], expected);
    const double megabytes = static_cast<double>(bytes.size()) / (1 << 20);
    EXPECT_LT(seconds, 5.0 * std::max(1.0, megabytes)) << bytes.size() << " bytes took " << seconds << " s";
}

}  // namespace
}  // namespace game::test
