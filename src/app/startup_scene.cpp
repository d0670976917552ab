/*
 * Fills a world with one furnished room: render settings first, then the shell, props, lights,
 * steam, camera and touch controls. buildStartupScene does the placing, and the helpers above it
 * each create an object and set up its component. Positions are in world units around a floor
 * centred on the origin, with y up, so the room spans x -6 to 6, y 0 to 4 and z -10 to 10. Most
 * props and lights are placed by plain numbers, so a change to the room's size means moving them
 * too.
 */
#include "startup_scene.hpp"

#include "engine/core/engine.hpp"
#include "engine/input/on_screen_controls.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/light.hpp"
#include "engine/render/mesh_builders.hpp"
#include "engine/render/particle_emitter.hpp"
#include "engine/render/render_settings.hpp"
#include "engine/render/renderers.hpp"
#include "free_look_camera.hpp"

namespace app {

using namespace engine;

namespace {

// Square tiles with darker grout, so the floor shows perspective and texturing.
TexturePtr tileTexture(Color tile, Color grout) {
    auto t = std::make_shared<Texture>();
    t->name = "StartupTiles";
    t->width = 64;
    t->height = 64;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            // The first two of every 32 pixels are grout, so the 64 x 64 picture holds two tiles
            // each way and repeats without a break in the pattern.
            bool seam = x % 32 < 2 || y % 32 < 2;
            Color c = seam ? grout : tile;
            // Channels must lie within 0 to 1 to fit a byte. The cast cuts the fraction off: 0.3
            // gives 76.5, stored as 76. Pixels are appended row by row, which is why y is the
            // outer loop.
            t->rgba.insert(t->rgba.end(), {static_cast<std::uint8_t>(c.r * 255), static_cast<std::uint8_t>(c.g * 255),
                                           static_cast<std::uint8_t>(c.b * 255), 255});
        }
    return t;
}

// Without a texture the material shows its plain colour. The result is a shared pointer, so one
// material can be handed to several solids, as concrete is to the ceiling and walls.
MaterialPtr material(std::string name, Color color, TexturePtr texture = nullptr) {
    auto m = std::make_shared<Material>();
    m->name = std::move(name);
    m->color = color;
    m->mainTexture = std::move(texture);
    return m;
}

// The returned renderer lets a caller adjust it further. The angles are in degrees and default to
// no turn.
MeshRenderer& addSolid(World& world, const char* name, MeshPtr mesh, MaterialPtr mat, Vec3 position, Vec3 euler = {}) {
    auto& o = world.createObject(name);
    o.transform().setPosition(position);
    o.transform().setEulerAngles(euler);
    auto& r = o.addComponent<MeshRenderer>();
    r.mesh = std::move(mesh);
    r.setMaterial(std::move(mat));
    return r;
}

void addLamp(World& world, Vec3 position, Color color, float intensity) {
    auto& o = world.createObject("Lamp");
    o.transform().setPosition(position);
    auto& light = o.addComponent<Light>();
    light.color = color;
    light.intensity = intensity;
    light.range = 9;
    auto& flare = o.addComponent<LensFlare>();
    flare.color = color;
    flare.brightness = 0.6f;
}

template <class T>
T& addControl(World& world, GameObject& group, ScreenRegion region) {
    // Each control hangs below the group object, so the whole set can be reached through one
    // parent.
    T& c = world.createObject("Control", &group.transform()).addComponent<T>();
    c.region = region;
    return c;
}

// For touch screens: move stick lower left, run button above it, look area on the right.
void addTouchControls(World& world) {
    auto& controls = world.createObject("Controls");
    // Regions are x, y, width and height as parts of the screen, with y counted from the bottom.
    // The stick ends at 0.04 + 0.4 = 0.44 in height, below the button's 0.5, and both end left of
    // 0.4, where the look area starts, so no two overlap.
    addControl<OnScreenStick>(world, controls, {0.02f, 0.04f, 0.25f, 0.4f});
    addControl<OnScreenButton>(world, controls, {0.02f, 0.5f, 0.1f, 0.15f}).key = KeyCode::LeftShift;
    addControl<OnScreenLookArea>(world, controls, {0.4f, 0.0f, 0.6f, 1.0f});
}

}  // namespace

