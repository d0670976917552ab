/*
 * Looks up a script's parts by name below its host; a part that is absent, or has no audio source,
 * comes back as null, which the fitters can store in a handle as it is.
 */
#include "events/event_scripts.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/game_object.hpp"

namespace events {

engine::GameObject* partOf(engine::GameObject& host, std::string_view name) {
    engine::Transform* t = host.transform().find(name);
    return t ? &t->gameObject() : nullptr;
}

engine::AudioSource* sourceOf(engine::GameObject& host, std::string_view name) {
    engine::GameObject* part = partOf(host, name);
    return part ? part->getComponent<engine::AudioSource>() : nullptr;
}

}  // namespace events
