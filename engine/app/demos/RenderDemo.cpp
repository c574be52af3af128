/*
 * Builds a furnished house out of primitive meshes, one GameObject per part, and adds the sun,
 * cameras, effects, interface panel and music. Build creates the RenderDemoDriver early, and the
 * camera and effects helpers store the main camera and the footstep line in it for its updates.
 * The room helpers share no state: they place parts through Shape and its cube shorthand Box, so
 * their order does not matter. Heights are measured from the floor's top at y 0, and the side
 * towards negative z has no wall, which lets the camera see in.
 */
#include "engine/app/demos/RenderDemo.h"

#include "engine/app/App.h"
#include "engine/app/demos/RenderDemoDriver.h"
#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace eng {
namespace {

// Each call makes a Material of its own, so changing one object's colour or emission later cannot
// touch another's. The filter and renderer are added every time, which is why callers use
// GetComponent<MeshRenderer>() without a null check. The position is the shape's centre: a cube
// standing on the floor needs half its height as y.
GameObject& Shape(PrimitiveType type, const char* name, glm::vec3 pos, glm::vec3 scale, glm::vec4 color,
                  ShaderKind shader = ShaderKind::Lit) {
    GameObject& go = GameObject::Create(name);
    go.transform().SetPosition(pos);
    go.transform().SetLocalScale(scale);
    go.AddComponent<MeshFilter>().SetPrimitive(type);
    go.AddComponent<MeshRenderer>().SetSharedMaterial(std::make_shared<Material>(shader, color));
    return go;
}

GameObject& Box(const char* name, glm::vec3 pos, glm::vec3 scale, glm::vec4 color) {
    return Shape(PrimitiveType::Cube, name, pos, scale, color);
}

constexpr glm::vec4 kWood{0.55f, 0.38f, 0.24f, 1.f};
constexpr glm::vec4 kDarkWood{0.36f, 0.24f, 0.16f, 1.f};
constexpr glm::vec4 kWall{0.86f, 0.82f, 0.74f, 1.f};
constexpr glm::vec4 kFabric{0.3f, 0.42f, 0.65f, 1.f};

// Lays 12 by 10 tiles of one unit each. Centres run from -5.5 to 5.5 in x and -4.5 to 4.5 in z, so
// the floor covers -6 to 6 by -5 to 5. A centre height of -0.05 with a thickness of 0.1 puts the
// walking surface at y 0.
void Floor() {
    for (int x = 0; x < 12; ++x)
        for (int z = 0; z < 10; ++z) {
            const bool light = (x + z) % 2 == 0;
            Box("FloorTile", glm::vec3(-5.5f + float(x), -0.05f, -4.5f + float(z)), glm::vec3(1.f, 0.1f, 1.f),
                light ? glm::vec4(0.78f, 0.7f, 0.58f, 1.f) : glm::vec4(0.68f, 0.6f, 0.5f, 1.f));
        }
}

// The outer walls stand just outside the floor. The back wall's inner face is at 5.1 - 0.1 = 5,
// and its width of 12.4 reaches the side walls' outer faces at 6.2, which closes the corners.
void Walls() {
    Box("BackWall", glm::vec3(0.f, 1.25f, 5.1f), glm::vec3(12.4f, 2.5f, 0.2f), kWall);
    Box("LeftWall", glm::vec3(-6.1f, 1.25f, 0.f), glm::vec3(0.2f, 2.5f, 10.f), kWall);
    Box("RightWall", glm::vec3(6.1f, 1.25f, 0.f), glm::vec3(0.2f, 2.5f, 10.f), kWall);
    Box("Window", glm::vec3(3.5f, 1.5f, 4.99f), glm::vec3(1.6f, 1.f, 0.02f), glm::vec4(0.6f, 0.8f, 0.95f, 1.f));
    // The partition between the front and back rooms, with a doorway the walker goes through.
    const glm::vec4 partition{0.8f, 0.72f, 0.62f, 1.f};
    const float z = RenderDemo::kPartitionZ;
    // The side pieces cover x -6 to -3.5 and -2.5 to 0, leaving a gap one unit wide centred on
    // kWalkerX, -3; the lintel fills it from y 2 to 2.5. Moving the gap or the walker's x alone
    // would send him through the wall. All three pieces need WallFade, since Box would make them
    // Lit.
    Shape(PrimitiveType::Cube, "PartitionLeft", glm::vec3(-4.75f, 1.25f, z), glm::vec3(2.5f, 2.5f, 0.2f), partition,
          ShaderKind::WallFade);
    Shape(PrimitiveType::Cube, "PartitionRight", glm::vec3(-1.25f, 1.25f, z), glm::vec3(2.5f, 2.5f, 0.2f), partition,
          ShaderKind::WallFade);
    Shape(PrimitiveType::Cube, "PartitionLintel", glm::vec3(-3.f, 2.25f, z), glm::vec3(1.f, 0.5f, 0.2f), partition,
          ShaderKind::WallFade);
}

void Table(glm::vec3 at, glm::vec2 size) {
    Box("TableTop", at + glm::vec3(0, 0.75f, 0), glm::vec3(size.x, 0.08f, size.y), kWood);
    for (int i = 0; i < 4; ++i) {
        // Bit 0 of i picks the x side and bit 1 the z side, so 0 to 3 visit each corner once.
        // Taking 0.15 off the size keeps the legs under the top: for a width of 1.8 they stand at
        // ±0.825, with outer faces at 0.865 against an edge at 0.9.
        const glm::vec2 c((i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f);
        Box("TableLeg", at + glm::vec3(c.x * (size.x - 0.15f), 0.36f, c.y * (size.y - 0.15f)),
            glm::vec3(0.08f, 0.72f, 0.08f), kDarkWood);
    }
}

// `facing` is a turn about y in degrees; at 0 the backrest is on the negative z side. The legs are
// neither turned nor parented to the seat, which goes unnoticed at quarter turns because their
// layout is square.
void Chair(glm::vec3 at, float facing) {
    GameObject& seat = Box("ChairSeat", at + glm::vec3(0, 0.45f, 0), glm::vec3(0.45f, 0.06f, 0.45f), kFabric);
    seat.transform().SetEulerAngles(glm::vec3(0, facing, 0));
    // The offset turns with the seat, so the seat's rotation must be set first: at 180 degrees (0,
    // 0, -0.2) becomes (0, 0, 0.2).
    const glm::vec3 back = seat.transform().TransformDirection(glm::vec3(0, 0, -0.2f));
    GameObject& rest = Box("ChairBack", at + back + glm::vec3(0, 0.75f, 0), glm::vec3(0.45f, 0.55f, 0.06f), kDarkWood);
    rest.transform().SetEulerAngles(glm::vec3(0, facing, 0));
    for (int i = 0; i < 4; ++i) {
        const glm::vec3 c((i & 1) ? 0.18f : -0.18f, 0.21f, (i & 2) ? 0.18f : -0.18f);
        Box("ChairLeg", at + c, glm::vec3(0.05f, 0.42f, 0.05f), kDarkWood);
    }
}

void DiningCorner() {
    const glm::vec3 table(3.f, 0.f, -2.f);
    Table(table, glm::vec2(1.8f, 1.1f));
    Chair(table + glm::vec3(-0.5f, 0, -0.85f), 0.f);
    Chair(table + glm::vec3(0.5f, 0, -0.85f), 0.f);
    Chair(table + glm::vec3(-0.5f, 0, 0.85f), 180.f);
    Chair(table + glm::vec3(0.5f, 0, 0.85f), 180.f);
    for (int i = 0; i < 3; ++i)
        Shape(PrimitiveType::Cylinder, "Cup", table + glm::vec3(-0.5f + 0.5f * float(i), 0.86f, 0.1f * float(i % 2)),
              glm::vec3(0.1f, 0.07f, 0.1f), glm::vec4(0.95f, 0.95f, 0.92f, 1.f));
    Shape(PrimitiveType::Sphere, "Fruit", table + glm::vec3(0.3f, 0.88f, -0.25f), glm::vec3(0.16f),
          glm::vec4(0.95f, 0.6f, 0.1f, 1.f));
}

void LivingCorner() {
    const glm::vec3 s(-4.6f, 0.f, -3.6f);
    Box("SofaBase", s + glm::vec3(0, 0.25f, 0), glm::vec3(2.2f, 0.5f, 0.9f), glm::vec4(0.55f, 0.2f, 0.25f, 1.f));
    Box("SofaBack", s + glm::vec3(0, 0.7f, -0.38f), glm::vec3(2.2f, 0.6f, 0.2f), glm::vec4(0.5f, 0.18f, 0.22f, 1.f));
    Box("SofaArm", s + glm::vec3(-1.05f, 0.5f, 0), glm::vec3(0.2f, 0.5f, 0.9f), glm::vec4(0.5f, 0.18f, 0.22f, 1.f));
    Box("SofaArm", s + glm::vec3(1.05f, 0.5f, 0), glm::vec3(0.2f, 0.5f, 0.9f), glm::vec4(0.5f, 0.18f, 0.22f, 1.f));
    for (int i = 0; i < 2; ++i)
        Box("Cushion", s + glm::vec3(-0.45f + 0.9f * float(i), 0.56f, 0.05f), glm::vec3(0.8f, 0.12f, 0.65f),
            glm::vec4(0.65f, 0.28f, 0.3f, 1.f));
    Box("Rug", glm::vec3(-4.4f, 0.01f, -2.f), glm::vec3(2.6f, 0.02f, 1.6f), glm::vec4(0.3f, 0.5f, 0.45f, 1.f));
    // Reuses Table for a low one by sinking it 0.35: the top's centre lands at 0.4 and the lower
    // part of the legs disappears under the floor.
    Table(glm::vec3(-4.4f, -0.35f, -2.f), glm::vec2(1.1f, 0.6f));
    Box("TvStand", glm::vec3(-4.6f, 0.25f, 0.5f), glm::vec3(1.6f, 0.5f, 0.4f), kDarkWood);
    Box("Tv", glm::vec3(-4.6f, 0.85f, 0.55f), glm::vec3(1.3f, 0.7f, 0.06f), glm::vec4(0.08f, 0.08f, 0.1f, 1.f));
    GameObject& lamp = Shape(PrimitiveType::Cylinder, "LampPole", glm::vec3(-5.6f, 0.7f, -4.5f),
                             glm::vec3(0.06f, 0.7f, 0.06f), kDarkWood);
    (void)lamp;
    GameObject& shade = Shape(PrimitiveType::Sphere, "LampShade", glm::vec3(-5.6f, 1.5f, -4.5f), glm::vec3(0.45f),
                              glm::vec4(1.f, 0.95f, 0.7f, 1.f));
    shade.GetComponent<MeshRenderer>()->material().SetColor("_EmissionColor", glm::vec4(0.5f, 0.45f, 0.2f, 0.f));
}

void Bedroom() {
    const glm::vec3 b(-4.7f, 0.f, 3.4f);
    Box("BedFrame", b + glm::vec3(0, 0.2f, 0), glm::vec3(1.6f, 0.3f, 2.2f), kWood);
    Box("Mattress", b + glm::vec3(0, 0.45f, 0), glm::vec3(1.5f, 0.2f, 2.1f), glm::vec4(0.95f, 0.95f, 0.97f, 1.f));
    Box("Blanket", b + glm::vec3(0, 0.57f, -0.3f), glm::vec3(1.55f, 0.06f, 1.4f), glm::vec4(0.35f, 0.55f, 0.8f, 1.f));
    Box("Pillow", b + glm::vec3(0, 0.62f, 0.75f), glm::vec3(0.9f, 0.12f, 0.4f), glm::vec4(0.98f, 0.98f, 1.f, 1.f));
    Box("Headboard", b + glm::vec3(0, 0.7f, 1.1f), glm::vec3(1.6f, 1.f, 0.1f), kDarkWood);
    for (int i = 0; i < 4; ++i)
        Box("BedLeg", b + glm::vec3((i & 1) ? 0.7f : -0.7f, 0.05f, (i & 2) ? 1.f : -1.f), glm::vec3(0.1f), kDarkWood);
    Box("Nightstand", b + glm::vec3(1.2f, 0.3f, 1.f), glm::vec3(0.5f, 0.6f, 0.45f), kWood);
    Shape(PrimitiveType::Capsule, "Alarm", b + glm::vec3(1.2f, 0.7f, 1.f), glm::vec3(0.12f), glm::vec4(0.9f, 0.2f, 0.2f, 1.f));
    const glm::vec3 w(-1.2f, 0.f, 4.6f);
    Box("Wardrobe", w + glm::vec3(0, 1.f, 0), glm::vec3(1.4f, 2.f, 0.6f), kDarkWood);
    for (int i = 0; i < 2; ++i) {
        Box("WardrobeDoor", w + glm::vec3(-0.35f + 0.7f * float(i), 1.f, -0.31f), glm::vec3(0.66f, 1.9f, 0.02f), kWood);
        Shape(PrimitiveType::Sphere, "Knob", w + glm::vec3(-0.06f + 0.12f * float(i), 1.f, -0.34f), glm::vec3(0.06f),
              glm::vec4(0.9f, 0.8f, 0.3f, 1.f));
    }
}

void Shelves() {
    const glm::vec3 s(2.4f, 0.f, 4.75f);
    Box("ShelfSide", s + glm::vec3(-1.f, 1.f, 0), glm::vec3(0.06f, 2.f, 0.4f), kDarkWood);
    Box("ShelfSide", s + glm::vec3(1.f, 1.f, 0), glm::vec3(0.06f, 2.f, 0.4f), kDarkWood);
    const glm::vec4 bookColors[] = {{0.7f, 0.2f, 0.2f, 1.f}, {0.2f, 0.4f, 0.7f, 1.f}, {0.2f, 0.6f, 0.3f, 1.f},
                                    {0.85f, 0.7f, 0.2f, 1.f}, {0.5f, 0.3f, 0.6f, 1.f}};
    for (int shelf = 0; shelf < 4; ++shelf) {
        const float y = 0.1f + 0.55f * float(shelf);
        Box("ShelfBoard", s + glm::vec3(0, y, 0), glm::vec3(2.f, 0.04f, 0.4f), kWood);
        for (int i = 0; i < 9; ++i) {
            // The remainder varies the heights without a random source, so each run fills the
            // shelves alike: on shelf 0, book 0 is 0.28 tall and book 1, with 7 % 4 = 3, is 0.4.
            // Even the tallest fits the 0.51 of free space between two boards.
            const float h = 0.28f + 0.04f * float((i * 7 + shelf * 3) % 4);
            Box("Book", s + glm::vec3(-0.85f + 0.2f * float(i), y + 0.02f + h * 0.5f, 0),
                glm::vec3(0.14f, h, 0.3f), bookColors[(i + shelf) % 5]);
        }
    }
}

void Kitchen() {
    for (int i = 0; i < 4; ++i) {
        Box("Counter", glm::vec3(5.6f, 0.45f, 0.2f + 0.8f * float(i)), glm::vec3(0.7f, 0.9f, 0.78f),
            glm::vec4(0.9f, 0.9f, 0.88f, 1.f));
        Box("CounterTop", glm::vec3(5.6f, 0.92f, 0.2f + 0.8f * float(i)), glm::vec3(0.74f, 0.04f, 0.8f),
            glm::vec4(0.3f, 0.3f, 0.32f, 1.f));
    }
    Box("Fridge", glm::vec3(5.55f, 1.f, 3.9f), glm::vec3(0.8f, 2.f, 0.8f), glm::vec4(0.92f, 0.94f, 0.96f, 1.f));
    for (int i = 0; i < 3; ++i)
        Shape(PrimitiveType::Cylinder, "Jar", glm::vec3(5.6f, 1.04f, 0.4f + 0.3f * float(i)), glm::vec3(0.12f, 0.09f, 0.12f),
              glm::vec4(0.5f + 0.15f * float(i), 0.45f, 0.3f, 1.f));
    Table(glm::vec3(2.5f, 0.f, 2.5f), glm::vec2(1.2f, 1.2f));
    Chair(glm::vec3(2.5f, 0, 1.7f), 0.f);
    Chair(glm::vec3(2.5f, 0, 3.3f), 180.f);
}

void Plants() {
    const glm::vec3 spots[] = {{-5.5f, 0, 4.5f}, {5.5f, 0, -4.4f}, {0.2f, 0, 4.5f}, {-0.3f, 0, -4.4f}, {4.6f, 0, 4.5f}};
    for (const glm::vec3& p : spots) {
        Shape(PrimitiveType::Cylinder, "Pot", p + glm::vec3(0, 0.2f, 0), glm::vec3(0.35f, 0.2f, 0.35f),
              glm::vec4(0.7f, 0.4f, 0.25f, 1.f));
        Shape(PrimitiveType::Cylinder, "Stem", p + glm::vec3(0, 0.55f, 0), glm::vec3(0.05f, 0.2f, 0.05f),
              glm::vec4(0.35f, 0.25f, 0.15f, 1.f));
        Shape(PrimitiveType::Sphere, "Leaves", p + glm::vec3(0, 0.9f, 0), glm::vec3(0.6f), glm::vec4(0.2f, 0.55f, 0.25f, 1.f));
    }
}

void Props() {
    Box("Crate", RenderDemo::kCratePosition, glm::vec3(RenderDemo::kCrateSize), RenderDemo::kCrateColor);
    // A tool bundle glowing on and off, and a half-invisible ghost: the per-renderer properties at work.
    GameObject& tool = Box("ToolBundle", glm::vec3(0.3f, 0.2f, -3.f), glm::vec3(0.4f), glm::vec4(0.9f, 0.8f, 0.2f, 1.f));
    Material& toolMat = tool.GetComponent<MeshRenderer>()->material();
    toolMat.SetColor("_EmissionColor", glm::vec4(0.4f, 0.35f, 0.f, 0.f));
    toolMat.SetFloat("_IsFlicker", 1.f);
    GameObject& ghost = Shape(PrimitiveType::Capsule, "Ghost", glm::vec3(4.5f, 0.9f, 0.f), glm::vec3(0.6f, 0.9f, 0.6f),
                              glm::vec4(0.6f, 0.6f, 0.9f, 1.f));
    ghost.GetComponent<MeshRenderer>()->material().SetFloat("_Invisible", 0.6f);
    for (int i = 0; i < 6; ++i)
        Box("Box", glm::vec3(0.8f + 0.45f * float(i % 3), 0.2f + 0.4f * float(i / 3), 4.6f), glm::vec3(0.4f),
            glm::vec4(0.6f, 0.45f, 0.3f, 1.f));
    // The poster hangs 0.01 in front of the back wall's face at z 5 and the doormat lies 0.012
    // above the floor. In the same plane as those surfaces they would flicker from depth fighting.
    Shape(PrimitiveType::Quad, "Poster", glm::vec3(-3.f, 1.5f, 4.99f), glm::vec3(0.8f, 1.f, 1.f),
          glm::vec4(0.9f, 0.4f, 0.5f, 1.f), ShaderKind::Unlit);
    Shape(PrimitiveType::Plane, "Doormat", glm::vec3(-3.f, 0.012f, 0.1f), glm::vec3(0.08f, 1.f, 0.05f),
          glm::vec4(0.45f, 0.35f, 0.3f, 1.f));
}

void Effects(RenderDemoDriver& driver) {
    GameObject& confetti = GameObject::Create("Confetti");
    confetti.transform().SetPosition(glm::vec3(3.f, 0.9f, -2.f));
    ParticleSystem& ps = confetti.AddComponent<ParticleSystem>();
    ps.looping = true;
    ps.duration = 1.5f;
    ps.burstCount = 40;
    ps.startSpeed = 2.5f;
    ps.startLifetime = 1.2f;
    ps.gravityModifier = 0.4f;
    ps.spreadAngle = 35.f;
    ps.startSize = 0.14f;
    ps.endSize = 0.06f;
    LineRenderer& line = GameObject::Create("Footsteps").AddComponent<LineRenderer>();
    line.startWidth = 0.22f;
    line.endWidth = 0.12f;
    line.startColor = glm::vec4(0.2f, 0.9f, 0.4f, 0.9f);
    line.endColor = glm::vec4(0.2f, 0.9f, 0.4f, 0.3f);
    driver.footsteps = &line;
}

void Cameras(RenderDemoDriver& driver) {
    GameObject& camObject = GameObject::Create("Main Camera");
    camObject.SetTag("MainCamera");
    camObject.transform().SetPosition(RenderDemo::kCameraPosition);
    camObject.transform().LookAt(RenderDemo::kCameraTarget);
    Camera& cam = camObject.AddComponent<Camera>();
    cam.fieldOfView = RenderDemo::kFieldOfView;
    cam.backgroundColor = RenderDemo::kBackground;
    // The two masks split the scene by layer. With kPreviewLayer 8 the preview camera keeps only
    // bit 1 << 8 = 256 and this one keeps every other bit, so the character stays out of the main
    // view as long as he is alone on that layer.
    cam.cullingMask = ~(1 << RenderDemo::kPreviewLayer);
    driver.camera = &cam;
    // The skin preview: a second camera over the first, drawing only the preview character's layer.
    GameObject& previewCam = GameObject::Create("PreviewCamera");
    previewCam.transform().SetPosition(RenderDemo::kPreviewCharacter + glm::vec3(0, 0.9f, -3.f));
    previewCam.transform().LookAt(RenderDemo::kPreviewCharacter + glm::vec3(0, 0.9f, 0));
    Camera& preview = previewCam.AddComponent<Camera>();
    // The higher depth draws this camera after the main one. Clearing depth alone keeps the
    // picture beneath while stopping the house's depth values from hiding the character.
    preview.depth = 1.f;
    preview.clearFlags = CameraClearFlags::Depth;
    preview.rect = RenderDemo::kPreviewRect;
    preview.fieldOfView = 40.f;
    preview.cullingMask = 1 << RenderDemo::kPreviewLayer;
    preview.drawOverInterface = true;
    GameObject& character = Shape(PrimitiveType::Capsule, "PreviewCharacter", RenderDemo::kPreviewCharacter + glm::vec3(0, 0.9f, 0),
                                  glm::vec3(0.7f, 0.9f, 0.7f), RenderDemo::kPreviewColor, ShaderKind::Unlit);
    character.SetLayer(RenderDemo::kPreviewLayer);
}

// A shop-like panel in the corner: the preview camera draws its character over it.
void Interface() {
    GameObject& canvasObject = GameObject::Create("Canvas");
    canvasObject.AddComponent<Canvas>();
    GameObject& panel = GameObject::Create("PreviewPanel");
    panel.transform().SetParent(&canvasObject.transform(), false);
    RectTransform& rect = panel.AddComponent<RectTransform>();
    const glm::vec4 r = RenderDemo::kPreviewRect;
    // The preview rectangle is x, y, width and height, while anchors are two corners, hence the
    // sums: (0.75, 0.75) to (1, 1). With a zero sizeDelta the panel is exactly its anchored area,
    // so it matches the preview camera's corner at any resolution.
    rect.anchorMin = glm::vec2(r.x, r.y);
    rect.anchorMax = glm::vec2(r.x + r.z, r.y + r.w);
    rect.sizeDelta = glm::vec2(0.f);
    panel.AddComponent<Image>().color = RenderDemo::kPanelColor;
}

// The App has opened the audio output already (without a device when headless).
void PlayMusic() {
    // A clip that cannot be loaded leaves the demo silent instead of stopping it.
    if (auto clip = Audio::LoadClip("music_game_main")) Audio::PlayMusic(*clip, true, 0.6f);
}

}  // namespace

// The driver must exist before Cameras and Effects run, because they write its references. The
// walker is created at WalkerPosition(0), which is (-3, 0.9, 0.5), so he is already on his path
// before the driver's first update.
void RenderDemo::Build(App& /*app*/) {
    GameObject& lightObject = GameObject::Create("Sun");
    lightObject.transform().SetEulerAngles(kLightEuler);
    Light& light = lightObject.AddComponent<Light>();
    light.color = kLightColor;
    Light::SetAmbientColor(kAmbient);

    RenderDemoDriver& driver = GameObject::Create("DemoDriver").AddComponent<RenderDemoDriver>();
    GameObject& walker = Shape(PrimitiveType::Capsule, "Walker", RenderDemoDriver::WalkerPosition(0.f),
                               glm::vec3(0.6f, 0.9f, 0.6f), glm::vec4(0.95f, 0.55f, 0.2f, 1.f));
    driver.walker = &walker.transform();
    Cameras(driver);
    Floor();
    Walls();
    DiningCorner();
    LivingCorner();
    Bedroom();
    Shelves();
    Kitchen();
    Plants();
    Props();
    Effects(driver);
    Interface();
    PlayMusic();
    // The code above creates 291 of them, 120 being floor tiles.
    Log::Info("Render demo: {} mesh renderers", RenderList<MeshRenderer>::All().size());
}

}  // namespace eng
