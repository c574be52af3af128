/*
 * Turns an object graph into stream bytes in one forward pass. Run gives the root an id, writes
 * the header and then drains a queue that grows while it is read: writing an object's members asks
 * for the ids of the objects they refer to, and one met for the first time is queued. Objects,
 * libraries and strings draw on one id counter, so the order of the calls that take an id decides
 * the numbers in the output. Values that contradict the graph's declared types throw WriteError,
 * which Write turns into an error text and no result.
 */
#include "game/data/NrbfWriter.h"

#include "game/data/NrbfReader.h"
#include "game/data/NrbfUtf8.h"

#include <algorithm>
#include <unordered_map>

namespace game {
namespace {

// Thrown from any depth of the recursion and caught in Write, so the methods between need no
// status to hand back.
struct WriteError {
    std::string message;
};

// Held in 64 bits so that it cannot equal any 32-bit object index.
constexpr std::int64_t kNone = -1;

// Good for one Run, as the counter and queue are not reset. Graph and output are held by reference
// and must outlive it.
class Emitter {
public:
    Emitter(const NrbfGraph& g, std::vector<std::uint8_t>& out) : graph(g), bytes(out) {}

    void Run() {
        if (graph.root >= graph.objects.size()) throw WriteError{"the graph has no root object"};
        ids.assign(graph.objects.size(), 0);
        layoutIds.assign(graph.classes.size(), 0);
        libraryIds.assign(graph.libraries.size(), 0);
        // Asked for before the header, which carries this id. The call also queues the root, which
        // gives the loop below its first object.
        const std::int32_t rootId = ReferenceId(graph.root);
        U8(static_cast<std::uint8_t>(NrbfRecordType::SerializedStreamHeader));
        I32(rootId);
        I32(-1);
        I32(1);
        I32(0);
        // Goes by index and reads the size again each turn, because WriteObject may append to the
        // queue and move its storage. Each queued object starts again at depth 0.
        for (std::size_t head = 0; head < queue.size(); ++head) WriteObject(queue[head], 0);
        U8(static_cast<std::uint8_t>(NrbfRecordType::MessageEnd));
    }

private:
    // The first object whose layout was written under a class name, with the class it had, so that
    // Compatible can compare later ones with it.
    struct Metadata {
        std::int32_t id;
        std::uint32_t classIndex;
    };

    void U8(std::uint8_t v) { bytes.push_back(v); }
    // Writes the low byte first whatever the machine's own byte order: 300 in four bytes gives 44,
    // 1, 0, 0. The size must not pass 8.
    void Raw(std::uint64_t v, int size) {
        std::uint8_t little[8];
        for (int i = 0; i < size; ++i) little[i] = static_cast<std::uint8_t>(v >> (8 * i));
        bytes.insert(bytes.end(), little, little + size);
    }
    void I32(std::int32_t v) { Raw(static_cast<std::uint32_t>(v), 4); }
    void Tag(NrbfRecordType t) { U8(static_cast<std::uint8_t>(t)); }

    void Text(std::string_view s) { AppendLengthPrefixed(bytes, s); }

    // The id of an object that is written as a record of its own: a new one is queued. Every
    // look-up spends an id, as the platform's does, unless it repeats the previous look-up.
    std::int32_t ReferenceId(std::uint32_t object) {
        if (object == previous) return ids[object];
        // With the counter at 5 and both objects new, asking for A, A, B, A gives 5, 5, 6, 5; the
        // last call still spends 7, so the next new object gets 8.
        const std::int32_t candidate = nextId++;
        previous = object;
        if (ids[object] != 0) return ids[object];
        ids[object] = candidate;
        queue.push_back(object);
        return candidate;
    }

    // Forgets the previous look-up, so asking for that same object again afterwards spends an id.
    std::int32_t FreshId() {
        previous = kNone;
        return nextId++;
    }

    // Writes a whole record, so it must be called between records, never inside one. TypeInfo and
    // WriteLayout read libraryIds unchecked and would write 0 for a library that had not been
    // through here.
    void EnsureLibrary(std::int32_t library) {
        if (library < 0) return;
        if (static_cast<std::size_t>(library) >= libraryIds.size()) throw WriteError{"unknown library"};
        auto& id = libraryIds[static_cast<std::size_t>(library)];
        if (id != 0) return;
        id = FreshId();
        Tag(NrbfRecordType::BinaryLibrary);
        I32(id);
        Text(graph.LibraryName(library));
    }

