/*
 * Builds the engine's shading programs from one vertex and one fragment text, specialised by a
 * header of defines. Source puts the header in front, LinkGlProgram compiles and links the pair,
 * and the GlProgram constructor then looks up the uniform locations and fixes the texture units.
 * The vertex stage works out light, emission and opacity, and the fragment stage adds shadowed
 * sunlight, texture, wall fade or the round particle edge as the defines ask. Failures are logged
 * and end as program 0.
 */
#include "engine/render/GlProgram.h"

#include <vector>

#include "engine/core/Log.h"

namespace eng {
namespace {

// Software rasterisers (and phone GPUs) pay per pixel, so everything that is constant or linear
// across a triangle is worked out per vertex: the light (faces are flat or smooth, and the light is
// directional), the emission pulse, the invisibility and the view depth the wall fade compares.
constexpr const char* kVertex = R"(
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec3 a_Normal;
layout(location = 2) in vec4 a_Color;
layout(location = 3) in vec2 a_UV;
uniform mat4 u_ViewProj;
uniform mat4 u_Model;
uniform mat3 u_NormalMatrix;
uniform vec4 u_Color;
uniform vec3 u_Emission;
uniform int u_Mode;
uniform float u_Flicker;
uniform float u_Invisible;
uniform vec3 u_LightDir;
uniform vec3 u_LightColor;
uniform vec3 u_Ambient;
uniform vec3 u_CameraPos;
uniform vec3 u_CameraForward;
uniform float u_Time;
uniform vec4 u_MainTexST;
uniform float u_WorldUV;
out vec4 v_Color;
out vec2 v_UV;
out float v_Depth;
#ifdef SHADOWED
// The sun's share of the light is kept apart, for the pixel to scale by how much of the sun it
// sees. The light's projection is orthographic, so its map position is linear across a triangle.
uniform mat4 u_LightViewProj;
out vec3 v_Direct;
out vec3 v_ShadowPos;
#endif
void main() {
    vec4 world = u_Model * vec4(a_Position, 1.0);
    vec4 base = u_Color * a_Color;
    vec3 rgb = base.rgb;
#ifdef SHADOWED
    v_Direct = vec3(0.0);
    v_ShadowPos = vec3(0.5, 0.5, 0.0);
#endif
    if (u_Mode == 0 || u_Mode == 2) {
        vec3 n = normalize(u_NormalMatrix * a_Normal);
        vec3 direct = base.rgb * u_LightColor * max(dot(n, -u_LightDir), 0.0);
#ifdef SHADOWED
        rgb = base.rgb * u_Ambient;
        v_Direct = direct;
        // Looked up a little off the surface, so a caster never shadows its own lit faces.
        vec4 lightClip = u_LightViewProj * vec4(world.xyz + n * 0.03, 1.0);
        v_ShadowPos = lightClip.xyz * 0.5 + 0.5;
#else
        rgb = base.rgb * u_Ambient + direct;
#endif
    }
    float pulse = u_Flicker > 0.5 ? 0.5 + 0.5 * sin(u_Time * 9.424778) : 1.0;
    rgb += u_Emission * pulse;
    v_Color = vec4(rgb, base.a * mix(1.0, 0.25, clamp(u_Invisible, 0.0, 1.0)));
    // World-mapped textures project along the surface's main axis, so a stretched box keeps
    // its pattern's size: floors by x and z, walls by their length and height.
    vec2 uv = a_UV;
    if (u_WorldUV > 0.5) {
        vec3 an = abs(mat3(u_Model) * a_Normal);
        uv = an.y >= an.x && an.y >= an.z ? world.xz : (an.x >= an.z ? world.zy : world.xy);
    }
    v_UV = uv * u_MainTexST.xy + u_MainTexST.zw;
    v_Depth = dot(world.xyz - u_CameraPos, u_CameraForward);
    gl_Position = u_ViewProj * world;
}
)";

// The wall fade mirrors WallFade::Alpha; keep the two in step.
constexpr const char* kFragment = R"(
in vec4 v_Color;
in vec2 v_UV;
in float v_Depth;
uniform float u_FadeAlpha;
uniform float u_EnemyToCamera;
uniform sampler2D u_MainTex;
#ifdef SHADOWED
in vec3 v_Direct;
in vec3 v_ShadowPos;
uniform highp sampler2DShadow u_ShadowMap;
#endif
layout(location = 0) out vec4 o_Color;
void main() {
    float alpha = v_Color.a;
    vec3 rgb = v_Color.rgb;
#ifdef SHADOWED
    // One filtered comparison: the map compares four texels and blends them, a soft edge for free.
    // Beyond the far side of the map nothing is in shadow.
    rgb += v_Direct * texture(u_ShadowMap, vec3(v_ShadowPos.xy, min(v_ShadowPos.z, 1.0)));
#endif
#ifndef PARTICLE
    // Untextured draws sample a white pixel: one path, no branch per fragment.
    vec4 texel = texture(u_MainTex, v_UV);
    rgb *= texel.rgb;
    alpha *= texel.a;
#endif
#ifdef WALL_FADE
    float t = clamp((u_EnemyToCamera - v_Depth) / 0.5, 0.0, 1.0);
    alpha *= mix(1.0, u_FadeAlpha, t);
#endif
#ifdef PARTICLE
    // Fading to nothing rather than discarding keeps early depth tests on for every draw.
    vec2 c = v_UV * 2.0 - 1.0;
    alpha *= 1.0 - smoothstep(0.5, 1.0, dot(c, c));
#endif
    o_Color = vec4(rgb, alpha);
}
)";

