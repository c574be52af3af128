/*
 * Builds and recognises the bracketed names of generic types. Generic writes a base name and its
 * argument list; IsGeneric takes such a name apart again, with ForEachArgument cutting the list
 * into parts and TypePart dropping each part's library before the comparison. The helpers work on
 * views into the text they are given, so that path copies nothing.
 */
#include "game/data/NrbfTypeName.h"

namespace game {
namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// Splits "[A, lib],[B, lib]" into its bracketed parts; false when the brackets do not balance.
template <class F>
bool ForEachArgument(std::string_view list, F&& visit) {
    std::size_t at = 0;
    while (at < list.size()) {
        if (list[at] != '[') return false;
        int depth = 0;
        std::size_t end = at;
        // Only the bracket that brings depth back to 0 ends the part, so an argument that is
        // itself generic stays whole.
        for (; end < list.size(); ++end) {
            if (list[end] == '[') ++depth;
            if (list[end] == ']' && --depth == 0) break;
        }
        if (end == list.size()) return false;
        visit(list.substr(at + 1, end - at - 1));
        at = end + 1;
        if (at < list.size() && list[at++] != ',') return false;
    }
    return true;
}

// The type part of "Type, Library": up to the first comma outside brackets.
std::string_view TypePart(std::string_view qualified) {
    int depth = 0;
    for (std::size_t i = 0; i < qualified.size(); ++i) {
        if (qualified[i] == '[') ++depth;
        if (qualified[i] == ']') --depth;
        // In "L`1[[A, x]], y" the first comma lies at depth 2 and is passed over, which leaves
        // "L`1[[A, x]]".
        if (qualified[i] == ',' && depth == 0) return Trim(qualified.substr(0, i));
    }
    return Trim(qualified);
}

}  // namespace

std::string NrbfTypeName::Generic(std::string_view base,
                                  std::initializer_list<std::pair<std::string_view, std::string_view>> args) {
    std::string s(base);
    s += '[';
    bool first = true;
    for (const auto& [type, library] : args) {
        if (!first) s += ',';
        first = false;
        s += '[';
        s += type;
        s += ", ";
        s += library;
        s += ']';
    }
    s += ']';
    return s;
}

bool NrbfTypeName::IsGeneric(std::string_view name, std::string_view base,
                             std::initializer_list<std::string_view> args) {
    // The two extra characters leave room for both brackets, so front and back below never look at
    // an empty view.
    if (name.size() < base.size() + 2 || name.substr(0, base.size()) != base) return false;
    const std::string_view rest = name.substr(base.size());
    if (rest.front() != '[' || rest.back() != ']') return false;
    const auto* expected = args.begin();
    bool matches = true;
    const bool balanced = ForEachArgument(rest.substr(1, rest.size() - 2), [&](std::string_view arg) {
        // The end is tested before expected is read, which covers too many arguments; the final
        // comparison catches too few.
        if (expected == args.end() || TypePart(arg) != *expected) {
            matches = false;
        } else {
            ++expected;
        }
    });
    return balanced && matches && expected == args.end();
}

}  // namespace game