    // Writes the bare value. The caller must have matched it to a declared type or written its
    // type byte first, or a reader could not tell what follows.
    void Primitive(const NrbfValue& v) {
        switch (v.primitive) {
            case NrbfPrimitive::Decimal: Text(graph.Text(v.AsText())); return;
            case NrbfPrimitive::Char: {
                std::string s;
                AppendUtf8Char(s, static_cast<std::uint32_t>(v.bits));
                bytes.insert(bytes.end(), s.begin(), s.end());
                return;
            }
            default: break;
        }
        const int size = NrbfPrimitiveSize(v.primitive);
        if (size == 0) throw WriteError{"value of an unknown primitive type"};
        Raw(v.bits, size);
    }

    void TypeInfo(const NrbfMemberType& t) {
        switch (t.type) {
            case NrbfBinaryType::Primitive:
            case NrbfBinaryType::PrimitiveArray: U8(static_cast<std::uint8_t>(t.primitive)); break;
            case NrbfBinaryType::SystemClass: Text(graph.Text(t.typeName)); break;
            case NrbfBinaryType::Class:
                Text(graph.Text(t.typeName));
                I32(libraryIds[static_cast<std::size_t>(t.library)]);
                break;
            default: break;
        }
    }

    void WriteValue(const NrbfValue& v, const NrbfMemberType& declared, int depth) {
        switch (v.kind) {
            case NrbfValue::Kind::Null: Tag(NrbfRecordType::ObjectNull); return;
            case NrbfValue::Kind::Primitive:
                if (declared.type == NrbfBinaryType::Primitive) {
                    if (v.primitive != declared.primitive) throw WriteError{"primitive of the wrong type"};
                } else {
                    // The declaration does not say which primitive sits here, so the value brings
                    // its own type byte.
                    Tag(NrbfRecordType::MemberPrimitiveTyped);
                    U8(static_cast<std::uint8_t>(v.primitive));
                }
                Primitive(v);
                return;
            case NrbfValue::Kind::String: WriteString(FreshId(), graph.Text(v.AsText())); return;
            case NrbfValue::Kind::Object: WriteObjectValue(v.AsObject(), depth); return;
            case NrbfValue::Kind::Reference: break;
        }
        throw WriteError{"unresolved reference"};
    }

    void WriteString(std::int32_t id, std::string_view s) {
        Tag(NrbfRecordType::BinaryObjectString);
        I32(id);
        Text(s);
    }

    void WriteObjectValue(std::uint32_t object, int depth) {
        if (object >= graph.objects.size()) throw WriteError{"reference past the objects"};
        const NrbfObject& o = graph.objects[object];
        // A string held by a member or an array slot is written in place under a new id each time,
        // so two references to one string object give two records.
        if (o.kind == NrbfObject::Kind::String) {
            WriteString(FreshId(), graph.Text(o.text));
            return;
        }
        // Inline only as deep as a reader will follow; deeper ones become records of their own.
        if (o.nested && ids[object] == 0 && depth < NrbfReader::kMaxDepth - 1) {
            // A value type: inline, with a negative id that does not count as a look-up.
            ids[object] = -(nextId++);
            // The id is set before the members are written, so a member leading back to this
            // object finds it non-zero and becomes a reference instead of nesting without end.
            WriteObject(object, depth + 1);
            return;
        }
        // A nested object that already has an id is referred to by it without spending another.
        // One met for the first time at the depth limit goes through ReferenceId and is queued.
        const std::int32_t id = o.nested && ids[object] != 0 ? ids[object] : ReferenceId(object);
        Tag(NrbfRecordType::MemberReference);
        I32(id);
    }

    // Expects ids[object] to be set already: positive from ReferenceId, negative from the inline
    // path.
    void WriteObject(std::uint32_t object, int depth) {
        const NrbfObject& o = graph.objects[object];
        switch (o.kind) {
            case NrbfObject::Kind::Class: WriteClass(o, ids[object], depth); break;
            case NrbfObject::Kind::Array: WriteArray(o, ids[object], depth); break;
            case NrbfObject::Kind::String: WriteString(ids[object], graph.Text(o.text)); break;
        }
    }

