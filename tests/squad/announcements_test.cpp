// The squad's arrival and its announcements: order and times, the places
// where nothing is heard, and the resumption after a load.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "squad/api/squad_services.hpp"
#include "squad_scene.hpp"
#include "world/room_names.hpp"

namespace squadtest {
namespace {

using squad::NTFAnnouncment;

// A soldier as the arrival sees it: a dormant component on an object tagged "MTF1".
struct DormantSoldier : engine::Component, squad::NTFAI_improvedService {
    // The getters give fixed values and the setters drop what they are given, so nothing the
    // arrival might set through the service is kept here. What a test can observe is whether the
    // component was enabled.
    int getNumber() const override { return 0; }
    void setNumber(int) override {}
    bool getZev173Detected() const override { return false; }
    void setZev173Detected(bool) override {}
    bool getZev173OnMe() const override { return false; }
    void setZev173OnMe(bool) override {}
    bool getZev173Captured() const override { return false; }
    void setZev173Captured(bool) override {}
};

// The squad scene with a player at the origin and one frame already run. A test that calls
// arrive() straight away therefore has the arrival at nearly time zero, and the times it hands to
// heardBy read as seconds since the arrival.
struct Announcing : SquadScene {
    Announcing() {
        addPlayer({0, 0, 0});
        world.runFrames(1);
    }
    void arrive() { announcements->Arrive(*player.object); }
    // Steps to the time since the start and returns what the loudspeaker has said by then.
    std::vector<std::string> heardBy(double seconds) {
        // The argument is a point on the world's clock, not a duration: heardBy(100.1) after
        // heardBy(99.9) runs just 0.2 s. Times must therefore rise from call to call. The result
        // is the whole log since the start, so back() gives the newest announcement and size() the
        // total.
        world.runFor(seconds - world.time().time);
        return heard();
    }
    // Seven flags: the two follow-ups at 0 and 1, then the threats in the order of kThreats, so
    // that threat k has its flag at 2 + k.
    std::vector<bool> flags() const { return announcements->getRunned(); }
};

// These must stay the same names as the threat clips SquadScene puts into the content, or the
// comparisons below fail for a reason that has nothing to do with the sequence.
const std::vector<std::string> kThreats = {"ThreatAnnounc1", "ThreatAnnounc2", "ThreatAnnounc3", "ThreatAnnouncPossession",
                                           "ThreatAnnouncFinal"};

TEST(SquadArrival, OnlyThePlayersFirstPassageBringsTheSquad) {
    Announcing a;
    engine::GameObject& soldier = a.world.createObject("Soldier");
    soldier.setTag("MTF1");
    auto& ai = soldier.addComponent<DormantSoldier>();
    // Disabled by hand, so that its being enabled later can be put down to the player's arrival.
    ai.setEnabled(false);
    engine::GameObject& creature = a.world.createObject("Creature");
    creature.setTag("zev049");

    // The creature goes first, while nothing has arrived yet: had any object counted, the flag and
    // the soldier would both have changed here.
    a.announcements->Arrive(creature);
    EXPECT_FALSE(a.announcements->getNtf_spawned());
    EXPECT_FALSE(ai.enabled());

    a.arrive();
    a.world.runFrames(1);
    EXPECT_TRUE(a.announcements->getNtf_spawned());
    EXPECT_TRUE(ai.enabled());
    EXPECT_EQ(a.clipsStartedOn("ArrivalSource"), (std::vector<std::string>{"Announc"}));

    // A second passage neither plays the arrival again nor starts a second sequence.
    a.arrive();
    EXPECT_EQ(a.clipsStartedOn("ArrivalSource").size(), 1u);
    // A second sequence would have begun about a frame after the first and said its own
    // AnnouncAfter1 soon after 100 s. Looking at 100.5 leaves time for that duplicate to show in
    // the list.
    EXPECT_EQ(a.heardBy(100.5), (std::vector<std::string>{"AnnouncAfter1"}));
}

// The timeline is 100 s and 200 s for the follow-ups, then 250, 300, 350, 400 and 450 s for the
// threats. Each moment is checked from both sides, shortly before and shortly after it.
TEST(SquadAnnouncements, FollowUpsThenEveryThreatClipOnceEveryFiftySeconds) {
    Announcing a;
    a.arrive();
    EXPECT_TRUE(a.heardBy(99.9).empty());
    EXPECT_EQ(a.heardBy(100.1), (std::vector<std::string>{"AnnouncAfter1"}));
    EXPECT_EQ(a.heardBy(199.9).size(), 1u);
    EXPECT_EQ(a.heardBy(200.1).back(), "AnnouncAfter2");
    EXPECT_EQ(a.heardBy(249.9).size(), 2u);
    for (int k = 0; k < 5; ++k) {
        // For k = 0 the count is 3 at 250.5 and still 3 at 299.5; for k = 4 it is 7 at 450.5 and
        // at 499.5. The pair of checks proves one new clip per interval, neither early nor
        // doubled.
        EXPECT_EQ(a.heardBy(250.5 + 50 * k).size(), 3u + static_cast<std::size_t>(k)) << k;
        EXPECT_EQ(a.heardBy(299.5 + 50 * k).size(), 3u + static_cast<std::size_t>(k)) << k;
    }
    // Drawn from every entry, the last and the unnumbered ones too, each once.
    const std::vector<std::string> heard = a.heard();
    // Skips the two follow-ups. The threats come in a random order, so both lists are sorted
    // before they are compared; equal lists then mean no clip missing and none repeated.
    std::vector<std::string> threats(heard.begin() + 2, heard.end());
    std::sort(threats.begin(), threats.end());
    std::vector<std::string> all = kThreats;
    std::sort(all.begin(), all.end());
    EXPECT_EQ(threats, all);
    // With the five threats used up the sequence falls silent instead of starting over, even 550 s
    // after the last one.
    EXPECT_EQ(a.heardBy(1000).size(), 7u);
    EXPECT_EQ(a.flags(), std::vector<bool>(7, true));
}

TEST(SquadAnnouncements, AnyEntryOfTheListMayComeFirst) {
    std::set<std::string> first;
    for (std::uint64_t seed = 0; seed < 20; ++seed) {
        Announcing a;
        // Seeded after the scene is built and before the arrival, so the draw of the first threat
        // depends on the loop's seed. The seeds are fixed, so the outcome is the same on each run.
        a.world.random().seed(seed);
        a.arrive();
        // At 250.5 s the log holds the two follow-ups and one threat, so back() is the first
        // threat drawn.
        first.insert(a.heardBy(250.5).back());
    }
    EXPECT_EQ(first, std::set<std::string>(kThreats.begin(), kThreats.end()));
}

TEST(SquadAnnouncements, NothingIsHeardOutOfEarshotButTheFlagIsSetAllTheSame) {
    namespace rooms = world::rooms;
    struct Case {
        const char* room;
        bool heard;
    };
    // The last case is the control: an ordinary room where the same steps must be heard.
    for (const Case c : {Case{rooms::kPocketDimension, false}, Case{rooms::kForest, false}, Case{rooms::kOtherDimension, false},
                         Case{"room2closets", true}}) {
        Announcing a;
        a.arrive();
        a.hub->roomName = c.room;
        EXPECT_EQ(a.heardBy(100.1).size(), c.heard ? 1u : 0u) << c.room;
        EXPECT_TRUE(a.flags()[NTFAnnouncment::kAfter1]) << c.room;
        // Back within earshot before the second follow-up is due. Hearing AnnouncAfter2 at 200 s
        // shows that the muted announcement used up its turn and was not put off.
        a.hub->roomName = "room2closets";
        EXPECT_EQ(a.heardBy(200.1).back(), "AnnouncAfter2") << c.room;
        // The capture's announcement keeps out of the same places.
        a.hub->roomName = c.room;
        a.announcements->ZEV173Captured();
        a.world.runFrames(1);
        // In a muted room the newest entry stays AnnouncAfter2, so the comparison is false there,
        // as c.heard is; in the ordinary room it becomes the capture's clip.
        EXPECT_EQ(a.heard().back() == "Announc173Contain", c.heard) << c.room;
    }
}

TEST(SquadAnnouncements, TheCaptureCutsOffAThreatOnTheSameLoudspeaker) {
    Announcing a;
    a.arrive();
    // Stops 0.1 s after the first threat begins, while its clip still runs. The assertion that
    // follows guards this, since without a playing clip there would be nothing to cut off.
    a.heardBy(250.1);
    ASSERT_TRUE(a.announcements->audio->isPlaying());
    a.announcements->ZEV173Captured();
    a.world.runFrames(1);
    EXPECT_EQ(a.heard().back(), "Announc173Contain");
    // The log tells that the capture's clip was started; the source's own clip tells that it
    // replaced the threat there.
    EXPECT_EQ(a.announcements->audio->clip()->name, "Announc173Contain");
}

TEST(SquadAnnouncements, ALoadResumesFromItsFlagsWithAFreshFirstWait) {
    struct Case {
        const char* what;
        std::vector<bool> flags;
        bool arrived;
        double firstAfterLoad;  // seconds to the first announcement; 0: none
        std::string first;      // what it is, "threat" for any threat clip
        // The threats whose flags are already set in the case. In {true, true, false, true, ...}
        // index 3 is set, and 3 - 2 = 1 is ThreatAnnounc2.
        std::vector<std::string> neverHeard;
    };
    const Case cases[] = {
        {"before the follow-ups", {false, false, false, false, false, false, false}, true, 100, "AnnouncAfter1", {}},
        {"after one threat", {true, true, false, true, false, false, false}, true, 50, "threat", {"ThreatAnnounc2"}},
        {"after two threats",
         {true, true, true, true, false, false, false},
         true,
         50,
         "threat",
         {"ThreatAnnounc1", "ThreatAnnounc2"}},
        {"a save from before the squad came", {false, false, false, false, false, false, false}, false, 0, "", {}},
    };
    for (const Case& c : cases) {
        Announcing a;
        a.arrive();
        // The old sequence would speak at 100 s, which is 40 s after the load. That falls inside
        // the silence checked below (49.9 s or 99.9 s), so a sequence that survived the load would
        // be caught.
        a.heardBy(60);  // a sequence runs already
        // The flags and the arrival must be in place before LoadSave, which resumes from them.
        a.announcements->setRunned(c.flags);
        a.announcements->setNtf_spawned(c.arrived);
        a.announcements->LoadSave();
        a.announcements->LoadSave();  // twice: still one sequence
        const double loaded = a.world.time().time;
        if (c.firstAfterLoad == 0) {
            EXPECT_TRUE(a.heardBy(loaded + 500).empty()) << c.what;
            continue;
        }
        EXPECT_TRUE(a.heardBy(loaded + c.firstAfterLoad - 0.1).empty()) << c.what;
        const std::vector<std::string> heard = a.heardBy(loaded + c.firstAfterLoad + 0.1);
        // Exactly one: two sequences left running by the double load would both have spoken by
        // now.
        ASSERT_EQ(heard.size(), 1u) << c.what;
        if (c.first == "threat") {
            EXPECT_EQ(heard[0].rfind("ThreatAnnounc", 0), 0u) << c.what;
        } else {
            EXPECT_EQ(heard[0], c.first) << c.what;
        }
        const std::vector<std::string> all = a.heardBy(loaded + 1000);
        for (const std::string& threat : kThreats) {
            const bool loadedAsHeard = std::find(c.neverHeard.begin(), c.neverHeard.end(), threat) != c.neverHeard.end();
            // After 1000 s the sequence has run out, so each threat must have been heard once, or
            // not at all if the save had it as heard.
            EXPECT_EQ(std::count(all.begin(), all.end(), threat), loadedAsHeard ? 0 : 1) << c.what << " " << threat;
        }
    }
}

}  // namespace
}  // namespace squadtest
