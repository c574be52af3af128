/*
 * Replaces the CPU-side arrays of a mesh and raises the change count once per call, which is how
 * readers notice new data. The arrays aren't checked against each other here.
 */
#include "engine/core/Mesh.h"

namespace eng {

void Mesh::Clear() {
    vertexData.clear();
    normalData.clear();
    uvData.clear();
    colorData.clear();
    indexData.clear();
    ++changeCount;
}

void Mesh::SetVertices(std::vector<glm::vec3> v) {
    vertexData = std::move(v);
    ++changeCount;
}

void Mesh::SetNormals(std::vector<glm::vec3> n) {
    normalData = std::move(n);
    ++changeCount;
}

void Mesh::SetUVs(std::vector<glm::vec2> uv) {
    uvData = std::move(uv);
    ++changeCount;
}

void Mesh::SetColors(std::vector<glm::vec4> c) {
    colorData = std::move(c);
    ++changeCount;
}

void Mesh::SetTriangles(std::vector<uint32_t> indices) {
    indexData = std::move(indices);
    ++changeCount;
}

void Mesh::Set(std::vector<glm::vec3> v, std::vector<glm::vec3> n, std::vector<glm::vec4> c, std::vector<glm::vec2> uv,
               std::vector<uint32_t> indices) {
    vertexData = std::move(v);
    normalData = std::move(n);
    colorData = std::move(c);
    uvData = std::move(uv);
    indexData = std::move(indices);
    ++changeCount;
}

void Mesh::RecalculateNormals() {
    normalData.assign(vertexData.size(), glm::vec3(0.f));
    // An incomplete triple at the end of the indices is ignored.
    for (size_t i = 0; i + 2 < indexData.size(); i += 3) {
        const uint32_t a = indexData[i], b = indexData[i + 1], c = indexData[i + 2];
        if (a >= vertexData.size() || b >= vertexData.size() || c >= vertexData.size()) continue;
        // The cross product is left unnormalized, so larger triangles weigh more in shared
        // vertices. Corners (0,0,0), (2,0,0), (0,2,0) add (0,0,4) to each vertex, which ends as
        // (0,0,1).
        const glm::vec3 n = glm::cross(vertexData[b] - vertexData[a], vertexData[c] - vertexData[a]);
        normalData[a] += n;
        normalData[b] += n;
        normalData[c] += n;
    }
    for (auto& n : normalData) {
        const float len = glm::length(n);
        // Vertices without a usable triangle get straight up, which avoids dividing by zero.
        n = len > 1e-12f ? n / len : glm::vec3(0, 1, 0);
    }
    ++changeCount;
}

}  // namespace eng
