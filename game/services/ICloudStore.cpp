/*
 * Decides whether a name can serve as one path part of a store.
 */
#include "game/services/ICloudStore.h"

#include <algorithm>

namespace game {

bool ICloudStore::IsSafeName(std::string_view name) {
    if (name.empty() || name.size() > 128 || name == "." || name == "..") return false;
    // Each byte must be plain ASCII, so "a/b" fails on the slash and accented letters fail too.
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
               c == '.';
    });
}

}  // namespace game
