#pragma once
// A small game scene for the creature tests: a floor with a baked
// navigation mesh, the content owner with named silent clips, the hub, and a
// player with a camera and the test kit's stand-ins for its condition.
#include <memory>
#include <string>
#include <vector>

#include "content/lookup/load_files.hpp"
#include "testkit/silent_clip.hpp"
#include "creature_templates.hpp"
#include "engine/anim/animation.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/audio/recording_backend.hpp"
#include "engine/core/engine.hpp"
#include "engine/nav/nav_mesh_agent.hpp"
#include "engine/nav/nav_mesh_surface.hpp"
#include "engine/physics/character_controller.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh_builders.hpp"
#include "engine/render/render_services.hpp"
#include "engine/render/renderers.hpp"
#include "engine/ui/graphic.hpp"
#include "testkit/frontend/fake_frontend.hpp"
#include "testkit/items/fake_items.hpp"
#include "testkit/player/fake_player.hpp"
#include "world/room_templates.hpp"

namespace creaturetest {

using namespace testkit;
using engine::Vec3;


// Both ends are included: 0 to 16 gives seventeen clips, from Horror0 to Horror16. A last number
// below the first gives an empty list.
inline std::vector<engine::AudioClipPtr> series(const std::string& stem, int first, int last) {
    std::vector<engine::AudioClipPtr> out;
    for (int i = first; i <= last; ++i) out.push_back(clip(stem + std::to_string(i)));
    return out;
}

// Plain pointers into objects that the world owns, all null until addPlayer fills them.
struct Player {
    engine::GameObject* object = nullptr;
    engine::GameObject* second = nullptr;
    engine::Camera* eye = nullptr;
    engine::AudioSource* source = nullptr;
    FakeHealth* health = nullptr;
    FakeBlink* blink = nullptr;
    FakeAnimTest* bob = nullptr;
    FakeZoom* zoom = nullptr;
};

// Owns the world and keeps pointers to the objects in it, so those pointers must not outlive the
// scene or the object they refer to.
class Scene {
public:
    // The floor spans x in [-halfX, halfX] and z in [-halfZ, halfZ].
    explicit Scene(float halfX = 30, float halfZ = 30) : halfX(halfX), halfZ(halfZ) {
        engine::addRenderServices(world);
        world.addSystem<engine::AudioSystem>();
        files = &world.createObject("LoadFiles").addComponent<content::LoadFiles>();
        // The clips are in place before a test can add a creature.
        fillSounds(files->SelectedMod.sounds);
        auto& hubObject = world.createObject("Templates");
        hubObject.setTag("Rooms");
        hub = &hubObject.addComponent<world::RoomTemplates>();
        popup = &world.createObject("PopupText").addComponent<engine::ui::Text>();
        hub->showText = popup;
        achievements = &world.createObject("Achievements").addComponent<FakeAchievements>();
        items = &world.createObject("ItemsStatus").addComponent<FakeItemsStatus>();
        // Must exist before the first addBox, which hangs its boxes below this object.
        floor = &world.createObject("Floor");
        // Half a unit thick and centred at -0.25, so its top lies at y 0. The default half sizes
        // of 30 give a floor of 60 by 60.
        addBox("Ground", {0, -0.25f, 0}, {2 * halfX, 0.5f, 2 * halfZ});
        surface = &floor->addComponent<engine::NavMeshSurface>();
        // Limits the mesh to the boxes below the floor object. The player and the creatures are
        // made outside it and so leave no holes.
        surface->setCollectObjects(engine::NavMeshSurface::Collect::Children);
    }

