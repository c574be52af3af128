/*
 * Builds a graph from flat pools that refer to each other by index or offset. Class layouts point
 * at names in the text pool, and objects own a run of consecutive slots in the value pool. The
 * pools are only appended to here, which keeps indices valid, but a view or span taken earlier may
 * dangle after the next addition.
 */
#include "game/data/NrbfGraph.h"

#include <algorithm>
#include <cassert>

#include "game/data/NrbfUtf8.h"

namespace game {

NrbfText NrbfGraph::AddText(std::string_view s) {
    const NrbfText t{static_cast<std::uint32_t>(text.size()), static_cast<std::uint32_t>(s.size())};
    text.append(s);
    return t;
}

std::int32_t NrbfGraph::AddLibrary(std::string_view name) {
    for (std::size_t i = 0; i < libraries.size(); ++i) {
        if (Text(libraries[i]) == name) return static_cast<std::int32_t>(i);
    }
    libraries.push_back(AddText(name));
    return static_cast<std::int32_t>(libraries.size() - 1);
}

namespace {

bool SameType(const NrbfGraph& g, const NrbfMemberType& a, const NrbfMemberType& b) {
    // Names are compared as text because equal names can sit at different offsets in the pool. Two
    // system types agree on the library, as -1 gives an empty name for both.
    return a.type == b.type && a.primitive == b.primitive && g.Text(a.typeName) == g.Text(b.typeName) &&
           g.LibraryName(a.library) == g.LibraryName(b.library);
}

}  // namespace

std::uint32_t NrbfGraph::AddClass(std::string_view name, std::int32_t library,
                                  std::span<const std::pair<std::string_view, NrbfMemberType>> layout) {
    for (std::size_t i = 0; i < classes.size(); ++i) {
        const NrbfClassInfo& c = classes[i];
        // The count check also keeps std::equal below from running past the end of the layout.
        if (Text(c.name) != name || c.library != library || !c.hasTypes || c.memberCount != layout.size()) continue;
        const auto existing = Members(c);
        // Order matters: members a, b and members b, a make two classes, as objects store their
        // values by position.
        const bool same = std::equal(existing.begin(), existing.end(), layout.begin(), [&](const auto& m, const auto& l) {
            return Text(m.name) == l.first && SameType(*this, m.type, l.second);
        });
        if (same) return static_cast<std::uint32_t>(i);
    }
    NrbfClassInfo info;
    info.name = AddText(name);
    info.library = library;
    info.firstMember = static_cast<std::uint32_t>(members.size());
    info.memberCount = static_cast<std::uint32_t>(layout.size());
    for (const auto& [memberName, type] : layout) members.push_back({AddText(memberName), type});
    classes.push_back(info);
    return static_cast<std::uint32_t>(classes.size() - 1);
}

std::uint32_t NrbfGraph::NewClassObject(std::uint32_t classIndex, bool nested) {
    assert(classIndex < classes.size());
    NrbfObject o;
    o.kind = NrbfObject::Kind::Class;
    o.nested = nested;
    o.classInfo = classIndex;
    o.firstValue = static_cast<std::uint32_t>(values.size());
    o.valueCount = classes[classIndex].memberCount;
    // New slots start as null. With 10 values in the pool and 3 members, the object owns slots 10
    // to 12.
    values.resize(values.size() + o.valueCount);
    objects.push_back(o);
    return static_cast<std::uint32_t>(objects.size() - 1);
}

std::uint32_t NrbfGraph::NewArray(const NrbfMemberType& element, NrbfRecordType record, std::uint32_t length,
                                  bool nested) {
    NrbfObject o;
    o.kind = NrbfObject::Kind::Array;
    o.nested = nested;
    o.arrayRecord = record;
    o.element = element;
    o.length = length;
    o.firstValue = static_cast<std::uint32_t>(values.size());
    objects.push_back(o);
    return static_cast<std::uint32_t>(objects.size() - 1);
}

void NrbfGraph::SetElements(std::uint32_t arrayIndex, std::span<const NrbfValue> elements) {
    NrbfObject& o = objects[arrayIndex];
    assert(elements.empty() || elements.back().position < o.length);
    // The run starts at the present end of the pool, so other objects may have been added since
    // NewArray. In an array of length 5, elements at positions 1 and 4 give a valueCount of 2; the
    // other slots count as null.
    o.firstValue = static_cast<std::uint32_t>(values.size());
    o.valueCount = static_cast<std::uint32_t>(elements.size());
    // The elements must not be a view of this graph's own values, which insert may move while it
    // reads them.
    values.insert(values.end(), elements.begin(), elements.end());
}

std::vector<std::uint32_t> NrbfGraph::PackedChars(const NrbfObject& o) const {
    std::vector<std::uint32_t> chars;
    const auto bytes = PackedElements(o);
    for (std::size_t at = 0; at < bytes.size();) {
        const std::uint8_t lead = bytes[at];
        const std::size_t n = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // The lead byte sets the step, so 0xE2 takes 3 bytes. A sequence cut off by the end is
        // clipped to what is left, and one that fails to decode still yields a character, U+FFFD.
        chars.push_back(DecodeUtf8Char(bytes.subspan(at, std::min(n, bytes.size() - at))).value_or(0xFFFD));
        at += n;
    }
    return chars;
}

std::vector<std::string_view> NrbfGraph::PackedDecimals(const NrbfObject& o) const {
    std::vector<std::string_view> texts;
    const auto bytes = PackedElements(o);
    for (std::size_t at = 0; at < bytes.size();) {
        std::size_t used = 0;
        texts.push_back(ReadLengthPrefixed(bytes.subspan(at), used));
        // The next text is found only by stepping over the prefix and bytes of this one, so
        // elements are read in order.
        at += used;
    }
    return texts;
}

std::string_view NrbfGraph::LibraryName(std::int32_t library) const {
    if (library < 0 || static_cast<std::size_t>(library) >= libraries.size()) return {};
    return Text(libraries[static_cast<std::size_t>(library)]);
}

}  // namespace game
