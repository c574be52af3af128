/*
 * Upgrades a content document in memory, loads the old and the new form through the engine's
 * loaders, and overwrites the file only if the two loads agree. ConvertFile drives the order:
 * read, classify, skip what is current, upgrade a copy, compare, write. SameLoad calls Loaded on
 * each form, and Loaded picks the loader by the kind of document. Files are held as ordered_json
 * so a rewritten file keeps its key order, while the comparison uses plain json, where key order
 * does not count.
 */
#include "tools/contentconvert/ContentConverter.h"

#include <fstream>
#include <sstream>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/ContentDump.h"
#include "engine/assets/ContentUpgrade.h"
#include "engine/assets/PrefabLoader.h"
#include "engine/core/Log.h"

namespace tools {
namespace {

using Kind = eng::ContentUpgrade::Kind;

// A scene's roots dump as the children of one wrapper, so both kinds compare as one tree.
nlohmann::json LoadedTree(const nlohmann::json& doc, Kind kind, const std::string& file) {
    nlohmann::json prefab = doc;
    if (kind == Kind::Scene) {
        prefab = nlohmann::json{{"root", {{"name", "Scene"}, {"children", doc.value("objects", nlohmann::json::array())}}}};
        // The wrapper is built from scratch, so without this copy the loader would never see the
        // scene's format.
        if (doc.contains("format")) prefab["format"] = doc["format"];
    }
    const eng::GameObject* root = eng::PrefabLoader::BuildTemplate(prefab, file);
    return root ? eng::ContentDump::Tree(*root) : nlohmann::json();
}

bool Read(const std::filesystem::path& file, nlohmann::ordered_json& doc) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::stringstream text;
    text << in.rdbuf();
    // The last argument turns exceptions off: malformed or empty text gives a discarded value,
    // which the return below reports as failure.
    doc = nlohmann::ordered_json::parse(text.str(), nullptr, false);
    return !doc.is_discarded();
}

}  // namespace

nlohmann::json ContentConverter::Loaded(const nlohmann::ordered_json& ordered, const std::string& file) {
    const nlohmann::json doc = nlohmann::json::parse(ordered.dump());
    switch (eng::ContentUpgrade::KindOf(ordered)) {
        case Kind::Prefab:
        case Kind::Scene:
            return LoadedTree(doc, eng::ContentUpgrade::KindOf(ordered), file);
        case Kind::Controller: {
            auto c = eng::AnimatorController::FromJson(doc, file);
            return c ? c->Dump() : nlohmann::json();
        }
        case Kind::Clip: {
            auto c = eng::AnimationClip::FromJson(doc, file);
            return c ? c->Dump() : nlohmann::json();
        }
        case Kind::Other:
            break;
    }
    return nullptr;
}

bool ContentConverter::SameLoad(const nlohmann::ordered_json& before, const nlohmann::ordered_json& after,
                                const std::string& file, std::string& why) {
    eng::LogCapture log;
    const nlohmann::json a = Loaded(before, file);
    const int errorsBefore = log.Count(eng::LogLevel::Error);
    const nlohmann::json b = Loaded(after, file);
    // The capture counts across both loads, so the first count is taken off: 2 errors after the
    // first load and 5 after the second mean 3 for the converted form.
    const int errorsAfter = log.Count(eng::LogLevel::Error) - errorsBefore;
    if (errorsAfter != errorsBefore) {
        why = "loading logs " + std::to_string(errorsBefore) + " errors before and " + std::to_string(errorsAfter) + " after";
        return false;
    }
    if (a != b) {
        const nlohmann::json patch = nlohmann::json::diff(a, b);
        why = "loads differently: " + patch.dump().substr(0, 400);
        return false;
    }
    return true;
}

ContentConverter::Outcome ContentConverter::ConvertFile(const std::filesystem::path& file, bool write,
                                                        std::string& message) {
    nlohmann::ordered_json doc;
    if (!Read(file, doc)) return message = "cannot be read as JSON", Outcome::Unreadable;
    if (eng::ContentUpgrade::KindOf(doc) == Kind::Other) return Outcome::NotContent;
    if (eng::ContentUpgrade::IsCurrent(doc)) return Outcome::Current;
    // Upgrade changes its argument in place, and SameLoad still needs the original to compare
    // with.
    nlohmann::ordered_json converted = doc;
    eng::ContentUpgrade::Upgrade(converted);
    if (!SameLoad(doc, converted, file.string(), message)) return Outcome::Different;
    // With write off the outcome is still Converted, which is how a dry run learns that the file
    // needs converting.
    if (write) std::ofstream(file, std::ios::binary | std::ios::trunc) << converted.dump(1) << "\n";
    return Outcome::Converted;
}

}  // namespace tools
