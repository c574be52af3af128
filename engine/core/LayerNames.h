#pragma once
#include <string>
#include <string_view>

namespace eng {

// The project's names for object layers (GameObject::layer, 0 to 31), so code can ask for "the layer
// named Tool" instead of hard-wiring its number. The game names its layers once at start-up; the
// names describe the program, not one run, so they are shared by every App in the process.
class LayerNames {
public:
    static constexpr int kCount = 32;

    // Names `layer`; an empty name clears it. Out-of-range layers are ignored.
    static void Set(int layer, std::string name);
    // The layer with that name, or -1 when no layer has it.
    [[nodiscard]] static int NameToLayer(std::string_view name);
    // The layer's name, empty when it has none.
    [[nodiscard]] static const std::string& LayerToName(int layer);
};

}  // namespace eng
