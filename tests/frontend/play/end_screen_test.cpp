// The end screen's timeline for each ending: the light switch and the
// end-of-game achievements at once, the ending's clip 2 s later, the run's
// statistics and the end menu 2 s after that.
#include <gtest/gtest.h>

#include "frontend/achievements/achievements.hpp"

#include "engine/ui/graphic.hpp"
#include "frontend/console/console_state.hpp"
#include "play_scene.hpp"
#include "testkit/refiner/fake_refiner.hpp"
#include "world/music/ambience.hpp"

namespace {

using playtest::PlayScene;

// Runs the end screen against recorded sounds and a fake achievement registry, then reads back
// clips, grants and the final text at chosen moments. The fixture fills in all that Show draws on,
// so a test just picks an ending and advances the world's clock. Times are measured from a value
// taken right before Show, and the checks sit slightly before or after the 2 and 4 second marks to
// allow for frame length.
struct EndScene {
    PlayScene p;
    frontend::EndScreen& end = *p.screens.end;
    testkit::FakeAchievements* achievements = nullptr;
    frontend::ConsoleState* console = nullptr;
    engine::Handle<engine::GameObject> ambience;

    EndScene() {
        auto& sounds = p.s.sounds();
        sounds.LightSFX = worldtest::clip("SFX/General/LightSwitch");
        // The ending's number is the index into this list, so the order counts: ending 2 plays
        // EndingB3 and ending 3 plays EndingB2.
        sounds.endings = {worldtest::clip("SFX/Ending/GateA/EndingA1", 10), worldtest::clip("SFX/Ending/GateA/EndingA2", 10),
                          worldtest::clip("SFX/Ending/GateB/EndingB3", 10), worldtest::clip("SFX/Ending/GateB/EndingB2", 10)};
        // The play screens bring the game's own registry; this one records what the end grants.
        for (frontend::Achievements* real : p.s.world.findObjectsOfType<frontend::Achievements>(true)) p.s.world.destroy(*real);
        achievements = &p.s.world.createObject("Achievements").addComponent<testkit::FakeAchievements>();
        // Four known ids give the total in the statistics. The end grants the first two at most;
        // the others must stay ungranted.
        achievements->ids = {"console", "055", "pd", "008"};
        console = &p.s.hub->gameObject().addComponent<frontend::ConsoleState>();
        auto& music = p.s.world.createObject("Ambience");
        music.addComponent<world::Ambience>();
        ambience = &music;
        // These counts come back in the statistics as "4/10" rooms and, from the refiner below, 3
        // items.
        p.s.hub->roomsCount = 10;
        p.s.hub->roomsFounded = 4;
        p.s.world.createObject("914").addComponent<testkit::FakeRefiner>().itemsRefined = 3;
        // One frame so that the registries destroyed above are gone before a test calls Show.
        p.step();
    }
    const std::string& text() const { return end.Text->text; }
};

TEST(EndScreen, EachEndingPlaysItsOwnClipAfterTheLightSwitch) {
    const char* clips[] = {"SFX/Ending/GateA/EndingA1", "SFX/Ending/GateA/EndingA2", "SFX/Ending/GateB/EndingB3",
                           "SFX/Ending/GateB/EndingB2"};
    for (int ending = 0; ending < 4; ++ending) {
        EndScene e;
        const double at = e.p.s.world.time().time;
        e.end.Show(ending);
        e.p.step();
        EXPECT_EQ(e.p.s.clipsStartedOn("EndScreen"), std::vector<std::string>{"SFX/General/LightSwitch"});
        e.p.s.runUntil(at + 2.05);
        EXPECT_EQ(e.p.s.clipsStartedOn("EndScreen"),
                  (std::vector<std::string>{"SFX/General/LightSwitch", clips[ending]}))
            << ending;
    }
}

TEST(EndScreen, DarkensTheLevelGrantsTheEndAchievementsThenShowsTheStatistics) {
    EndScene e;
    const double at = e.p.s.world.time().time;
    e.end.Show(0);
    EXPECT_TRUE(e.end.ES->activeSelf());
    EXPECT_FALSE(e.p.rooms->activeSelf());
    EXPECT_FALSE(e.p.hud.input->activeSelf());
    // Checked before any step: the grants happen inside Show itself and do not wait for the
    // timeline.
    EXPECT_EQ(e.achievements->granted, (std::vector<std::string>{"console", "055"}));
    e.p.step();
    // The handle turns empty once its object is destroyed, so this shows that the ambience was
    // removed and not merely silenced.
    EXPECT_FALSE(e.ambience);
    EXPECT_EQ(e.p.timeScale(), 1);

    // Just before the last stage the text still holds its raw placeholder, so the statistics are
    // filled in together with the menu's appearance.
    e.p.s.runUntil(at + 3.9);
    EXPECT_FALSE(e.end.Menu->activeSelf());
    EXPECT_NE(e.text().find("ROOM_COUNT"), std::string::npos);
    e.p.s.runUntil(at + 4.05);
    EXPECT_TRUE(e.end.Menu->activeSelf());
    EXPECT_EQ(e.text(), "THE END\n\nRooms found: 4/10\nItems refined: 3\nAchievements: 2 of 4");

    // The run ends once.
    e.end.Show(1);
    // The second Show asks for another ending, yet the list still has its two entries: nothing was
    // granted again.
    EXPECT_EQ(e.achievements->granted.size(), 2u);
}

TEST(EndScreen, AGameThatUsedTheConsoleOnlyEarns055AndRoomsFoundNeverPassTheTotal) {
    EndScene e;
    e.console->console_used = true;
    // More rooms found than exist: 12 of 10 must be reported as 10/10.
    e.p.s.hub->roomsFounded = 12;
    // Replaces the template before Show reads it. The repeated placeholder checks that every
    // occurrence is filled in, not just the first.
    e.end.Text->text = "ROOM_COUNT ROOM_COUNT ALL_ACHIEVEMENTS";
    const double at = e.p.s.world.time().time;
    e.end.Show(3);
    EXPECT_EQ(e.achievements->granted, std::vector<std::string>{"055"});
    e.p.s.runUntil(at + 4.05);
    EXPECT_EQ(e.text(), "10/10 10/10 4");
}

TEST(EndScreen, AnEndingWithoutAClipStillShowsTheStatistics) {
    EndScene e;
    const double at = e.p.s.world.time().time;
    // There are four clips, indices 0 to 3, so 7 is out of range: the clip is skipped but the
    // timeline carries on to the menu.
    e.end.Show(7);
    e.p.s.runUntil(at + 4.05);
    EXPECT_EQ(e.p.s.clipsStartedOn("EndScreen"), std::vector<std::string>{"SFX/General/LightSwitch"});
    EXPECT_TRUE(e.end.Menu->activeSelf());
}

}  // namespace
