/*
 * Owns one GL texture: Upload replaces its image and sampling settings from a CPU picture, and
 * Bind attaches it to a texture unit.
 */
#include "engine/render/GpuTexture.h"

#include "engine/platform/Picture.h"

namespace eng {

GpuTexture::GpuTexture() { glGenTextures(1, &texture); }

GpuTexture::~GpuTexture() {
    if (texture) glDeleteTextures(1, &texture);
}

void GpuTexture::Upload(const Picture& picture) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.width, picture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 picture.rgba.data());
    // Must follow glTexImage2D, since the smaller levels are computed from the image just
    // uploaded; the minifying filter set next samples them.
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
}

void GpuTexture::Bind(int unit) const {
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    glBindTexture(GL_TEXTURE_2D, texture);
}

}  // namespace eng
