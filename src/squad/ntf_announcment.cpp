/*
 * Announces the squad's arrival and then works through a timed series of loudspeaker clips.
 * Arrive() wakes the soldiers and calls StartNTF(), which lists the unheard threat clips and
 * starts Run(); that routine alternates between waiting and step(), which plays one clip and
 * returns the next wait. The flags in runned are the lasting record, while Threat is only a
 * working list rebuilt from them. LoadSave() therefore needs the restored flags in place before it
 * is called.
 */
#include "squad/ntf_announcment.hpp"

#include <algorithm>

#include "content/lookup/game_mod_sounds.hpp"
#include "content/lookup/load_files.hpp"
#include "creatures/senses.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/providers.hpp"
#include "engine/core/world.hpp"
#include "world/room_names.hpp"
#include "world/room_templates.hpp"

namespace squad {

namespace {

constexpr const char* kLoop = "AnnouncementLoop";

bool outOfEarshot(const std::string& room) {
    namespace rooms = world::rooms;
    return room == rooms::kPocketDimension || room == rooms::kForest || room == rooms::kOtherDimension;
}

}  // namespace

void NTFAnnouncment::start() { takeClips(); }

// What the save keeps of the arrival.
void NTFAnnouncment::describeFields(engine::FieldTable& f) const {
    f.add("ntf_spawned", &NTFAnnouncment::ntf_spawned).add("ntfZone", &NTFAnnouncment::ntfZone);
    // Goes through the setter so that restored flags are fitted to the current clip list.
    f.add("runned", &NTFAnnouncment::getRunned, &NTFAnnouncment::setRunned);
}

void NTFAnnouncment::takeClips() {
    if (clipsTaken_) return;
    const content::GameModSounds* sounds = creatures::soundCatalogue(world());
    if (!sounds) return;
    // Set only once a catalogue was found, so a call that came too early is made good by the next
    // one.
    clipsTaken_ = true;
    contain173 = content::LoadFiles::GetClip(sounds->mtfAnnouncmentSFX, "Announc173Contain");
    after1 = content::LoadFiles::GetClip(sounds->mtfAnnouncmentSFX, "AnnouncAfter1");
    after2 = content::LoadFiles::GetClip(sounds->mtfAnnouncmentSFX, "AnnouncAfter2");
    Threat_standart = sounds->mtfThreatAnnouncmentSFX;
    fitFlags();
}

// Every threat clip needs its flag.
void NTFAnnouncment::fitFlags() {
    // Never shrinks: three threat clips keep the least size of 6, ten need 2 + 10 = 12. StartNTF()
    // indexes by clip position and relies on this length.
    runned.resize(std::max({runned.size(), kLeastFlags, kFirstThreat + Threat_standart.size()}), false);
}

void NTFAnnouncment::setRunned(const std::vector<bool>& flags) {
    runned = flags;
    fitFlags();
}

void NTFAnnouncment::Arrive(const engine::GameObject& body) {
    // Only the player brings the squad: a creature wandering through must not.
    if (ntf_spawned || !body.compareTag("Player")) return;
    const content::GameModSounds* sounds = creatures::soundCatalogue(world());
    if (ntfSource && sounds && !sounds->mtfAnnouncmentSFX.empty()) ntfSource->setClip(sounds->mtfAnnouncmentSFX.front());
    for (engine::GameObject* soldier : world().findGameObjectsWithTag("MTF1"))
        if (auto* ai = engine::componentOf(soldier->getComponent<NTFAI_improvedService>())) ai->setEnabled(true);
    // Must come before StartNTF(), which starts no sequence while this is false.
    ntf_spawned = true;
    StartNTF();
    if (ntfSource && ntfSource->clip()) ntfSource->play();
}

void NTFAnnouncment::StartNTF() {
    takeClips();
    Threat.clear();
    for (std::size_t k = 0; k < Threat_standart.size(); ++k)
        if (!runned[kFirstThreat + k]) Threat.push_back({k, Threat_standart[k]});
    if (!ntf_spawned) return;
    const bool followUpsDone = runned[kAfter1] && runned[kAfter2];
    // Resuming with both follow-ups done waits 50 s, otherwise 100 s. A wait cut short by a load
    // begins again in full.
    startRoutine(kLoop, Run(followUpsDone ? kThreatWait : kFirstWait));
}

void NTFAnnouncment::LoadSave() {
    // Stopped even if the loaded state has no arrival, or the earlier sequence would run on.
    stopRoutine(kLoop);
    if (ntf_spawned) StartNTF();
}

engine::Routine NTFAnnouncment::Run(float delay) {
    for (;;) {
        co_await engine::WaitForSeconds{delay};
        const std::optional<float> next = step();
        if (!next) co_return;
        delay = *next;
    }
}

std::optional<float> NTFAnnouncment::step() {
    if (!ntf_spawned) return std::nullopt;
    if (!runned[kAfter1]) {
        PlayAnnouncement(after1);
        runned[kAfter1] = true;
        return kFirstWait;
    }
    if (!runned[kAfter2]) {
        PlayAnnouncement(after2);
        runned[kAfter2] = true;
        return kThreatWait;
    }
    if (Threat.empty()) return std::nullopt;
    const auto c = static_cast<std::size_t>(world().random().range(0, static_cast<int>(Threat.size())));
    // The flag follows the clip's position in the content's list, not its index in the shrinking
    // Threat: with positions 0, 2 and 5 left, c = 1 marks flag 2 + 2 = 4.
    runned[kFirstThreat + Threat[c].position] = true;
    PlayAnnouncement(Threat[c].clip);
    // Erased only after playing, since PlayAnnouncement holds a reference into this element.
    Threat.erase(Threat.begin() + static_cast<std::ptrdiff_t>(c));
    return kThreatWait;
}

void NTFAnnouncment::PlayAnnouncement(const engine::AudioClipPtr& clip) {
    auto* hub = world().findObjectOfType<world::RoomTemplates>();
    // Leaves before the stop, so a clip already playing is not cut off. Without a hub the player
    // counts as within earshot.
    if (hub && outOfEarshot(hub->roomName)) return;
    if (!audio) return;
    audio->stop();
    audio->setClip(clip);
    if (clip) audio->play();
}

void NTFAnnouncment::ZEV173Captured() {
    takeClips();
    PlayAnnouncement(contain173);
}

}  // namespace squad
