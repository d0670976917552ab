/*
 * Runs a five-channel radio on five audio sources. A key press changes the channel number, and
 * SelectChannel then silences everything, sets the marquee text and starts that channel's base
 * sound. After the keys, each update runs the tick of the current channel, if it has one: the
 * station picks a new clip when the last has ended, while the emergency and voice channels move a
 * counter forward at random and start a clip at fixed counts. The marquee scrolls on its own
 * repeating call, and the counters keep their place when the channel changes or the radio is
 * switched off.
 */
#include "items/radio.hpp"

#include <utility>

#include "content/lookup/load_files.hpp"
#include "creatures/api/creature_services.hpp"
#include "engine/core/providers.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/graphic.hpp"
#include "items/item_world.hpp"
#include "squad/api/squad_services.hpp"

namespace items {

namespace {

constexpr std::string_view kStationText = "ZEV Foundation On-Site Radio";
constexpr std::string_view kEmergencyText =
    "EMERGENCY CHANNEL - RESERVED FOR COMMUNICATION IN THE EVENT OF A DREVANOK";

// Both counts must be zero or more: a negative one would turn into a huge length in the cast.
std::string padded(std::string_view text, int before, int after) {
    return std::string(static_cast<std::size_t>(before), ' ') + std::string(text) + std::string(static_cast<std::size_t>(after), ' ');
}

// The squad's messages on the emergency channel, each at one count.
constexpr std::pair<int, const char*> kSquadMessages[] = {{40, "Random1"},   {400, "Random2"},  {800, "Random3"},
                                                           {1200, "Random4"}, {1600, "Random5"}, {2000, "Random6"},
                                                           {2400, "Random7"}};

enum class VoiceList { Chatter, Franklin, Help };
// One clip of the voice channel: it starts when state4 equals `at`, on the source with that index
// in `sources`.
struct VoiceBroadcast {
    int at;
    const char* clip;
    VoiceList list;
    int source;
};
// Keep the counts ascending and more than one apart. A clip that starts moves state4 to its count
// plus one, so an entry at that very count would start in the same pass and could replace it.
constexpr VoiceBroadcast kVoiceBroadcasts[] = {
    {100, "Chatter2", VoiceList::Chatter, 4},   {158, "franklin1", VoiceList::Franklin, 2},
    {200, "Chatter4", VoiceList::Chatter, 2},   {260, "RadioHelp1", VoiceList::Help, 2},
    {300, "Chatter1", VoiceList::Chatter, 2},   {350, "franklin2", VoiceList::Franklin, 2},
    {400, "RadioHelp2", VoiceList::Help, 2},    {450, "franklin3", VoiceList::Franklin, 2},
    {600, "franklin4", VoiceList::Franklin, 2},
};

// Returns a reference into the content set, so no list is copied. Help falls under the default,
// which gives every path a return.
const std::vector<engine::AudioClipPtr>& listOf(const content::GameModSounds& sounds, VoiceList list) {
    switch (list) {
        case VoiceList::Chatter: return sounds.RadioChatterSFX;
        case VoiceList::Franklin: return sounds.RadioFranklinSFX;
        default: return sounds.ZEV035RadioHelp;
    }
}

}  // namespace

// Channel 4 has no text of its own and gets the empty string, so its marquee stays blank.
std::string channelText(int channel) {
    switch (channel) {
        case 0: return padded("USER TRACK PLAYER - NOT ENABLED", 8, 5);
        case 1: return padded("WARNING - DREVANOK", 8, 10);
        case 2: return padded(kStationText, 8, 10);
        case 3: return padded(kEmergencyText, 13, 9);
        default: return {};
    }
}

// invokeRepeating in onEnable asks for the method by this name, so the two strings must stay the
// same.
void Radio::describeMethods(engine::MethodTable& m) const { m.add("ScrollMarquee", &Radio::ScrollMarquee); }

void Radio::onEnable() {
    // The static and the alarm get their clips before the first channel
    // starts, so the radio sounds from its first switch-on.
    if (const content::GameModSounds* sounds = activeSounds(world())) {
        if (sources[0]) sources[0]->setClip(sounds->RadioStatic);
        if (sources[1]) sources[1]->setClip(content::LoadFiles::GetClip(sounds->RadioSFX, "RadioAlarm"));
    }
    // The station's source is left out: stationTick waits for its clip to end before it draws the
    // next.
    for (int i : {0, 1})
        if (sources[static_cast<std::size_t>(i)]) sources[static_cast<std::size_t>(i)]->setLoop(true);
    if (textCHN) textCHN->text = "CHN";
    channel = 0;
    SelectChannel();
    if (input) input->setActive(true);
    // onEnable runs again at each switch-on, but the repeating call is requested once; the flag is
    // not cleared in onDisable.
    if (!scrolling_) {
        scrolling_ = true;
        invokeRepeating("ScrollMarquee", kScrollSeconds, kScrollSeconds);
    }
}

void Radio::onDisable() {
    if (input) input->setActive(false);
}

void Radio::PauseAllSources() {
    for (const auto& source : sources)
        if (source) source->pause();
}

// `channel` must already be 0 to 4. Pausing comes before play, or the new channel's own sound
// would be paused with the rest. Channels 0, 3 and 4 share the static on source 0.
void Radio::SelectChannel() {
    if (textSTR) textSTR->text = " ";
    if (textN) textN->text = std::to_string(channel + 1);
    PauseAllSources();
    strtemp = channelText(channel);
    const int sounding = channel == 1 ? 1 : channel == 2 ? 2 : 0;
    if (auto& source = sources[static_cast<std::size_t>(sounding)]) source->play();
}

// Drops one character per call and refills once the text is empty. Channel 0's text is 44
// characters, 52 with the eight blanks, so at half a second each it takes 26 seconds to run out. A
// new strtemp shows at the next refill.
void Radio::ScrollMarquee() {
    if (!textSTR) return;
    std::string& text = textSTR->text;
    if (!text.empty()) {
        text.erase(0, 1);
    } else {
        text = std::string(8, ' ') + strtemp;
    }
}

void Radio::update() {
    if (auto* in = world().system<engine::Input>()) {
        // The two limits keep the channel within 0 to 4 with no wrap from end to end.
        if (in->getKeyDown(engine::KeyCode::P) && channel <= 3) {
            ++channel;
            SelectChannel();
        }
        if (in->getKeyDown(engine::KeyCode::O) && channel >= 1) {
            --channel;
            SelectChannel();
        }
    }
    switch (channel) {
        case 2: stationTick(); break;
        case 3: emergencyTick(); break;
        case 4: voiceTick(); break;
        default: break;
    }
}

void Radio::playOn(int source, const engine::AudioClipPtr& clip) {
    auto& s = sources[static_cast<std::size_t>(source)];
    if (!s) return;
    s->setClip(clip);
    s->play();
}

void Radio::stationTick() {
    strtemp = channelText(2);
    auto& station = sources[2];
    const content::GameModSounds* sounds = activeSounds(world());
    if (!station || station->isPlaying() || !sounds) return;
    const int clip = drawBetween(world().random(), 0, 8);
    playOn(2, content::LoadFiles::GetClip(sounds->RadioSFX2, "zevradio" + std::to_string(clip)));
}

void Radio::emergencyTick() {
    strtemp = channelText(3);
    auto* squad = engine::findProvider<squad::SquadArrivalService>(world());
    if (!squad || !squad->getNtf_spawned()) return;
    // Draws below 1 add nothing, so the count rises by at most one per update and can't jump over
    // a message. It rises only while this channel is selected and the squad has come.
    state3 += std::max(0, drawBetween(world().random(), -10, 1));
    const content::GameModSounds* sounds = activeSounds(world());
    for (const auto& [at, clip] : kSquadMessages) {
        if (state3 != at) continue;
        // Stepping past the count makes the message start once. Left at 40, the count could stay
        // there for many updates and restart the clip in each.
        state3 = at + 1;
        if (sounds) playOn(3, content::LoadFiles::GetClip(sounds->mtfRandomSFX, clip));
    }
}

// Works like the emergency channel but without waiting for the squad, and its lower draws make the
// count rise more slowly.
void Radio::voiceTick() {
    state4 += std::max(0, drawBetween(world().random(), -50, 1));
    const content::GameModSounds* sounds = activeSounds(world());
    if (state4 == 10) {
        auto* old = engine::findProvider<creatures::ZEV106AIService>(world());
        if (old && old->getCaptured()) return;  // the first call waits for a later count
        state4 = 11;
        if (sounds) playOn(4, content::LoadFiles::GetClip(sounds->RadioSFX, "OhGod"));
        return;
    }
    for (const VoiceBroadcast& b : kVoiceBroadcasts) {
        if (state4 != b.at) continue;
        // At 158 franklin1 starts on source 2 and the count becomes 159. It moves on even without
        // sounds, so that broadcast is not made up later.
        state4 = b.at + 1;
        if (sounds) playOn(b.source, content::LoadFiles::GetClip(listOf(*sounds, b.list), b.clip));
    }
}

}  // namespace items
