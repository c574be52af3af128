#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/EngineServices.h"

namespace eng {

// The scene's directional light: it shines along its transform's +Z. Only the first enabled light
// lights the scene; the ambient colour is a scene setting shared by all cameras.
class Light : public Component {
public:
    ~Light() override;

    // The light in use, or none (the renderer then uses a soft light from above).
    [[nodiscard]] static Light* main();
    // The current App's ambient colour.
    [[nodiscard]] static glm::vec3 ambientColor() { return AmbientSlot().color; }
    static void SetAmbientColor(const glm::vec3& c) { AmbientSlot().color = c; }
    // Back to the default ambient colour (a new App starts from it).
    static void ResetAmbientColor() { AmbientSlot().color = kDefaultAmbient; }

    [[nodiscard]] glm::vec3 direction() const;

    void OnEnable() override;
    void OnDisable() override;

    glm::vec3 color{1.f, 0.96f, 0.9f};
    float intensity = 1.f;

    int liveListIndex = -1;

private:
    static constexpr glm::vec3 kDefaultAmbient{0.4f, 0.4f, 0.45f};
    struct Ambient {
        glm::vec3 color = kDefaultAmbient;
    };
    [[nodiscard]] static Ambient& AmbientSlot() { return EngineServices::Current().Get<Ambient>(); }
};

}  // namespace eng
