#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace eng {

// Draws the object's MeshFilter mesh with its materials (one per sub-mesh; today every mesh has one,
// so the first material is the one used). `sharedMaterials` may be shared with other objects;
// `material()` and `materials()` hand out this renderer's own copies, made on first ask, so a
// property change affects this object alone.
class MeshRenderer : public Component {
public:
    ~MeshRenderer() override;

    [[nodiscard]] Material& material();
    [[nodiscard]] const std::vector<MaterialPtr>& materials();
    [[nodiscard]] const MaterialPtr& sharedMaterial() const;
    void SetSharedMaterial(MaterialPtr m);
    // The material the renderer draws with (a default white lit one when none is set).
    [[nodiscard]] const Material& drawMaterial() const;

    void OnEnable() override;
    void OnDisable() override;

    std::vector<MaterialPtr> sharedMaterials;
    bool visible = true;  // drawn; collisions and logic are unaffected

    int liveListIndex = -1;

private:
    void MakeInstances();
    bool ownsInstances = false;
};

}  // namespace eng
