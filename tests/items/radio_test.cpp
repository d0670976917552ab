// The radio: five channels with P and O, the marquee, and the broadcasts that
// count up frame by frame on channels 3 to 5.
#include <gtest/gtest.h>

#include "engine/ui/graphic.hpp"
#include "items/radio.hpp"
#include "testkit/items/inventory_scene.hpp"
#include "testkit/squad/fake_squad.hpp"

namespace {

using itemstest::InventoryScene;
using worldtest::clip;

// Fills the sound lists first and switches the radio on afterwards, because the radio may look for
// its clips as soon as it starts. One frame then lets it begin before a test reads it. The clips
// have names of their own, so a test can tell from the history which broadcast was heard. The
// radio pointer refers to a component of the scene's world and is valid only as long as the scene.
struct RadioScene : InventoryScene {
    items::Radio* radio = nullptr;
    RadioScene() {
        content::GameModSounds& s = sounds();
        s.RadioStatic = clip("static");
        s.RadioSFX = {clip("OhGod"), clip("RadioAlarm")};
        for (int n = 0; n <= 8; ++n) s.RadioSFX2.push_back(clip("zevradio" + std::to_string(n), 30));
        for (int n = 1; n <= 4; ++n) s.RadioChatterSFX.push_back(clip("Chatter" + std::to_string(n)));
        for (int n = 1; n <= 4; ++n) s.RadioFranklinSFX.push_back(clip("franklin" + std::to_string(n)));
        s.ZEV035RadioHelp = {clip("RadioHelp1"), clip("RadioHelp2")};
        for (int n = 1; n <= 7; ++n) s.mtfRandomSFX.push_back(clip("Random" + std::to_string(n)));
        status->ChangeItem(2, 1);
        radio = status->radio->getComponent<items::Radio>();
        world.runFrames(1);
    }
    void toChannel(int channel) {
        // Steps upwards only, so asking for a lower channel does nothing. The bound on the presses
        // keeps a dial that does not move from looping for ever.
        for (int i = 0; i < items::Radio::kChannels && radio->channel < channel; ++i) press(engine::KeyCode::P);
    }
    std::string marquee() const { return radio->textSTR->text; }
    std::vector<std::string> heard() { return clipsStartedOn("RadioObj"); }
};

TEST(Radio, ItStartsOnTheFirstChannelWithItsStaticAndScrollsItsText) {
    RadioScene r;
    EXPECT_EQ(r.radio->channel, 0);
    EXPECT_EQ(r.radio->textN->text, "1");
    EXPECT_EQ(r.radio->textCHN->text, "CHN");
    EXPECT_EQ(r.marquee(), " ");
    EXPECT_TRUE(r.radio->input->activeSelf());
    EXPECT_EQ(r.heard(), (std::vector<std::string>{"static"}));
    // The marquee moves every half second, and each time checked here lies just past such a step.
    // The single blank is used up at 0.5, the text is loaded behind eight more blanks at 1.0, and
    // one character has gone from its front at 1.5.
    r.runUntil(0.52);
    EXPECT_EQ(r.marquee(), "");
    r.runUntil(1.02);
    EXPECT_EQ(r.marquee(), "        " + items::channelText(0));
    EXPECT_EQ(items::channelText(0), "        USER TRACK PLAYER - NOT ENABLED     ");
    r.runUntil(1.52);
    EXPECT_EQ(r.marquee(), "       " + items::channelText(0));
    // Switched off, its controls go; switched on again it starts over on the first channel.
    r.toChannel(2);
    // Choosing the value that is already on switches the radio off. The same call again switches
    // it back on.
    r.status->ChangeItem(2, 1);
    EXPECT_FALSE(r.radio->input->activeSelf());
    r.status->ChangeItem(2, 1);
    EXPECT_EQ(r.radio->channel, 0);
}

TEST(Radio, POandTheEndsOfTheDial) {
    RadioScene r;
    r.press(engine::KeyCode::O);
    EXPECT_EQ(r.radio->channel, 0);
    // Four presses reach the last channel, index 4, and the fifth changes nothing. The display
    // shows the index plus one, so it reads 5.
    for (int i = 0; i < 5; ++i) r.press(engine::KeyCode::P);
    EXPECT_EQ(r.radio->channel, 4);
    EXPECT_EQ(r.radio->textN->text, "5");
    r.press(engine::KeyCode::O);
    EXPECT_EQ(r.radio->channel, 3);
    // strtemp holds the whole text of the channel, while the marquee shows it already shifted.
    EXPECT_EQ(r.radio->strtemp, items::channelText(3));
    EXPECT_EQ(items::channelText(3).substr(0, 14), "             E");
    EXPECT_EQ(items::channelText(4), "");
}

TEST(Radio, TheAlarmAndTheStationSoundOnTheirChannels) {
    RadioScene r;
    r.toChannel(1);
    r.world.runFrames(1);
    EXPECT_EQ(r.heard().back(), "RadioAlarm");
    r.toChannel(2);
    r.world.runFrames(1);
    // Any of the station's nine clips will do, so only the part of the name they share is
    // compared.
    EXPECT_EQ(r.heard().back().substr(0, 8), "zevradio");
    // Leaving the alarm's channel silences its source, so two channels do not sound together.
    EXPECT_FALSE(r.radio->sources[1]->isPlaying());
}

TEST(Radio, TheEmergencyChannelCarriesTheSquadOnlyOnceItHasCome) {
    RadioScene r;
    r.toChannel(3);
    // Set just below the broadcast. Without a squad the count must stay at 39 through 200 frames,
    // so it is the squad's arrival and not the time on the channel that lets it go on.
    r.radio->state3 = 39;
    r.world.runFrames(200);
    EXPECT_EQ(r.radio->state3, 39);
    r.world.createObject("Squad").addComponent<testkit::FakeSquadArrival>().ntf_spawned = true;
    // Stops as soon as the count moves. The cap only ends the loop if it never does, and the check
    // below then fails.
    for (int i = 0; i < 2000 && r.radio->state3 == 39; ++i) r.world.step(engine::World::kHeadlessStep);
    r.world.runFrames(1);
    EXPECT_EQ(r.radio->state3, 41);
    EXPECT_EQ(r.heard().back(), "Random1");
}

TEST(Radio, TheVoiceChannelPlaysItsBroadcastsInTurnAndGoesOnWhereItStopped) {
    RadioScene r;
    r.toChannel(4);
    EXPECT_EQ(r.marquee(), " ");
    // Starts close to the second chatter broadcast, so the test need not sit through the ones
    // before it.
    r.radio->state4 = 99;
    for (int i = 0; i < 5000 && r.radio->state4 < 101; ++i) r.world.step(engine::World::kHeadlessStep);
    r.world.runFrames(1);
    EXPECT_EQ(r.radio->state4, 101);
    EXPECT_EQ(r.clipsStartedOn("RadioObj").back(), "Chatter2");
    EXPECT_EQ(r.radio->sources[4]->clip()->name, "Chatter2");
    // The O below leaves for channel 3, and 300 frames there must not move this count. It belongs
    // to channel 4 and runs only while that channel is tuned in.
    r.radio->state4 = 120;
    r.press(engine::KeyCode::O);
    r.world.runFrames(300);
    EXPECT_EQ(r.radio->state4, 120);
    r.press(engine::KeyCode::P);
    for (int i = 0; i < 20000 && r.radio->state4 < 159; ++i) r.world.step(engine::World::kHeadlessStep);
    r.world.runFrames(1);
    // This broadcast sounds from sources[2], whereas Chatter2 was found on sources[4]: one channel
    // uses more than one source.
    EXPECT_EQ(r.radio->sources[2]->clip()->name, "franklin1");
}

TEST(Radio, TheFirstCallWaitsWhileTheOldCreatureIsCaptured) {
    for (bool captured : {false, true}) {
        SCOPED_TRACE(captured);
        RadioScene r;
        r.world.createObject("106").addComponent<testkit::FakeOldCreature>().captured = captured;
        r.toChannel(4);
        // From 9 to 11 the count passes the first call. It reaches 11 in both cases, so the
        // capture silences the clip without holding up the broadcasts after it.
        r.radio->state4 = 9;
        for (int i = 0; i < 5000 && r.radio->state4 < 11; ++i) r.world.step(engine::World::kHeadlessStep);
        r.world.runFrames(1);
        EXPECT_EQ(r.radio->state4, 11);
        // The whole history is searched, because other clips of the radio may come before or after
        // the call.
        const auto heard = r.heard();
        EXPECT_EQ(std::count(heard.begin(), heard.end(), "OhGod"), captured ? 0 : 1);
    }
}

}  // namespace
