// The warhead levers, the mask chamber and the doctor's chamber saved mid-way in one game and
// loaded in the next: they come back as they were and go on from there, without doing again
// what was done before the save.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "devices/door_script.hpp"
#include "devices/lever.hpp"
#include "devices/testhand.hpp"
#include "engine/physics/character_controller.hpp"
#include "events/room035.hpp"
#include "events/room049.hpp"
#include "saved_game.hpp"
#include "story/warhead_room.hpp"

namespace savetest {
namespace {

void pull(engine::World& w, devices::Lever* lever) {
    lever->Use();
    w.runFrames(1);
}

events::room049& only049(SavedGame& game) { return *game.game.world.findObjectOfType<events::room049>(true); }

bool live(const devices::DoorScript* door) {
    if (!door->gameObject().getComponentInChildren<devices::testhand>(true)) return false;
    for (const devices::testhand* button : door->gameObject().getComponentsInChildren<devices::testhand>(true))
        if (button->getDoor() != door) return false;
    return true;
}

// Its volume lies off the room's middle.
void walkIntoTheDoctorsChamber(SavedGame& game) {
    enter(game, "room049");
    only049(game).onTriggerEnter(*game.game.player()->getComponent<engine::CharacterController>());
    game.game.world.runFrames(1);
}

template <class T>
T& only(engine::World& w) {
    return *w.findObjectOfType<T>(true);
}

// The mask creature has woken, come to the glass and been gassed
// once; the doctor's chamber has blacked out, its generator runs again with the elevators' power
// off, and the doctor has come up already.
void chambersUnderWay(SavedGame& first) {
    engine::World& w = first.game.world;
    enter(first, "room035");
    auto& mask = only<events::room035>(w);
    ASSERT_EQ(mask.getEventState(), events::room035::kPuzzle);
    w.runFor(8);
    ASSERT_FALSE(mask.walk);
    pull(w, mask.gasLever.get());
    w.runFor(1);
    pull(w, mask.gasLever.get());
    ASSERT_EQ(mask.gasTimes, 1);

    walkIntoTheDoctorsChamber(first);
    auto& doctor = only<events::room049>(w);
    ASSERT_TRUE(doctor.first);
    pull(w, doctor.generatorLever.get());  // the elevators' power stays off, as a new game has it
    ASSERT_TRUE(doctor.generatorsEnabled);
    ASSERT_FALSE(doctor.elevatorsPowerEnabled);
    doctor.zev049Spawned = true;
}

// Lines of the two records that differ.
std::vector<std::string> differences(const std::string& saved, const std::string& loaded) {
    std::istringstream a(saved), b(loaded);
    std::vector<std::string> out;
    std::string x, y;
    while (true) {
        const bool moreA = static_cast<bool>(std::getline(a, x));
        const bool moreB = static_cast<bool>(std::getline(b, y));
        if (!moreA && !moreB) return out;
        if (!moreA) x.clear();
        if (!moreB) y.clear();
        if (x != y) out.push_back(x + "  ->  " + y);
    }
}

// Saved in one game after `setUp` and loaded into the next from its pause menu: the lines of the
// record that differ once the level is rebuilt and its objects have started.
std::vector<std::string> savedAndLoaded(SavedGame& next, const std::function<void(SavedGame&)>& setUp) {
    std::string saved;
    {
        SavedGame first;
        if (!first.play("42")) return {"the first game did not start"};
        setUp(first);
        if (::testing::Test::HasFatalFailure()) return {"not set up"};
        if (!first.save()->Save()) return {"not saved: " + first.save()->failure()};
        saved = first.recordText();
    }
    if (!next.play("777")) return {"the next game did not start"};
    engine::World& w = next.game.world;
    next.save()->Load();
    for (int i = 0; i < 400 && next.save()->isRoutineRunning("RebuildLevel"); ++i) w.step(engine::World::kHeadlessStep);
    w.runFrames(2);
    return differences(saved, next.recordText());
}

TEST(SavedChambers, TheWarheadFlagsComeBackWithTheirLeversAndTheRoomsPollKeepsThem) {
    // The levers start up, so the room's poll would give both flags on; a fresh room has both off.
    for (bool on : {true, false}) {
        SCOPED_TRACE(on);
        DataFolderSandbox data(std::string("warheads") + (on ? "on" : "off"));
        SavedGame next;
        EXPECT_EQ(savedAndLoaded(next, [on](SavedGame& first) { only<story::room2nuclear>(first.game.world).ChangeState(on, on); }),
                  std::vector<std::string>{});
        ASSERT_TRUE(next.finishLoad());
        next.game.world.runFor(6);
        auto& warheads = only<story::room2nuclear>(next.game.world);
        EXPECT_EQ(warheads.AWEnabled, on);
        EXPECT_EQ(warheads.OWEnabled, on);
        EXPECT_EQ(warheads.AWLever->rotationX, on ? 90 : -90);
        EXPECT_EQ(warheads.OWLever->rotationX, on ? 90 : -90);
    }
}

TEST(SavedChambers, ComeBackAsTheyWereSavedAndGoOnFromThereWithoutDoingAgainWhatWasDone) {
    DataFolderSandbox data("chambers");
    SavedGame next;
    engine::World& w = next.game.world;
    EXPECT_EQ(savedAndLoaded(next, chambersUnderWay), std::vector<std::string>{});

    auto& doctor = only<events::room049>(w);
    EXPECT_EQ(doctor.generatorLever->rotationX, doctor.generatorLever->maxRotation);
    EXPECT_EQ(doctor.elevatorsPowerLever->rotationX, doctor.elevatorsPowerLever->maxRotation);
    EXPECT_FALSE(doctor.elevatorsPowerEnabled);
    EXPECT_TRUE(doctor.generatorsEnabled);
    EXPECT_TRUE(doctor.first);
    EXPECT_TRUE(doctor.zev049Spawned) << "the doctor came up before the save, once a game";

    ASSERT_TRUE(next.finishLoad());

    enter(next, "room035");
    auto& mask = only<events::room035>(w);
    w.runFor(1);
    EXPECT_EQ(mask.getEventState(), events::room035::kPuzzle);
    EXPECT_FALSE(mask.walk) << "the creature stays at the glass";
    pull(w, mask.gasLever.get());
    EXPECT_EQ(mask.gasTimes, 2) << "the second gassing";

    walkIntoTheDoctorsChamber(next);
    EXPECT_FALSE(doctor.isInvoking("FadeLightsDown")) << "no second black-out";
    ASSERT_FALSE(doctor.doors.empty());
    for (const auto& door : doctor.doors) EXPECT_TRUE(live(door.get())) << "the generator powers the doors";
}

}  // namespace
}  // namespace savetest
