// The forest door: the facility's entrance takes the player holding the forest
// key into the forest; its two exits in the forest lead back without a card.
#include "content/lookup/load_files.hpp"
#include "devices/door_script.hpp"
#include "devices/player_sound.hpp"
#include "engine/core/providers.hpp"
#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_settings.hpp"
#include "frontend/api/frontend_services.hpp"
#include "player/api/player_object.hpp"
#include "world/culling/enable_disable.hpp"
#include "world/music/ambience.hpp"
#include "world/room_templates.hpp"

namespace devices {

namespace {

constexpr int kForestKey = -1;
constexpr float kBlackout = 0.2f;
const engine::Color kForestFog{0, 40.0f / 255.0f, 50.0f / 255.0f, 1};
const engine::Color kFacilityFog{0, 0, 0, 1};

struct Passage {
    engine::GameObject* target = nullptr;
    bool intoForest = false;
};

void woodenDoor(engine::World& w, std::string_view part) {
    if (const content::GameModSounds* sounds = activeSounds(w))
        playOnPlayer(w, content::LoadFiles::GetClip(sounds->WoodenDoorSFX, part));
}

void tint(engine::World& w, engine::Color colour) {
    if (auto* settings = w.system<engine::RenderSettings>()) settings->fogColor = colour;
    if (engine::Camera* camera = engine::Camera::main(w)) camera->backgroundColor = colour;
}

void cull(engine::GameObject& player) {
    if (auto* culling = player.getComponent<world::Enable_Disable>()) culling->Check();
}

void music(engine::World& w, std::string_view track) {
    if (auto* ambience = w.findObjectOfType<world::Ambience>()) ambience->WhatPlay(track);
}

// The object of that name, switched off or not: the culling switches off the
// forest while the player is in the facility, and the door's room while the
// player is in the forest, yet the passage leads into them.
engine::GameObject* place(engine::World& w, std::string_view name) {
    for (engine::GameObject* o : w.allObjects())
        if (o->name() == name && !o->destroyPending()) return o;
    return nullptr;
}

// The nearer of the two forest arrivals, the second on a tie; none when either is missing.
engine::GameObject* forestArrival(engine::World& w, engine::Vec3 from) {
    engine::GameObject* first = place(w, "ZEV860SpawnPoint1");
    engine::GameObject* second = place(w, "ZEV860SpawnPoint2");
    if (!first || !second) return nullptr;
    const float d1 = engine::distance(from, first->transform().position());
    const float d2 = engine::distance(from, second->transform().position());
    return d1 < d2 ? first : second;
}

}  // namespace

void DoorScript::forestPassage() {
    engine::World& w = world();
    auto* hub = w.findObjectOfType<world::RoomTemplates>();
    engine::GameObject* player = player::playerObject(w);
    if (!hub || !player) return;
    Passage passage;
    if (hub->UseKeyCard == kForestKey && key == 1) {
        passage = {forestArrival(w, player->transform().position()), true};
    } else if (key == 3) {
        passage = {place(w, "ZEV860Exit2"), false};
    } else if (key == 2) {
        passage = {place(w, "ZEV860Exit1"), false};
    } else {
        hub->ShowText("The door will not budge.");
        woodenDoor(w, "Budge");
        return;
    }
    if (!passage.target) return;  // a forest without its points has nowhere to go

    player->transform().setPosition(passage.target->transform().position());
    if (auto* blink = engine::findProvider<player::BlinkService>(w)) blink->EnableBlackScreenForTime(kBlackout);
    if (passage.intoForest) {
        hub->roomName = "ZEV860";
        music(w, "8601");
        woodenDoor(w, "Open");
        tint(w, kForestFog);
        cull(*player);
        if (auto* achievements = engine::findProvider<frontend::AchievementsService>(w)) achievements->GetAchievement("860");
    } else {
        hub->roomName = "room860";
        music(w, "zone3");
        cull(*player);
        woodenDoor(w, "Close");
        tint(w, kFacilityFog);
    }
}

}  // namespace devices
