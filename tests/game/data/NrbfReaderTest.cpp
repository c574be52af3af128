// The stream reader on its own: the record forms the save files use, and input built to hurt it.

#include "NrbfBytes.h"
#include "SaveTestSupport.h"
#include "game/data/NrbfReader.h"
#include "game/data/NrbfWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace game::test {
namespace {

// The hand-built streams below define this library under id 2, the id that their class records
// name. AcceptsAnyLibraryName shows that the text itself decides nothing.
constexpr std::string_view kLibrary = "Prankster, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// Folds both outcomes into one text: the reader's reason, or "read fine" when a graph came back.
// None of the expected reasons occurs in "read fine", so a bad stream that is wrongly accepted
// fails the search for its reason.
std::string ReadError(const std::vector<std::uint8_t>& bytes) {
    std::string error;
    const auto graph = NrbfReader::Read(bytes, error);
    return graph ? std::string("read fine") : error;
}

// A class record of the game's library: "UserProfile" with a text and an int member.
NrbfBytes& ProfileRecord(NrbfBytes& b, std::int32_t id) {
    // The types come after both names: one kind byte per member (1 text, 0 primitive), then 8 for
    // the int, as only the primitive needs more detail. The last I32(2) is the library id, so
    // Library(2, ...) has to come first. The record stops before its values; the caller must
    // append the text and then the bare int.
    return b.U8(5).I32(id).Str("UserProfile").I32(2).Str("playerName").Str("day").Raw({1, 0, 8}).I32(2);
}

// Both streams hold the same profile, with playerName stored as a reference to object 3. Forward
// defines that string after the class, so the reader can't resolve the reference on the spot;
// backward defines it before. In the backward stream the root isn't the first object, so it has to
// be found by its id, 1.
TEST(NrbfReader, FollowsReferencesForwardAndBackward) {
    NrbfBytes forward;
    forward.Header().Library(2, kLibrary);
    ProfileRecord(forward, 1).U8(9).I32(3).I32(7);
    forward.String(3, "Ann").End();

    NrbfBytes backward;
    backward.Header().String(3, "Ann").Library(2, kLibrary);
    ProfileRecord(backward, 1).U8(9).I32(3).I32(7);
    backward.End();

    for (const auto* bytes : {&forward.data, &backward.data}) {
        const SaveReadResult<UserProfile> read = SaveRecordCodec::Decode<UserProfile>(*bytes);
        ASSERT_TRUE(read.record) << read.error;
        EXPECT_EQ(*read.record, (UserProfile{"Ann", 7}));
    }
}

// Record type 3 lists the member names but no types, so every value has to bring its own.
TEST(NrbfReader, ReadsClassRecordsWrittenWithoutMemberTypes) {
    NrbfBytes b;
    b.Header().Library(2, kLibrary).U8(3).I32(1).Str("SettingData").I32(7);
    for (const char* m : {"enableVibrate", "enableSoundFx", "enableMusic", "enableDigit", "enableAds", "isVip", "ratedGame"}) {
        b.Str(m);
    }
    b.I32(2);
    // Each flag is a record of its own: 8 for a typed primitive, 1 for boolean, then the value.
    // The values follow the order of the names above, so the third triple, 0, is enableMusic.
    for (const std::uint8_t v : {0, 1, 0, 1, 1, 0, 1}) b.Raw({8, 1, v});
    b.End();
    const SaveReadResult<SettingData> read = SaveRecordCodec::Decode<SettingData>(b.data);
    ASSERT_TRUE(read.record) << read.error;
    EXPECT_EQ(*read.record, (SettingData{false, true, false, true, true, false, true}));
}

// A file from another build names another library; the records are the same.
TEST(NrbfReader, AcceptsAnyLibraryName) {
    // Strings in the stream carry their length in front, so the new name must be as long as the
    // old one (26 characters each). A longer or shorter one would shift everything after it, and
    // the test would fail for the wrong reason.
    const std::string ours = "Prankster, Version=0.0.0.0";
    const std::string theirs = "AssemblyX, Version=1.2.3.4";
    ASSERT_EQ(ours.size(), theirs.size());
    for (const char* file : {"ItemDataPath.bin", "TimeScheduleClock.bin", "tmp_all_data.bin"}) {
        const std::vector<std::uint8_t> original = ReadBytes(FixturePath(file));
        std::string text(original.begin(), original.end());
        // The name can occur more than once in a file, so every occurrence is replaced. The search
        // resumes at the replaced spot and still ends, because the new text doesn't contain the
        // old.
        for (std::size_t at = text.find(ours); at != std::string::npos; at = text.find(ours, at)) text.replace(at, ours.size(), theirs);
        ASSERT_EQ(text.find(ours), std::string::npos);
        const SaveReadResult<AnySaveRecord> renamed = SaveRecordCodec::DecodeAny(std::vector<std::uint8_t>(text.begin(), text.end()));
        ASSERT_TRUE(renamed.record) << file << ": " << renamed.error;
        EXPECT_TRUE(*renamed.record == *SaveRecordCodec::DecodeAny(original).record) << file;
    }
}

// The name becomes part of the test's name, so it must be unique and use only letters, digits or
// underscores. The error is a part of the expected message, not the whole of it.
struct Hostile {
    const char* name;
    std::vector<std::uint8_t> bytes;
    const char* error;
};

// GoogleTest finds this through the argument's namespace, so it must stay beside the struct.
// Without it, a failure would print the raw bytes of the struct.
void PrintTo(const Hostile& h, std::ostream* os) { *os << h.name; }

std::vector<Hostile> HostileStreams() {
    std::vector<Hostile> cases;
    // Takes the stream by value. Each case starts from a copy of the header in h, so the cases
    // can't affect one another.
    const auto add = [&](const char* name, NrbfBytes b, const char* error) { cases.push_back({name, std::move(b.data), error}); };
    NrbfBytes h;
    h.Header();
    // Lengths are stored seven bits to a byte, lowest first, and a set top bit means more follow.
    // These five bytes give 0x7FFFFFFF, with no text behind them.
    add("StringLongerThanTheData", NrbfBytes(h).U8(6).I32(1).Raw({0xFF, 0xFF, 0xFF, 0xFF, 0x07}), "unexpected end of data");
    // The fifth byte still has its top bit set, so the length would run to a sixth byte. That is
    // refused for its form, before its value matters.
    add("StringLengthOfSixBytes", NrbfBytes(h).U8(6).I32(1).Raw({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}), "string length too long");
    add("PrimitiveArrayLongerThanTheData", NrbfBytes(h).U8(15).I32(1).I32(0x7FFFFFFF).U8(9), "array length exceeds the data");
    add("NegativeArrayLength", NrbfBytes(h).U8(16).I32(1).I32(-1), "negative array length");
    add("MemberCountPastTheData", NrbfBytes(h).U8(4).I32(1).Str("A").I32(0x7FFFFFFF), "member count exceeds the data");
    // The array has two slots and the run claims three nulls.
    add("NullRunPastTheArray", NrbfBytes(h).U8(16).I32(1).I32(2).Raw({13, 3}).End(), "null run past the end of the array");
    add("NullRunInAClassMember", NrbfBytes(h).U8(4).I32(1).Str("A").I32(1).Str("m").U8(2).Raw({13, 2}).End(),
        "null run outside an array");
    // References may point forward, so a missing target is known only once the whole stream is
    // read. That is why this stream is complete, down to its end record.
    add("ReferenceToNothing", NrbfBytes(h).U8(4).I32(1).Str("A").I32(1).Str("m").U8(2).U8(9).I32(99).End(),
        "reference to undefined object 99");
    add("IdDefinedTwice", NrbfBytes(h).String(1, "a").String(1, "b").End(), "object id 1 defined twice");
    add("UnknownClassLayout", NrbfBytes(h).U8(1).I32(1).I32(7).End(), "unknown class metadata id 7");
    add("LibraryNotYetDefined", NrbfBytes(h).U8(5).I32(1).Str("A").I32(0).I32(5).End(), "unknown library id 5");
    add("RemoteCallRecord", NrbfBytes(h).U8(21).End(), "unexpected record type 21");
    add("UnknownStreamVersion", NrbfBytes().Header(1, 2).String(1, "a").End(), "unsupported stream version");
    add("NoMessageEnd", NrbfBytes(h).String(1, "a"), "unexpected end of data");
    add("NoRootObject", NrbfBytes().Header(5).String(1, "a").End(), "reference to undefined object 5");
    add("RectangularArray", NrbfBytes(h).U8(7).I32(1).U8(2).I32(2), "unsupported array shape");
    add("StringAsAPrimitive", NrbfBytes(h).U8(15).I32(1).I32(1).U8(18), "bad primitive type");
    // The first bytes of a JSON text, which fail at the header.
    add("NotAStream", NrbfBytes().Raw({'{', '"', 'a'}), "missing stream header");
    NrbfBytes deep(h);
    // Each array has one slot, filled by the next array, so this nests kMaxDepth + 1 arrays. The
    // stream has no end record: a reader without the limit would run out of data and give another
    // reason.
    for (int i = 1; i <= NrbfReader::kMaxDepth + 1; ++i) deep.U8(16).I32(i).I32(1);
    add("NestedTooDeeply", deep, "objects nested too deeply");
    return cases;
}

class NrbfReaderHostileTest : public ::testing::TestWithParam<Hostile> {};

TEST_P(NrbfReaderHostileTest, IsRefusedWithTheReason) {
    EXPECT_NE(ReadError(GetParam().bytes).find(GetParam().error), std::string::npos) << ReadError(GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(Streams, NrbfReaderHostileTest, ::testing::ValuesIn(HostileStreams()),
                         [](const auto& info) { return std::string(info.param.name); });

// The seed is fixed and the generator is used without a distribution, so each run sees the same
// 3000 inputs.
TEST(NrbfReader, RandomBytesGiveNothingAndALoggedError) {
    const QuietLog quiet;
    std::mt19937 random(20240611);
    NrbfBytes header;
    header.Header();
    for (int i = 0; i < 3000; ++i) {
        // Every other input starts with a valid header. Without it, nearly all of them would be
        // refused there and the record parsing would hardly be reached.
        std::vector<std::uint8_t> bytes = i % 2 == 0 ? header.data : std::vector<std::uint8_t>{};
        const std::size_t length = random() % 400;
        for (std::size_t n = 0; n < length; ++n) bytes.push_back(static_cast<std::uint8_t>(random()));
        // A new capture for each input makes the count below belong to that input alone: one
        // failed read, exactly one error logged.
        eng::LogCapture log;
        EXPECT_FALSE(DataPersistent::ReadDataExist<ItemData>(bytes)) << "input " << i;
        EXPECT_EQ(log.Count(eng::LogLevel::Error), 1) << "input " << i;
    }
}

// Damaged copies of real files either fail cleanly or read to a record that survives a rewrite.
TEST(NrbfReader, MutatedFilesFailCleanlyOrRoundTrip) {
    // Each of the 400 copies per file gets one to four whole bytes overwritten at random places.
    // The same place can be hit twice, or given the value it already had.
    std::mt19937 random(7);
    for (const char* file : {"ItemDataPath.bin", "LevelDataPath.bin", "TimeScheduleClock.bin", "tmp_all_data.bin"}) {
        const std::vector<std::uint8_t> original = ReadBytes(FixturePath(file));
        for (int i = 0; i < 400; ++i) {
            std::vector<std::uint8_t> bytes = original;
            for (int flips = 1 + static_cast<int>(random() % 4); flips > 0; --flips) {
                bytes[random() % bytes.size()] = static_cast<std::uint8_t>(random());
            }
            const SaveReadResult<AnySaveRecord> read = SaveRecordCodec::DecodeAny(bytes);
            // A refusal is a good outcome here. What the test asks of it is that the read returns
            // at all.
            if (!read.record) continue;
            // Damage can still leave a readable record with odd values. Encoding it must give a
            // file that reads back to an equal record; the records are compared, not the bytes.
            const SaveReadResult<AnySaveRecord> again = SaveRecordCodec::DecodeAny(SaveRecordCodec::EncodeAny(*read.record));
            ASSERT_TRUE(again.record) << file << " mutation " << i << ": " << again.error;
            EXPECT_TRUE(*again.record == *read.record) << file << " mutation " << i;
        }
    }
}

// Shapes the records never use still go through the reader and the writer unchanged.
TEST(NrbfWriter, PrimitiveAndObjectArraysAndNullRunsRoundTrip) {
    NrbfGraph g;
    const NrbfMemberType object{};
    const NrbfMemberType ints{NrbfBinaryType::Primitive, NrbfPrimitive::Int32, {}, -1};
    const std::pair<std::string_view, NrbfMemberType> layout[] = {{"numbers", object}, {"sparse", object}, {"chars", object}};
    const std::uint32_t holder = g.NewClassObject(g.AddClass("Holder", -1, layout), false);
    const std::uint32_t numbers = g.NewArray(ints, NrbfRecordType::ArraySinglePrimitive, 3, false);
    std::vector<NrbfValue> n = {NrbfValue::Int32(-1), NrbfValue::Int32(0), NrbfValue::Int32(0x7FFFFFFF)};
    // A value carries the slot it belongs to, so even an array without gaps needs its positions
    // set.
    for (std::uint32_t i = 0; i < n.size(); ++i) n[i].position = i;
    g.SetElements(numbers, n);
    // The array has 600 slots but holds only three values; a slot that no value claims is null.
    // After slot 401 another 198 nulls remain, so the length can't be worked out from the values.
    const std::uint32_t sparse = g.NewArray(object, NrbfRecordType::ArraySingleObject, 600, false);
    std::vector<NrbfValue> s = {NrbfValue::String(g.AddText("first")), NrbfValue::Int64(-2), NrbfValue::String(g.AddText("ä"))};
    s[0].position = 1;    // one null before it
    s[1].position = 4;    // two nulls before it
    s[2].position = 401;  // a run of 396
    g.SetElements(sparse, s);
    const std::uint32_t chars = g.NewArray({NrbfBinaryType::Primitive, NrbfPrimitive::Char, {}, -1},
                                           NrbfRecordType::ArraySinglePrimitive, 2, false);
    std::vector<NrbfValue> c = {NrbfValue::Raw(NrbfPrimitive::Char, 'A'), NrbfValue::Raw(NrbfPrimitive::Char, 0x20AC)};
    c[1].position = 1;
    g.SetElements(chars, c);
    // The members hold the indices of the three arrays, so they are filled in after the arrays
    // exist, in the order of the layout.
    const auto values = g.Values(g.objects[holder]);
    values[0] = NrbfValue::Object(numbers);
    values[1] = NrbfValue::Object(sparse);
    values[2] = NrbfValue::Object(chars);
    g.root = holder;

    std::string error;
    const auto bytes = NrbfWriter::Write(g, error);
    ASSERT_TRUE(bytes) << error;
    // Nulls are written in three forms by the length of the run: 0x0A alone for one, 0x0D with a
    // one-byte count, and 0x0E with a four-byte count once one byte is too small. 396 is 0x18C,
    // stored lowest byte first as 8C 01 00 00.
    const std::vector<std::uint8_t> expectedRuns = {0x0A, 0x06};  // a single null, then the first string
    EXPECT_NE(std::search(bytes->begin(), bytes->end(), expectedRuns.begin(), expectedRuns.end()), bytes->end());
    const std::vector<std::uint8_t> shortRun = {0x0D, 0x02, 0x08, 0x09};   // two nulls, then the long
    const std::vector<std::uint8_t> longRun = {0x0E, 0x8C, 0x01, 0x00, 0x00};  // 396 nulls
    EXPECT_NE(std::search(bytes->begin(), bytes->end(), shortRun.begin(), shortRun.end()), bytes->end());
    EXPECT_NE(std::search(bytes->begin(), bytes->end(), longRun.begin(), longRun.end()), bytes->end());

    const auto read = NrbfReader::Read(*bytes, error);
    ASSERT_TRUE(read) << error;
    // Goes from the root to its second member, "sparse", whose value is an index into the graph's
    // objects.
    const NrbfObject& readSparse = read->objects[read->Values(read->objects[read->root])[1].AsObject()];
    EXPECT_EQ(readSparse.length, 600u);
    ASSERT_EQ(readSparse.valueCount, 3u);
    EXPECT_EQ(read->Values(readSparse)[2].position, 401u);
    EXPECT_EQ(read->Text(read->Values(readSparse)[2].AsText()), "ä");
    const NrbfObject& readChars = read->objects[read->Values(read->objects[read->root])[2].AsObject()];
    EXPECT_EQ(read->PackedChars(readChars).at(1), 0x20ACu);
    // Writing what was read must give the same bytes, so the reader has kept all that the writer
    // needs, null runs included.
    const auto again = NrbfWriter::Write(*read, error);
    ASSERT_TRUE(again) << error;
    EXPECT_EQ(*again, *bytes);
}

// Arrays of characters and decimals as the reader keeps them: each element read back in order,
// a malformed decimal text mended like any other text, a malformed character refused.
TEST(NrbfReader, CharacterAndDecimalArraysReadElementByElement) {
    // The count is in elements, not bytes: the first case stores four characters in ten bytes, one
    // to four bytes each. The last of them, 0x1F600, doesn't fit in 16 bits. A decimal is a length
    // and its text, so a length of 0 gives an empty text. The last case promises five bytes, but
    // only the '1' and the end record follow.
    const struct {
        NrbfPrimitive type;
        std::vector<std::uint8_t> elements;  // as stored
        std::int32_t count;
        std::vector<std::uint32_t> chars;
        std::vector<std::string_view> texts;
        const char* error;  // empty: reads fine
    } cases[] = {
        {NrbfPrimitive::Char, {'A', 0xC3, 0xA4, 0xE2, 0x82, 0xAC, 0xF0, 0x9F, 0x98, 0x80}, 4, {'A', 0xE4, 0x20AC, 0x1F600}, {}, ""},
        {NrbfPrimitive::Char, {'A', 0xFF}, 2, {}, {}, "bad character"},
        {NrbfPrimitive::Char, {'A', 0xE2, 0x82}, 2, {}, {}, "bad character"},  // cut short by the end record
        {NrbfPrimitive::Decimal, {3, '1', '.', '5', 0, 2, '-', '1'}, 3, {}, {"1.5", "", "-1"}, ""},
        {NrbfPrimitive::Decimal, {2, '1', 0xFF}, 1, {}, {"1\xEF\xBF\xBD"}, ""},
        {NrbfPrimitive::Decimal, {5, '1'}, 1, {}, {}, "unexpected end of data"},
    };
    for (const auto& c : cases) {
        NrbfBytes b;
        b.Header().U8(15).I32(1).I32(c.count).U8(static_cast<std::uint8_t>(c.type));
        b.data.insert(b.data.end(), c.elements.begin(), c.elements.end());
        b.End();
        std::string error;
        const auto graph = NrbfReader::Read(b.data, error);
        if (*c.error) {
            EXPECT_FALSE(graph) << c.error;
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
            continue;
        }
        ASSERT_TRUE(graph) << error;
        const NrbfObject& array = graph->objects[graph->root];
        if (c.type == NrbfPrimitive::Char) {
            EXPECT_EQ(graph->PackedChars(array), c.chars);
        } else {
            EXPECT_EQ(graph->PackedDecimals(array), c.texts);
        }
    }
}

TEST(NrbfReader, MalformedTextBecomesReplacementCharacters) {
    NrbfBytes b;
    b.Header().Library(2, kLibrary);
    // The text is stored in place of a reference, four bytes long. 0xFF can't occur in UTF-8 and
    // becomes one replacement character. 0xC3 opens a two-byte character, but 'b' can't continue
    // it, so 0xC3 is replaced alone and 'b' is kept.
    ProfileRecord(b, 1).U8(6).I32(3).Raw({4, 'a', 0xFF, 0xC3, 'b'}).I32(1);
    b.End();
    const SaveReadResult<UserProfile> read = SaveRecordCodec::Decode<UserProfile>(b.data);
    ASSERT_TRUE(read.record) << read.error;
    // The literal is split before "b" because b is a hex digit and would otherwise be read as part
    // of the \xBD escape.
    EXPECT_EQ(read.record->playerName, "a\xEF\xBF\xBD\xEF\xBF\xBD" "b");
}

}  // namespace
}  // namespace game::test
