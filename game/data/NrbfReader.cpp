/*
 * Turns the bytes of a binary object stream into an NrbfGraph in three stages: check the header,
 * read top-level records up to the end marker, then replace object ids with graph indices. A
 * single cursor moves forward through the input while nested records recurse through ReadRecord,
 * and strings, classes, objects and values are appended to shared pools in the graph. References
 * stay as raw ids until the last stage, because a record may point to one that comes later.
 * Failures travel as an exception to the two public entry points, one of which can keep the
 * records completed before the damage.
 */
#include "game/data/NrbfReader.h"

#include "game/data/NrbfUtf8.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <unordered_map>
#include <utility>

namespace game {
namespace {

// Thrown inside the parser only; Read turns it into the error text.
struct FormatError {
    std::string message;
};

// Serves for one run: the cursor, the id tables and the graph are never reset, and the run moves
// the graph out at the end.
class Parser {
public:
    // A save file of a few kilobytes is read without growing the graph; the estimates stay below
    // what the smallest records need, and a large file grows from there.
    explicit Parser(std::span<const std::uint8_t> input) : data(input) {
        graph.text.reserve(std::min<std::size_t>(input.size() / 2, 16384));
        graph.objects.reserve(std::min<std::size_t>(input.size() / 12, 1024));
        graph.values.reserve(std::min<std::size_t>(input.size() / 6, 2048));
        objectIds.reserve(std::min<std::size_t>(input.size() / 12, 1024));
    }

    NrbfGraph Run() {
        ReadHeader();
        ReadRecords();
        Resolve();
        // The graph is a member, so without the move the return would copy it.
        return std::move(graph);
    }

    // Like Run, but damage after the header drops only the record it broke and what follows; the
    // rest must still resolve. `damage` gets the reason, or stays empty for a sound stream.
    NrbfGraph RunSalvaging(std::string& damage) {
        // Stands outside the try block: a bad header leaves no root id to resolve, so its error
        // goes straight to the caller.
        ReadHeader();
        try {
            ReadRecords();
        } catch (const FormatError& e) {
            damage = e.message;
            RollBack();
        }
        try {
            Resolve();
        } catch (const FormatError&) {
            // With no earlier damage the resolve error is itself the reason. Otherwise the first
            // failure is reported, since the unresolved reference may merely follow from the
            // records dropped.
            if (damage.empty()) throw;
            throw FormatError{damage};
        }
        return std::move(graph);
    }

private:
    // How much of the graph the top-level records read so far have built.
    struct Mark {
        std::size_t text, libraries, classes, members, objects, values, packed, ids;
    };

    void ReadRecords() {
        for (;;) {
            // Kept so that a misplaced record is reported at its tag and not at its end.
            const std::size_t at = pos;
            // The mark is taken before the tag is read. If the data stops where a tag should be,
            // U8 fails while the mark equals the current sizes, and the roll back loses nothing.
            lastWhole = {graph.text.size(),    graph.libraries.size(), graph.classes.size(), graph.members.size(),
                         graph.objects.size(), graph.values.size(),    graph.packed.size(),  objectIds.size()};
            const auto tag = static_cast<NrbfRecordType>(U8());
            if (tag == NrbfRecordType::MessageEnd) break;
            // Handled here and not left to ReadRecord, which demands another record after a
            // library; here the end marker may follow one directly.
            if (tag == NrbfRecordType::BinaryLibrary) {
                ReadLibrary();
                continue;
            }
            const NrbfValue v = ReadRecord(tag, false, nullptr);
            // Classes, arrays and strings carry an id that others can refer to. A lone null,
            // reference or primitive does not, and is refused.
            if (v.kind != NrbfValue::Kind::Object && v.kind != NrbfValue::Kind::String) {
                pos = at;
                Fail("record " + std::to_string(static_cast<int>(tag)) + " cannot stand at the top level");
            }
        }
    }