    // Tells whether two entries of the class table would give the same member layout. Libraries
    // are compared by name, since their indices may differ.
    [[nodiscard]] bool Compatible(std::uint32_t a, std::uint32_t b) const {
        if (a == b) return true;
        const NrbfClassInfo& ca = graph.classes[a];
        const NrbfClassInfo& cb = graph.classes[b];
        // The equal counts also keep std::equal below from running past the second list.
        if (ca.hasTypes != cb.hasTypes || ca.memberCount != cb.memberCount) return false;
        const auto ma = graph.Members(ca);
        const auto mb = graph.Members(cb);
        return std::equal(ma.begin(), ma.end(), mb.begin(), [&](const NrbfMember& x, const NrbfMember& y) {
            return graph.Text(x.name) == graph.Text(y.name) && x.type.type == y.type.type &&
                   x.type.primitive == y.type.primitive && graph.Text(x.type.typeName) == graph.Text(y.type.typeName) &&
                   graph.LibraryName(x.type.library) == graph.LibraryName(y.type.library);
        });
    }

    void WriteClass(const NrbfObject& o, std::int32_t id, int depth) {
        if (o.classInfo >= graph.classes.size()) throw WriteError{"object without a class"};
        const NrbfClassInfo& c = graph.classes[o.classInfo];
        const auto layout = graph.Members(c);
        const std::int32_t layoutId = LayoutId(o.classInfo);
        // Compared with 0 rather than tested for being positive, because the layout may have gone
        // out with an inline object, whose id is negative.
        if (layoutId != 0) {
            Tag(NrbfRecordType::ClassWithId);
            I32(id);
            I32(layoutId);
        } else {
            // Libraries go out just before the first record that names them.
            EnsureLibrary(c.library);
            for (const NrbfMember& m : layout) {
                if (m.type.type == NrbfBinaryType::Class) EnsureLibrary(m.type.library);
            }
            WriteLayout(c, id);
            const std::string_view name = graph.Text(c.name);
            // Registered before the members are written, so an inline object of the same class
            // among them can already refer to this layout. If an incompatible class holds the
            // name, layoutIds stays 0 and each object of this class carries its full layout.
            if (metadata.find(name) == metadata.end()) {
                metadata.emplace(name, Metadata{id, o.classInfo});
                layoutIds[o.classInfo] = id;
            }
        }
        const auto values = graph.Values(o);
        // The values go out without a count of their own, so a wrong number would shift everything
        // read after them.
        if (values.size() != layout.size()) throw WriteError{"member count does not match the class"};
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (c.hasTypes && layout[i].type.type == NrbfBinaryType::Primitive) {
                if (!values[i].Is(layout[i].type.primitive)) throw WriteError{"member does not match its declared type"};
                Primitive(values[i]);
            } else {
                WriteValue(values[i], c.hasTypes ? layout[i].type : NrbfMemberType{}, depth);
            }
        }
    }

    // The id of an earlier object whose layout this class can refer to, or 0. Objects of a class
    // whose layout went out before refer to it; the first layout written under a name stays the
    // one referred to, as in the platform's writer. Known answers are kept per class.
    std::int32_t LayoutId(std::uint32_t classIndex) {
        if (layoutIds[classIndex] != 0) return layoutIds[classIndex];
        const auto known = metadata.find(graph.Text(graph.classes[classIndex].name));
        // A 0 is not stored, as WriteClass may register the name right after this call.
        if (known == metadata.end() || !Compatible(known->second.classIndex, classIndex)) return 0;
        layoutIds[classIndex] = known->second.id;
        return known->second.id;
    }

    // Goes column by column: all names, then all type bytes, then the extra details of those types
    // that have them. The libraries it names must have been written before.
    void WriteLayout(const NrbfClassInfo& c, std::int32_t id) {
        const bool library = c.library >= 0;
        if (c.hasTypes) {
            Tag(library ? NrbfRecordType::ClassWithMembersAndTypes : NrbfRecordType::SystemClassWithMembersAndTypes);
        } else {
            Tag(library ? NrbfRecordType::ClassWithMembers : NrbfRecordType::SystemClassWithMembers);
        }
        I32(id);
        Text(graph.Text(c.name));
        I32(static_cast<std::int32_t>(c.memberCount));
        const auto layout = graph.Members(c);
        for (const NrbfMember& m : layout) Text(graph.Text(m.name));
        if (c.hasTypes) {
            for (const NrbfMember& m : layout) U8(static_cast<std::uint8_t>(m.type.type));
            for (const NrbfMember& m : layout) TypeInfo(m.type);
        }
        if (library) I32(libraryIds[static_cast<std::size_t>(c.library)]);
    }

