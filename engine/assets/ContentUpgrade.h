#pragma once
#include <nlohmann/json.hpp>

#include <string>

namespace eng {

// Rewrites a content file of an older format into the current one, in place and keeping the order
// of its keys: prefabs and scenes get text ids (from the object's name, made unique in the file)
// with every reference to them rewritten, and member names for enumerations written as numbers;
// every kind gets the {"format": 2} marker. What the file loads to does not change (the content
// converter checks that with ContentDump before it writes). Running it on a current file changes
// nothing, so it can be run again whenever older files are added.
class ContentUpgrade {
public:
    enum class Kind { Prefab, Scene, Controller, Clip, Other };

    // What a document holds, by its top-level keys; Other for files that are not content.
    [[nodiscard]] static Kind KindOf(const nlohmann::ordered_json& doc);
    [[nodiscard]] static bool IsCurrent(const nlohmann::ordered_json& doc);
    // Upgrades a document of a content kind; false (and the document untouched) for Other.
    static bool Upgrade(nlohmann::ordered_json& doc);
};

}  // namespace eng
