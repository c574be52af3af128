#pragma once
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"

namespace eng {

// Describes a loaded object tree as canonical JSON: every object's name, flags and local transform,
// every registered component's fields as their codecs dump them, references as the place of their
// target in the tree ("0/2" is the third child of the first child; "0/2#1" its second component) or
// the name of an object outside it. Two authored forms of the same content load equivalently when
// their trees dump equal; the content converter and its tests compare them so.
class ContentDump {
public:
    [[nodiscard]] static nlohmann::json Tree(const GameObject& root);
};

}  // namespace eng
