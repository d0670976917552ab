// The four endings, each played from a new game of seed 42 to its end screen:
// the console's teleport and god mode, and scripted presses, pulls and steps
// where a player would walk. `ctest -R Endings` runs exactly these.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "creatures/zev106_ai.hpp"
#include "devices/elevator.hpp"
#include "devices/lever.hpp"
#include "devices/testhand.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/audio/recording_backend.hpp"
#include "engine/core/providers.hpp"
#include "engine/render/particle_emitter.hpp"
#include "engine/render/renderers.hpp"
#include "engine/ui/ui_system.hpp"
#include "facility_run.hpp"
#include "frontend/play/end_screen.hpp"
#include "frontend/play/pause_menu.hpp"
#include "testkit/customrooms/data_folder_scope.hpp"
#include "world/triggers/ambience_room.hpp"
#include "story/api/gate_services.hpp"
#include "world/room_templates.hpp"

namespace {

using engine::KeyCode;
using frontendtest::FacilityRun;

constexpr const char* kNarrations[] = {"EndingA1", "EndingA2", "EndingB3", "EndingB2"};

struct Played {
    testkit::DataFolderScope data{"facility-endings"};  // where a save would go
    FacilityRun game{true};  // with the clips: an ending is told by its narration
    engine::ui::UiSystem* ui = nullptr;
    int roomsPlaced = 0;
    int roomsEnteredByTheGate = 0;