    // Forgets the top-level record that was being read: everything it added lies past the mark,
    // as nothing a record reads changes what earlier records built. Reading stops here, so the
    // id tables used only while reading need no rollback.
    void RollBack() {
        const Mark& m = lastWhole;
        graph.text.resize(m.text);
        graph.libraries.resize(m.libraries);
        graph.classes.resize(m.classes);
        graph.members.resize(m.members);
        graph.objects.resize(m.objects);
        graph.values.resize(m.values);
        graph.packed.resize(m.packed);
        objectIds.resize(m.ids);
    }

    // The offset reported is the cursor's, so callers that want to name a byte already consumed
    // step back first.
    [[noreturn]] void Fail(const std::string& what) const {
        throw FormatError{what + " at byte " + std::to_string(pos)};
    }
    // Cannot wrap, as the cursor advances only after a check that the bytes are there.
    [[nodiscard]] std::size_t Remaining() const { return data.size() - pos; }
    void Need(std::size_t n) const {
        // Compares with what is left instead of adding to the cursor, so a huge n cannot overflow
        // the sum.
        if (n > Remaining()) Fail("unexpected end of data");
    }
    std::uint8_t U8() {
        Need(1);
        return data[pos++];
    }
    // Reads a little-endian number of 1, 2, 4 or 8 bytes, zero-extended to 64 bits. The sign is
    // left to the caller's cast, as I32 does: FF FF FF FF becomes -1.
    std::uint64_t RawLE(int size) {
        Need(static_cast<std::size_t>(size));
        const std::uint8_t* p = data.data() + pos;
        pos += static_cast<std::size_t>(size);
        if constexpr (std::endian::native == std::endian::little) {
            // Fixed-size copies compile to single loads; the sizes are the primitives' own.
            switch (size) {
                case 1: return p[0];
                case 2: return Load<std::uint16_t>(p);
                case 4: return Load<std::uint32_t>(p);
                case 8: return Load<std::uint64_t>(p);
                default: break;
            }
        }
        // Byte i lands at bit 8 * i whatever the machine's byte order: 01 02 gives 0x0201, which
        // is 513.
        std::uint64_t v = 0;
        for (int i = 0; i < size; ++i) v |= std::uint64_t{p[i]} << (8 * i);
        return v;
    }
    template <class T>
    static std::uint64_t Load(const std::uint8_t* p) {
        T v;
        // The value may start at any byte of the stream, so it is copied out instead of being read
        // through a possibly misaligned pointer.
        std::memcpy(&v, p, sizeof v);
        return v;
    }
    std::int32_t I32() { return static_cast<std::int32_t>(static_cast<std::uint32_t>(RawLE(4))); }

    // A non-negative count whose items take at least `minBytes` each.
    std::uint32_t Count(const char* what, std::size_t minBytes) {
        const std::int32_t n = I32();
        if (n < 0) Fail(std::string("negative ") + what);
        // The product is taken in 64 bits so it cannot wrap. A minBytes of 0 checks only the sign,
        // and the caller must then bound the count itself.
        if (static_cast<std::uint64_t>(n) * minBytes > Remaining()) Fail(std::string(what) + " exceeds the data");
        return static_cast<std::uint32_t>(n);
    }

    NrbfText LengthPrefixedString() {
        const std::uint32_t length = StringLength();
        // The offset is taken before the append and the length after it, because mending can
        // lengthen the text: each malformed byte becomes three.
        const NrbfText t{static_cast<std::uint32_t>(graph.text.size()), 0};
        AppendUtf8Lenient(graph.text, {data.data() + pos, length});
        pos += length;
        return {t.offset, static_cast<std::uint32_t>(graph.text.size() - t.offset)};
    }

