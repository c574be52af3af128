#pragma once
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace game {

// Type and library names as the object stream spells them. Our records carry the game's library
// name; the platform's collections carry its core library and name their element types with the
// library in brackets ("System.Collections.Generic.List`1[[LevelData, Prankster, ...]]").
class NrbfTypeName {
public:
    static constexpr std::string_view kGameLibrary = "Prankster, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
    static constexpr std::string_view kCoreLibrary =
        "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

    // A generic instance: `base` with its arity ("System.Collections.Generic.List`1") and each
    // argument as a (type, library) pair.
    [[nodiscard]] static std::string Generic(
        std::string_view base, std::initializer_list<std::pair<std::string_view, std::string_view>> args);

    // True when `name` is the generic `base` over exactly the argument types `args`, whichever
    // libraries it names for them: a file from another build of the game still reads.
    [[nodiscard]] static bool IsGeneric(std::string_view name, std::string_view base,
                                        std::initializer_list<std::string_view> args);
};

}  // namespace game