    void WriteArray(const NrbfObject& o, std::int32_t id, int depth) {
        // Has to come before the tag, since the library is a record of its own.
        if (o.element.type == NrbfBinaryType::Class) EnsureLibrary(o.element.library);
        Tag(o.arrayRecord);
        I32(id);
        switch (o.arrayRecord) {
            case NrbfRecordType::BinaryArray:
                U8(static_cast<std::uint8_t>(o.arrayShape));
                I32(1);
                I32(static_cast<std::int32_t>(o.length));
                U8(static_cast<std::uint8_t>(o.element.type));
                TypeInfo(o.element);
                break;
            case NrbfRecordType::ArraySinglePrimitive:
                if (o.element.type != NrbfBinaryType::Primitive) throw WriteError{"primitive array of objects"};
                I32(static_cast<std::int32_t>(o.length));
                U8(static_cast<std::uint8_t>(o.element.primitive));
                break;
            case NrbfRecordType::ArraySingleObject:
            case NrbfRecordType::ArraySingleString: I32(static_cast<std::int32_t>(o.length)); break;
            default: throw WriteError{"unknown array record"};
        }
        // The element type decides here, not the record type, so a BinaryArray of primitives also
        // holds bare values.
        if (o.element.type == NrbfBinaryType::Primitive) {
            WritePrimitiveElements(o);
        } else {
            WriteElements(o, depth);
        }
    }

    void WritePrimitiveElements(const NrbfObject& o) {
        if (o.packed) {
            const auto elements = graph.PackedElements(o);
            if (o.packedOffset + elements.size() > graph.packed.size()) throw WriteError{"packed array past the data"};
            bytes.insert(bytes.end(), elements.begin(), elements.end());
            return;
        }
        const auto values = graph.Values(o);
        // Bare primitives have no way to mark an empty slot, so each one needs a value.
        if (values.size() != o.length) throw WriteError{"primitive array with gaps"};
        for (const NrbfValue& v : values) {
            if (!v.Is(o.element.primitive)) throw WriteError{"element does not match the array type"};
            Primitive(v);
        }
    }

    // Picks the shortest form: 1 null takes one byte, 2 to 255 take two, and more take five.
    void Nulls(std::uint32_t count) {
        if (count == 0) return;
        if (count == 1) {
            Tag(NrbfRecordType::ObjectNull);
        } else if (count < 256) {
            Tag(NrbfRecordType::ObjectNullMultiple256);
            U8(static_cast<std::uint8_t>(count));
        } else {
            Tag(NrbfRecordType::ObjectNullMultiple);
            I32(static_cast<std::int32_t>(count));
        }
    }

    // The values are sparse and carry their slot. With length 6 and values at 1 and 4, this writes
    // one null, a value, two nulls, a value and one null.
    void WriteElements(const NrbfObject& o, int depth) {
        std::uint32_t at = 0;
        for (const NrbfValue& v : graph.Values(o)) {
            // Keeps the unsigned subtraction below from wrapping, and refuses a second value for a
            // slot already written.
            if (v.position < at || v.position >= o.length) throw WriteError{"array elements out of order"};
            // Leaves `at` where it is, so a listed null joins the unlisted slots around it in one
            // run.
            if (v.kind == NrbfValue::Kind::Null) continue;
            Nulls(v.position - at);
            WriteValue(v, o.element, depth);
            at = v.position + 1;
        }
        Nulls(o.length - at);
    }

    const NrbfGraph& graph;
    std::vector<std::uint8_t>& bytes;
    std::int32_t nextId = 1;
    std::int64_t previous = kNone;
    // Per object: 0 until met, positive for a queued record, negative for one written inline.
    std::vector<std::int32_t> ids;
    std::vector<std::int32_t> libraryIds;
    // In order of first reference; entries stay in place after they are written.
    std::vector<std::uint32_t> queue;
    std::unordered_map<std::string_view, Metadata> metadata;
    std::vector<std::int32_t> layoutIds;  // per class: the id its objects refer to, 0 while unknown
};

}  // namespace

std::optional<std::vector<std::uint8_t>> NrbfWriter::Write(const NrbfGraph& graph, std::string& error) {
    std::vector<std::uint8_t> out;
    // Only an estimate to save regrowth; the vector still grows if it falls short.
    out.reserve(graph.text.size() + graph.packed.size() + graph.values.size() * 6 + 64);
    try {
        // A failure leaves a partial stream in `out`, which is dropped by returning nothing.
        Emitter(graph, out).Run();
    } catch (const WriteError& e) {
        error = e.message;
        return std::nullopt;
    }
    return out;
}

}  // namespace game