    // The 7-bit length prefix of a string; the string itself must follow in the data.
    std::uint32_t StringLength() {
        // Seven bits per byte, lowest group first, with the high bit set while more follow: AC 02
        // is 0x2C + (2 << 7) = 300.
        std::uint32_t length = 0;
        for (int shift = 0;; shift += 7) {
            if (shift > 28) Fail("string length too long");
            const std::uint8_t b = U8();
            // The fifth byte may add only bits 28 to 30 and may not continue, which caps a length
            // at 2^31 - 1.
            if (shift == 28 && (b & 0xF8) != 0) Fail("string length too long");
            length |= std::uint32_t{b & 0x7Fu} << shift;
            if ((b & 0x80) == 0) break;
        }
        Need(length);
        return length;
    }

    void ReadHeader() {
        if (U8() != 0) Fail("missing stream header");
        // Only stored for now; the root object is looked up once all records are in.
        rootId = I32();
        (void)I32();  // header id: unused by object streams
        const std::int32_t major = I32();
        const std::int32_t minor = I32();
        if (major != 1 || minor != 0) Fail("unsupported stream version");
    }

    void ReadLibrary() {
        const std::int32_t id = I32();
        graph.libraries.push_back(LengthPrefixedString());
        // Ids in the file are arbitrary numbers, so they are mapped to positions in
        // graph.libraries. emplace leaves an existing entry alone and reports it, which exposes a
        // repeated id.
        if (!libraryIds.emplace(id, static_cast<std::int32_t>(graph.libraries.size() - 1)).second) {
            Fail("library id " + std::to_string(id) + " defined twice");
        }
    }

    std::int32_t LibraryIndex(std::int32_t id) const {
        const auto found = libraryIds.find(id);
        if (found == libraryIds.end()) Fail("unknown library id " + std::to_string(id));
        return found->second;
    }

    // Ties an object to its file id. Repeated ids are not noticed here but in IndexObjectIds,
    // after reading has ended.
    void Register(std::int32_t id, std::uint32_t objectIndex) {
        if (id == 0) Fail("object id 0");
        graph.objects[objectIndex].id = id;
        objectIds.emplace_back(id, objectIndex);
    }

    // Reads the rest of a record whose tag was just consumed. Only ReadElements passes nullRun; it
    // is written for null records alone, so a caller that set it to 0 can tell a real value from a
    // run.
    NrbfValue ReadRecord(NrbfRecordType tag, bool nested, std::uint32_t* nullRun) {
        // Library definitions may stand before a record even inside an object; they are taken in
        // and the record behind them is read in their place.
        while (tag == NrbfRecordType::BinaryLibrary) {
            ReadLibrary();
            tag = static_cast<NrbfRecordType>(U8());
        }
        switch (tag) {
            case NrbfRecordType::ClassWithId:
            case NrbfRecordType::SystemClassWithMembers:
            case NrbfRecordType::ClassWithMembers:
            case NrbfRecordType::SystemClassWithMembersAndTypes:
            case NrbfRecordType::ClassWithMembersAndTypes: return Nested(&Parser::ReadClass, tag, nested);
            case NrbfRecordType::BinaryArray:
            case NrbfRecordType::ArraySinglePrimitive:
            case NrbfRecordType::ArraySingleObject:
            case NrbfRecordType::ArraySingleString: return Nested(&Parser::ReadArray, tag, nested);
            case NrbfRecordType::BinaryObjectString: return ReadString();
            case NrbfRecordType::MemberPrimitiveTyped: {
                const auto type = static_cast<NrbfPrimitive>(U8());
                if (!NrbfIsValuePrimitive(type)) Fail("bad primitive type");
                return ReadPrimitive(type);
            }
            case NrbfRecordType::MemberReference: {
                NrbfValue v;
                v.kind = NrbfValue::Kind::Reference;
                // Holds the target's id for now, sign bits included; Resolve swaps it for the
                // object or text.
                v.bits = static_cast<std::uint32_t>(I32());
                return v;
            }
            case NrbfRecordType::ObjectNull:
                if (nullRun != nullptr) *nullRun = 1;
                return NrbfValue::Null();
            case NrbfRecordType::ObjectNullMultiple256:
            case NrbfRecordType::ObjectNullMultiple: {
                if (nullRun == nullptr) Fail("null run outside an array");
                // The short form has a one-byte count, the long form four. A run occupies no
                // further bytes, so ReadElements bounds it by the array length instead.
                const std::uint32_t n = tag == NrbfRecordType::ObjectNullMultiple256 ? U8() : Count("null run", 0);
                // A count of 0 would look to ReadElements like an ordinary value, and a null would
                // be stored as an element.
                if (n == 0) Fail("empty null run");
                *nullRun = n;
                return NrbfValue::Null();
            }
            default: break;
        }
        // Steps back onto the tag so that the error names its byte.
        --pos;
        Fail("unexpected record type " + std::to_string(static_cast<int>(tag)));
    }