// The caller owns the returned shader. On failure it is deleted here and 0 is returned, which GL
// never gives to a real shader.
GLuint Compile(GLenum type, const std::string& source) {
    const GLuint shader = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &len);
        // At least one zeroed byte, so the log prints as an empty string when the driver reports
        // no text.
        std::vector<char> log(static_cast<size_t>(std::max(len, 1)));
        glGetShaderInfoLog(shader, len, nullptr, log.data());
        Log::Error("Shader compile failed: {}", log.data());
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

std::string GlProgram::Source(GlslDialect dialect, ShaderVariant variant, bool fragment, bool shadowed) {
    // The version directive has to come before everything else, so the dialect's lines start the
    // header and the defines follow. GLES fragment shaders have no default float precision and
    // would not compile without the precision line.
    std::string header = dialect == GlslDialect::Core330
                             ? "#version 330 core\n"
                             : "#version 300 es\nprecision highp float;\nprecision highp int;\n";
    if (variant == ShaderVariant::WallFade) header += "#define WALL_FADE 1\n";
    if (variant == ShaderVariant::Particle) header += "#define PARTICLE 1\n";
    // Asking for a shadowed particle program gives the same source as an unshadowed one.
    if (shadowed && variant != ShaderVariant::Particle) header += "#define SHADOWED 1\n";
    // Both stages must be built with the same variant and shadowed values: SHADOWED declares
    // v_Direct and v_ShadowPos as outputs in one and inputs in the other. A shadowed WallFade
    // source on GLES is the version line, two precision lines, WALL_FADE, SHADOWED, then the
    // shader text.
    return header + (fragment ? kFragment : kVertex);
}

GLuint LinkGlProgram(const std::string& vertexSource, const std::string& fragmentSource) {
    const GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource);
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource);
    // Both stages are compiled before this check, so one attempt logs the errors of both. The
    // stage that did compile is deleted here, as no program will take it over.
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return 0;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // Attached shaders are only marked for deletion and live on until the program goes, so
    // deleting the program later frees them too.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        Log::Error("Shader link failed");
        glDeleteProgram(program);
        // Callers test for 0, so the deleted name must not be returned.
        program = 0;
    }
    return program;
}

GlProgram::GlProgram(GlslDialect dialect, ShaderVariant variant, bool shadowed) {
    program = LinkGlProgram(Source(dialect, variant, false, shadowed), Source(dialect, variant, true, shadowed));
    // After a failed build ok() is false and the locations all keep their -1.
    if (!program) return;
    // A uniform that the variant does not use gives -1, and GL silently ignores writes to location
    // -1, so callers can set the same uniforms on any variant.
    const auto at = [this](const char* n) { return glGetUniformLocation(program, n); };
    viewProj = at("u_ViewProj"), model = at("u_Model"), normalMatrix = at("u_NormalMatrix");
    color = at("u_Color"), emission = at("u_Emission"), mode = at("u_Mode"), flicker = at("u_Flicker");
    // Opacity runs from full at u_Invisible 0 down to a quarter at 1; a value of 0.5 gives 0.625.
    invisible = at("u_Invisible"), fadeAlpha = at("u_FadeAlpha");
    lightDir = at("u_LightDir"), lightColor = at("u_LightColor"), ambient = at("u_Ambient");
    cameraPos = at("u_CameraPos"), cameraForward = at("u_CameraForward");
    // The wall fade works over half a unit of depth in front of u_EnemyToCamera. With that at 10
    // and u_FadeAlpha at 0.4, a pixel at depth 9.75 is halfway and its alpha is scaled by 0.7; at
    // 10 or deeper it is unchanged.
    enemyToCamera = at("u_EnemyToCamera"), time = at("u_Time");
    // u_MainTexST holds tiling in xy and offset in zw: a coordinate of 0.5 with tiling 2 and
    // offset 0.25 samples at 1.25.
    mainTexST = at("u_MainTexST"), worldUV = at("u_WorldUV"), mainTex = at("u_MainTex");
    lightViewProj = at("u_LightViewProj"), shadowMap = at("u_ShadowMap");
    // glUniform writes to the program in use, so this must come before the sampler settings below.
    // The program stays bound after construction.
    Use();
    glUniform1i(mainTex, 0);
    // The two samplers differ in type and GL refuses to draw when such samplers share a unit, so
    // the shadow map has its own. The setting is stored in the program and needs no repeating per
    // draw.
    if (shadowMap >= 0) glUniform1i(shadowMap, kShadowMapUnit);
}

GlProgram::~GlProgram() {
    // Needs the GL context to be still current, so destroy programs before the context.
    if (program) glDeleteProgram(program);
}

}  // namespace eng
