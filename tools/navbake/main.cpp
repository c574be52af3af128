// prankster-navbake: bakes a house JSON (a prefab with "root" or a scene with "objects") into a
// .navmesh file. The house's colliders are the input: those on the walkable layers are floors,
// those on the obstacle layers block; agent size and voxel size are flags.
#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <fstream>
#include <iostream>
#include <optional>

#include "engine/app/App.h"
#include "engine/app/CommandLine.h"
#include "engine/assets/PrefabLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavMeshSourceCollector.h"
#include "game/core/GameComponents.h"

namespace {

// Filled by the flags in main and read by Bake. A flag that is not given leaves its member at the
// default: empty layer lists, and the build settings' own values.
struct Options {
    std::string house;
    std::string output;
    std::string assets = PRANKSTER_DEFAULT_ASSETS;
    std::vector<int> walkableLayers;
    std::vector<int> obstacleLayers;
    eng::NavMeshBuildSettings settings;
};

// Combines the layers' masks with OR, so order and repeats do not matter. It does no range check:
// main has already refused numbers outside 0..31.
eng::LayerMask MaskOf(const std::vector<int>& layers) {
    eng::LayerMask mask;
    for (int l : layers) mask.value |= eng::LayerMask::Of({l}).value;
    return mask;
}

// Prints its own message on either failure, so the caller only has to choose the exit status.
bool ReadJson(const std::string& path, nlohmann::json& out) {
    std::ifstream in(path);
    if (!in) {
        std::cerr << "navbake: cannot read " << path << "\n";
        return false;
    }
    // The last argument turns parse exceptions off; malformed text then yields a discarded value,
    // which the next test catches.
    out = nlohmann::json::parse(in, nullptr, false);
    if (out.is_discarded()) {
        std::cerr << "navbake: " << path << " is not valid JSON\n";
        return false;
    }
    return true;
}

// The live house: a copy of the prefab, or the scene's objects under one root for gathering.
eng::Transform* BuildHouse(const nlohmann::json& doc, const std::string& file, eng::World& world) {
    // The prefab form is tested first, so a document with both keys is built as a prefab and its
    // "objects" are not looked at here.
    if (doc.is_object() && doc.contains("root")) {
        eng::GameObject* original = eng::PrefabLoader::BuildTemplate(doc, file);
        // The returned transform belongs to an instance, not to the template; a template that
        // could not be built gives null, which Bake turns into status 2.
        return original ? &eng::Instantiate(*original).transform() : nullptr;
    }
    if (doc.is_object() && doc.contains("objects")) {
        eng::Scene& scene = world.ActiveScene();
        {
            // The inner block closes the build scope before the House object is created and the
            // roots are moved. An early return on failure closes it too.
            eng::World::BuildScope scope(world);
            if (!eng::PrefabLoader::BuildScene(doc, file, scene)) return nullptr;
        }
        eng::GameObject& house = world.CreateGameObject("House");
        // The loop runs over a copy of the root list, since giving a root a parent changes which
        // objects are roots. The new House object may be in that list itself and must not become
        // its own parent.
        for (eng::GameObject* root : std::vector<eng::GameObject*>(scene.GetRootGameObjects()))
            if (root != &house) root->transform().SetParent(&house.transform());
        return &house.transform();
    }
    std::cerr << "navbake: " << file << " has neither \"root\" (a prefab) nor \"objects\" (a scene)\n";
    return nullptr;
}

// A house that cannot be read or built is bad input (2); one that bakes to nothing is a failure (1).
int Bake(const Options& o) {
    // The JSON is read before the App exists, so a wrong path or broken file is reported without
    // starting the engine.
    nlohmann::json doc;
    if (!ReadJson(o.house, doc)) return 2;
    eng::App::Options appOptions;
    appOptions.headless = true;
    appOptions.assetsDir = o.assets;
    appOptions.registerComponents = game::RegisterGameComponents;
    // The house is built in this App's world, so the App has to outlive the transform and the
    // gathering of colliders below.
    eng::App app(appOptions);
    eng::Transform* house = BuildHouse(doc, o.house, app.world());
    if (!house) return 2;
    const auto sources =
        eng::NavMeshSourceCollector::HouseSources(*house, MaskOf(o.walkableLayers), MaskOf(o.obstacleLayers));
    const auto data = eng::NavMeshBuilder::Build(o.settings, sources, o.house);
    if (!data) {
        // The collider count helps to tell the causes apart: 0 means that no collider was taken
        // with the given layers, a higher number that those taken gave no mesh.
        std::cerr << "navbake: nothing baked from " << o.house << " (" << sources.size() << " colliders taken)\n";
        return 1;
    }
    if (!data->SaveFile(o.output)) return 1;
    // Only x and z are printed, the extent on the ground plane; the height range is left out.
    const glm::vec3 lo = data->boundsMin(), hi = data->boundsMax();
    std::cout << "navbake: " << o.house << ": " << sources.size() << " colliders, " << data->polygonCount()
              << " polygons over (" << lo.x << ", " << lo.z << ") to (" << hi.x << ", " << hi.z << "), wrote "
              << o.output << "\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Bakes a house's colliders into a .navmesh file"};
    Options o;
    cli.add_option("house", o.house, "House prefab or scene JSON")->required();
    cli.add_option("-o,--output", o.output, "The .navmesh file to write")->required();
    cli.add_option("--assets", o.assets, "Folder of the authored assets (for prefabs the house names)");
    cli.add_option("--walkable-layers", o.walkableLayers, "Layers whose colliders are floors");
    cli.add_option("--obstacle-layers", o.obstacleLayers, "Layers whose colliders block and carry no mesh");
    // This and the flags below write straight into the build settings, so leaving one out keeps
    // the builder's default.
    cli.add_option("--radius", o.settings.agentRadius, "Agent radius, m");
    cli.add_option("--height", o.settings.agentHeight, "Agent height, m");
    cli.add_option("--climb", o.settings.agentClimb, "Highest step an agent walks up, m");
    cli.add_option("--slope", o.settings.agentSlope, "Steepest walkable slope, degrees");
    cli.add_option("--cell", o.settings.cellSize, "Voxel size, m");
    cli.add_option("--min-region", o.settings.minRegionArea, "Smallest island kept, m²");
    if (const std::optional<int> status = eng::ParseCommandLine(cli, argc, argv)) return *status;
    // Must run before Bake, as MaskOf takes the numbers unchecked. The comma expression prints the
    // message and then yields 2 as the exit status; layer 32, for example, stops here.
    for (int l : o.walkableLayers)
        if (l < 0 || l > 31) return std::cerr << "navbake: layer " << l << " is not 0..31\n", 2;
    for (int l : o.obstacleLayers)
        if (l < 0 || l > 31) return std::cerr << "navbake: layer " << l << " is not 0..31\n", 2;
    eng::Log::SetConsoleLevel(eng::LogLevel::Warning);
    return Bake(o);
}