    NrbfValue Nested(NrbfValue (Parser::*read)(NrbfRecordType, bool), NrbfRecordType tag, bool nested) {
        // A top-level object is level 1, so with a limit of 32 the 33rd open object fails. This
        // bounds the recursion through ReadClass and ReadArray. A throw leaves the counter raised,
        // which is harmless as no record is read after it.
        if (++depth > NrbfReader::kMaxDepth) Fail("objects nested too deeply");
        const NrbfValue v = (this->*read)(tag, nested);
        --depth;
        return v;
    }

    // The string becomes an object so that later references find its id, while the returned value
    // carries the text directly. Resolve gives references the same form, so shared and inline
    // strings look alike.
    NrbfValue ReadString() {
        const std::int32_t id = I32();
        NrbfObject o;
        o.kind = NrbfObject::Kind::String;
        o.text = LengthPrefixedString();
        graph.objects.push_back(o);
        Register(id, static_cast<std::uint32_t>(graph.objects.size() - 1));
        return NrbfValue::String(o.text);
    }

    NrbfValue ReadPrimitive(NrbfPrimitive type) {
        // A decimal arrives as text. Its value takes the bits a string value would have for that
        // text, but is marked as a primitive.
        if (type == NrbfPrimitive::Decimal) return {NrbfValue::String(LengthPrefixedString()).bits, 0,
                                                    NrbfValue::Kind::Primitive, type};
        if (type == NrbfPrimitive::Char) return NrbfValue::Raw(type, ReadChar());
        const std::uint64_t raw = RawLE(NrbfPrimitiveSize(type));
        // Any non-zero byte counts as true, so 7 is stored as 1.
        return NrbfValue::Raw(type, type == NrbfPrimitive::Boolean ? (raw != 0 ? 1 : 0) : raw);
    }

    std::uint32_t ReadChar() {
        const std::uint8_t lead = U8();
        // The lead byte alone tells how many bytes follow: C3 means one, E2 two, F0 three. A
        // continuation byte such as 80 gives -1. DecodeUtf8Char then does the strict check.
        const int extra = lead < 0x80 ? 0 : (lead & 0xE0) == 0xC0 ? 1 : (lead & 0xF0) == 0xE0 ? 2 : (lead & 0xF8) == 0xF0 ? 3 : -1;
        if (extra < 0) Fail("bad character");
        Need(static_cast<std::size_t>(extra));
        // Starts one byte back because U8 has already consumed the lead byte.
        const std::optional<std::uint32_t> cp = DecodeUtf8Char({data.data() + pos - 1, static_cast<std::size_t>(extra) + 1});
        if (!cp) Fail("bad character");
        pos += static_cast<std::size_t>(extra);
        return *cp;
    }

