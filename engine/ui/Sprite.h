#pragma once
#include <glm/glm.hpp>

#include <memory>
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/render/OverlayDrawList.h"

namespace eng {

// A picture for the interface: a texture and the part of it to show. Loaded by resource path
// ("Sprites/coin" is assets/Resources/Sprites/coin.png) and cached.
class Sprite {
public:
    std::shared_ptr<const OverlayTexture> texture;
    glm::vec4 uvRect{0, 0, 1, 1};  // u, v, width, height
    glm::vec2 pixelSize{0, 0};
    std::string name;

    [[nodiscard]] static std::shared_ptr<const Sprite> Load(const std::string& path);
    // A sprite made from pixels in memory (generated pictures, tests).
    [[nodiscard]] static std::shared_ptr<const Sprite> FromPixels(std::string name, int width, int height,
                                                                 std::vector<uint8_t> rgba);
    static void ClearCache();
};

// A sprite as a serialised field: authored as its resource path, resolved on load.
struct SpriteRef {
    std::shared_ptr<const Sprite> sprite;
    [[nodiscard]] const Sprite* get() const { return sprite.get(); }
    explicit operator bool() const { return static_cast<bool>(sprite); }
};

template <>
struct FieldCodec<SpriteRef> {
    static void Copy(SpriteRef& d, const SpriteRef& s, const CloneMap&) { d = s; }
    static bool Load(const nlohmann::json& j, SpriteRef& out, const LoadContext&, std::string& error) {
        if (j.is_null()) return out.sprite = nullptr, true;
        if (!j.is_string()) return error = "expected a sprite path", false;
        out.sprite = Sprite::Load(j.get<std::string>());
        if (!out.sprite) return error = "missing sprite '" + j.get<std::string>() + "'", false;
        return true;
    }
    static nlohmann::json Dump(const SpriteRef& s, const DumpContext&) {
        return s.sprite ? nlohmann::json(s.sprite->name) : nlohmann::json();
    }
};

}  // namespace eng
