#pragma once
// Adds the screen, input, render settings and visibility systems a world
// needs in either face, skipping those it has. Call it before building the
// first scene; the desktop face then adds its SceneRenderer.
namespace engine {

class World;

void addRenderServices(World& world);

}  // namespace engine
