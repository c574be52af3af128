#pragma once
#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Ref.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

namespace game {

// The timed pieces an AnimationInfo is made of, all authored data. Times are fractions of the
// record's Length (0 = start, 1 = end) unless a field says otherwise.

// Which body part's renderer a material change goes to.
enum class BodyPartRenderer : int32_t { None = 0, Face = 1, UpperBody = 2, LowerBody = 3, Foot = 4 };

// What kind of shader property a TimeRenderers entry writes.
enum class ModifyType : int32_t { Float = 0, Color = 1, Texture = 2 };

// A sound at a moment of a clip. `loop` marks the footstep sounds of a run clip, which the
// character repeats every cycle while it moves. `clip` is a clip name of the audio catalogue.
struct TimeAudio {
    bool loop = false;
    float time = 0.f;
    std::string clip;

    template <typename B>
    static void Describe(B& f) {
        f.Field("loop", &TimeAudio::loop).Field("time", &TimeAudio::time).Field("clip", &TimeAudio::clip);
    }
};

// A particle burst at a moment of a clip.
struct TimeParticle {
    float time = 0.f;
    eng::Ref<eng::ParticleSystem> particle;

    template <typename B>
    static void Describe(B& f) {
        f.Field("time", &TimeParticle::time).Field("particle", &TimeParticle::particle);
    }
};

// A piecewise linear curve over normalised time, authored as [[t, v], ...] keys in order of t.
struct FloatCurve {
    struct Key {
        float time = 0.f;
        float value = 0.f;
    };
    std::vector<Key> keys;

    [[nodiscard]] float Evaluate(float t) const;
};

// A change of one shader property on one body part's material slot. The change starts
// `delayNormalize` of the play's duration after the start; a Float property then follows the
// curve over the rest of the duration, colours and textures are set once.
struct TimeRenderers {
    ModifyType ModType = ModifyType::Float;
    BodyPartRenderer renderer = BodyPartRenderer::None;
    int MaterialIndex = 0;
    std::string AttributeName;
    float delayNormalize = 0.f;
    FloatCurve AttributeCurve;
    glm::vec4 ColorSet{0.f};
    std::string TextureSet;

    template <typename B>
    static void Describe(B& f) {
        f.Field("ModType", &TimeRenderers::ModType)
            .Field("renderer", &TimeRenderers::renderer)
            .Field("MaterialIndex", &TimeRenderers::MaterialIndex)
            .Field("AttributeName", &TimeRenderers::AttributeName)
            .Field("delayNormalize", &TimeRenderers::delayNormalize)
            .Field("AttributeCurve", &TimeRenderers::AttributeCurve)
            .Field("ColorSet", &TimeRenderers::ColorSet)
            .Field("TextureSet", &TimeRenderers::TextureSet);
    }
};

// One entry of a skin's body-part list: which renderer draws that part.
struct BodyPart {
    BodyPartRenderer Part = BodyPartRenderer::None;
    eng::Ref<eng::MeshRenderer> Ren;

    template <typename B>
    static void Describe(B& f) {
        f.Field("Part", &BodyPart::Part).Field("Ren", &BodyPart::Ren);
    }
};

}  // namespace game

namespace eng {

// Curves are authored as a list of [time, value] pairs.
template <>
struct FieldCodec<game::FloatCurve> {
    static void Copy(game::FloatCurve& d, const game::FloatCurve& s, const CloneMap&) { d = s; }
    static bool Load(const nlohmann::json& j, game::FloatCurve& out, const LoadContext&, std::string& error);
    static nlohmann::json Dump(const game::FloatCurve& curve, const DumpContext&);
};

}  // namespace eng
