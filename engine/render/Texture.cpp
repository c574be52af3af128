/*
 * Looks textures up by name through a cache kept in the current App's services. Find answers from
 * the cache when it can; otherwise LoadFile checks the name and decodes the PNG, and the outcome
 * is stored either way, null included. Textures are handed out as shared pointers to const, so the
 * cache and its callers own them jointly.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <unordered_map>

#include "engine/assets/Resources.h"
#include "engine/core/EngineServices.h"
#include "engine/core/Log.h"
#include "engine/platform/PngCodec.h"

namespace eng {
namespace {

// The current App's loaded textures; a null entry remembers a name that failed, so it is logged once.
struct TextureCache {
    std::unordered_map<std::string, TexturePtr> byName;
};

TextureCache& Cache() { return EngineServices::Current().Get<TextureCache>(); }

TexturePtr LoadFile(const std::string& name) {
    if (!Texture::IsValidName(name)) {
        Log::Warning("'{}' is not a texture name (letters, digits and '_' only)", name);
        return nullptr;
    }
    // The name check must come first: with '.' and the path separators rejected, the joined path
    // stays directly inside the textures folder.
    const std::filesystem::path file = Resources::AssetsRoot() / "textures" / (name + ".png");
    std::string error;
    std::optional<Picture> picture = PngCodec::ReadFile(file, error);
    if (!picture) {
        Log::Warning("The texture {} could not be loaded from {}: {}", name, file.string(), error);
        return nullptr;
    }
    return std::make_shared<const Texture>(name, std::move(*picture));
}

}  // namespace

Texture::Texture(std::string name, Picture picture) : textureName(std::move(name)), pixels(std::move(picture)) {}

bool Texture::IsValidName(const std::string& name) {
    return !name.empty() && name.size() <= 64 &&
           std::all_of(name.begin(), name.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
           });
}

TexturePtr Texture::Find(const std::string& name) {
    auto& byName = Cache().byName;
    if (auto it = byName.find(name); it != byName.end()) return it->second;
    TexturePtr loaded = LoadFile(name);
    byName.emplace(name, loaded);
    return loaded;
}

// Textures still held elsewhere stay alive, and a later Find builds a second object beside them.
// Failed names are forgotten too, so they are tried and logged again.
void Texture::UnloadAll() { Cache().byName.clear(); }

}  // namespace eng
