/*
 * Packs a CPU mesh's separate attribute lists into one interleaved vertex buffer plus an index
 * buffer, and draws them through a vertex array. The constructor records the attribute layout
 * once; Upload refills the buffers and sets `count`, which Draw relies on. Nothing is drawn until
 * an upload has left at least one valid triangle.
 */
#include "engine/render/GpuMesh.h"

#include <vector>

#include "engine/core/Mesh.h"

namespace eng {
namespace {
constexpr int kFloatsPerVertex = 12;  // position 3, normal 3, colour 4, uv 2
}

GpuMesh::GpuMesh() {
    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &vbo);
    glGenBuffers(1, &ibo);
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    // The vertex array stores this binding, so it must be made while `vao` is bound. The array
    // buffer is captured by each glVertexAttribPointer call instead.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
    const GLsizei stride = kFloatsPerVertex * sizeof(float);
    const auto attrib = [stride](GLuint index, GLint size, int offsetFloats) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(static_cast<uintptr_t>(offsetFloats * sizeof(float))));
    };
    // Offsets count floats: uv starts after 3 + 3 + 4 = 10 of them, at byte 40 of a 48-byte
    // vertex.
    attrib(0, 3, 0);
    attrib(1, 3, 3);
    attrib(2, 4, 6);
    attrib(3, 2, 10);
    glBindVertexArray(0);
}

GpuMesh::~GpuMesh() {
    glDeleteBuffers(1, &ibo);
    glDeleteBuffers(1, &vbo);
    glDeleteVertexArrays(1, &vao);
}

void GpuMesh::Upload(const Mesh& mesh, bool force) {
    if (!force && mesh.version() == uploadedVersion) return;
    uploadedVersion = mesh.version();
    const auto& pos = mesh.vertices();
    const auto& nrm = mesh.normals();
    const auto& col = mesh.colors();
    const auto& uv = mesh.uvs();
    std::vector<float> data(pos.size() * kFloatsPerVertex);
    for (size_t i = 0; i < pos.size(); ++i) {
        float* v = &data[i * kFloatsPerVertex];
        const glm::vec3 n = i < nrm.size() ? nrm[i] : glm::vec3(0, 1, 0);
        const glm::vec4 c = i < col.size() ? col[i] : glm::vec4(1.f);
        const glm::vec2 t = i < uv.size() ? uv[i] : glm::vec2(0.f);
        const float packed[kFloatsPerVertex] = {pos[i].x, pos[i].y, pos[i].z, n.x, n.y, n.z,
                                                c.r,      c.g,      c.b,      c.a, t.x, t.y};
        std::copy(std::begin(packed), std::end(packed), v);
    }
    // Indices past the vertex list would read outside the buffer on the GPU; drop such triangles.
    std::vector<uint32_t> indices;
    indices.reserve(mesh.triangles().size());
    const auto& tris = mesh.triangles();
    // The bound ignores an incomplete last triple: of 7 indices, only the triangles starting at 0
    // and 3 are considered.
    for (size_t i = 0; i + 2 < tris.size(); i += 3)
        if (tris[i] < pos.size() && tris[i + 1] < pos.size() && tris[i + 2] < pos.size())
            indices.insert(indices.end(), {tris[i], tris[i + 1], tris[i + 2]});
    // Binding the vertex array also brings back `ibo` as the element buffer, so the second
    // glBufferData fills the right one; `vbo` is not restored that way and is bound by hand.
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_DYNAMIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
                 GL_DYNAMIC_DRAW);
    glBindVertexArray(0);
    count = static_cast<int>(indices.size());
}

void GpuMesh::Draw() const {
    if (count == 0) return;
    glBindVertexArray(vao);
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, nullptr);
}

}  // namespace eng