    // Every sound gets a clip with a name of its own, so a test can tell from the name alone which
    // one was started.
    static void fillSounds(content::GameModSounds& s) {
        s.StoneDragSFX = clip("StoneDrag");
        s.HorrorSFX = series("Horror", 0, 16);
        s.Zev173SFX = series("Rattle", 1, 3);
        s.NeckSnapSFX = series("NeckSnap", 1, 3);
        s.DamageSFX = series("Damage", 1, 9);
        s.Music = {clip("096.ogg"), clip("096Angered"), clip("096Chase"), clip("106")};
        s.ZEV096 = {clip("ElevatorSlam"), clip("Scream"), clip("Triggered")};
        s.ZEV049searching = series("Searching", 1, 2);
        s.ZEV049spotted = series("Spotted", 1, 2);
        s.ZEV049Step = series("Step", 1, 2);
        s.ZEV049Equipped714 = clip("714Equipped", 2);
        s.ZEV049Breath = clip("0492Breath");
        s.OldManBreathingSFX = clip("Breathing");
        s.RadioStatic = clip("static");
        s.LureSubjectIdle = series("Idle", 1, 6);
        s.LureSubject106Bait = clip("106Bait");
        s.LureSubjectSniffling = clip("Sniffling");
        s.MagnetUpSFX = clip("MagnetUp");
        s.MagnetDownSFX = clip("MagnetDown");
        s.FemurBreakerSFX = clip("FemurBreaker");
        s.Slash = {clip("Slash1"), clip("Slash2")};
        s.ZEVStepSFX = series("StepZEV", 1, 4);
        s.RustleSFX = series("Rustle", 0, 2);
        s.ZEV066Eric = series("Voice", 1, 3);
        s.ZEV066Notes = series("Notes", 1, 6);
        s.ZEV066Beethoven = clip("Blast");
        s.ZEV066Rolling = clip("Rolling");
        s.ZEV860Chase = series("Chase", 1, 2);
        // The leading digit is the set and the trailing one the clip: 1Alert2 is the second clip
        // of set 1.
        s.ZEV939Alert0 = series("0Alert", 1, 3);
        s.ZEV939Alert1 = series("1Alert", 1, 3);
        s.ZEV939Alert2 = series("2Alert", 1, 3);
        s.ZEV939Attack0 = series("0Attack", 1, 3);
        s.ZEV939Attack1 = series("1Attack", 1, 3);
        s.ZEV939Attack2 = series("2Attack", 1, 3);
        s.ZEV939Attack = clip("attack");
        s.ZEV966Echo = series("Echo", 1, 3);
        s.ZEV966Idle = series("966Idle", 1, 3);
        // The two kinds of name are interleaved, so the number in a name is not its position:
        // Voices1 stands at index 2 and Voices2 at index 4.
        s.ZEV008 = {clip("Voices0"), clip("KillScientist1"), clip("Voices1"), clip("KillScientist2"), clip("Voices2"),
                    clip("Voices3"), clip("Voices4"), clip("Voices5"), clip("Voices6")};
        s.GlassBreakSFX = clip("GlassBreak");
        s.AlarmSFX = {clip("Alarm"), clip("Alarm3")};
    }

    // A solid box below the floor object, which the navigation mesh is built from.
    engine::BoxCollider& addBox(std::string name, Vec3 centre, Vec3 size) {
        // The size is the full extent, not half of it. The box is returned so that a test can go
        // on changing it, but the mesh does not follow until the next bake.
        auto& o = world.createObject(std::move(name), &floor->transform());
        o.transform().setPosition(centre);
        auto& box = o.addComponent<engine::BoxCollider>();
        box.setSize(size);
        return box;
    }
    // A wall across the floor at z, from x `fromX` to `toX`.
    engine::BoxCollider& addWall(float z, float fromX, float toX) {
        // The wall is 3 high, centred at 1.5 so that it stands on the floor, and 0.4 thick. From x
        // -30 to 0 it gets its centre at x -15 and a width of 30. The first x must be the smaller,
        // or the width turns negative.
        return addBox("Wall", {(fromX + toX) / 2, 1.5f, z}, {toX - fromX, 3, 0.4f});
    }
    // Call it after the last box is added, since a later wall would block bodies without being in
    // the mesh.
    void bake() { surface->buildNavMesh(); }

