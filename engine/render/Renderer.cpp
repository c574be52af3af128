/*
 * Draws a whole frame with OpenGL: cameras in depth order, the interface, then the cameras that go
 * over it. For each camera it fills the shadow map if one is in use, collects scene meshes and
 * effects as Items, sorts them, and draws opaque ones before blended ones. Shadow mode is settled
 * once per frame and decides which programs are used. Meshes and textures stay on the GPU in
 * caches keyed by address, while lines, particles and blobs are rebuilt into scratch meshes. The
 * remembered program and texture spare repeated binds, so code that binds its own must reset them.
 */
#include "engine/render/Renderer.h"

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderList.h"
#include "engine/render/Shader.h"
#include "engine/render/ShadowBlobs.h"
#include "engine/render/ShadowCaster.h"
#include "engine/render/WallFade.h"

namespace eng {

// Worked out once per camera. The directions are unit vectors because sort depths are measured
// along forward and billboards are sized along right and up.
struct Renderer::CameraFrame {
    glm::mat4 viewProj;
    glm::vec3 position;
    glm::vec3 forward;
    glm::vec3 right;
    glm::vec3 up;
};

// One draw: a resident mesh (or a scratch one built this frame) with its pose and what its
// material gives the shader, read from the material once per frame.
struct Renderer::Item {
    // Not owned: it points into the mesh cache or the scratch pool. Both hold GpuMesh by
    // unique_ptr, so the address survives while those containers grow.
    GpuMesh* gpu;
    glm::mat4 model;
    DrawBatcher::Look look;
    glm::vec4 color;
    float fadeAlpha;
    ShaderVariant variant;
    float depth;
    // Set for a scene mesh that may be merged with others (see DrawBatcher); 0 otherwise.
    int id = 0;
    // Filled only for opaque scene meshes; it gives the batcher the source geometry and keeps it
    // alive until the draw.
    std::shared_ptr<const Mesh> mesh{};

