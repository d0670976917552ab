/*
 * Holds the GLSL text of the renderer's programs as constants, plus one function that puts
 * together the lit fragment shader for given counts of lights and shadow maps. Mesh and billboard
 * vertex shaders pass the world position on, and their fragment shaders measure distance to the
 * eye from it and fade into fog through one shared function. The sky and the screen effects run on
 * a single triangle that covers the screen. Uniform names and attribute locations are the contract
 * with the C++ side, so a rename here must be matched where the uniforms are set.
 */
#include "engine/render/shader_sources.hpp"

namespace engine::shaders {

// How much of a surface at this distance shows through the fog (1: all of it),
// every mode in one expression so the program has no branches:
// clamp(a + b d, 0, 1) * 2^-(c d + e d^2), with (a, b, c, e) in uFog.
#define FOG_FUNCTION                                                     \
    "uniform vec3 uFogColor;\n"                                          \
    "uniform vec4 uFog;\n"                                               \
    "float fogVisible(float distance) {\n"                               \
    "    return clamp(uFog.x + uFog.y * distance, 0.0, 1.0) * exp2(-(uFog.z + uFog.w * distance) * distance);\n" \
    "}\n"

// The world position is worked out once and serves both the clip position and the lighting, which
// is done in world space. The normal goes through its own matrix and is not unit length on leaving
// here; the fragment shader normalises it after interpolation.
const char* const kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    vUv = aUv;
    gl_Position = uViewProjection * world;
}
)";

// LIGHTS and SHADOWED are defined in front: each count gets a program of its
// own, so the software rasteriser runs straight code with no loop or branch.
const char* const kLitFragmentBody = FOG_FUNCTION R"(
#define LIGHT_SLOTS (LIGHTS > 0 ? LIGHTS : 1)
#define SHADOW_SLOTS (SHADOWED > 0 ? SHADOWED : 1)
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
uniform sampler2D uMainTex;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform vec3 uAmbient;
uniform vec3 uEye;
uniform vec4 uLightPosition[LIGHT_SLOTS];   // xyz (far along the beam for a directional light); w: where a spot's edge ends, as a cosine
uniform vec4 uLightDirection[LIGHT_SLOTS];  // where a spot shines; w: the cosine of its cone's half angle (below -1 for other lights)
uniform vec4 uLightColor[LIGHT_SLOTS];      // colour times intensity; w: 1 / range^2 (0: no end)
uniform sampler2DShadow uShadowMap;         // every lamp's map side by side
uniform mat4 uShadowMatrix[SHADOW_SLOTS];   // of the first SHADOWED lights: world to the map's 0..1 cube
uniform vec4 uShadowTile[SHADOW_SLOTS];     // x offset and x scale in the atlas; z: 1 for a hard edge, 0 soft
uniform vec2 uShadowAtlasSize;              // in texels
out vec4 fragColor;
// How much of the light reaches the point: 0 in full shadow; outside the map, all of it.
float unshadowed(int s) {
    vec4 p = uShadowMatrix[s] * vec4(vWorld, 1.0);
    vec3 q = p.xyz / max(p.w, 1e-6);
    vec3 at = vec3(uShadowTile[s].x + clamp(q.x, 0.0, 1.0) * uShadowTile[s].y, q.y, q.z);
    // The map's linear filter blends four texels into a soft edge; a hard edge reads one texel at its centre.
    vec2 centre = (floor(at.xy * uShadowAtlasSize) + 0.5) / uShadowAtlasSize;
    at.xy = mix(at.xy, centre, uShadowTile[s].z);
    float lit = texture(uShadowMap, at);
    bool inside = p.w > 0.0 && q.x > 0.0 && q.x < 1.0 && q.y > 0.0 && q.y < 1.0 && q.z < 1.0;
    return inside ? lit : 1.0;
}
void main() {
    vec4 albedo = texture(uMainTex, vUv) * uColor;
    vec3 n = normalize(vNormal);
    vec3 light = uAmbient;
    for (int i = 0; i < LIGHTS; ++i) {
        vec3 d = uLightPosition[i].xyz - vWorld;
        float dist2 = max(dot(d, d), 1e-8);
        vec3 toLight = d * inversesqrt(dist2);
        float reach = clamp(1.0 - dist2 * uLightColor[i].w, 0.0, 1.0);
        reach *= reach;
        reach *= smoothstep(uLightDirection[i].w, uLightPosition[i].w, dot(-toLight, uLightDirection[i].xyz));
        float facing = max(dot(n, toLight), 0.0) * reach;
        if (i < SHADOWED) facing *= unshadowed(i);
        light += uLightColor[i].rgb * facing;
    }
    vec3 colour = albedo.rgb * light + uEmission;
    fragColor = vec4(mix(uFogColor, colour, fogVisible(length(vWorld - uEye))), albedo.a);
}
)";

