/*
 * Carries out the tools' actions, chosen by type keyword from a table, and the repeating check of
 * the two tools that work over time. A run of a distance or move tool stores its pair of objects
 * in the tool and arms the check. Later calls of checkTool read that pair, parse the remaining
 * settings afresh and clear activated once the watch has fired or the object has arrived. Failures
 * leave as std::runtime_error for the caller to handle.
 */
#include "customrooms/tools.hpp"

#include <array>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "content/lookup/resources_manager.hpp"
#include "customrooms/room_template.hpp"
#include "customrooms/save_object.hpp"
#include "customrooms/tool_arguments.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/providers.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/log.hpp"
#include "player/api/player_services.hpp"

namespace customrooms {

namespace {

// How near, in world units, checkMove lets the moved object come before it counts as arrived.
constexpr float kArrival = 0.5f;

using engine::GameObject;

// The scene object of a room entry that bears the id; throws for an entry whose object is gone.
GameObject& objectOf(const RoomTemplate::Entry& entry) {
    SaveObject* object = entry.object.get();
    if (!object || object->destroyPending())
        throw std::runtime_error("the object \"" + entry.ObjectID + "\" of the room was destroyed");
    return object->gameObject();
}

// The last object named first goes into slot 0, else the last named second into slot 1.
void fillPair(SaveObject& tool, const std::string& first, const std::string& second) {
    // Emptied first, so an id the room does not have leaves its slot empty instead of keeping an
    // object from an earlier run.
    tool.gameObjects = {};
    for (const RoomTemplate::Entry& entry : tool.room().objects) {
        if (entry.ObjectID == first) {
            tool.gameObjects[0] = &objectOf(entry);
        } else if (entry.ObjectID == second) {
            // The same id given twice fills slot 0 only, because this branch is reached just when
            // the first id did not match.
            tool.gameObjects[1] = &objectOf(entry);
        }
    }
}

// Tests the object at every use, since the pair may have been filled many checks ago and its
// objects destroyed in the meantime.
GameObject& slot(const SaveObject& tool, std::size_t index) {
    GameObject* object = tool.gameObjects[index].get();
    if (!object || object->destroyPending())
        throw std::runtime_error("no object of the room is in slot " + std::to_string(index) + " of the tool's pair");
    return *object;
}

const RoomTemplate::Entry* firstWithId(const SaveObject& tool, const std::string& id) {
    for (const RoomTemplate::Entry& entry : tool.room().objects)
        if (entry.ObjectID == id) return &entry;
    return nullptr;
}

void blink(SaveObject& tool) {
    const float seconds = millisecondsAsSeconds(setting(tool.settings, 1), kMaxBlinkSeconds);
    auto* meter = engine::findProvider<player::BlinkService>(tool.world());
    if (!meter) throw std::runtime_error("the scene has no player blink to blank");
    meter->EnableBlackScreenForTime(seconds);
}

void destroy(SaveObject& tool) {
    // An unknown id does nothing, but a known one whose object is already gone throws. Only the
    // first entry with the id counts; a later duplicate is not tried.
    if (const RoomTemplate::Entry* entry = firstWithId(tool, setting(tool.settings, 1))) tool.world().destroy(objectOf(*entry));
}

void distance(SaveObject& tool) {
    // Cleared before the ids are parsed: if distanceIds throws, a check that is already running
    // finds empty slots and not the previous pair.
    tool.gameObjects = {};
    const DistanceWatch ids = distanceIds(setting(tool.settings, 1));
    fillPair(tool, ids.first, ids.second);
    tool.armCheck();
}

void move(SaveObject& tool) {
    // The speed in setting 3 is not looked at here; a bad one shows up in the first checkMove.
    fillPair(tool, setting(tool.settings, 1), setting(tool.settings, 2));
    tool.armCheck();
}

void multi(SaveObject& tool) {
    // Each id's pass ends before the next begins; the first argument is not read.
    const std::vector<std::string> ids = tool.settings;
    // The ids are copied and the room is fetched up front, so the loop no longer reads the tool
    // once a pass has begun to act on the room's objects.
    RoomTemplate& room = tool.room();
    for (std::size_t i = 2; i < ids.size(); ++i) room.RunID(ids[i]);
}

void sound(SaveObject& tool) {
    auto& source = tool.gameObject().addComponent<engine::AudioSource>();
    source.setLoop(setting(tool.settings, 2) != "false");
}

void stopSound(SaveObject& tool) {
    const std::string& id = setting(tool.settings, 1);
    for (const RoomTemplate::Entry& entry : tool.room().objects) {
        if (entry.ObjectID != id) continue;
        // Entries with the id but no audio source are passed over; the first source found is
        // stopped and the search ends there.
        if (auto* source = objectOf(entry).getComponent<engine::AudioSource>()) {
            source->stop();
            return;
        }
    }
}

void spawn(SaveObject& tool) {
    const std::string& name = setting(tool.settings, 1);
    auto* catalogue = tool.world().findObjectOfType<content::ResourcesManager>();
    // A scene without a catalogue and a name the catalogue lacks end in the same error below.
    engine::TemplatePtr templ = catalogue ? catalogue->GetObject(name) : nullptr;
    if (!templ) throw std::runtime_error("the template catalogue holds no \"" + name + "\"");
    // There is one player: a second would confuse everything that looks the player up.
    if (tool.world().prototypeOf(templ).compareTag("Player"))
        throw std::runtime_error("\"" + name + "\" is the player, which a room cannot place");
    RoomTemplate& room = tool.room();
    if (room.spawnedCopies >= RoomTemplate::kMaxSpawnedCopies)
        throw std::runtime_error("the room has placed its " + std::to_string(RoomTemplate::kMaxSpawnedCopies) + " copies");
    // Counted before the copy is made, so a failing instantiate still uses up one place.
    ++room.spawnedCopies;
    engine::Transform& at = tool.transform();
    tool.world().instantiate(templ, at.position(), at.rotation());
}

void teleport(SaveObject& tool) {
    fillPair(tool, setting(tool.settings, 1), setting(tool.settings, 2));
    GameObject& moved = slot(tool, 0);
    // Only the position is taken over; the moved object keeps its rotation.
    moved.transform().setPosition(slot(tool, 1).transform().position());
}

void timer(SaveObject& tool) {
    const float seconds = millisecondsAsSeconds(setting(tool.settings, 1), kMaxTimerSeconds);
    std::string id = setting(tool.settings, 2);
    RoomTemplate& room = tool.room();
    if (room.pendingTimers >= RoomTemplate::kMaxPendingTimers)
        throw std::runtime_error("the room has " + std::to_string(RoomTemplate::kMaxPendingTimers) + " timers waiting");
    // Raised only after both settings were read and the limit was checked, so a refused timer
    // leaves the count as it was.
    ++room.pendingTimers;
    tool.startRoutine(tool.RunAfterDelay(seconds, std::move(id)));
}

using Action = void (*)(SaveObject&);
// The size is written out and must match the list: a missing entry would be an empty keyword with
// a null action, which a tool with an empty type would call.
constexpr std::array<std::pair<std::string_view, Action>, 10> kTools{{
    {"BLINKTOOL", blink},
    {"DESTROYTOOL", destroy},
    {"DISTANCETOOL", distance},
    {"MOVETOOL", move},
    {"MULTITOOL", multi},
    {"SOUNDTOOL", sound},
    {"STOPSOUNDTOOL", stopSound},
    {"SPAWNNPCTOOL", spawn},
    {"TELEPORTTOOL", teleport},
    {"TIMERTOOL", timer},
}};

void checkDistance(SaveObject& tool) {
    Comparison comparison{};
    float bound = 0;
    if (!distanceCondition(setting(tool.settings, 1), comparison, bound)) return;
    // For "A,B<5", objects 4.2 apart go on to run the id in setting 2, while objects exactly 5
    // apart do not.
    const float apart = engine::distance(slot(tool, 0).transform().position(), slot(tool, 1).transform().position());
    if (!holds(comparison, apart, bound)) return;
    tool.room().RunID(setting(tool.settings, 2));
    // Only a pass that ran to its end settles the watch; a failed one fires again.
    tool.activated = false;
}

void checkMove(SaveObject& tool) {
    const float speed = finiteNumber(setting(tool.settings, 3));
    // finiteNumber has already refused NaN, which would slip through both of these comparisons.
    if (speed < -kMaxMoveSpeed || speed > kMaxMoveSpeed)
        throw std::runtime_error("the speed " + setting(tool.settings, 3) + " is beyond " + std::to_string(int(kMaxMoveSpeed)));
    engine::Transform& moved = slot(tool, 0).transform();
    const engine::Vec3 target = slot(tool, 1).transform().position();
    // Tested before the step, so an object whose step brings it within range is settled by the
    // next check.
    if (engine::distance(moved.position(), target) <= kArrival) {
        tool.activated = false;
        return;
    }
    moved.setPosition(engine::moveTowards(moved.position(), target, speed * tool.world().time().deltaTime));
}

}  // namespace

void runTool(SaveObject& tool) {
    for (const auto& [keyword, action] : kTools)
        if (tool.type == keyword) {
            action(tool);
            return;
        }
}

// These keywords repeat those in kTools; a renamed tool must change in both places or its check
// silently does nothing.
void checkTool(SaveObject& tool) {
    if (tool.type == "DISTANCETOOL") checkDistance(tool);
    if (tool.type == "MOVETOOL") checkMove(tool);
}

}  // namespace customrooms
