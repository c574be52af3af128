#pragma once
#include <memory>
#include <string>

#include "engine/platform/Picture.h"

namespace eng {

// A picture materials sample, by its name: "floor_wood" is assets/textures/floor_wood.png. Loaded
// once per App and shared by every material naming it; the renderer uploads it with its mipmaps
// the first time it is drawn. A name is letters, digits and '_' only, so authored content can
// never reach a file outside the textures folder. Textures repeat across their edges.
class Texture {
public:
    Texture(std::string name, Picture pixels);

    // The cached texture of that name, loading it on first use; null (logged once per name) when
    // the name is not a texture name or its file is missing or not a picture.
    [[nodiscard]] static std::shared_ptr<const Texture> Find(const std::string& name);
    // Whether `name` may name a texture file.
    [[nodiscard]] static bool IsValidName(const std::string& name);
    // Forgets the current App's loaded textures (the next Find reads the files again).
    static void UnloadAll();

    [[nodiscard]] const std::string& name() const { return textureName; }
    [[nodiscard]] const Picture& picture() const { return pixels; }

private:
    std::string textureName;
    Picture pixels;
};

using TexturePtr = std::shared_ptr<const Texture>;

}  // namespace eng