// Location 0 is the position, as in the lit program, so a mesh's vertex array serves both.
// uViewProjection is set once for a lamp's map and uModel again for each caster.
const char* const kShadowVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uViewProjection;
void main() { gl_Position = uViewProjection * (uModel * vec4(aPosition, 1.0)); }
)";

// The body is empty because the depth is written without it and the atlas framebuffer has no
// colour image to fill.
const char* const kShadowFragment = R"(#version 330 core
void main() {}
)";

// Location 1, the lit program's normal, is left out so that position and uv keep the same numbers
// in both programs. uUvRect picks a part of the texture: offset (0.5, 0) with scale (0.5, 1) maps
// uv 0..1 onto its right half.
const char* const kUnlitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform vec4 uUvRect;  // offset, scale
out vec3 vWorld;
out vec2 vUv;
out vec4 vColor;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vUv = uUvRect.xy + aUv * uUvRect.zw;
    vColor = aColor;
    gl_Position = uViewProjection * world;
}
)";

// The soft dot's alpha falls as (1 - r) squared, with r the distance from the middle of the uv
// square: halfway out it is a quarter, and beyond r = 1 it is zero. It uses the uv after uUvRect,
// so the dot is centred only when that rectangle is the whole 0..1 square. Nearly clear pixels are
// discarded, which keeps them from writing depth as well as colour. An additive glow is dimmed by
// the fog, because adding the fog colour as well would brighten the fog behind it.
const char* const kUnlitFragment = "#version 330 core\n"
    FOG_FUNCTION
    R"(in vec3 vWorld;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uMainTex;
uniform vec4 uColor;
uniform vec3 uEye;
uniform int uSoftDot;
uniform int uAdditive;  // glows fade out in fog rather than take its colour
out vec4 fragColor;
void main() {
    vec4 c = vColor * uColor;
    if (uSoftDot != 0) {
        float r = length(vUv * 2.0 - 1.0);
        c.a *= clamp(1.0 - r, 0.0, 1.0) * clamp(1.0 - r, 0.0, 1.0);
    } else {
        c *= texture(uMainTex, vUv);
    }
    if (c.a <= 0.004) discard;
    float visible = fogVisible(length(vWorld - uEye));
    fragColor = uAdditive != 0 ? vec4(c.rgb * visible, c.a) : vec4(mix(uFogColor, c.rgb, visible), c.a);
}
)";

// Vertices 0, 1 and 2 give p = (0,0), (2,0) and (0,2), so the corners lie at (-1,-1), (3,-1) and
// (-1,3) and the screen fits inside, with uv running 0..1 across it. No vertex buffer is read, but
// a core profile still needs a vertex array bound. Depth is that of the far plane.
const char* const kFullScreenVertex = R"(#version 330 core
out vec2 vUv;
void main() {
    vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
    vUv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 1.0, 1.0);
}
)";

