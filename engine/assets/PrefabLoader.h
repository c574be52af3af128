#pragma once
#include <nlohmann/json.hpp>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace eng {

// Builds objects from authored JSON (the format, with an example of each part, is in
// assets/README.md). A prefab file holds one tree under "root"; a scene file holds its root trees
// under "objects"; either may carry {"format": 2}. Each object node:
//   {"id": "door", "name": "Door", "active": true, "layer": 0, "tag": "Untagged",
//    "position": [x,y,z], "rotation": [x,y,z] (Euler degrees), "scale": [x,y,z],
//    "components": [{"type": "Door", "enabled": true, "fields": {"angle": 90, "leaf": "leaf"}}],
//    "children": [ ...nodes... ]}
// or an instance of another prefab: {"prefab": "Misc/Chair", "id": "chair", "name", "position", ...,
//    "overrides": [{"path": "Seat", "active": false, "modify": [{"type": "MeshRenderer", "fields": {...}}],
//                   "components": [...added...], "children": [...added...]}],
//    "components": [...added to the instance...], "children": [...added...]}.
// References are by id ("door"; older files wrote numbers), by id and a path below it
// ("chair/Seat"), or {"asset": "Path"} for another prefab. Enumerations are written by member name
// (numbers still read). Bad content (an unknown key, a wrong type, a dangling reference) is logged
// with the file and the JSON path and skipped; loading goes on.
class PrefabLoader {
public:
    // A template tree (never awoken), the original that Instantiate copies. Null if the file has no
    // usable root.
    static GameObject* BuildTemplate(const nlohmann::json& doc, const std::string& file);
    // Builds a scene's objects into `scene` (the caller holds a World::BuildScope).
    static bool BuildScene(const nlohmann::json& doc, const std::string& file, Scene& scene);
};

}  // namespace eng
