#pragma once
#include <epoxy/gl.h>

#include <cstdint>

namespace eng {

class Mesh;

// One mesh's vertex array and buffers on the GPU: position, normal, colour and uv interleaved,
// with 32-bit indices. Missing normals, colours or uvs are filled with up, white and zero, so any
// CPU mesh uploads. Needs a current GL context for its whole life.
class GpuMesh {
public:
    GpuMesh();
    ~GpuMesh();
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;

    // Re-uploads when the mesh changed since the last upload (or always, for streamed scratch use).
    void Upload(const Mesh& mesh, bool force = false);
    void Draw() const;
    [[nodiscard]] int indexCount() const { return count; }

private:
    GLuint vao = 0, vbo = 0, ibo = 0;
    int count = 0;
    uint64_t uploadedVersion = ~uint64_t(0);
};

}  // namespace eng
