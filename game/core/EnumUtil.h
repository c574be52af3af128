#pragma once
#include <algorithm>
#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace game {

// One named member of an enumeration, as its member table lists it.
template <typename E>
struct EnumMember {
    std::string_view name;
    E value;
};

// An enumeration takes part in EnumUtil by declaring its member table beside itself, as a constexpr
// function found by argument lookup:
//   enum class Orient { Portrait = 0, Landscape = 1 };
//   constexpr std::array<EnumMember<Orient>, 2> EnumMembers(Orient) {
//       return {{{"Portrait", Orient::Portrait}, {"Landscape", Orient::Landscape}}};
//   }
template <typename E>
concept EnumWithMembers = std::is_enum_v<E> && requires(E e) {
    { EnumMembers(e).size() } -> std::convertible_to<std::size_t>;
    { EnumMembers(e)[0].name } -> std::convertible_to<std::string_view>;
};

// Member names and values of an enumeration that declares its member table, in ascending order of
// value (compared as unsigned numbers, names of equal values in table order), for pickers, debug
// lists and analytics names.
class EnumUtil {
public:
    template <EnumWithMembers E>
    [[nodiscard]] static std::vector<std::string> FromEnumToStringArray() {
        std::vector<std::string> names;
        for (const auto& m : Sorted<E>()) names.emplace_back(m.name);
        return names;
    }

    template <EnumWithMembers E>
    [[nodiscard]] static std::vector<E> FromEnumToArray() {
        std::vector<E> values;
        for (const auto& m : Sorted<E>()) values.push_back(m.value);
        return values;
    }

    // The table's name for `value`, or empty when the value has no member.
    template <EnumWithMembers E>
    [[nodiscard]] static std::string_view Name(E value) {
        for (const auto& m : EnumMembers(E{}))
            if (m.value == value) return m.name;
        return {};
    }

    EnumUtil() = delete;

private:
    template <typename E>
    [[nodiscard]] static std::vector<EnumMember<E>> Sorted() {
        const auto table = EnumMembers(E{});
        std::vector<EnumMember<E>> members(table.begin(), table.end());
        using U = std::make_unsigned_t<std::underlying_type_t<E>>;
        std::stable_sort(members.begin(), members.end(), [](const EnumMember<E>& a, const EnumMember<E>& b) {
            return static_cast<U>(a.value) < static_cast<U>(b.value);
        });
        return members;
    }
};

}  // namespace game