    // The player at `at` (its middle, 0.95 above the floor), looking along the yaw.
    Player& addPlayer(Vec3 at, float yaw = 0) {
        // Meant to be called once in a scene: a second call would make another object tagged
        // Player and point the player fields at that one.
        auto& o = world.createObject("FPSController");
        o.setTag("Player");
        // The caller gives the point on the floor. The 0.95 added is half the body's height of
        // 1.9, which puts the feet at y 0.
        o.transform().setPosition(at + Vec3{0, 0.95f, 0});
        o.transform().setEulerAngles({0, yaw, 0});
        auto& body = o.addComponent<engine::CharacterController>();
        body.setHeight(1.9f);
        body.setRadius(0.4f);
        player.object = &o;
        player.source = &o.addComponent<engine::AudioSource>();
        player.health = &o.addComponent<FakeHealth>();
        player.blink = &o.addComponent<FakeBlink>();
        player.zoom = &o.addComponent<FakeZoom>();
        auto& eyes = o.createChild("Eyes");
        // Relative to the body's middle, so the eyes are 0.95 + 0.7 = 1.65 above the floor.
        eyes.transform().setLocalPosition({0, 0.7f, 0});
        player.bob = &eyes.addComponent<FakeAnimTest>();
        player.eye = &eyes.addComponent<engine::Camera>();
        player.eye->fieldOfView = 70;
        // The default floor is about 85 from corner to corner, so nothing on it lies beyond the
        // far plane.
        player.eye->farClipPlane = 90;
        auto& second = o.createChild("SecondPoint");
        second.setTag("SecondPlayerPoint");
        // Its middle is 1.45 above the floor, and with a radius of 0.25 the sphere reaches from
        // 1.2 to 1.7. As a child it moves with the player.
        second.transform().setLocalPosition({0, 0.5f, 0});
        second.addComponent<engine::SphereCollider>().setRadius(0.25f);
        player.second = &second;
        return player;
    }
    // Replaces the whole rotation instead of adding to it, so two calls with 90 still leave a yaw
    // of 90.
    void turnPlayer(float yaw) { player.object->transform().setEulerAngles({0, yaw, 0}); }

    creatures::ZEV173AI& addStatue(Vec3 at) { return add<creatures::ZEV173AI>(statueTemplate(), at); }

    // The component must sit on the root of the template, because the result of the lookup is
    // dereferenced without a check. Unlike addPlayer, it uses the height as given.
    template <class T>
    T& add(const engine::TemplatePtr& templ, Vec3 at) {
        return *world.instantiate(templ, at, engine::Quat::identity()).getComponent<T>();
    }
    creatures::ZEV096AI& addShy(Vec3 at) { return add<creatures::ZEV096AI>(shyTemplate(), at); }
    creatures::ZEV049AI& addDoctor(Vec3 at) { return add<creatures::ZEV049AI>(doctorTemplate(), at); }
    // Named as its saved identity names it once it starts.
    creatures::ZEV106AI& addOld(Vec3 at) {
        auto& ai = add<creatures::ZEV106AI>(oldTemplate(), at);
        ai.gameObject().setName("106");
        return ai;
    }

    engine::RecordingAudioBackend& audio() {
        return *world.system<engine::AudioSystem>()->backendAs<engine::RecordingAudioBackend>();
    }
    // Every clip started on an object so far, one-shots included, in order.
    std::vector<std::string> clipsStartedOn(std::string_view object) { return audio().clipsStartedOn(object); }

    float halfX, halfZ;
    // Declared before the pointers below, all of which refer to objects inside it.
    engine::World world;
    content::LoadFiles* files = nullptr;
    world::RoomTemplates* hub = nullptr;
    engine::ui::Text* popup = nullptr;  // the hub's pop-up line
    FakeAchievements* achievements = nullptr;
    FakeItemsStatus* items = nullptr;
    engine::GameObject* floor = nullptr;
    engine::NavMeshSurface* surface = nullptr;
    Player player;
};

// Distance on the floor plane.
inline float flat(Vec3 a, Vec3 b) { return Vec3{a.x - b.x, 0, a.z - b.z}.magnitude(); }

}  // namespace creaturetest