    // The extra information that follows the member's binary type.
    NrbfMemberType ReadTypeInfo(NrbfBinaryType type) {
        NrbfMemberType t;
        t.type = type;
        switch (type) {
            case NrbfBinaryType::Primitive:
            case NrbfBinaryType::PrimitiveArray:
                t.primitive = static_cast<NrbfPrimitive>(U8());
                if (!NrbfIsValuePrimitive(t.primitive)) Fail("bad primitive type");
                break;
            case NrbfBinaryType::SystemClass: t.typeName = LengthPrefixedString(); break;
            case NrbfBinaryType::Class:
                t.typeName = LengthPrefixedString();
                // The library must have been defined earlier in the stream; the id is turned into
                // an index at once.
                t.library = LibraryIndex(I32());
                break;
            case NrbfBinaryType::String:
            case NrbfBinaryType::Object:
            case NrbfBinaryType::ObjectArray:
            case NrbfBinaryType::StringArray: break;
            default: --pos; Fail("bad binary type");
        }
        return t;
    }

    std::uint32_t ReadClassInfo(NrbfRecordType tag) {
        const bool typed = tag == NrbfRecordType::SystemClassWithMembersAndTypes ||
                           tag == NrbfRecordType::ClassWithMembersAndTypes;
        NrbfClassInfo info;
        info.hasTypes = typed;
        info.name = LengthPrefixedString();
        // Each member needs at least the length byte of its name, plus a type byte when types are
        // present.
        const std::uint32_t count = Count("member count", typed ? 2 : 1);
        // No nested record is read in this method, so the members of a class form one unbroken
        // range starting here.
        info.firstMember = static_cast<std::uint32_t>(graph.members.size());
        info.memberCount = count;
        for (std::uint32_t i = 0; i < count; ++i) graph.members.push_back({LengthPrefixedString(), {}});
        if (typed) {
            // All binary types come first, then the extra information of each in member order.
            for (std::uint32_t i = 0; i < count; ++i) {
                graph.members[info.firstMember + i].type.type = static_cast<NrbfBinaryType>(U8());
            }
            for (std::uint32_t i = 0; i < count; ++i) {
                NrbfMemberType& t = graph.members[info.firstMember + i].type;
                // The reference stays valid because ReadTypeInfo adds text but no members.
                t = ReadTypeInfo(t.type);
            }
        }
        // The library id comes after all member data, and only for these two kinds; system classes
        // have none.
        if (tag == NrbfRecordType::ClassWithMembers || tag == NrbfRecordType::ClassWithMembersAndTypes) {
            info.library = LibraryIndex(I32());
        }
        graph.classes.push_back(info);
        return static_cast<std::uint32_t>(graph.classes.size() - 1);
    }

    // The layout a ClassWithId record refers to. Tables alternate between two or three layouts
    // (a pair and its key), so the last few answers are kept before the map is asked.
    std::uint32_t KnownClass(std::int32_t metadataId) {
        for (const auto& [id, index] : recentClasses) {
            // Empty slots have id 0, so an id of 0 must not match them.
            if (id == metadataId && id != 0) return index;
        }
        const auto found = classById.find(metadataId);
        if (found == classById.end()) Fail("unknown class metadata id " + std::to_string(metadataId));
        // Moves the oldest entry to the front, where the next line overwrites it: A B C becomes C
        // A B, then the new one, A, B. A hit does not reorder the slots.
        std::rotate(recentClasses.rbegin(), recentClasses.rbegin() + 1, recentClasses.rend());
        recentClasses[0] = {metadataId, found->second};
        return found->second;
    }

    NrbfValue ReadClass(NrbfRecordType tag, bool nested) {
        const std::int32_t id = I32();
        std::uint32_t classIndex = 0;
        if (tag == NrbfRecordType::ClassWithId) {
            classIndex = KnownClass(I32());
        } else {
            classIndex = ReadClassInfo(tag);
            // Stored before the members are read, so that an object nested in this one can already
            // reuse the layout. A ClassWithId record adds no entry: its own id cannot serve as a
            // metadata id.
            classById[id] = classIndex;
            for (auto& recent : recentClasses) {
                // Without this, KnownClass could still answer with the layout the id stood for
                // earlier.
                if (recent.first == id) recent = {};
            }
        }
        const std::uint32_t index = graph.NewClassObject(classIndex, nested);
        Register(id, index);
        // A copy, because reading members can add classes and move the vector's storage.
        const NrbfClassInfo info = graph.classes[classIndex];
        for (std::uint32_t i = 0; i < info.memberCount; ++i) {
            const NrbfMemberType type = graph.members[info.firstMember + i].type;
            // A member declared primitive is stored bare, with no record tag. Without declared
            // types each member starts with a tag.
            NrbfValue v = info.hasTypes && type.type == NrbfBinaryType::Primitive
                              ? ReadPrimitive(type.primitive)
                              : ReadRecord(static_cast<NrbfRecordType>(U8()), true, nullptr);
            // The slot is looked up again after the read, since nested records may have moved both
            // objects and values.
            graph.values[graph.objects[index].firstValue + i] = v;
        }
        return NrbfValue::Object(index);
    }

