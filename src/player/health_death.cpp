// The death check and the carrying of the player into the pocket dimension.
#include <filesystem>
#include <system_error>

#include "content/lookup/load_files.hpp"
#include "creatures/api/creature_services.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/providers.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/character_controller.hpp"
#include "engine/platform/data_folder.hpp"
#include "engine/platform/log.hpp"
#include "engine/platform/text.hpp"
#include "frontend/play/gm.hpp"
#include "player/anim_test.hpp"
#include "player/blink.hpp"
#include "player/first_person_controller.hpp"
#include "player/health.hpp"
#include "player/motion_blur.hpp"
#include "player/stamina.hpp"
#include "save/api/save_services.hpp"
#include "world/culling/enable_disable.hpp"
#include "world/music/ambience.hpp"

namespace player {

namespace {

constexpr float kFallSeconds = 3, kArriveSeconds = 2, kSettleSeconds = 5.5f;
// The blackout starts after the fall and lasts as long as the two later stages together, 2 + 5.5 =
// 7.5 seconds, so it covers the move and ends as control returns.
constexpr float kPocketBlackout = 7.5f;
constexpr float kTransferBlur = 0.8f;
constexpr float kPocketRoll = 15;
constexpr float kPocketWalkSpeed = 1.5f;
constexpr float kAboveThePocketRoom = 1.6f;

// Without a character controller on the player this does nothing. Death switches the controller
// off and leaves it off; the transfer switches it back on in its last stage.
void setBodyEnabled(engine::GameObject& player, bool on) {
    if (auto* body = player.getComponent<engine::CharacterController>()) body->setEnabled(on);
}

}  // namespace

// The distance culling switches the far pocket dimension off while nobody is there.
engine::GameObject* pocketRoom(const engine::World& w) {
    // Goes through the world's full object list and compares names, skipping a room already marked
    // for destruction. The first match is returned, so the room's name should stay unique.
    for (engine::GameObject* object : w.allObjects())
        if (object->name() == Health::kPocketRoom && !object->destroyPending()) return object;
    return nullptr;
}

// The text is kept even when the blow is survived, so deathMSG holds the latest cause until a
// death fixes it. The flag is set before die runs, so a further check during or after it returns
// early while blood loss stays at the limit.
void Health::CheckHealth(const std::string& deathText) {
    if (godmode) return;
    // One death a life: later blows change neither the text nor anything else.
    if (dead_ && Bloodloss >= kDeadAt) return;
    dead_ = false;
    deathMSG = deathText;
    if (Bloodloss < kDeadAt) return;
    dead_ = true;
    die();
}

void Health::die() {
    engine::World& w = world();
    if (auto* files = w.findObjectOfType<content::LoadFiles>())
        if (auto* source = gameObject().getComponent<engine::AudioSource>())
            source->playOneShot(content::LoadFiles::GetClip(files->SelectedMod.sounds.DamageSFX, "Damage1"));
    if (auto* body = gameObject().getComponentInChildren<AnimTest>()) body->Death();
    // With the controller off the dead player can no longer be moved by it. Nothing in this
    // routine turns it back on.
    setBodyEnabled(gameObject(), false);
    if (auto* gm = w.findObjectOfType<frontend::GM>(); gm && gm->hard) deleteOwnSave();
    // This agrees with the tick's own formula at the limit: 100 / 108.695 is about 0.92 with no
    // wounds.
    if (auto* blur = gameObject().getComponentInChildren<MotionBlur>()) blur->blurAmount = kDeathBlur;
    startRoutine("ShowDeathScreenLater", ShowDeathScreenLater());
}

void Health::deleteOwnSave() {
    auto* save = engine::findProvider<save::SaveLoadService>(world());
    // A game that never wrote its save has none to lose: a file of that name is another game's.
    if (!save || !save->wroteSaveFile()) return;
    std::string file = save->getSaveName();
    // The extension is added only when absent, so "game1" and "game1.sav" both look for the same
    // file.
    if (!engine::text::endsWith(file, ".sav")) file += ".sav";
    const std::filesystem::path folder = engine::DataFolder::path() / "saves";
    std::error_code error;
    // Creating the folder first means a missing one is simply listed as empty. If it still can't
    // be opened, the iterator starts at its end and the loop is skipped.
    std::filesystem::create_directories(folder, error);
    // Names are compared, never joined to the folder: a save name is no path.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().filename().string() != file) continue;
        // A false result without an error means the file was already gone, which isn't worth a log
        // line.
        if (!std::filesystem::remove(entry.path(), error) && error)
            engine::logError("The save " + file + " could not be deleted: " + error.message());
    }
}

