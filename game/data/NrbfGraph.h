#pragma once
#include "game/data/NrbfTypes.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

// A piece of text kept in the graph's text pool: names, type names and string values all live in
// one buffer so that a graph of thousands of objects costs a handful of allocations.
struct NrbfText {
    std::uint32_t offset = 0;
    std::uint32_t length = 0;
};

// One member value or array element.
struct NrbfValue {
    enum class Kind : std::uint8_t {
        Null,
        Primitive,  // bits: the raw little-endian value; Decimal keeps its text in the pool
        String,     // bits: the text (offset in the high half, length in the low half)
        Object,     // bits: index into NrbfGraph::objects
        Reference,  // bits: a stream object id not yet resolved (only while reading)
    };

    std::uint64_t bits = 0;
    std::uint32_t position = 0;  // element index inside an array (arrays keep only non-null elements)
    Kind kind = Kind::Null;
    NrbfPrimitive primitive = NrbfPrimitive::None;
    // Fills the value to a whole 16 bytes, so that copying one is two plain moves: with a hole
    // here the compiler copies 14 bytes with overlapping loads, which stall on the stores that
    // just wrote the value (a sixth of the save reader's time).
    std::uint16_t unused = 0;

    [[nodiscard]] static NrbfValue Null() { return {}; }
    [[nodiscard]] static NrbfValue Raw(NrbfPrimitive type, std::uint64_t raw) {
        return {raw, 0, Kind::Primitive, type};
    }
    [[nodiscard]] static NrbfValue Boolean(bool v) { return Raw(NrbfPrimitive::Boolean, v ? 1 : 0); }
    [[nodiscard]] static NrbfValue Int32(std::int32_t v) {
        return Raw(NrbfPrimitive::Int32, static_cast<std::uint32_t>(v));
    }
    [[nodiscard]] static NrbfValue Int64(std::int64_t v) {
        return Raw(NrbfPrimitive::Int64, static_cast<std::uint64_t>(v));
    }
    [[nodiscard]] static NrbfValue String(NrbfText text) {
        return {(std::uint64_t{text.offset} << 32) | text.length, 0, Kind::String, NrbfPrimitive::None};
    }
    [[nodiscard]] static NrbfValue Object(std::uint32_t index) {
        return {index, 0, Kind::Object, NrbfPrimitive::None};
    }

    [[nodiscard]] bool Is(NrbfPrimitive type) const { return kind == Kind::Primitive && primitive == type; }
    [[nodiscard]] std::int32_t AsInt32() const { return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits)); }
    [[nodiscard]] std::int64_t AsInt64() const { return static_cast<std::int64_t>(bits); }
    [[nodiscard]] bool AsBoolean() const { return bits != 0; }
    [[nodiscard]] NrbfText AsText() const {
        return {static_cast<std::uint32_t>(bits >> 32), static_cast<std::uint32_t>(bits)};
    }
    [[nodiscard]] std::uint32_t AsObject() const { return static_cast<std::uint32_t>(bits); }
};

// How a member or an array's elements are declared. For Class, `library` indexes
// NrbfGraph::libraries; system types carry -1.
struct NrbfMemberType {
    NrbfBinaryType type = NrbfBinaryType::Object;
    NrbfPrimitive primitive = NrbfPrimitive::None;
    NrbfText typeName;
    std::int32_t library = -1;
};

struct NrbfMember {
    NrbfText name;
    NrbfMemberType type;
};

// The layout shared by every object of one class record.
struct NrbfClassInfo {
    NrbfText name;
    std::int32_t library = -1;  // -1: a system class
    bool hasTypes = true;       // false: members were written without type information
    std::uint32_t firstMember = 0;
    std::uint32_t memberCount = 0;
};

struct NrbfObject {
    enum class Kind : std::uint8_t { Class, Array, String };

    Kind kind = Kind::Class;
    // Written inline where it is used (value types: enumerations, key/value pairs) rather than as
    // a record of its own that members refer to.
    bool nested = false;
    NrbfRecordType arrayRecord = NrbfRecordType::BinaryArray;
    NrbfArrayShape arrayShape = NrbfArrayShape::Single;
    std::int32_t id = 0;            // id in the stream it was read from; 0 when built in memory
    std::uint32_t classInfo = 0;    // Class: index into NrbfGraph::classes
    NrbfMemberType element;         // Array: how the elements are declared
    std::uint32_t length = 0;       // Array: number of slots, null ones included
    std::uint32_t firstValue = 0;   // Class: the members in order; Array: the non-null elements
    std::uint32_t valueCount = 0;
    // Array of primitives as read from a stream: its elements are not values but `packedSize`
    // bytes at this offset of NrbfGraph::packed, in the stream's own form (see PackedElements).
    bool packed = false;
    std::uint32_t packedOffset = 0;
    std::uint32_t packedSize = 0;
    NrbfText text;                  // String
};

// A decoded object stream: the objects of one file with their class layouts, independent of the
// byte layout they came in. NrbfReader produces it, NrbfWriter consumes it, and the save records
// are mapped onto it and back.
struct NrbfGraph {
    std::string text;
    std::vector<NrbfText> libraries;
    std::vector<NrbfClassInfo> classes;
    std::vector<NrbfMember> members;
    std::vector<NrbfObject> objects;
    std::vector<NrbfValue> values;
    // The raw elements of packed primitive arrays: one byte per byte in the file (a little more
    // for mended decimal text), where a value per element would cost sixteen.
    std::vector<std::uint8_t> packed;
    std::uint32_t root = 0;

    [[nodiscard]] NrbfText AddText(std::string_view s);
    [[nodiscard]] std::string_view Text(NrbfText t) const { return {text.data() + t.offset, t.length}; }

    // Libraries and class layouts are shared by name: adding one that exists returns it.
    std::int32_t AddLibrary(std::string_view name);
    std::uint32_t AddClass(std::string_view name, std::int32_t library,
                           std::span<const std::pair<std::string_view, NrbfMemberType>> layout);

    // A class object with one null slot per member of its layout, filled through Values().
    std::uint32_t NewClassObject(std::uint32_t classIndex, bool nested);
    std::uint32_t NewArray(const NrbfMemberType& element, NrbfRecordType record, std::uint32_t length,
                           bool nested);
    // Elements must be in increasing position order; positions beyond the length are a bug.
    void SetElements(std::uint32_t arrayIndex, std::span<const NrbfValue> elements);

    [[nodiscard]] std::span<const NrbfValue> Values(const NrbfObject& o) const {
        return {values.data() + o.firstValue, o.valueCount};
    }
    [[nodiscard]] std::span<NrbfValue> Values(const NrbfObject& o) { return {values.data() + o.firstValue, o.valueCount}; }
    // A packed array's elements as the stream stores them: fixed-size ones little-endian,
    // NrbfPrimitiveSize(element.primitive) bytes each; characters as UTF-8; decimals as
    // length-prefixed text.
    [[nodiscard]] std::span<const std::uint8_t> PackedElements(const NrbfObject& o) const {
        return {packed.data() + o.packedOffset, o.packedSize};
    }
    // The elements of a packed array of characters, as code points.
    [[nodiscard]] std::vector<std::uint32_t> PackedChars(const NrbfObject& o) const;
    // The elements of a packed array of decimals, as their text.
    [[nodiscard]] std::vector<std::string_view> PackedDecimals(const NrbfObject& o) const;
    [[nodiscard]] std::span<const NrbfMember> Members(const NrbfClassInfo& c) const {
        return {members.data() + c.firstMember, c.memberCount};
    }
    [[nodiscard]] std::string_view LibraryName(std::int32_t library) const;
};

}  // namespace game
