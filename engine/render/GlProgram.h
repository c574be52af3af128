#pragma once
#include <epoxy/gl.h>

#include <string>

namespace eng {

// Which GLSL dialect the context speaks: desktop GL 3.3 core or GLES 3.0 (phones). The shaders
// are written once for both; only the first lines differ.
enum class GlslDialect { Core330, Es300 };

// Per-pixel extras of a program. Each is its own compiled program, so the common case (opaque
// and plainly blended surfaces) pays for nothing it does not use.
enum class ShaderVariant { Plain, WallFade, Particle };

// One of the engine's shading programs: light per vertex (lit or unlit by a uniform), plus the
// variant's per-pixel work, with its uniform locations looked up once. Needs a current GL context.
class GlProgram {
public:
    // A `shadowed` program (not for particles) dims the sun's light where the shadow map bound on
    // kShadowMapUnit says it is hidden.
    GlProgram(GlslDialect dialect, ShaderVariant variant, bool shadowed = false);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    [[nodiscard]] bool ok() const { return program != 0; }
    void Use() const { glUseProgram(program); }
    // The source as compiled for `dialect` and `variant`.
    [[nodiscard]] static std::string Source(GlslDialect dialect, ShaderVariant variant, bool fragment,
                                            bool shadowed = false);

    static constexpr int kShadowMapUnit = 1;

    GLint viewProj = -1, model = -1, normalMatrix = -1;
    GLint color = -1, emission = -1, mode = -1, flicker = -1, invisible = -1, fadeAlpha = -1;
    GLint lightDir = -1, lightColor = -1, ambient = -1, cameraPos = -1, cameraForward = -1;
    GLint enemyToCamera = -1, time = -1;
    GLint mainTexST = -1, worldUV = -1, mainTex = -1;
    GLint lightViewProj = -1, shadowMap = -1;

private:
    GLuint program = 0;
};

// Compiles and links a program from its two sources; 0 (with the reason logged) when either fails.
[[nodiscard]] GLuint LinkGlProgram(const std::string& vertexSource, const std::string& fragmentSource);

// Shading paths of the program's `u_Mode`.
enum class ShadingMode : int { Lit = 0, Unlit = 1, WallFade = 2, Particle = 3 };

}  // namespace eng