// Unprojects the pixel at the near and the far plane and takes the direction between the two
// points, which holds for perspective and orthographic cameras alike. The square root makes the
// colour leave the horizon quickly: at dir.y = 0.25 it is already halfway to the top colour.
const char* const kSkyFragment = R"(#version 330 core
in vec2 vUv;
uniform mat4 uInverseViewProjection;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uBottom;
out vec4 fragColor;
void main() {
    vec2 ndc = vUv * 2.0 - 1.0;
    vec4 nearPoint = uInverseViewProjection * vec4(ndc, -1.0, 1.0);
    vec4 farPoint = uInverseViewProjection * vec4(ndc, 1.0, 1.0);
    vec3 dir = normalize(farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w);
    vec3 c = dir.y >= 0.0 ? mix(uHorizon, uTop, sqrt(dir.y)) : mix(uHorizon, uBottom, sqrt(-dir.y));
    fragColor = vec4(c, 1.0);
}
)";

// uScale multiplies the colour only; alpha is written as 1 whatever the source holds.
const char* const kCopyFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uSource;
uniform float uScale;
out vec4 fragColor;
void main() { fragColor = vec4(texture(uSource, vUv).rgb * uScale, 1.0); }
)";

// A channel value is moved to the texel centres of the 256-wide table: 0 reads at 0.5/256 and 1 at
// 255.5/256, so both ends hit their own entry exactly. The grey is taken after the curves. A
// saturation of 0 gives that grey, 1 the curved colour, and more than 1 pushes past it.
const char* const kCurvesFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uSource;
uniform sampler2D uCurves;  // 256 x 1: red curve in r, green in g, blue in b
uniform float uSaturation;
out vec4 fragColor;
void main() {
    vec3 c = clamp(texture(uSource, vUv).rgb, 0.0, 1.0);
    float at = 255.0 / 256.0;
    float lift = 0.5 / 256.0;
    vec3 curved = vec3(texture(uCurves, vec2(c.r * at + lift, 0.5)).r,
                       texture(uCurves, vec2(c.g * at + lift, 0.5)).g,
                       texture(uCurves, vec2(c.b * at + lift, 0.5)).b);
    float grey = dot(curved, vec3(0.2126, 0.7152, 0.0722));
    fragColor = vec4(mix(vec3(grey), curved, uSaturation), 1.0);
}
)";

// Red and blue are read on opposite sides of the pixel while green stays put, so the fringes grow
// towards the corners. With uAberration 1 the shift in a corner is 0.005 of the picture on each
// axis. With uIntensity 0.5 a corner keeps half its brightness and the middle of a side three
// quarters.
const char* const kVignetteFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uSource;
uniform float uIntensity;
uniform float uAberration;
out vec4 fragColor;
void main() {
    vec2 d = vUv - 0.5;
    float edge = dot(d, d) * 2.0;  // 0 at the centre, 1 in the corners
    vec2 shift = d * edge * uAberration * 0.01;
    vec3 c = vec3(texture(uSource, vUv + shift).r, texture(uSource, vUv).g, texture(uSource, vUv - shift).b);
    fragColor = vec4(c * clamp(1.0 - uIntensity * edge, 0.0, 1.0), 1.0);
}
)";

// uAmount is the share of the kept picture: 0 shows only the new one, and 0.75 lets a quarter of
// it through.
const char* const kBlurFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uSource;
uniform sampler2D uKept;
uniform float uAmount;
out vec4 fragColor;
void main() { fragColor = vec4(mix(texture(uSource, vUv).rgb, texture(uKept, vUv).rgb, uAmount), 1.0); }
)";

// Writes the same colour to every pixel, alpha included, so how much of the picture stays visible
// depends on the blending set by the caller.
const char* const kOverlayFragment = R"(#version 330 core
in vec2 vUv;
uniform vec4 uColor;
out vec4 fragColor;
void main() { fragColor = uColor; }
)";

// The version line has to come first and the two defines before the body, which sizes its arrays
// and loop with them. Neither count is checked here. The shadowed lights must be the first in the
// arrays: for (3, 1) light 0 is dimmed by its map while 1 and 2 are not. A count of 0 still
// declares arrays of one element, since GLSL has no empty ones.
std::string litFragment(int lights, int shadowed) {
    return "#version 330 core\n#define LIGHTS " + std::to_string(lights) + "\n#define SHADOWED " + std::to_string(shadowed) +
           "\n" + kLitFragmentBody;
}

#undef FOG_FUNCTION

}  // namespace engine::shaders
