#include "engine/render/shader_sources.hpp"

namespace engine::shaders {

// How much of a surface at this distance shows through the fog (1: all of it).
#define FOG_FUNCTION                                                     \
    "uniform int uFogMode;\n" /* 0 off, 1 linear, 2 exp, 3 exp2 */       \
    "uniform vec3 uFogColor;\n"                                          \
    "uniform vec3 uFogParams;\n" /* start, end, density */              \
    "float fogVisible(float distance) {\n"                               \
    "    float visible = 1.0;\n"                                         \
    "    if (uFogMode == 1) {\n"                                         \
    "        float span = uFogParams.y - uFogParams.x;\n"                \
    "        visible = span > 1e-6 ? (uFogParams.y - distance) / span : (distance < uFogParams.y ? 1.0 : 0.0);\n" \
    "    } else if (uFogMode == 2) {\n"                                  \
    "        visible = exp(-uFogParams.z * distance);\n"                 \
    "    } else if (uFogMode == 3) {\n"                                  \
    "        float d = uFogParams.z * distance;\n"                       \
    "        visible = exp(-d * d);\n"                                   \
    "    }\n"                                                            \
    "    return clamp(visible, 0.0, 1.0);\n"                             \
    "}\n"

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

const char* const kLitFragment = "#version 330 core\n"
    "const int MAX_LIGHTS = 8;\n"
    FOG_FUNCTION
    R"(in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
uniform sampler2D uMainTex;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform vec3 uAmbient;
uniform vec3 uEye;
uniform int uLightCount;
uniform vec4 uLightPosition[MAX_LIGHTS];   // xyz; w: 0 point, 1 spot, 2 directional
uniform vec4 uLightDirection[MAX_LIGHTS];  // where it shines; w: cosine of the cone's half angle
uniform vec4 uLightColor[MAX_LIGHTS];      // colour times intensity; w: range
out vec4 fragColor;
void main() {
    vec4 albedo = texture(uMainTex, vUv) * uColor;
    vec3 n = normalize(vNormal);
    vec3 light = uAmbient;
    for (int i = 0; i < uLightCount; ++i) {
        vec3 toLight;
        float reach = 1.0;
        if (uLightPosition[i].w > 1.5) {
            toLight = -uLightDirection[i].xyz;
        } else {
            vec3 d = uLightPosition[i].xyz - vWorld;
            float dist = max(length(d), 1e-4);
            toLight = d / dist;
            float r = dist / max(uLightColor[i].w, 1e-4);
            reach = clamp(1.0 - r * r, 0.0, 1.0);
            reach *= reach;
            if (uLightPosition[i].w > 0.5) {
                float c = dot(-toLight, uLightDirection[i].xyz);
                float outer = uLightDirection[i].w;
                reach *= smoothstep(outer, mix(outer, 1.0, 0.25), c);
            }
        }
        light += uLightColor[i].rgb * (max(dot(n, toLight), 0.0) * reach);
    }
    vec3 colour = albedo.rgb * light + uEmission;
    fragColor = vec4(mix(uFogColor, colour, fogVisible(length(vWorld - uEye))), albedo.a);
}
)";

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

const char* const kFullScreenVertex = R"(#version 330 core
out vec2 vUv;
void main() {
    vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
    vUv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 1.0, 1.0);
}
)";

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

const char* const kCopyFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uSource;
uniform float uScale;
out vec4 fragColor;
void main() { fragColor = vec4(texture(uSource, vUv).rgb * uScale, 1.0); }
)";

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

const char* const kBlurFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uSource;
uniform sampler2D uKept;
uniform float uAmount;
out vec4 fragColor;
void main() { fragColor = vec4(mix(texture(uSource, vUv).rgb, texture(uKept, vUv).rgb, uAmount), 1.0); }
)";

const char* const kOverlayFragment = R"(#version 330 core
in vec2 vUv;
uniform vec4 uColor;
out vec4 fragColor;
void main() { fragColor = uColor; }
)";

#undef FOG_FUNCTION

}  // namespace engine::shaders