engine::Routine Health::ShowDeathScreenLater() {
    co_await engine::WaitForSeconds{kDeathScreenDelay};
    // A game loaded meanwhile is a new life with no death to show.
    if (!dead_ || Bloodloss < kDeadAt) co_return;
    // The text is read now rather than at the death. Later blows can't replace it while the player
    // is dead, but setDeathMSG still can.
    if (auto* screen = engine::findProvider<DieScreenService>(world())) screen->Show(deathMSG);
}

// Starts a chain of three routines, each starting the next: the fall takes 3 seconds, the arrival
// 2 and the settling 5.5. The body is posed as in a death, but blood loss and the dead flag are
// left alone.
void Health::TeleportToPD() {
    if (auto* blur = gameObject().getComponentInChildren<MotionBlur>()) blur->blurAmount = kTransferBlur;
    if (auto* body = gameObject().getComponentInChildren<AnimTest>()) body->Death();
    setBodyEnabled(gameObject(), false);
    startRoutine("FallIntoPocketDimension", FallIntoPocketDimension());
}

engine::Routine Health::FallIntoPocketDimension() {
    co_await engine::WaitForSeconds{kFallSeconds};
    engine::World& w = world();
    if (auto* creature = engine::findProvider<creatures::ZEV106AIService>(w)) creature->stop();
    if (auto* blink = w.findObjectOfType<Blink>()) blink->EnableBlackScreenForTime(kPocketBlackout);
    startRoutine("ArriveInPocketDimension", ArriveInPocketDimension());
}

// Runs 5 seconds after the catch, 2 seconds into the blackout, so the roll and the jump to another
// place happen behind the black screen.
engine::Routine Health::ArriveInPocketDimension() {
    co_await engine::WaitForSeconds{kArriveSeconds};
    engine::World& w = world();
    engine::GameObject& player = gameObject();
    if (auto* music = w.findObjectOfType<world::Ambience>()) music->Stop();
    if (auto* source = player.getComponent<engine::AudioSource>()) source->playOneShot(pdEnter);
    if (auto* body = player.getComponentInChildren<AnimTest>()) body->ChangeRotation(kPocketRoll);
    // Running is ended here and again through the run speed of 0 below, which leaves only the slow
    // walk.
    if (auto* stamina = w.findObjectOfType<Stamina>()) {
        stamina->run = false;
        stamina->ChangeMaxStamina(0);
    }
    if (auto* controller = player.getComponent<FirstPersonController>()) {
        controller->m_RunSpeed = 0;
        controller->m_WalkSpeed = kPocketWalkSpeed;
    }
    if (engine::GameObject* room = pocketRoom(w)) {
        // The controller has been off since the catch, so the position is set directly. With the
        // room placed at a height of -400, the player lands at -398.4.
        player.transform().setPosition(room->transform().position() + engine::Vec3{0, kAboveThePocketRoom, 0});
    } else {
        // Without the room the player wakes where the creature caught them, in the dark of the transfer.
        engine::logWarning(std::string("The pocket dimension has no room ") + kPocketRoom + "; the player stays where they were");
    }
    // This must follow the move, so that the culling check runs with the player already at the new
    // place.
    if (auto* culling = player.getComponent<world::Enable_Disable>()) culling->Check();
    startRoutine("SettleInPocketDimension", SettleInPocketDimension());
}

engine::Routine Health::SettleInPocketDimension() {
    co_await engine::WaitForSeconds{kSettleSeconds};
    engine::World& w = world();
    if (auto* blur = gameObject().getComponentInChildren<MotionBlur>()) blur->InPD();
    if (auto* music = w.findObjectOfType<world::Ambience>()) music->WhatPlay("pd");
    // Movement comes back last, once the view and the music are set for the new place.
    setBodyEnabled(gameObject(), true);
}

}  // namespace player