    NrbfValue ReadArray(NrbfRecordType tag, bool nested) {
        const std::int32_t id = I32();
        NrbfMemberType element;
        NrbfArrayShape shape = NrbfArrayShape::Single;
        std::uint32_t length = 0;
        if (tag == NrbfRecordType::BinaryArray) {
            shape = static_cast<NrbfArrayShape>(U8());
            // A jagged array is one whose elements are arrays, so it reads like a single one; each
            // inner array is a record of its own.
            if (shape != NrbfArrayShape::Single && shape != NrbfArrayShape::Jagged) Fail("unsupported array shape");
            if (I32() != 1) Fail("unsupported array rank");
            // The length cannot be held against the remaining bytes yet, as a thousand nulls fit
            // in one five-byte run. Primitive arrays are checked when their elements are read.
            length = Count("array length", 0);
            element = ReadTypeInfo(static_cast<NrbfBinaryType>(U8()));
        } else {
            length = Count("array length", 0);
            if (tag == NrbfRecordType::ArraySinglePrimitive) {
                element = ReadTypeInfo(NrbfBinaryType::Primitive);
            } else {
                element.type = tag == NrbfRecordType::ArraySingleString ? NrbfBinaryType::String : NrbfBinaryType::Object;
            }
        }
        const std::uint32_t index = graph.NewArray(element, tag, length, nested);
        graph.objects[index].arrayShape = shape;
        Register(id, index);
        if (element.type != NrbfBinaryType::Primitive) {
            // Elements are gathered aside and handed over together once nested records, which fill
            // the same graph, are done.
            std::vector<NrbfValue> elements;
            ReadElements(length, elements);
            graph.SetElements(index, elements);
        } else if (NrbfPrimitiveSize(element.primitive) > 0) {
            // Passing a reference is fine here: primitive elements create no objects, so
            // graph.objects does not grow meanwhile.
            ReadFixedElements(graph.objects[index]);
        } else {
            ReadPrimitiveElements(graph.objects[index]);
        }
        return NrbfValue::Object(index);
    }

    // Fixed-size elements are kept as the bytes they came in (booleans made 0 or 1), in one block
    // for the whole stream that never needs to grow past what the stream has left.
    void ReadFixedElements(NrbfObject& array) {
        // Computed in 64 bits, as a 31-bit length times 8 does not fit in 32.
        const std::uint64_t size = std::uint64_t{array.length} * static_cast<std::uint64_t>(NrbfPrimitiveSize(array.element.primitive));
        if (size > Remaining()) Fail("array length exceeds the data");
        if (graph.packed.capacity() == 0) graph.packed.reserve(Remaining());
        array.packed = true;
        array.packedOffset = static_cast<std::uint32_t>(graph.packed.size());
        array.packedSize = static_cast<std::uint32_t>(size);
        const auto* first = data.data() + pos;
        graph.packed.insert(graph.packed.end(), first, first + size);
        if (array.element.primitive == NrbfPrimitive::Boolean) {
            for (auto it = graph.packed.end() - static_cast<std::ptrdiff_t>(size); it != graph.packed.end(); ++it) *it = *it != 0;
        }
        pos += static_cast<std::size_t>(size);
    }