    Played() {
        game.world.addSystem<engine::AudioSystem>();
        ui = &game.world.addSystem<engine::ui::UiSystem>(game.world);
        game.startUp();
        if (!game.startNewGame("endings", "42")) return;
        game.waitForTap();
        game.tap();
        console("godmode");
        roomsPlaced = static_cast<int>(game.world.findObjectsOfType<world::AmbienceRoom>(true).size());
    }
    int roomsEntered() const {
        const auto rooms = game.world.findObjectsOfType<world::AmbienceRoom>(true);
        return static_cast<int>(std::count_if(rooms.begin(), rooms.end(), [](const world::AmbienceRoom* r) { return r->entered; }));
    }
    // Save in the pause menu, as a player clicks it: what the button then says, and whether a save was written.
    std::pair<std::string, bool> saveFromThePauseMenu() {
        press(KeyCode::Escape);
        auto* menu = game.world.findObjectOfType<frontend::PauseMenu>(true);
        if (!menu || !menu->gameObject().activeSelf() || !frontendtest::clickButton(game.world, *ui, "SaveButton")) return {"", false};
        const std::string said = menu->save ? menu->save->text : "";
        frontendtest::clickButton(game.world, *ui, "ResumeButton");
        return {said, std::filesystem::exists(data.folder / "saves" / "endings.sav")};
    }
    // What the end screen says once its figures are in.
    std::string endText() {
        seconds(frontend::EndScreen::kStatisticsDelay + 0.5);
        auto* screen = game.world.findObjectOfType<frontend::EndScreen>(true);
        return screen && screen->Text ? screen->Text->text : "";
    }
    std::string roomsFoundLine() const {
        return "Rooms found: " + std::to_string(roomsEnteredByTheGate) + "/" + std::to_string(roomsPlaced);
    }
    engine::World& world() { return game.world; }
    void seconds(double s) { game.world.runFor(s); }
    void console(const std::string& line) {
        press(KeyCode::F3);
        ui->typeText(line);
        ui->submit();
        press(KeyCode::F3);
    }
    void press(KeyCode key) {
        game.input->pressKey(key);
        game.world.step(engine::World::kHeadlessStep);
        game.input->releaseKey(key);
        game.world.step(engine::World::kHeadlessStep);
    }
    engine::GameObject* room(const std::string& tag) {
        for (engine::GameObject* o : game.world.findGameObjectsWithTag(tag))
            if (o->getComponent<mapgen::Rooms>()) return o;
        return nullptr;
    }
    // Stands the player at a place given in the room's own frame, as walking there would.
    void standAt(engine::GameObject& in, engine::Vec3 local) {
        game.player()->transform().setPosition(in.transform().transformPoint(local));
        seconds(0.1);
    }
    void goTo(const std::string& tag) {
        console("teleport " + tag);
        seconds(0.2);
    }
    devices::Lever* lever(engine::GameObject& in, const char* name) {
        engine::Transform* t = in.transform().find(name);
        return t ? t->gameObject().getComponentInChildren<devices::Lever>() : nullptr;
    }
    // Up to the lever, facing it until the hand shows over it, and the pull.
    void pull(engine::GameObject& in, const char* name) {
        engine::Transform* root = in.transform().find(name);
        ASSERT_NE(root, nullptr) << name;
        const engine::Vec3 at = root->position();
        game.standFacing(engine::Vec3{at.x, at.y - 0.5f, at.z} + root->forward() * 1.3f, at);
        game.world.runFrames(3);
        press(KeyCode::E);
    }
    std::size_t soundsSoFar() { return audio().events().size(); }
    bool heardSince(std::size_t from, const char* object, const char* clip) {
        const std::vector<std::string> heard = audio().clipsStartedOn(object, from);
        return std::find(heard.begin(), heard.end(), clip) != heard.end();
    }
    // The old creature's chamber: the magnets pulled up, the femur breaker's button pressed, and the
    // creature, lured up beneath the player at the end of the lure, taken into the box.
    void captureTheOldCreature() {
        goTo("room106");
        engine::GameObject* chamber = room("room106");
        ASSERT_NE(chamber, nullptr);
        const std::size_t before = soundsSoFar();
        pull(*chamber, "MagnetLever");
        EXPECT_TRUE(heardSince(before, "MagnetSound", "MagnetUp")) << "the magnets answer their lever";
        engine::Transform* button = chamber->transform().find("FemurButton");
        ASSERT_NE(button, nullptr);
        standAt(*chamber, {-4.0f, 1.2f, 7.0f});
        auto* hub = game.world.findObjectOfType<world::RoomTemplates>();
        ASSERT_TRUE(hub && hub->usehand.get() == &button->gameObject()) << "the hand shows on the button";
        press(KeyCode::E);
        seconds(0.1);
        EXPECT_TRUE(heardSince(before, "LureSubject", "FemurBreaker"));
        engine::GameObject* creature = game.world.find("106");
        ASSERT_NE(creature, nullptr);
        auto* ai = creature->getComponent<creatures::ZEV106AI>();
        bool rose = false;
        const double until = game.world.time().time + 45;
        while (!ai->captured && game.world.time().time < until) {
            game.world.step(engine::World::kHeadlessStep);
            const engine::Vec3 at = creature->transform().position(), player = game.player()->transform().position();
            rose |= ai->gotoplayer && std::hypot(at.x - player.x, at.z - player.z) < 0.5f;
        }
        EXPECT_TRUE(rose) << "the lure brings the creature up beneath the player";
        ASSERT_TRUE(ai->captured) << "and the box takes it";
        EXPECT_LT(engine::distance(creature->transform().position(), chamber->transform().find("BoxPoint2")->position()), 0.01f);
    }
    // A press of the door's button: it works the door only when the button has it.
    bool pressButtonOf(const char* doorName) {
        engine::GameObject* door = game.world.find(doorName);
        if (!door) return false;
        auto* button = door->getComponentInChildren<devices::testhand>();
        if (!button || !button->getDoor()) return false;
        button->getDoor()->UseDoor(false);
        seconds(1.5);
        return true;
    }
    // The computer room's switch off, the player in the computer's room, the switch on again.
    void unlockTheGates() {
        goTo("room2ccont");
        engine::GameObject* control = room("room2ccont");
        ASSERT_NE(control, nullptr);
        devices::Lever* rdc = lever(*control, "RDC_ccont");
        ASSERT_NE(rdc, nullptr);
        rdc->Use();
        goTo("room079");
        engine::GameObject* computer = room("room079");
        ASSERT_NE(computer, nullptr);
        standAt(*computer, {0, 1.2f, 4.5f});
        seconds(1);
        goTo("room2ccont");
        rdc->Use();
        seconds(0.2);
    }
    // Through the exit door into the elevator, up to the surface.
    void rideUp(const char* roomTag, const char* exitDoor, engine::Vec3 cabin) {
        goTo(roomTag);
        engine::GameObject* gate = room(roomTag);
        ASSERT_NE(gate, nullptr);
        standAt(*gate, {0, 1.2f, 2.5f});
        // The gate is the last room of the facility the run enters, and no game is saved there.
        roomsEnteredByTheGate = roomsEntered();
        EXPECT_EQ(saveFromThePauseMenu(), std::make_pair(std::string("Can't save now"), false)) << "no saving at the gates";
        ASSERT_TRUE(pressButtonOf(exitDoor)) << exitDoor << " still answers no button";
        standAt(*gate, cabin);
        auto* elevator = gate->getComponentInChildren<devices::Elevator>();
        ASSERT_NE(elevator, nullptr);
        elevator->Call();
        seconds(devices::Elevator::kTripSeconds + 0.5);
        ASSERT_GT(game.player()->transform().position().y, 20) << "the elevator carried the player up";
    }
    // How far apart two places of a room are, by their paths in it.
    static float apart(engine::GameObject& in, const char* a, const char* b) {
        engine::Transform* one = in.transform().find(a);
        engine::Transform* other = in.transform().find(b);
        if (!one || !other) return 1e9f;
        return engine::distance(one->position(), other->position());
    }
    engine::RecordingAudioBackend& audio() {
        return *game.world.system<engine::AudioSystem>()->backendAs<engine::RecordingAudioBackend>();
    }
    // The ending of that number within that long, and the end screen's count of the rooms the run entered.
    void expectEnding(int ending, double limit) {
        EXPECT_EQ(endingWithin(limit), ending);
        const std::string text = endText();
        EXPECT_NE(text.find(roomsFoundLine()), std::string::npos) << text;
    }
    // Steps until the end screen opens and its narration plays; the narration's number.
    std::optional<int> endingWithin(double limit) {
        auto* screen = game.world.findObjectOfType<frontend::EndScreen>(true);
        const double until = game.world.time().time + limit;
        auto* audio = game.world.system<engine::AudioSystem>()->backendAs<engine::RecordingAudioBackend>();
        while (game.world.time().time < until) {
            game.world.step(engine::World::kHeadlessStep);
            if (!screen || !screen->ES || !screen->ES->activeSelf()) continue;
            for (const auto& e : audio->events())
                for (int i = 0; i < 4; ++i)
                    if (e.kind == engine::AudioEvent::Kind::Start && e.clip.find(kNarrations[i]) != std::string::npos)
                        return i;
        }
        return std::nullopt;
    }
};

TEST(Endings, GateAEscapeThroughTheGateDoorBeforeTheCreatureIsOut) {
    Played r;
    r.unlockTheGates();
    r.rideUp("gateaentrance", "GateAContDoor", {0, 1.2f, 7.75f});
    engine::GameObject* gate = r.room("gateaentrance");
    r.standAt(*gate, {0, 25.2f, -10});
    ASSERT_TRUE(r.pressButtonOf("GateADoor"));
    r.standAt(*gate, {0, 25.2f, -14.5f});
    r.standAt(*gate, {0, 25.2f, -36});
    r.expectEnding(0, 20);
}

TEST(Endings, GateARecontainedCreatureMeansTheSquadStopsThePlayer) {
    Played r;
    r.captureTheOldCreature();
    r.unlockTheGates();
    r.rideUp("gateaentrance", "GateAContDoor", {0, 1.2f, 7.75f});
    r.expectEnding(1, 30);
}

TEST(Endings, GateBWithTheWarheadArmedDetonates) {
    Played r;
    r.unlockTheGates();
    r.rideUp("exit1", "GateBContDoor", {0, 1.2f, 8.15f});
    engine::GameObject* gate = r.room("exit1");
    ASSERT_TRUE(r.pressButtonOf("GateBHallDoor"));
    for (float z : {0.0f, -3.0f, -7.0f}) r.standAt(*gate, {0, 25.2f, z});
    // Over the exit the rotors are heard, also while two of them fly off after the warheads' announcement.
    ASSERT_EQ(r.endingWithin(55), std::nullopt);
    const std::vector<std::string> rotors = r.audio().clipsStartedOn("apache");
    EXPECT_EQ(std::count(rotors.begin(), rotors.end(), "Propeller"), 3) << "each helicopter's rotor is heard";
    EXPECT_EQ(r.audio().voicesOf("apache").size(), 3u) << "and goes on sounding far off";
    // The one shot down smokes: dark smoke rising from the wreck, not a shape.
    engine::Transform* smoke = gate->transform().find("Surface/Apache2/Smoke2");
    ASSERT_NE(smoke, nullptr);
    ASSERT_TRUE(smoke->gameObject().activeInHierarchy());
    EXPECT_FALSE(smoke->gameObject().getComponentInChildren<engine::MeshRenderer>());
    auto* emitter = smoke->gameObject().getComponent<engine::ParticleEmitter>();
    ASSERT_NE(emitter, nullptr);
    EXPECT_TRUE(emitter->isEmitting());
    ASSERT_GT(emitter->particleCount(), 50);
    float rise = 0;
    for (const engine::Particle& p : emitter->particles()) {
        rise += p.position.y - smoke->position().y;
        EXPECT_LT(p.color.r + p.color.g + p.color.b, 1.0f) << "dark smoke";
    }
    EXPECT_GT(rise / static_cast<float>(emitter->particleCount()), 2.0f) << "it rises";
    r.expectEnding(3, 45);
    // The hit helicopter lies where it came down, the others flew home.
    EXPECT_LT(Played::apart(*gate, "Surface/Apache2", "Surface/Crash2"), 1.0f);
    EXPECT_LT(Played::apart(*gate, "Surface/Rot1/Apache1", "Surface/Return1"), 1.0f);
    EXPECT_LT(Played::apart(*gate, "Surface/Apache3", "Surface/Return3"), 1.0f);
}

TEST(Endings, GateBWithTheWarheadDisarmedFailsAndTheSquadShoots) {
    Played r;
    r.goTo("room2nuke");
    engine::GameObject* nuke = r.room("room2nuke");
    ASSERT_NE(nuke, nullptr);
    devices::Lever* alpha = r.lever(*nuke, "WarheadLever1");
    ASSERT_NE(alpha, nullptr);
    alpha->Use();
    auto* warheads = engine::findProvider<story::Room2nuclearService>(r.world());
    ASSERT_NE(warheads, nullptr);
    r.unlockTheGates();
    for (int i = 0; i < 12 && warheads->getAWEnabled(); ++i) r.seconds(1);
    ASSERT_FALSE(warheads->getAWEnabled()) << "the next poll reads the pulled lever";
    r.rideUp("exit1", "GateBContDoor", {0, 1.2f, 8.15f});
    engine::GameObject* gate = r.room("exit1");
    ASSERT_TRUE(r.pressButtonOf("GateBHallDoor"));
    for (float z : {0.0f, -3.0f, -7.0f}) r.standAt(*gate, {0, 25.2f, z});
    r.expectEnding(2, 100);
}

}  // namespace
