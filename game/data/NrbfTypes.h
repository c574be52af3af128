#pragma once
#include <cstdint>

namespace game {

// The tags of the binary object stream the save files use. The numbers are the format's own and
// appear in the files byte for byte; the reader and the writer share them.

enum class NrbfRecordType : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

// How a member or an array element is declared.
enum class NrbfBinaryType : std::uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

enum class NrbfPrimitive : std::uint8_t {
    None = 0,
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    String = 18,
};

enum class NrbfArrayShape : std::uint8_t {
    Single = 0,
    Jagged = 1,
    Rectangular = 2,
    SingleOffset = 3,
    JaggedOffset = 4,
    RectangularOffset = 5,
};

// Fixed size of a primitive in the stream; 0 for the variable-length ones (Char, Decimal) and for
// tags that are not primitives at all.
[[nodiscard]] constexpr int NrbfPrimitiveSize(NrbfPrimitive p) {
    switch (p) {
        case NrbfPrimitive::Boolean:
        case NrbfPrimitive::Byte:
        case NrbfPrimitive::SByte: return 1;
        case NrbfPrimitive::Int16:
        case NrbfPrimitive::UInt16: return 2;
        case NrbfPrimitive::Int32:
        case NrbfPrimitive::UInt32:
        case NrbfPrimitive::Single: return 4;
        case NrbfPrimitive::Int64:
        case NrbfPrimitive::UInt64:
        case NrbfPrimitive::Double:
        case NrbfPrimitive::TimeSpan:
        case NrbfPrimitive::DateTime: return 8;
        default: return 0;
    }
}

// True for the tags a primitive member or array may carry.
[[nodiscard]] constexpr bool NrbfIsValuePrimitive(NrbfPrimitive p) {
    return NrbfPrimitiveSize(p) > 0 || p == NrbfPrimitive::Char || p == NrbfPrimitive::Decimal;
}

}  // namespace game
