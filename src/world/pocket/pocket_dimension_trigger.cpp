/*
 * Moves the player when they walk into the volume, either to the trigger's fixed point or, for an
 * exit, to a random object tagged PDTeleport. Both ways black the screen out first, move the
 * player, then run the culling check. An exit goes on to reset the camera, fog, stamina, saving
 * and walking speed, skipping whichever of these services the scene lacks.
 */
#include "world/pocket/pocket_dimension_trigger.hpp"
#include "engine/core/providers.hpp"

#include "content/lookup/load_files.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/image_effects.hpp"
#include "world/culling/enable_disable.hpp"
#include "frontend/api/frontend_services.hpp"
#include "player/api/player_services.hpp"
#include "save/api/save_services.hpp"
#include "world/triggers/player_tag.hpp"

namespace world {
namespace {
void blackout(engine::World& w) {
    if (auto* blink = engine::findProvider<player::BlinkService>(w)) blink->EnableBlackScreenForTime(PocketDimensionTrigger::kBlackout);
}

// Must follow setPosition, so that the check runs with the player already at the new place.
void cullAt(engine::GameObject& player) {
    if (auto* culling = player.getComponent<Enable_Disable>()) culling->Check();
}
}  // namespace

void PocketDimensionTrigger::onTriggerEnter(engine::Collider& other) {
    if (!isPlayer(other)) return;
    engine::GameObject& player = other.gameObject();
    // Of the role flags only exit matters here; the others all end in teleport.
    if (exit)
        leave(player);
    else
        teleport(player);
}

void PocketDimensionTrigger::teleport(engine::GameObject& player) {
    // Until the pocket dimension has dealt this trigger its role there is nowhere to go.
    if (!point) return;
    blackout(world());
    player.transform().setPosition(point->transform().position());
    cullAt(player);
}

void PocketDimensionTrigger::leave(engine::GameObject& player) {
    engine::World& w = world();
    const std::vector<engine::GameObject*> exits = w.findGameObjectsWithTag("PDTeleport");
    // With no exit point in the scene the exit cannot put the player anywhere, so it changes nothing.
    if (exits.empty()) return;

    if (engine::Camera* camera = engine::Camera::main(w)) {
        camera->farClipPlane = kExitFarClip;
        // Colours run from 0 to 1, so an alpha of 5 out of 255 is written as about 0.02.
        camera->backgroundColor = {0, 0, 0, 5.0f / 255.0f};
    }
    auto* settings = engine::findProvider<frontend::SettingsService>(w);
    // The fog effect is touched only when the settings have fog on; with no settings service it
    // stays as it is.
    if (settings && settings->getFog())
        if (auto* fog = w.findObjectOfType<engine::GlobalFogEffect>()) fog->setEnabled(false);
    blackout(w);
    // The integer range leaves out its upper bound, so four exits give an index from 0 to 3. The
    // earlier return on an empty list keeps the draw valid, and the result replaces the point of
    // any earlier exit.
    point = exits[static_cast<std::size_t>(w.random().range(0, static_cast<int>(exits.size())))];
    player.transform().setPosition(point->transform().position());
    if (auto* achievements = engine::findProvider<frontend::AchievementsService>(w)) achievements->GetAchievement("pd");
    if (auto* files = w.findObjectOfType<content::LoadFiles>())
        if (auto* source = player.getComponent<engine::AudioSource>())
            source->playOneShot(content::LoadFiles::GetClip(files->SelectedMod.sounds.PocketDimensionSFX, "Exit"));
    cullAt(player);
    if (auto* blur = player.getComponentInChildren<player::MotionBlurService>()) blur->InPD();
    if (auto* bob = player.getComponentInChildren<player::AnimTestService>()) bob->ChangeRotation(0);
    if (auto* stamina = engine::findProvider<player::StaminaService>(w)) stamina->ChangeMaxStamina(kFullStamina);
    if (auto* save = engine::findProvider<save::SaveLoadService>(w)) save->setCanSave(true);
    if (auto* controller = player.getComponent<player::FirstPersonControllerService>()) controller->setWalkSpeed(kExitWalkSpeed);
}

}  // namespace world
