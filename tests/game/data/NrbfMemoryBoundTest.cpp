// A hostile save must not make the reader allocate much more than the file it came in. Every
// allocation of this test program goes through the counter below; it counts only while a read is
// being measured.

#include "NrbfBytes.h"
#include "SaveTestSupport.h"
#include "game/data/NrbfReader.h"
#include "game/data/NrbfWriter.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<bool> counting{false};
std::atomic<std::size_t> allocated{0};

void* Allocate(std::size_t n) {
    if (counting.load(std::memory_order_relaxed)) allocated.fetch_add(n, std::memory_order_relaxed);
    if (void* p = std::malloc(n == 0 ? 1 : n)) return p;
    throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t n) { return Allocate(n); }
void* operator new[](std::size_t n) { return Allocate(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
// The no-throw forms too, so nothing allocated by the library's defaults is freed by ours.
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    if (counting.load(std::memory_order_relaxed)) allocated.fetch_add(n, std::memory_order_relaxed);
    return std::malloc(n == 0 ? 1 : n);
}
void* operator new[](std::size_t n, const std::nothrow_t& tag) noexcept { return operator new(n, tag); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace game::test {
namespace {

// Everything allocated while reading `bytes` (a sum, so at least the peak).
std::size_t AllocatedToRead(const std::vector<std::uint8_t>& bytes) {
    allocated = 0;
    counting = true;
    const SaveReadResult<AnySaveRecord> read = SaveRecordCodec::DecodeAny(bytes);
    counting = false;
    (void)read;
    return allocated;
}

struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

std::vector<Case> Cases() {
    std::vector<Case> cases;
    NrbfBytes h;
    h.Header();

    // Two billion null slots cost five bytes in the file and must cost nothing in memory.
    cases.push_back({"HugeSparseArray", NrbfBytes(h).U8(16).I32(1).I32(0x7FFFFFFF).U8(14).I32(0x7FFFFFFF).End().data});

    // A class of 100000 one-byte members with unnamed members, then copies of it.
    NrbfBytes wide(h);
    constexpr int kMembers = 100000;
    wide.U8(4).I32(1).Str("A").I32(kMembers);
    for (int i = 0; i < kMembers; ++i) wide.Str("");
    for (int i = 0; i < kMembers; ++i) wide.U8(0);
    for (int i = 0; i < kMembers; ++i) wide.U8(1);
    for (int copy = 0; copy < 4; ++copy) {
        if (copy > 0) wide.U8(1).I32(copy + 1).I32(1);
        for (int i = 0; i < kMembers; ++i) wide.U8(1);
    }
    cases.push_back({"WideClassAndItsCopies", wide.End().data});

    // Many of the smallest objects: empty strings and member-less class copies.
    NrbfBytes tiny(h);
    tiny.U8(4).I32(1).Str("B").I32(0);
    for (int i = 2; i < 60000; ++i) {
        if (i % 2) {
            tiny.String(i, "");
        } else {
            tiny.U8(1).I32(i).I32(1);
        }
    }
    cases.push_back({"ManyTinyObjects", tiny.End().data});

    // An array of references, all to the root.
    NrbfBytes refs(h);
    refs.U8(16).I32(1).I32(100000);
    for (int i = 0; i < 100000; ++i) refs.U8(9).I32(1);
    cases.push_back({"ArrayOfReferences", refs.End().data});

    // A real file for scale.
    cases.push_back({"Fixture", ReadBytes(FixturePath("tmp_all_data.bin"))});
    return cases;
}

class NrbfMemoryBoundTest : public ::testing::TestWithParam<Case> {};

// On these shapes the reader's allocations add up to at most 25 times the input (the worst is a
// one-byte member, which becomes a 16-byte value); the bound leaves room for another standard
// library's growth policy, not for a count taken on trust.
TEST_P(NrbfMemoryBoundTest, AllocatesASmallMultipleOfTheFileSize) {
    const std::vector<std::uint8_t>& bytes = GetParam().bytes;
    const std::size_t used = AllocatedToRead(bytes);
    EXPECT_LE(used, 32 * bytes.size() + (64u << 10)) << used << " bytes allocated for a " << bytes.size() << "-byte file";
}

INSTANTIATE_TEST_SUITE_P(Shapes, NrbfMemoryBoundTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

// A stream whose root is one primitive array of `type`, `elements` long, filled with `fill`.
std::vector<std::uint8_t> PrimitiveArrayStream(NrbfPrimitive type, std::uint32_t elements, std::uint8_t fill) {
    NrbfBytes b;
    b.Header().U8(15).I32(1).I32(static_cast<std::int32_t>(elements)).U8(static_cast<std::uint8_t>(type));
    b.data.resize(b.data.size() + std::size_t{elements} * static_cast<std::size_t>(NrbfPrimitiveSize(type)), fill);
    return b.End().data;
}

// Primitive arrays are where a big file keeps its bulk: a byte array that fills a file at the
// save files' 64 MiB cap, and arrays of booleans and longs, each cost at most four times the file
// while read (all allocations added up, so at least the peak). The array still writes back byte
// for byte, booleans made 0 or 1.
TEST(NrbfMemoryBound, PrimitiveArraysCostAtMostFourTimesTheFile) {
    constexpr std::uint32_t kFrame = 17 + 10 + 1;  // header, array record, end
    const struct {
        NrbfPrimitive type;
        std::uint32_t elements;
        std::uint8_t fill;
    } cases[] = {{NrbfPrimitive::Byte, (64u << 20) - kFrame, 0xA5},
                 {NrbfPrimitive::Boolean, 8u << 20, 1},
                 {NrbfPrimitive::Int64, 1u << 20, 0x7F}};
    for (const auto& c : cases) {
        const std::vector<std::uint8_t> bytes = PrimitiveArrayStream(c.type, c.elements, c.fill);
        const std::size_t used = AllocatedToRead(bytes);
        EXPECT_LE(used, 4 * bytes.size()) << used << " bytes allocated for a " << bytes.size() << "-byte array of type "
                                          << static_cast<int>(c.type);
        std::string error;
        const auto graph = NrbfReader::Read(bytes, error);
        ASSERT_TRUE(graph) << error;
        const auto again = NrbfWriter::Write(*graph, error);
        ASSERT_TRUE(again) << error;
        EXPECT_TRUE(*again == bytes) << static_cast<int>(c.type);
    }
}

// A stream whose root is one array of `type` holding `elements` copies of `element`, already in the
// stream's form (a character's UTF-8 bytes, a decimal's length and text).
std::vector<std::uint8_t> VariableArrayStream(NrbfPrimitive type, std::uint32_t elements, std::string_view element) {
    NrbfBytes b;
    b.Header().U8(15).I32(1).I32(static_cast<std::int32_t>(elements)).U8(static_cast<std::uint8_t>(type));
    b.data.reserve(b.data.size() + std::size_t{elements} * element.size() + 1);
    for (std::uint32_t i = 0; i < elements; ++i) b.data.insert(b.data.end(), element.begin(), element.end());
    return b.End().data;
}

// Characters and decimals vary in length in the file but must not cost a value each in memory
// either: the same four-times bound, one-byte and three-byte characters and the shortest
// decimals, each read back element for element and written back byte for byte.
TEST(NrbfMemoryBound, CharacterAndDecimalArraysCostAtMostFourTimesTheFile) {
    const struct {
        NrbfPrimitive type;
        std::uint32_t elements;
        std::string_view element;  // as stored
        std::uint32_t firstChar;   // characters: the code point read back
        std::string_view text;     // decimals: the text read back
    } cases[] = {{NrbfPrimitive::Char, 16u << 20, "A", 'A', {}},
                 {NrbfPrimitive::Char, 4u << 20, "\xE2\x82\xAC", 0x20AC, {}},
                 {NrbfPrimitive::Decimal, 4u << 20, "\x01" "7", 0, "7"},
                 {NrbfPrimitive::Decimal, 1u << 20, "\x05-0.25", 0, "-0.25"}};
    for (const auto& c : cases) {
        const std::vector<std::uint8_t> bytes = VariableArrayStream(c.type, c.elements, c.element);
        const std::size_t used = AllocatedToRead(bytes);
        EXPECT_LE(used, 4 * bytes.size()) << used << " bytes allocated for a " << bytes.size() << "-byte array of type "
                                          << static_cast<int>(c.type);
        std::string error;
        const auto graph = NrbfReader::Read(bytes, error);
        ASSERT_TRUE(graph) << error;
        const NrbfObject& array = graph->objects[graph->root];
        if (c.type == NrbfPrimitive::Char) {
            const std::vector<std::uint32_t> chars = graph->PackedChars(array);
            ASSERT_EQ(chars.size(), c.elements);
            EXPECT_EQ(chars.front(), c.firstChar);
            EXPECT_EQ(chars.back(), c.firstChar);
        } else {
            const std::vector<std::string_view> texts = graph->PackedDecimals(array);
            ASSERT_EQ(texts.size(), c.elements);
            EXPECT_EQ(texts.front(), c.text);
            EXPECT_EQ(texts.back(), c.text);
        }
        const auto again = NrbfWriter::Write(*graph, error);
        ASSERT_TRUE(again) << error;
        EXPECT_TRUE(*again == bytes) << static_cast<int>(c.type);
    }
}

}  // namespace
}  // namespace game::test
