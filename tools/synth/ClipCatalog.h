#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tools/synth/AudioBuffer.h"
#include "tools/synth/SynthRandom.h"

namespace synth {

// Where a name lives in the catalog: music tracks and effects are asked for by name through the
// audio manager; plain clips are referenced by authored animation records.
enum class ClipSection { Music, Sound, Clip };

using ClipRenderer = AudioBuffer (*)(SynthRandom& rng, int variant);

struct ClipRecipe {
    ClipSection section;
    std::string name;  // the name the game asks for, letter for letter
    int variants;
    ClipRenderer render;
    std::string use;  // for authors: where the clip belongs (clips only)
};

struct RenderedClip {
    ClipSection section;
    std::string name;
    std::string fileName;
    std::vector<uint8_t> wav;
    double seconds;
    std::string use;
};

// The table of every clip the game ships and how each is made, and the catalog.json that tells
// the audio manager which files stand for which name. Rendering is a pure function of this table:
// each variant's noise is seeded from its own file name, so the output never depends on order.
class ClipCatalog {
public:
    [[nodiscard]] static const std::vector<ClipRecipe>& Recipes();
    // Simple lower-case ASCII file stem of a name: "PlayerKeuBiBat" -> "player_keu_bi_bat".
    [[nodiscard]] static std::string FileStem(std::string_view name);
    // File name of one variant; names with several variants get a 1-based suffix.
    [[nodiscard]] static std::string FileName(const ClipRecipe& recipe, int variant);
    [[nodiscard]] static RenderedClip Render(const ClipRecipe& recipe, int variant);
    [[nodiscard]] static std::vector<RenderedClip> RenderAll();
    [[nodiscard]] static std::string ToJson(const std::vector<RenderedClip>& clips);
};

}  // namespace synth