    Item(GpuMesh* g, const Material& m, const glm::mat4& pose, int mode, ShaderVariant v, float d, bool twoSided)
        : gpu(g),
          model(pose),
          look(LookOf(m, mode, twoSided)),
          color(m.color()),
          fadeAlpha(m.Number("_FadeAlpha", WallFade::kDefaultFadeAlpha)),
          variant(v),
          depth(d) {}
};

namespace {

// The range test comes first because shifting a 32-bit value by 32 or more, or by a negative
// count, is undefined. A mask of 5 (binary 101) admits layers 0 and 2.
bool InMask(int mask, int layer) { return layer >= 0 && layer < 32 && ((static_cast<unsigned>(mask) >> layer) & 1u); }

int ModeOf(const Material& m) {
    switch (m.shader()) {
        case ShaderKind::Lit: return static_cast<int>(ShadingMode::Lit);
        case ShaderKind::Unlit: return static_cast<int>(ShadingMode::Unlit);
        case ShaderKind::WallFade: return static_cast<int>(ShadingMode::WallFade);
    }
    return 0;
}

glm::vec3 SunDirection() {
    const Light* light = Light::main();
    // A scene without a main light is still lit from above; SetCameraUniforms supplies the
    // matching fallback colour.
    return light ? light->direction() : glm::normalize(glm::vec3(0.3f, -1.f, 0.4f));
}

const Material& EffectMaterial() {
    static const Material m(ShaderKind::Unlit, glm::vec4(1.f));
    return m;
}

}  // namespace

Renderer::Renderer(GlslDialect dialect)
    : plain(dialect, ShaderVariant::Plain),
      fade(dialect, ShaderVariant::WallFade),
      particle(dialect, ShaderVariant::Particle),
      glsl(dialect),
      shadowTimer(dialect == GlslDialect::Core330) {
    // BindTexture uses this white pixel for materials without a texture, so textured and plain
    // draws go through the same path.
    Picture onePixel{1, 1, {255, 255, 255, 255}};
    white.Upload(onePixel);
    if (!ok()) Log::Error("The renderer has no usable shader; frames stay blank");
}

// The shadowed programs are created on demand, and dereferencing them relies on ResolveShadows
// answering Map only after PrepareShadowMap has succeeded. Particles use the same program in
// either mode.
const GlProgram& Renderer::ProgramFor(ShaderVariant variant) const {
    if (frameShadows == ShadowSetting::Map) {
        if (variant == ShaderVariant::Plain) return *plainShadowed;
        if (variant == ShaderVariant::WallFade) return *fadeShadowed;
    }
    switch (variant) {
        case ShaderVariant::Plain: return plain;
        case ShaderVariant::WallFade: return fade;
        case ShaderVariant::Particle: return particle;
    }
    return plain;
}

Renderer::~Renderer() = default;

GpuMesh& Renderer::Resident(const std::shared_ptr<const Mesh>& mesh) {
    // The mesh must not be null, since it is dereferenced below. A new address creates an empty
    // slot, which the next test fills.
    CacheEntry& slot = cache[mesh.get()];
    // A dead mesh's address may be reused by a new one: the weak owner tells them apart.
    if (!slot.gpu || slot.owner.lock() != mesh) {
        if (!slot.gpu) slot.gpu = std::make_unique<GpuMesh>();
        slot.owner = mesh;
        slot.gpu->Upload(*mesh, true);
    } else {
        // A live mesh is offered for upload on every use, unlike a texture, which ResidentTexture
        // uploads once per owner.
        slot.gpu->Upload(*mesh);
    }
    return *slot.gpu;
}

// Called at the start of a frame, before any Item holds a pointer into the caches.
void Renderer::PruneCache() {
    std::erase_if(cache, [](const auto& entry) { return entry.second.owner.expired(); });
    std::erase_if(textures, [](const auto& entry) { return entry.second.owner.expired(); });
    // A camera not drawn for a while (or gone) lets its merged meshes go.
    std::erase_if(batchers, [this](const auto& entry) { return frameIndex - entry.second.lastFrame > 60; });
}

void Renderer::Render(int width, int height, const std::function<void()>& drawInterface) {
    // Scratch meshes are handed out again from the first one each frame, not for each camera.
    drawCalls = 0;
    scratchUsed = 0;
    if (++frameIndex % 120 == 0) PruneCache();
    // glClear obeys both the scissor box and the depth mask, so stale state from the last frame
    // would leave parts uncleared.
    glDisable(GL_SCISSOR_TEST);
    // The interface draws with its own textures between cameras: rebind on the first draw.
    bound = 0;
    glViewport(0, 0, width, height);
    glDepthMask(GL_TRUE);
    glClearColor(0.f, 0.f, 0.f, 1.f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Leaving after the clear gives a black frame instead of whatever the buffer held.
    if (!ok()) return;
    frameShadows = ResolveShadows();
    if (frameShadows == ShadowSetting::Map) shadowTimer.Begin();
    std::vector<Camera*> cameras;
    for (Camera* c : RenderList<Camera>::All())
        if (c->isActiveAndEnabled()) cameras.push_back(c);
    // A stable sort keeps cameras of equal depth in list order, so which one ends up on top does
    // not flicker between frames.
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    for (const Camera* camera : cameras)
        if (!camera->drawOverInterface) RenderCamera(*camera, width, height);
    if (drawInterface) drawInterface();
    for (const Camera* camera : cameras)
        if (camera->drawOverInterface) RenderCamera(*camera, width, height);
    glBindVertexArray(0);
    shadowTimer.End();
    RecordShadowCost();
}

// Off and Blobs are taken as asked. Map skips the dialect and budget tests that Auto makes, but
// both fall back to blobs when the map or its programs are unusable.
ShadowSetting Renderer::ResolveShadows() {
    switch (shadowSetting) {
        case ShadowSetting::Off: return ShadowSetting::Off;
        case ShadowSetting::Blobs: return ShadowSetting::Blobs;
        case ShadowSetting::Map: break;
        case ShadowSetting::Auto:
            // Phones get the blobs: a depth pass and a lookup per pixel cost them more than it shows.
            if (glsl != GlslDialect::Core330 || shadowBudget.overBudget()) return ShadowSetting::Blobs;
            break;
    }
    return PrepareShadowMap() ? ShadowSetting::Map : ShadowSetting::Blobs;
}

bool Renderer::PrepareShadowMap() {
    // Built on first need. A failed attempt is kept as well, so later frames only see ok() fail
    // again and do not recompile the shaders.
    if (!shadowMap) {
        shadowMap = std::make_unique<ShadowMap>(glsl);
        plainShadowed = std::make_unique<GlProgram>(glsl, ShaderVariant::Plain, true);
        fadeShadowed = std::make_unique<GlProgram>(glsl, ShaderVariant::WallFade, true);
    }
    return shadowMap->ok() && plainShadowed->ok() && fadeShadowed->ok();
}

void Renderer::RecordShadowCost() {
    // Read before the new timings are recorded, so the warning comes only on the frame that
    // crosses the budget and not on each one after it.
    const bool wasOver = shadowBudget.overBudget();
    // Takes every timing that is ready, even when the setting is not Auto and the values are
    // dropped, so old results do not pile up for a later switch to Auto.
    while (const std::optional<double> ms = shadowTimer.Take())
        if (shadowSetting == ShadowSetting::Auto) shadowBudget.Record(*ms);
    if (!wasOver && shadowBudget.overBudget())
        Log::Warning("Frames with the shadow map take {:.1f} ms, over the {:.1f} ms budget; shadows are blobs from now on",
                     shadowBudget.median(), ShadowBudget::kFrameMilliseconds);
}

void Renderer::RenderCamera(const Camera& camera, int width, int height) {
    // The rect holds fractions of the window as x, y, width and height from the bottom left. In a
    // 1280 x 720 window, (0.5, 0, 0.5, 1) gives x = 640, w = 640 and h = 720.
    const int x = static_cast<int>(camera.rect.x * float(width));
    const int y = static_cast<int>(camera.rect.y * float(height));
    const int w = static_cast<int>(camera.rect.z * float(width));
    const int h = static_cast<int>(camera.rect.w * float(height));
    if (w <= 0 || h <= 0) return;
    const Transform& t = camera.transform();
    const CameraFrame frame{camera.projectionMatrix() * camera.worldToCameraMatrix(), t.position(),
                            glm::normalize(t.forward()), glm::normalize(t.right()), glm::normalize(t.up())};
    // Comes before the state below, so the camera's own viewport, scissor and depth settings
    // replace whatever the shadow pass leaves. It also sets lightViewProj, which SetCameraUniforms
    // sends.
    if (frameShadows == ShadowSetting::Map) DrawShadowMap(camera, frame);
    // Set per camera: the interface drawn between cameras leaves its own state behind.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Meshes here wind clockwise seen from outside, the reverse of GL's default.
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glViewport(x, y, w, h);
    glScissor(x, y, w, h);
    glEnable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    // The scissor limits the clear to this camera's rect. SolidColor wipes colour and depth; Depth
    // keeps the picture beneath but lets this camera draw over it; other flags clear nothing.
    if (camera.clearFlags == CameraClearFlags::SolidColor) {
        const glm::vec4 bg = camera.backgroundColor;
        glClearColor(bg.r, bg.g, bg.b, bg.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (camera.clearFlags == CameraClearFlags::Depth) {
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    // Uniforms belong to a program, so each one that may draw needs its own copy. Plain comes last
    // and stays current, which spares a switch when the opaque draws begin.
    const GlProgram* programs[] = {&fade, &particle, &ProgramFor(ShaderVariant::WallFade), &ProgramFor(ShaderVariant::Plain)};
    for (const GlProgram* p : programs) {
        p->Use();
        SetCameraUniforms(*p, frame);
        current = p;
    }
    if (frameShadows == ShadowSetting::Map) shadowMap->Bind();

    std::vector<Item> opaque, blended;
    CollectMeshes(camera, frame, opaque, blended);
    CollectEffects(camera, frame, blended);
    if (frameShadows == ShadowSetting::Blobs) CollectBlobs(camera, blended);
    // Opaque: nearest first, so hidden fragments fail the depth test before they are shaded.
    // Blended: farthest first, so each blends over what is behind it.
    std::sort(opaque.begin(), opaque.end(), [](const Item& a, const Item& b) { return a.depth < b.depth; });
    std::stable_sort(blended.begin(), blended.end(), [](const Item& a, const Item& b) { return a.depth > b.depth; });
    glDisable(GL_BLEND);
    DrawOpaque(camera, opaque);
    glEnable(GL_BLEND);
    // Blended draws are still hidden by opaque ones in front, but do not write depth, or they
    // could cut out others drawn later. Writing is turned back on afterwards because depth clears
    // depend on it.
    glDepthMask(GL_FALSE);
    for (const Item& item : blended) DrawItem(item);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
}

void Renderer::SetCameraUniforms(const GlProgram& program, const CameraFrame& frame) const {
    glUniformMatrix4fv(program.viewProj, 1, GL_FALSE, glm::value_ptr(frame.viewProj));
    const Light* light = Light::main();
    const glm::vec3 dir = SunDirection();
    const glm::vec3 lightColor = light ? light->color * light->intensity : glm::vec3(0.8f);
    const glm::vec3 ambient = Light::ambientColor();
    glUniform3fv(program.lightDir, 1, glm::value_ptr(dir));
    glUniform3fv(program.lightColor, 1, glm::value_ptr(lightColor));
    glUniform3fv(program.ambient, 1, glm::value_ptr(ambient));
    glUniform3fv(program.cameraPos, 1, glm::value_ptr(frame.position));
    glUniform3fv(program.cameraForward, 1, glm::value_ptr(frame.forward));
    glUniform1f(program.enemyToCamera, Shader::GetGlobalFloat("EnemyToCamera"));
    glUniform1f(program.time, Time::time());
    // Location -1 means that the program has no such uniform, as one built without shadows may
    // not.
    if (program.lightViewProj >= 0) glUniformMatrix4fv(program.lightViewProj, 1, GL_FALSE, glm::value_ptr(lightViewProj));
}

void Renderer::DrawShadowMap(const Camera& camera, const CameraFrame& frame) {
    std::vector<MeshRenderer*> renderers;
    for (const ShadowCaster* caster : RenderList<ShadowCaster>::All()) caster->CollectRenderers(renderers);
    // One look for every caster: depth is all the map keeps, so settled casters merge into one mesh.
    std::vector<DrawBatcher::Piece> pieces;
    for (MeshRenderer* r : renderers) {
        const MeshFilter* filter = r->GetComponent<MeshFilter>();
        std::shared_ptr<const Mesh> mesh = filter ? filter->sharedMesh() : nullptr;
        // See-through parts (a hidden player) let the light through.
        if (!mesh || mesh->triangles().empty() || r->drawMaterial().NeedsBlending() ||
            !InMask(camera.cullingMask, r->gameObject().layer()))
            continue;
        // White and a default Look replace the real material, so casters that differ only in
        // material can still merge.
        pieces.push_back(DrawBatcher::Piece{r->GetInstanceID(), std::move(mesh), r->transform().localToWorldMatrix(),
                                            glm::vec4(1.f), DrawBatcher::Look{}});
    }
    // The fit depends on this camera's view, so the map is redrawn for each camera.
    lightViewProj = ShadowMap::Fit(glm::inverse(frame.viewProj), SunDirection());
    CameraBatches& slot = batchers[&camera];
    slot.lastFrame = frameIndex;
    std::vector<DrawBatcher::Batch> batches;
    std::vector<size_t> alone;
    // The shadow pass has its own batcher, because its pieces differ from those of the opaque
    // pass. Batches are already in world space and take the identity matrix; alone holds indices
    // into pieces, which keep their own pose.
    slot.shadowBatcher.Split(pieces, batches, alone);
    shadowMap->Begin(lightViewProj);
    for (const DrawBatcher::Batch& batch : batches) shadowMap->Draw(Resident(batch.mesh), glm::mat4(1.f));
    for (const size_t i : alone) shadowMap->Draw(Resident(pieces[i].mesh), pieces[i].model);
    drawCalls += static_cast<int>(batches.size() + alone.size());
    shadowMap->End();
    // Makes the next Submit call Use again, since the shadow pass draws outside Submit's
    // bookkeeping.
    current = nullptr;
}

// All blobs a camera sees go into a single mesh, so they cost one draw however many casters there
// are.
void Renderer::CollectBlobs(const Camera& camera, std::vector<Item>& blended) {
    std::vector<ShadowCaster::Blob> blobs;
    for (const ShadowCaster* caster : RenderList<ShadowCaster>::All())
        if (InMask(camera.cullingMask, caster->gameObject().layer())) blobs.push_back(caster->blob());
    if (blobs.empty()) return;
    auto [mesh, gpu] = Scratch();
    ShadowBlobs::Build(blobs, *mesh);
    if (mesh->triangles().empty()) return;
    gpu->Upload(*mesh, true);
    // Farthest of all blended draws: lying on the floor, everything see-through is drawn over them.
    blended.push_back(Item{gpu, EffectMaterial(), glm::mat4(1.f), static_cast<int>(ShadingMode::Particle),
                           ShaderVariant::Particle, std::numeric_limits<float>::max(), true});
}

void Renderer::CollectMeshes(const Camera& camera, const CameraFrame& frame, std::vector<Item>& opaque,
                             std::vector<Item>& blended) {
    for (MeshRenderer* r : RenderList<MeshRenderer>::All()) {
        if (!r->visible || !InMask(camera.cullingMask, r->gameObject().layer())) continue;
        const MeshFilter* filter = r->GetComponent<MeshFilter>();
        std::shared_ptr<const Mesh> mesh = filter ? filter->sharedMesh() : nullptr;
        if (!mesh || mesh->triangles().empty()) continue;
        const Material& m = r->drawMaterial();
        const Transform& t = r->transform();
        const bool blend = m.NeedsBlending();
        // A wall fades only while the fade is on, and then it is always blended.
        const bool fading = blend && m.shader() == ShaderKind::WallFade && Shader::GetGlobalInt("EnableFade") != 0;
        // Depth is the distance along the view direction from the camera to the object's pivot,
        // not to its nearest point. With the camera at the origin looking along +Z, an object at
        // (3, 0, 10) gets 10; one behind the camera gets a negative value.
        Item item{&Resident(mesh),
                  m,
                  t.localToWorldMatrix(),
                  ModeOf(m),
                  fading ? ShaderVariant::WallFade : ShaderVariant::Plain,
                  glm::dot(t.position() - frame.position, frame.forward),
                  m.Number("_DisableCulling") > 0.5f};
        // Only opaque meshes get an id, which DrawOpaque requires for merging; blended ones must
        // stay separate to be sorted by distance. The mesh is moved last, after Resident has used
        // it.
        if (!blend) {
            item.id = r->GetInstanceID();
            item.mesh = std::move(mesh);
        }
        (blend ? blended : opaque).push_back(item);
    }
}

void Renderer::CollectEffects(const Camera& camera, const CameraFrame& frame, std::vector<Item>& blended) {
    const auto scratch = [this] { return Scratch(); };
    for (const LineRenderer* line : RenderList<LineRenderer>::All()) {
        if (line->positions.size() < 2 || !InMask(camera.cullingMask, line->gameObject().layer())) continue;
        auto [mesh, gpu] = scratch();
        line->BuildRibbon(frame.position, *mesh);
        gpu->Upload(*mesh, true);
        // The ribbon is sorted by the average of its points: (0, 0, 0) and (0, 0, 4) give (0, 0,
        // 2). Points in local space need the transform before they can be compared with the
        // camera.
        glm::vec3 centre(0.f);
        for (const glm::vec3& p : line->positions) centre += p;
        centre /= float(line->positions.size());
        if (!line->useWorldSpace) centre = line->transform().TransformPoint(centre);
        const Material& look = line->material ? *line->material : EffectMaterial();
        blended.push_back(Item{gpu, look, glm::mat4(1.f), static_cast<int>(ShadingMode::Unlit), ShaderVariant::Plain,
                               glm::dot(centre - frame.position, frame.forward), true});
    }
    for (const ParticleSystem* ps : RenderList<ParticleSystem>::All()) {
        if (ps->particleCount() == 0 || !InMask(camera.cullingMask, ps->gameObject().layer())) continue;
        auto [mesh, gpu] = scratch();
        ps->BuildBillboards(frame.right, frame.up, *mesh);
        gpu->Upload(*mesh, true);
        // A system is sorted as a whole by its object's position. Its particles are not sorted
        // among themselves and blend in the order they were emitted.
        blended.push_back(Item{gpu, EffectMaterial(), glm::mat4(1.f), static_cast<int>(ShadingMode::Particle), ShaderVariant::Particle,
                               glm::dot(ps->transform().position() - frame.position, frame.forward), true});
    }
}

// The two pools grow together, so one index names a mesh and its GPU buffer. Two cameras that each
// draw three effects use six pairs, and later frames reuse them without new allocations.
std::pair<Mesh*, GpuMesh*> Renderer::Scratch() {
    if (scratchUsed == scratchMeshes.size()) {
        scratchMeshes.push_back(std::make_unique<Mesh>());
        scratchGpu.push_back(std::make_unique<GpuMesh>());
    }
    const size_t i = scratchUsed++;
    return {scratchMeshes[i].get(), scratchGpu[i].get()};
}

// Gathers what must match besides geometry and pose. Colour is left out because merged meshes
// carry it in their vertices, and Item keeps it for single draws.
DrawBatcher::Look Renderer::LookOf(const Material& m, int mode, bool twoSided) {
    const glm::vec4 emission = m.GetColor("_EmissionColor", glm::vec4(0.f));
    const glm::vec4 st = m.TextureST("_MainTex");
    return DrawBatcher::Look{mode, twoSided, emission.r, emission.g, emission.b, m.Number("_IsFlicker"),
                             m.Number("_Invisible"), m.GetTexture("_MainTex"), st.x, st.y, st.z, st.w,
                             m.Number("_WorldUV")};
}

GpuTexture& Renderer::ResidentTexture(const TexturePtr& texture) {
    TextureEntry& slot = textures[texture.get()];
    // As with meshes, a dead texture's address may come back as a new one.
    if (!slot.gpu || slot.owner.lock() != texture) {
        if (!slot.gpu) slot.gpu = std::make_unique<GpuTexture>();
        slot.owner = texture;
        slot.gpu->Upload(texture->picture());
    }
    return *slot.gpu;
}

void Renderer::BindTexture(const TexturePtr& texture) {
    const GpuTexture& gpu = texture ? ResidentTexture(texture) : white;
    // Remembers the last id bound, so a run of draws with one texture binds it once.
    if (bound == gpu.id()) return;
    gpu.Bind(0);
    bound = gpu.id();
}

void Renderer::DrawOpaque(const Camera& camera, const std::vector<Item>& opaque) {
    if (!batching) {
        for (const Item& item : opaque) DrawItem(item);
        return;
    }
    std::vector<DrawBatcher::Piece> pieces;
    // Pieces skip items that cannot merge, so their indices differ from those in opaque. If item 1
    // of four is skipped, itemOfPiece is {0, 2, 3}, and a piece 1 left alone clears merged[2], so
    // item 2 is drawn by itself.
    std::vector<size_t> itemOfPiece;
    std::vector<bool> merged(opaque.size(), false);
    for (size_t i = 0; i < opaque.size(); ++i) {
        const Item& item = opaque[i];
        if (!item.id || !item.mesh || item.variant != ShaderVariant::Plain) continue;
        pieces.push_back(DrawBatcher::Piece{item.id, item.mesh, item.model, item.color, item.look});
        itemOfPiece.push_back(i);
        merged[i] = true;
    }
    CameraBatches& slot = batchers[&camera];
    slot.lastFrame = frameIndex;
    std::vector<DrawBatcher::Batch> batches;
    std::vector<size_t> alone;
    slot.batcher.Split(pieces, batches, alone);
    for (size_t p : alone) merged[itemOfPiece[p]] = false;
    // Merged meshes are in world space with the colour in their vertices.
    for (const DrawBatcher::Batch& batch : batches)
        Submit(ProgramFor(ShaderVariant::Plain), Resident(batch.mesh), glm::mat4(1.f), batch.look, glm::vec4(1.f), WallFade::kDefaultFadeAlpha);
    // What was not merged keeps its nearest-first order.
    for (size_t i = 0; i < opaque.size(); ++i)
        if (!merged[i]) DrawItem(opaque[i]);
}

void Renderer::DrawItem(const Item& item) {
    Submit(ProgramFor(item.variant), *item.gpu, item.model, item.look, item.color, item.fadeAlpha);
}

void Renderer::Submit(const GlProgram& program, const GpuMesh& gpu, const glm::mat4& model, const DrawBatcher::Look& look,
                      const glm::vec4& color, float fadeAlpha) {
    if (current != &program) {
        program.Use();
        current = &program;
    }
    // Culling is set on every draw, as the draw before may have left it either way.
    if (look.twoSided) glDisable(GL_CULL_FACE);
    else glEnable(GL_CULL_FACE);
    glUniformMatrix4fv(program.model, 1, GL_FALSE, glm::value_ptr(model));
    // Keeps normals perpendicular to the surface under uneven scale: stretching x by 2 halves the
    // normal's x part. The model matrix must be invertible.
    const glm::mat3 normal = glm::inverseTranspose(glm::mat3(model));
    glUniformMatrix3fv(program.normalMatrix, 1, GL_FALSE, glm::value_ptr(normal));
    glUniform4fv(program.color, 1, glm::value_ptr(color));
    const glm::vec3 emission = look.emission();
    glUniform3fv(program.emission, 1, glm::value_ptr(emission));
    glUniform1i(program.mode, look.mode);
    glUniform1f(program.flicker, look.flicker);
    glUniform1f(program.invisible, look.invisible);
    glUniform1f(program.fadeAlpha, fadeAlpha);
    glUniform4f(program.mainTexST, look.tileX, look.tileY, look.offsetX, look.offsetY);
    glUniform1f(program.worldUV, look.worldUV);
    BindTexture(look.texture);
    gpu.Draw();
    ++drawCalls;
}

std::vector<uint8_t> Renderer::ReadPixels(int width, int height) const {
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 4u);
    // With tight packing each row takes exactly width * 4 bytes. An alignment of 8 left by other
    // code would pad a 3-pixel row from 12 to 16 bytes and overrun the buffer.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL reads bottom row first; images are stored top row first.
    const size_t row = static_cast<size_t>(width) * 4u;
    // Swaps rows inwards from both ends. With 5 rows, 0 trades with 4 and 1 with 3, and the middle
    // one stays.
    for (int yTop = 0, yBottom = height - 1; yTop < yBottom; ++yTop, --yBottom)
        std::swap_ranges(pixels.begin() + static_cast<long>(row * size_t(yTop)),
                         pixels.begin() + static_cast<long>(row * size_t(yTop + 1)),
                         pixels.begin() + static_cast<long>(row * size_t(yBottom)));
    return pixels;
}

bool Renderer::SaveScreenshot(const std::string& path, int width, int height) const {
    std::vector<uint8_t> pixels = ReadPixels(width, height);
    // The window's alpha means nothing once saved; write opaque pixels.
    for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
    // Cleared first so that a nonzero value after a failed write comes from that attempt; zero
    // then points to the encoding instead of the disk.
    errno = 0;
    if (!stbi_write_png(path.c_str(), width, height, 4, pixels.data(), width * 4)) {
        Log::Error("The screenshot {} could not be written: {}", path,
                   errno ? std::strerror(errno) : "the picture could not be encoded");
        return false;
    }
    Log::Info("Screenshot saved to {} ({}x{})", path, width, height);
    return true;
}

}  // namespace eng