    // Characters and decimals vary in length, so they are packed as the writer puts them back: a
    // character as its checked UTF-8 bytes, a decimal as its length and its text (malformed text
    // mended, as everywhere). A value per element would cost sixteen bytes where the file has one.
    void ReadPrimitiveElements(NrbfObject& array) {
        // Each element takes at least one byte: a character its lead byte, a decimal its length
        // prefix.
        if (array.length > Remaining()) Fail("array length exceeds the data");
        if (graph.packed.capacity() == 0) graph.packed.reserve(Remaining());
        array.packed = true;
        array.packedOffset = static_cast<std::uint32_t>(graph.packed.size());
        const bool chars = array.element.primitive == NrbfPrimitive::Char;
        for (std::uint32_t i = 0; i < array.length; ++i) {
            if (chars) {
                PackChar();
            } else {
                PackDecimal();
            }
        }
        array.packedSize = static_cast<std::uint32_t>(graph.packed.size() - array.packedOffset);
    }

    void PackChar() {
        const std::size_t start = pos;
        (void)ReadChar();
        graph.packed.insert(graph.packed.end(), data.begin() + static_cast<std::ptrdiff_t>(start),
                            data.begin() + static_cast<std::ptrdiff_t>(pos));
    }

    void PackDecimal() {
        const std::uint32_t length = StringLength();
        // The buffer is reused between decimals, and AppendUtf8Lenient only appends. The length is
        // written anew below because mending may have changed it.
        scratch.clear();
        AppendUtf8Lenient(scratch, {data.data() + pos, length});
        pos += length;
        AppendLengthPrefixed(graph.packed, scratch);
    }

    // Nulls are not stored but show as gaps between positions. With length 5, a value, a run of 3
    // and another value give two elements, at positions 0 and 4.
    void ReadElements(std::uint32_t length, std::vector<NrbfValue>& elements) {
        for (std::uint32_t at = 0; at < length;) {
            std::uint32_t nulls = 0;
            NrbfValue v = ReadRecord(static_cast<NrbfRecordType>(U8()), true, &nulls);
            if (nulls > 0) {
                // at is below length here, so the subtraction cannot wrap; the check also keeps at
                // from passing length.
                if (nulls > length - at) Fail("null run past the end of the array");
                at += nulls;
                continue;
            }
            v.position = at++;
            elements.push_back(v);
        }
    }

    // Runs after reading so that forward references work. Packed arrays hold no references, so
    // walking graph.values is enough.
    void Resolve() {
        IndexObjectIds();
        for (NrbfValue& v : graph.values) {
            if (v.kind != NrbfValue::Kind::Reference) continue;
            const std::uint32_t object = Find(static_cast<std::int32_t>(static_cast<std::uint32_t>(v.bits)));
            // The assignment below replaces the whole value, so the element's place in its array
            // is saved and put back.
            const std::uint32_t position = v.position;
            const NrbfObject& target = graph.objects[object];
            v = target.kind == NrbfObject::Kind::String ? NrbfValue::String(target.text) : NrbfValue::Object(object);
            v.position = position;
        }
        graph.root = Find(rootId);
    }

    [[noreturn]] static void DefinedTwice(std::int32_t id) {
        throw FormatError{"object id " + std::to_string(id) + " defined twice"};
    }

