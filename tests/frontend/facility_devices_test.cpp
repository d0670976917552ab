// The devices of the game a player starts, used through the same input a
// player gives: a door heard opening, a ride between the floors of an
// elevator, the coffin chamber's lever, and the drink machine.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "creatures/api/creature_services.hpp"
#include "devices/door_script.hpp"
#include "devices/elevator.hpp"
#include "devices/lever.hpp"
#include "devices/lever_ray.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/camera.hpp"
#include "devices/testhand.hpp"
#include "devices/zev294.hpp"
#include "devices/zev294_keyboard.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/core/providers.hpp"
#include "engine/audio/recording_backend.hpp"
#include "engine/physics/character_controller.hpp"
#include "engine/physics/physics_world.hpp"
#include "events/ttt.hpp"
#include "facility_run.hpp"
#include "player/first_person_controller.hpp"
#include "world/culling/enable_disable.hpp"
#include "items/api/drink_cups.hpp"
#include "world/room_templates.hpp"

namespace {

using engine::Vec3;
using frontendtest::FacilityRun;

// A game of seed 42 in play, with the generated clips and a recording of what sounds.
struct DeviceRun {
    std::unique_ptr<FacilityRun> game;
    world::RoomTemplates* hub = nullptr;
    engine::GameObject* player = nullptr;