void buildStartupScene(World& world) {
    // This object only carries the tag. The solids, lights and camera are created without it as
    // their parent, so moving it doesn't move the room.
    auto& hall = world.createObject("StartupHall");
    hall.setTag("Respawn");

    // A world without render settings still gets the whole room, only without this light and fog.
    if (auto* settings = world.system<RenderSettings>()) {
        settings->ambientLight = {0.12f, 0.12f, 0.14f, 1};
        settings->fog = true;
        settings->fogMode = FogMode::Linear;
        // The same colour as the camera's background below, so that far surfaces fade into what
        // lies behind them. Change both together.
        settings->fogColor = {0.04f, 0.04f, 0.05f, 1};
        // Linear fog grows evenly between the two distances: at 13 units it is (13 - 4) / (22 -
        // 4), or half.
        settings->fogStartDistance = 4;
        settings->fogEndDistance = 22;
    }

    // A 12 x 4 x 20 room: tiled floor, plain walls and ceiling.
    const float w = 12, h = 4, d = 20;
    auto concrete = material("Concrete", {0.55f, 0.55f, 0.52f, 1});
    auto tiles = tileTexture({0.7f, 0.7f, 0.66f, 1}, {0.3f, 0.3f, 0.3f, 1});
    auto floorMesh = makePlaneMesh(w, d);
    for (Vec2& uv : floorMesh->uvs) uv = uv * 6.0f;  // tiles of 2 units
    addSolid(world, "Floor", floorMesh, material("Tiles", Color::white(), tiles), {0, 0, 0});
    // Half a turn about x points the plane's upper side down into the room.
    addSolid(world, "Ceiling", makePlaneMesh(w, d), concrete, {0, h, 0}, {180, 0, 0});
    // The wall is 0.2 thick and centred 0.1 beyond the room's edge at z 10, so its inner face lies
    // exactly on that edge. The other three walls follow the same sum.
    addSolid(world, "WallNorth", makeBoxMesh({w, h, 0.2f}), concrete, {0, h / 2, d / 2 + 0.1f});
    addSolid(world, "WallSouth", makeBoxMesh({w, h, 0.2f}), concrete, {0, h / 2, -d / 2 - 0.1f});
    addSolid(world, "WallEast", makeBoxMesh({0.2f, h, d}), concrete, {w / 2 + 0.1f, h / 2, 0});
    addSolid(world, "WallWest", makeBoxMesh({0.2f, h, d}), concrete, {-w / 2 - 0.1f, h / 2, 0});

    // Props.
    auto crate = material("Crate", {0.55f, 0.38f, 0.2f, 1});
    addSolid(world, "Crate", makeBoxMesh(Vec3::one()), crate, {-3.5f, 0.5f, 4}, {0, 20, 0});
    // Crates are one unit high, so a centre at 1.5 rests this one on top of the crate centred at
    // 0.5.
    addSolid(world, "Crate", makeBoxMesh(Vec3::one()), crate, {-3.2f, 1.5f, 4.2f}, {0, 35, 0});
    addSolid(world, "Crate", makeBoxMesh({1.5f, 1, 1}), crate, {3.8f, 0.5f, -2}, {0, -10, 0});
    auto steel = material("Steel", {0.35f, 0.4f, 0.45f, 1});
    addSolid(world, "Pillar", makeCylinderMesh(0.4f, h, 24), steel, {2, h / 2, 6});
    addSolid(world, "Pillar", makeCylinderMesh(0.4f, h, 24), steel, {-2, h / 2, -5});
    auto warning = material("Warning", {0.8f, 0.1f, 0.05f, 1});
    warning->emission = {0.25f, 0.02f, 0.0f, 1};
    // Centred at z 9.95 and 0.05 thick, the sign ends at 9.975, just short of the wall's face at
    // 10, so the two surfaces don't flicker through each other.
    addSolid(world, "Sign", makeBoxMesh({1.2f, 0.4f, 0.05f}), warning, {0, 2.8f, d / 2 - 0.05f});

    addLamp(world, {0, h - 0.3f, 5}, {1.0f, 0.85f, 0.6f, 1}, 1.3f);
    addLamp(world, {0, h - 0.3f, -4}, {0.7f, 0.8f, 1.0f, 1}, 1.0f);
    auto& spot = world.createObject("SpotLight");
    spot.transform().setPosition({4.5f, h - 0.2f, 8});
    spot.transform().setEulerAngles({60, 200, 0});
    auto& spotLight = spot.addComponent<Light>();
    spotLight.type = LightType::Spot;
    spotLight.range = 10;
    spotLight.spotAngle = 50;
    spotLight.color = {1.0f, 0.4f, 0.3f, 1};

    auto& vent = world.createObject("Steam");
    vent.transform().setPosition({-5.5f, 0.2f, -8});
    vent.transform().setEulerAngles({-90, 0, 0});
    auto& steam = vent.addComponent<ParticleEmitter>();
    steam.startSpeed = 0.8f;
    steam.startSize = 0.6f;
    steam.startLifetime = 3;
    // At 12 particles a second living 3 seconds each, about 36 are in the air at once.
    steam.emissionRate = 12;
    steam.startColor = {0.8f, 0.8f, 0.85f, 0.25f};

    auto& eye = world.createObject("PlayerCamera");
    eye.setTag("MainCamera");
    eye.transform().setPosition({0, 1.7f, -8});
    auto& camera = eye.addComponent<Camera>();
    camera.clearFlags = CameraClearFlags::SolidColor;
    camera.backgroundColor = {0.04f, 0.04f, 0.05f, 1};
    // The room's longest diagonal is under 24 units, so from inside it nothing is cut off at 60.
    camera.farClipPlane = 60;
    eye.addComponent<FreeLookCamera>();

    addTouchControls(world);
    logInfo("Facility start-up scene ready");
}

}  // namespace app
