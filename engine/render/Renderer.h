#pragma once
#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Mesh.h"
#include "engine/render/DrawBatcher.h"
#include "engine/render/GlProgram.h"
#include "engine/render/GpuMesh.h"
#include "engine/render/GpuFrameTimer.h"
#include "engine/render/GpuTexture.h"
#include "engine/render/ShadowBudget.h"
#include "engine/render/ShadowMap.h"
#include "engine/render/Texture.h"

namespace eng {

class Camera;
class Material;

// Draws every enabled camera's view of the live renderers, lines and particles into the current
// GL context: cameras by depth, each into its rectangle; opaque objects first, then blended ones
// back to front. Exists only where a window does: a windowless run never makes one, so it costs
// nothing there. Objects marked as shadow casters throw shadows on the floor: through the light's
// shadow map or as soft blobs (see ShadowSetting). Needs a current GL context for its whole life.
class Renderer {
public:
    explicit Renderer(GlslDialect dialect);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    [[nodiscard]] bool ok() const { return plain.ok() && fade.ok() && particle.ok(); }
    // One frame into a drawable of the given size. `drawInterface` (optional) draws the 2D interface
    // after the cameras that draw under it and before those marked to draw over it.
    void Render(int drawableWidth, int drawableHeight, const std::function<void()>& drawInterface = {});
    // The drawable's pixels, RGBA, top row first.
    [[nodiscard]] std::vector<uint8_t> ReadPixels(int width, int height) const;
    [[nodiscard]] bool SaveScreenshot(const std::string& path, int width, int height) const;
    [[nodiscard]] int drawCallsLastFrame() const { return drawCalls; }
    // Whether opaque scene meshes that did not change since the last frame are drawn merged (on
    // by default; the pixels are the same either way).
    void SetBatching(bool on) { batching = on; }
    void SetShadows(ShadowSetting setting) { shadowSetting = setting; }
    // How the last frame drew shadows (Auto resolved: Map, Blobs or Off).
    [[nodiscard]] ShadowSetting shadowsLastFrame() const { return frameShadows; }

private:
    struct Item;
    struct CameraFrame;

    void RenderCamera(const Camera& camera, int width, int height);
    void CollectMeshes(const Camera& camera, const CameraFrame& frame, std::vector<Item>& opaque,
                       std::vector<Item>& blended);
    void CollectEffects(const Camera& camera, const CameraFrame& frame, std::vector<Item>& blended);
    void SetCameraUniforms(const GlProgram& program, const CameraFrame& frame) const;
    void DrawItem(const Item& item);
    void DrawOpaque(const Camera& camera, const std::vector<Item>& opaque);
    [[nodiscard]] ShadowSetting ResolveShadows();
    [[nodiscard]] bool PrepareShadowMap();
    void DrawShadowMap(const Camera& camera, const CameraFrame& frame);
    void CollectBlobs(const Camera& camera, std::vector<Item>& blended);
    void RecordShadowCost();
    // A mesh and its GPU copy for geometry built this frame (lines, particles, blobs).
    [[nodiscard]] std::pair<Mesh*, GpuMesh*> Scratch();
    // Binds the program and the per-draw uniforms, then draws `gpu`.
    void Submit(const GlProgram& program, const GpuMesh& gpu, const glm::mat4& model, const DrawBatcher::Look& look,
                const glm::vec4& color, float fadeAlpha);
    [[nodiscard]] static DrawBatcher::Look LookOf(const Material& m, int mode, bool twoSided);
    [[nodiscard]] const GlProgram& ProgramFor(ShaderVariant variant) const;
    GpuMesh& Resident(const std::shared_ptr<const Mesh>& mesh);
    void PruneCache();
    GpuTexture& ResidentTexture(const TexturePtr& texture);
    void BindTexture(const TexturePtr& texture);

    struct CacheEntry {
        std::weak_ptr<const Mesh> owner;
        std::unique_ptr<GpuMesh> gpu;
    };

    GlProgram plain;
    GlProgram fade;
    GlProgram particle;
    GlslDialect glsl;
    // Made the first time a frame draws the shadow map.
    std::unique_ptr<GlProgram> plainShadowed;
    std::unique_ptr<GlProgram> fadeShadowed;
    std::unique_ptr<ShadowMap> shadowMap;
    GpuFrameTimer shadowTimer;
    ShadowBudget shadowBudget;
    ShadowSetting shadowSetting = ShadowSetting::Auto;
    ShadowSetting frameShadows = ShadowSetting::Off;
    glm::mat4 lightViewProj{1.f};
    const GlProgram* current = nullptr;
    std::unordered_map<const Mesh*, CacheEntry> cache;
    struct TextureEntry {
        std::weak_ptr<const Texture> owner;
        std::unique_ptr<GpuTexture> gpu;
    };
    std::unordered_map<const Texture*, TextureEntry> textures;
    GpuTexture white;
    GLuint bound = 0;
    std::vector<std::unique_ptr<Mesh>> scratchMeshes;
    std::vector<std::unique_ptr<GpuMesh>> scratchGpu;
    size_t scratchUsed = 0;
    struct CameraBatches {
        DrawBatcher batcher;
        DrawBatcher shadowBatcher;
        int lastFrame = 0;
    };
    std::unordered_map<const Camera*, CameraBatches> batchers;
    bool batching = true;
    int drawCalls = 0;
    int frameIndex = 0;
};

}  // namespace eng