    // The order matters: the audio system joins the world before startUp so that the first scene
    // already plays into the recording, and the hub and the player are looked up last, because
    // newGame changes scenes on its way. newGame returns once the loading screen waits for a tap,
    // and tap() then lets play begin.
    DeviceRun() {
        game = std::make_unique<FacilityRun>(true);
        game->world.addSystem<engine::AudioSystem>();
        game->startUp();
        game->newGame("devices", "42");
        game->world.runFor(1.5);
        game->tap();
        hub = game->world.findObjectOfType<world::RoomTemplates>();
        player = game->player();
    }
    engine::World& world() { return game->world; }
    // Returns the first spawned room with this tag. When there is none, it records a failure that
    // does not stop the test and hands back the player's object, only so that the reference has
    // something to refer to; whatever a scene does with it afterwards means nothing.
    engine::GameObject& room(const std::string& tag) {
        for (const auto& r : world().findObjectOfType<mapgen::MapGenerator>(true)->spawnedRooms)
            if (r->tag() == tag) return r->gameObject();
        ADD_FAILURE() << "no " << tag;
        return *player;
    }
    void stand(Vec3 at, Vec3 lookAt) { game->standFacing(at, lookAt); }
    // The key is down for one frame and up for the next, so two calls in a row count as two
    // separate presses. Every call therefore moves the world on by two frames.
    void use() {
        game->input->pressKey(engine::KeyCode::E);
        world().runFrames(1);
        game->input->releaseKey(engine::KeyCode::E);
        world().runFrames(1);
    }
    // Looks before it steps, so a hand already on the target costs no frames; otherwise it gives
    // the game up to 100 frames to choose it. The comparison is by object identity, so another
    // button nearby does not pass.
    bool waitForHand(const engine::GameObject& target) {
        for (int i = 0; i < 100 && hub->usehand.get() != &target; ++i) world().runFrames(1);
        return hub->usehand.get() == &target;
    }
    // `from` is a mark taken with soundsSoFar() before the action under test. Sounds are matched
    // by the object's name, so all objects that share a name are heard together.
    std::vector<std::string> heardSince(std::size_t from, std::string_view object) {
        return world().system<engine::AudioSystem>()->backendAs<engine::RecordingAudioBackend>()->clipsStartedOn(object, from);
    }
    std::size_t soundsSoFar() { return world().system<engine::AudioSystem>()->backendAs<engine::RecordingAudioBackend>()->events().size(); }
};

bool anyStartsWith(const std::vector<std::string>& clips, std::string_view prefix) {
    // rfind with position 0 can match only at the very start: with the prefix "ElevatorOpen",
    // "ElevatorOpen2" passes and "BigElevatorOpen" does not.
    return std::any_of(clips.begin(), clips.end(), [&](const std::string& c) { return c.rfind(prefix, 0) == 0; });
}

// One run for every scene: a new game over the whole facility costs seconds.
DeviceRun& run() {
    // Built at the first call and kept until the program ends. Each test meets the doors, levers
    // and player position the test before it left, so a test has to check or set up its starting
    // state itself.
    static DeviceRun r;
    return r;
}

TEST(FacilityDevices, AnElevatorCarriesThePlayerDownToItsOtherFloorAndBack) {
    DeviceRun& r = run();
    engine::GameObject& room = r.room("room049");
    engine::Transform* cabin1 = room.transform().find("Elevator1/Cabin1");
    engine::Transform* cabin2 = room.transform().find("Elevator1/Cabin2");
    ASSERT_TRUE(cabin1 && cabin2);
    auto* elevator = room.transform().find("Elevator1/ElevatorShaft")->gameObject().getComponent<devices::Elevator>();
    ASSERT_TRUE(elevator);
    // door1 belongs to this floor and door2 to the lower one; likewise point1 and point2 are the
    // standing points of the two cabins.
    ASSERT_TRUE(elevator->door1->opened) << "the cabin waits with its door open";

    // The doctor's chamber cuts its elevators' power at the first walk in. Both of its levers on give
    // the power back and send the waiting cabin down; the call button on this floor brings it back.
    r.stand(room.transform().transformPoint({-4, 1, 0}), room.transform().position());
    for (const char* name : {"ElevatorPowerLever", "GeneratorLever"})
        room.transform().find(name)->gameObject().getComponentInChildren<devices::Lever>()->Use();
    // The extra half second keeps the check clear of the frame in which the cabin arrives. The
    // same margin is used for the trip back.
    r.world().runFor(devices::Elevator::kTripSeconds + 0.5);
    ASSERT_EQ(elevator->i, 2);
    engine::GameObject* callHere = nullptr;
    // A button is told apart by its elevFloor: 1 is the call button outside this cabin, 0 the
    // button inside, and 2 the call button outside the lower cabin.
    for (auto* b : cabin1->gameObject().getComponentsInChildren<devices::testhand>())
        if (b->elevFloor == 1) callHere = &b->gameObject();
    ASSERT_TRUE(callHere);
    // Stands 0.8 in front of the button, with the button's own height cancelled out. With the room
    // at height 0 and a button at 1.4, the sum is 1.4 + (0 + 1 - 1.4) = 1.
    r.stand(callHere->transform().position() + cabin1->forward() * 0.8f +
                Vec3{0, room.transform().position().y + 1 - callHere->transform().position().y, 0},
            callHere->transform().position());
    ASSERT_TRUE(r.waitForHand(*callHere));
    r.use();
    r.world().runFor(devices::Elevator::kTripSeconds + 0.5);
    ASSERT_TRUE(elevator->door1->opened) << "the cabin is back";

    // Inside the cabin, by its button.
    engine::GameObject* inside = nullptr;
    for (auto* b : cabin1->gameObject().getComponentsInChildren<devices::testhand>())
        if (b->elevFloor == 0) inside = &b->gameObject();
    ASSERT_TRUE(inside);
    const Vec3 standing = elevator->point1->transform().position();
    // Only the level part of the way to the button is kept, so the player moves 60 percent towards
    // it without leaving the height of the standing point.
    Vec3 towards = inside->transform().position() - standing;
    towards.y = 0;
    r.stand(standing + towards * 0.6f, inside->transform().position());
    ASSERT_TRUE(r.waitForHand(*inside));
    // Marked after the cabin was called back, so that the sounds of the earlier trips stay out of
    // the checks below.
    const std::size_t before = r.soundsSoFar();
    // The wait for the arrival ends at a fixed time after this moment, so the frames spent on the
    // key press and on the door check are part of the 8.3 seconds and not added to them.
    const double calledAt = r.world().time().time;
    r.use();
    r.world().runFrames(40);
    EXPECT_FALSE(elevator->door1->opened) << "the door shuts as the trip starts";
    EXPECT_TRUE(anyStartsWith(r.heardSince(before, "ElevatorDoor"), "ElevatorClose"));
    while (r.world().time().time < calledAt + 8.3) r.world().runFrames(1);

    const Vec3 landing = elevator->point2->transform().position();
    EXPECT_LT(engine::distance(r.player->transform().position(), landing), 0.2f);
    EXPECT_EQ(elevator->i, 2);
    EXPECT_TRUE(elevator->door2->opened);
    std::vector<std::string> onPlayer = r.heardSince(before, r.player->name());
    // The zone's random ambient sounds play on the player too, whenever the seeded draws say.
    // So do the facility's broadcasts, on their own clock.
    std::erase_if(onPlayer, [](const std::string& clip) { return clip.rfind("Ambient", 0) == 0 || clip.rfind("Broadcast", 0) == 0; });
    // The whole list is compared, so a missing sound, a second beep or the wrong order all fail.
    EXPECT_EQ(onPlayer, (std::vector<std::string>{"Moving", "Beep"})) << "the travel sound and the arrival beep";
    EXPECT_TRUE(anyStartsWith(r.heardSince(before, "ElevatorDoor"), "ElevatorOpen"));

    // The player lands on the cabin's floor, inside its walls, and stays there.
    r.world().runFor(2.0);
    const Vec3 at = r.player->transform().position();
    // The tolerance works both ways: the player may be from 0.15 below to 0.05 above the landing
    // point. Falling through the floor during the two seconds would show here.
    EXPECT_NEAR(at.y, landing.y - 0.05f, 0.1f) << "standing on the floor of the lower cabin";
    // Measured in the cabin's own axes, so the limits hold however the generator turned the room.
    // They come to 0.8 to either side, and from -2.05 to 0.1 in depth.
    const Vec3 local = cabin2->inverseTransformPoint(at);
    EXPECT_LT(std::fabs(local.x), 1.15f - 0.4f + 0.05f);
    EXPECT_GT(local.z, -2.4f + 0.35f);
    EXPECT_LT(local.z, 0.1f);

    // Out through the open door into the landing hall, on a floor that holds.
    r.stand(at, at + cabin2->transformDirection({0, 0, 1}));  // turned to the door
    r.game->input->pressKey(engine::KeyCode::W);
    r.world().runFor(1.5);
    r.game->input->releaseKey(engine::KeyCode::W);
    r.world().runFor(1.0);  // comes to a stop
    // The door lies towards positive z, and a player inside was held to less than 0.1, so more
    // than 0.3 means the walk went out through the doorway.
    EXPECT_GT(cabin2->inverseTransformPoint(r.player->transform().position()).z, 0.3f);
    EXPECT_NEAR(r.player->transform().position().y, landing.y - 0.05f, 0.1f);

    // The outside button of this floor: the cabin is here already.
    engine::GameObject* call = nullptr;
    for (auto* b : cabin2->gameObject().getComponentsInChildren<devices::testhand>())
        if (b->elevFloor == 2) call = &b->gameObject();
    ASSERT_TRUE(call);
    // The same placing as at the upper floor, but the height is cancelled to that of the landing
    // point.
    r.stand(call->transform().position() + cabin2->forward() * 0.8f + Vec3{0, landing.y - call->transform().position().y, 0},
            call->transform().position());
    ASSERT_TRUE(r.waitForHand(*call));
    r.use();
    EXPECT_EQ(r.game->world.findObjectOfType<world::RoomTemplates>()->showText->text, "The elevator is already on this floor.");
}

TEST(FacilityDevices, TheStartRoomsDoorIsHeardOpeningAndShuttingAndStopsTheNavigationOnlyWhileShut) {
    DeviceRun& r = run();
    engine::GameObject& start = r.room("start");
    devices::DoorScript* door = nullptr;
    // Picks the DoorGeneration door nearest to the start room; on a tie the first one found stays.
    for (devices::DoorScript* d : r.world().findObjectsOfType<devices::DoorScript>(true))
        if (d->DoorGeneration && (!door || engine::distance(d->transform().position(), start.transform().position()) <
                                                engine::distance(door->transform().position(), start.transform().position())))
            door = d;
    ASSERT_TRUE(door);
    // The statue waits by this door and may push it open; a door may also start open.
    r.game->holdTheStatue();
    // Besides being held, the statue is put 50 below the door, so it is nowhere near while the
    // door is worked.
    for (auto* statue : r.world().findObjectsOfType<creatures::ZEV173AIService>(true))
        engine::componentOf(statue)->transform().setPosition(door->transform().position() + Vec3{0, -50, 0});
    // The test needs a shut door to begin with. An open one is shut first and given two seconds,
    // so that its closing sound falls before the mark taken later.
    if (door->opened) {
        door->UseDoor(true);
        r.world().runFor(2.0);
    }
    ASSERT_FALSE(door->opened);
    ASSERT_TRUE(door->obstacle && door->obstacle->enabled());
    // With an empty list heardOneOf could never succeed, so this tells a door without sounds from
    // a door that stayed silent.
    EXPECT_FALSE(door->open.empty()) << "an ordinary door's sounds, by its controller";
    devices::testhand* button = door->gameObject().getComponentInChildren<devices::testhand>(true);
    ASSERT_TRUE(button);
    const Vec3 at = button->transform().position();
    // In front of the button on its side of the door, a little towards the middle of the passage.
    const Vec3 centre = door->transform().position();
    Vec3 out = door->transform().forward();
    // The door's forward may point away from the button's side. If the button lies at (0.9, 1,
    // -0.2) from the centre and forward is (0, 0, 1), the dot product is -0.2 and out becomes (0,
    // 0, -1).
    if (engine::dot(at - centre, out) < 0) out = out * -1.0f;
    Vec3 inwards = centre - at;
    // Taking away the part along out leaves only the sideways way to the middle. In the same
    // example inwards goes from (-0.9, -1, 0.2) to (-0.9, -1, 0), and to (-0.9, 0, 0) once its
    // height is dropped, so the player stands 0.7 before the button and 0.6 to its side.
    inwards = inwards - out * engine::dot(inwards, out);
    inwards.y = 0;
    r.stand(Vec3{at.x, 1.0f, at.z} + out * 0.7f + inwards.normalized() * 0.6f, at);
    ASSERT_TRUE(r.waitForHand(button->gameObject()));
    std::size_t before = r.soundsSoFar();
    r.use();
    r.world().runFrames(5);
    EXPECT_TRUE(door->opened);
    // Any one clip of the door's own list will do, since which of them plays is not fixed. Empty
    // entries in the list are skipped.
    auto heardOneOf = [&](std::size_t from, const std::vector<engine::AudioClipPtr>& clips) {
        for (const std::string& heard : r.heardSince(from, door->gameObject().name()))
            for (const auto& clip : clips)
                if (clip && clip->name == heard) return true;
        return false;
    };
    EXPECT_TRUE(heardOneOf(before, door->open));
    EXPECT_FALSE(door->obstacle->enabled());
    // The second press comes only after the door's cool-down has run out. The mark is then taken
    // anew, so the opening sound cannot stand in for the closing one.
    r.world().runFor(devices::DoorScript::kCoolDown);
    before = r.soundsSoFar();
    r.use();
    r.world().runFrames(5);
    EXPECT_FALSE(door->opened);
    EXPECT_TRUE(heardOneOf(before, door->close));
    EXPECT_TRUE(door->obstacle->enabled());
}

TEST(FacilityDevices, TheCoffinLeverIsAimedAtAndPulledAndSwitchesTheCameraFeed) {
    DeviceRun& r = run();
    engine::Transform* root = r.room("coffin").transform().find("CoffinLever");
    ASSERT_TRUE(root);
    auto* lever = root->find("Handle")->gameObject().getComponent<devices::Lever>();
    ASSERT_TRUE(lever);
    ASSERT_TRUE(r.hub->zev895video);
    // At 90 the camera feed is on and at -90 it is off. The test pulls the lever twice and so
    // leaves both as it found them.
    ASSERT_EQ(lever->rotationX, 90);
    const Vec3 at = root->position();
    r.stand(Vec3{at.x, 1.0f, at.z} + root->forward() * 1.3f, at);
    r.world().runFrames(3);
    // Aiming at the lever is checked by the hand symbol, not by the hub's usehand that waitForHand
    // watches for buttons.
    auto* hand = r.world().findComponentWithTag<events::ttt>("handsymbol");
    ASSERT_TRUE(hand);
    const std::size_t before = r.soundsSoFar();
    r.use();
    EXPECT_EQ(lever->rotationX, -90);
    EXPECT_FALSE(r.hub->zev895video);
    // Checked straight after the press: the handle is at its new angle at once, with no swing to
    // wait for.
    EXPECT_LT(engine::angleBetween(lever->transform().localRotation(), engine::Quat::euler({-90, 0, 0})), 1e-3f);
    EXPECT_EQ(r.heardSince(before, r.player->name()), std::vector<std::string>{"LeverFlip"});
    r.world().runFrames(2);
    r.use();
    EXPECT_EQ(lever->rotationX, 90);
    EXPECT_TRUE(r.hub->zev895video);
}

TEST(FacilityDevices, TheDrinkMachineAnswersOutOfRangeAndPoursADrinkTheGameKnows) {
    DeviceRun& r = run();
    engine::Transform* root = r.room("room2cafeteria").transform().find("294");
    ASSERT_TRUE(root);
    auto* machine = root->gameObject().getComponent<devices::ZEV294>();
    ASSERT_TRUE(machine && machine->cup);
    const Vec3 at = root->position();
    r.stand(Vec3{at.x, 1.0f, at.z} + root->forward() * 1.0f, at);
    auto press = [&](int row, int column) {
        const float sx = 1280 / 800.0f, sy = 720 / 480.0f;
        // Turns a key's cell into a screen point, counted from the middle of the screen. Keys are
        // 28 by 29 apart on an 800 by 480 layout, scaled here by 1.6 and 1.5, so row -3, column 1
        // is clicked at (684.8, 229.5).
        r.game->input->moveMouseTo({640 + column * 28 * sx, 360 + row * 29 * sy});
        r.game->input->pressMouseButton(0);
        r.world().runFrames(1);
        r.game->input->releaseMouseButton(0);
        r.world().runFrames(1);
    };
    // Looks each letter up in the machine's own key table, over three rows of ten cells, and
    // clicks where it is found. It relies on a letter having just one Append key: a second would
    // type it twice, and a letter without one is passed over.
    auto type = [&](const std::string& letters) {
        for (char ch : letters)
            for (int row = -2; row >= -4; --row)
                for (int column = -8; column <= 1; ++column) {
                    const devices::ZEV294Key key = devices::zev294KeyAt({row, column});
                    if (key.kind == devices::ZEV294Key::Kind::Append && key.text == std::string(1, ch)) press(row, column);
                }
    };
    machine->setEnabled(true);  // as the inventory does when the player takes the machine
    r.world().runFrames(1);
    EXPECT_TRUE(machine->panel294->activeSelf());
    EXPECT_FALSE(r.hub->input->activeSelf()) << "the play controls give way to the panel";
    type("WAX");  // no drink of the game's list
    press(-3, 1);
    EXPECT_EQ(machine->text->text, "OUT OF RANGE");
    r.world().runFor(4.1);
    EXPECT_EQ(machine->text->text, "");

    type("TEA");
    // Marked after the typing, so only what the last key sets off is searched for the pouring
    // sound.
    const std::size_t before = r.soundsSoFar();
    press(-3, 1);
    EXPECT_EQ(machine->text->text, "DISPENSING...");
    EXPECT_TRUE(anyStartsWith(r.heardSince(before, r.player->name()), "dispense"));
    EXPECT_EQ(r.hub->usehand.get() && r.hub->usehand->activeInHierarchy(), true) << "the poured cup waits to be taken";
    // What the hand now offers lies exactly where the machine's cup stands.
    EXPECT_LT(engine::distance(r.hub->usehand->transform().position(), machine->cup->transform().position()), 1e-3f);
    r.world().runFor(6);
    EXPECT_FALSE(machine->panel294->activeSelf()) << "closed when the pour is over";
    // The panel and the play controls change places again, which also leaves the shared game
    // playable.
    EXPECT_TRUE(r.hub->input->activeSelf());
}

}  // namespace
