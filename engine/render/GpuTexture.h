#pragma once
#include <epoxy/gl.h>

namespace eng {

struct Picture;

// One texture on the GPU: RGBA8 with its full mipmap chain, sampled trilinearly and repeating, so
// a floor tiled many times over stays calm in the distance. Needs a current GL context for its
// whole life.
class GpuTexture {
public:
    GpuTexture();
    ~GpuTexture();
    GpuTexture(const GpuTexture&) = delete;
    GpuTexture& operator=(const GpuTexture&) = delete;

    void Upload(const Picture& picture);
    void Bind(int unit) const;
    [[nodiscard]] GLuint id() const { return texture; }

private:
    GLuint texture = 0;
};

}  // namespace eng
