#pragma once
// GLSL 3.30 sources of the renderer's programs.
namespace engine::shaders {

constexpr int kMaxLightsPerObject = 8;

// Lit meshes: textured colour, ambient light and up to kMaxLightsPerObject
// point, spot and directional lights, then distance fog.
extern const char* const kLitVertex;
extern const char* const kLitFragment;

// Camera-facing quads and flat sprites: textured colour, no lighting, fog.
// uSoftDot draws a round soft dot in place of a texture (particles, glows).
extern const char* const kUnlitVertex;
extern const char* const kUnlitFragment;

// A full-screen triangle from the vertex number alone.
extern const char* const kFullScreenVertex;
extern const char* const kSkyFragment;
extern const char* const kCopyFragment;
extern const char* const kCurvesFragment;
extern const char* const kVignetteFragment;
extern const char* const kBlurFragment;
extern const char* const kOverlayFragment;

}  // namespace engine::shaders