    // Ids as writers hand them out fill a narrow range (positive ones for records, negative ones
    // for inline values), so a table indexed by id finds an object at once; scattered ids, which
    // only a hostile file has, are sorted instead. Either way a repeated id is refused.
    void IndexObjectIds() {
        if (objectIds.empty()) return;
        const auto [low, high] = std::minmax_element(objectIds.begin(), objectIds.end());
        // Needs 64 bits: ids from the lowest to the highest 32-bit number span 2^32.
        const std::int64_t span = std::int64_t{high->first} - low->first + 1;
        // Bounds the table by the object count: 100 objects allow a span of 464, anything wider is
        // sorted.
        if (span > 4 * static_cast<std::int64_t>(objectIds.size()) + 64) {
            std::sort(objectIds.begin(), objectIds.end());
            const auto repeat = std::adjacent_find(objectIds.begin(), objectIds.end(),
                                                   [](const auto& a, const auto& b) { return a.first == b.first; });
            if (repeat != objectIds.end()) DefinedTwice(repeat->first);
            // byId stays empty, which tells Find to use binary search on the sorted list.
            return;
        }
        lowestId = low->first;
        byId.assign(static_cast<std::size_t>(span), kNoObject);
        for (const auto& [id, object] : objectIds) {
            // With a lowest id of -3, id -3 uses slot 0 and id 5 slot 8.
            std::uint32_t& slot = byId[static_cast<std::size_t>(std::int64_t{id} - lowestId)];
            if (slot != kNoObject) DefinedTwice(id);
            slot = object;
        }
    }

    std::uint32_t Find(std::int32_t id) const {
        if (!byId.empty()) {
            const std::int64_t at = std::int64_t{id} - lowestId;
            if (at >= 0 && at < static_cast<std::int64_t>(byId.size()) && byId[static_cast<std::size_t>(at)] != kNoObject) {
                return byId[static_cast<std::size_t>(at)];
            }
        } else {
            // Index 0 makes this the smallest pair for the id, so the search lands on its entry if
            // there is one.
            const auto it = std::lower_bound(objectIds.begin(), objectIds.end(), std::make_pair(id, std::uint32_t{0}));
            if (it != objectIds.end() && it->first == id) return it->second;
        }
        throw FormatError{"reference to undefined object " + std::to_string(id)};
    }

    // Cannot clash with a real index: each object takes at least five bytes of a stream capped at
    // kMaxStreamSize.
    static constexpr std::uint32_t kNoObject = 0xFFFFFFFFu;

    // Not owned; the bytes must outlive the parser. The graph keeps copies of text and packed
    // elements.
    std::span<const std::uint8_t> data;
    std::size_t pos = 0;
    int depth = 0;
    std::int32_t rootId = 0;
    NrbfGraph graph;
    std::unordered_map<std::int32_t, std::int32_t> libraryIds;
    std::unordered_map<std::int32_t, std::uint32_t> classById;
    std::array<std::pair<std::int32_t, std::uint32_t>, 3> recentClasses{};  // id 0: empty
    // Pairs of file id and object index in reading order, until IndexObjectIds sorts them when the
    // ids are scattered.
    std::vector<std::pair<std::int32_t, std::uint32_t>> objectIds;
    Mark lastWhole{};
    std::vector<std::uint32_t> byId;  // object index by id - lowestId, when the ids are dense
    std::int32_t lowestId = 0;
    std::string scratch;  // a decimal's mended text on its way into the packed block
};

}  // namespace

// On success error is left as it was, so the returned optional is what tells the outcome.
std::optional<NrbfGraph> NrbfReader::Read(std::span<const std::uint8_t> bytes, std::string& error) {
    if (bytes.size() > kMaxStreamSize) {
        error = "stream too large";
        return std::nullopt;
    }
    try {
        Parser parser(bytes);
        return parser.Run();
    } catch (const FormatError& e) {
        error = e.message;
        return std::nullopt;
    }
}

std::optional<NrbfGraph> NrbfReader::ReadWholeRecords(std::span<const std::uint8_t> bytes, std::string& damage) {
    // RunSalvaging takes an empty string to mean that nothing has failed yet, so text from an
    // earlier call must go.
    damage.clear();
    if (bytes.size() > kMaxStreamSize) {
        damage = "stream too large";
        return std::nullopt;
    }
    try {
        Parser parser(bytes);
        return parser.RunSalvaging(damage);
    } catch (const FormatError& e) {
        damage = e.message;
        return std::nullopt;
    }
}

}  // namespace game
