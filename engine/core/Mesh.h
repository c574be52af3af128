#pragma once
#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace eng {

// Triangle geometry on the CPU side. Renderers upload it when `version` changes, so code that
// rebuilds a mesh every frame (the vision cone's fan) just rewrites the arrays. It lives in the core
// because rendering and physics (a mesh collider copies its triangles) both read it.
class Mesh {
public:
    void Clear();
    void SetVertices(std::vector<glm::vec3> v);
    void SetNormals(std::vector<glm::vec3> n);
    void SetUVs(std::vector<glm::vec2> uv);
    void SetColors(std::vector<glm::vec4> c);
    void SetTriangles(std::vector<uint32_t> indices);
    // Every array at once, as one change: for meshes rebuilt whole each frame.
    void Set(std::vector<glm::vec3> v, std::vector<glm::vec3> n, std::vector<glm::vec4> c, std::vector<glm::vec2> uv,
             std::vector<uint32_t> indices);
    // Flat-ish normals from the triangles, for geometry built without them.
    void RecalculateNormals();

    [[nodiscard]] const std::vector<glm::vec3>& vertices() const { return vertexData; }
    [[nodiscard]] const std::vector<glm::vec3>& normals() const { return normalData; }
    [[nodiscard]] const std::vector<glm::vec2>& uvs() const { return uvData; }
    [[nodiscard]] const std::vector<glm::vec4>& colors() const { return colorData; }
    [[nodiscard]] const std::vector<uint32_t>& triangles() const { return indexData; }
    [[nodiscard]] uint64_t version() const { return changeCount; }

private:
    std::vector<glm::vec3> vertexData;
    std::vector<glm::vec3> normalData;
    std::vector<glm::vec2> uvData;
    std::vector<glm::vec4> colorData;
    std::vector<uint32_t> indexData;
    uint64_t changeCount = 0;
};

}  // namespace eng
