#pragma once
#include <nlohmann/json.hpp>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace eng {

// Builds objects from authored JSON. A prefab file holds one tree under "root"; a scene file holds
// its root trees under "objects". Each object node:
//   {"id": 3, "name": "Door", "active": true, "layer": 0, "tag": "Untagged",
//    "position": [x,y,z], "rotation": [x,y,z] (Euler degrees), "scale": [x,y,z],
//    "components": [{"type": "Door", "enabled": true, "fields": {"angle": 90, "leaf": 4}}],
//    "children": [ ...nodes... ]}
// or a copy of another prefab: {"prefab": "Misc/Chair", "id": 5, "name": ..., "position": ...}.
// References between objects of one file are by "id"; {"asset": "Path"} names another prefab.
// Bad content is logged with the file and the JSON path and skipped; loading goes on.
class PrefabLoader {
public:
    // A template tree (never awoken), the original that Instantiate copies. Null if the file has no
    // usable root.
    static GameObject* BuildTemplate(const nlohmann::json& doc, const std::string& file);
    // Builds a scene's objects into `scene` (the caller holds a World::BuildScope).
    static bool BuildScene(const nlohmann::json& doc, const std::string& file, Scene& scene);
};

}  // namespace eng
