/*
 * Gives an object its clean name, room id, save record and decals. awake() sets ObjectID, which
 * GetSaveObject() stores and placeRecords() later looks up in the catalogue. start() queues
 * AssignRoomId and SpawnDecals by name, so those strings must match the ones in describeMethods().
 */
#include "customrooms/level_object.hpp"

#include <array>
#include <cmath>

#include "content/lookup/load_files.hpp"
#include "customrooms/room_decals.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/text.hpp"
#include "engine/render/renderers.hpp"
#include "world/triggers/ambience_room.hpp"

namespace customrooms {

namespace {

constexpr std::string_view kCopySuffix = "(Clone)";
// The mod's decal pictures, in the order they join the object's own.
constexpr std::array<std::string_view, 5> kModDecals{"decal1", "decal2", "decal3", "decal4", "decal8"};

// Drops the suffix wherever it occurs, not just at the end: "room2(Clone)(Clone)" gives "room2".
std::string withoutCopySuffix(std::string_view name) {
    std::string out;
    for (std::size_t at = 0; at < name.size();) {
        if (name.substr(at, kCopySuffix.size()) == kCopySuffix) {
            at += kCopySuffix.size();
        } else {
            out += name[at++];
        }
    }
    return out;
}

// Rounded half to even from double precision, as 20.5 gives 20 and 61.5 gives 62.
std::string rounded(float value) { return engine::text::formatInt(static_cast<long long>(std::nearbyint(double{value}))); }

// One entered trigger is enough; an object without triggers counts as not entered.
bool enteredBelow(const engine::GameObject& object) {
    for (const world::AmbienceRoom* trigger : object.getComponentsInChildren<world::AmbienceRoom>())
        if (trigger->entered) return true;
    return false;
}

}  // namespace

// The id cannot be split back into coordinates: 1, 10, 0 and 11, 0, 0 both end in "1100".
std::string roomIdOf(const std::string& name, engine::Vec3 position) {
    return name + "_" + rounded(position.x) + rounded(position.y) + rounded(position.z);
}

void LevelObject::describeMethods(engine::MethodTable& m) const {
    m.add("AssignRoomId", &LevelObject::AssignRoomId);
    m.add("SpawnDecals", &LevelObject::SpawnDecals);
}

void LevelObject::describeFields(engine::FieldTable& f) const {
    f.add("ObjectID", &LevelObject::ObjectID);
    f.add("EventState", &LevelObject::EventState);
    f.add("Event", &LevelObject::Event);
    f.add("room", &LevelObject::room);
    f.add("RoomID", &LevelObject::RoomID);
    f.add("spawnSprites", &LevelObject::spawnSprites);
    f.add("maxSpawnX", &LevelObject::maxSpawnX);
    f.add("maxSpawnZ", &LevelObject::maxSpawnZ);
}

void LevelObject::awake() {
    // At once rather than at the start: what made the copy may look it up by its clean name straight away.
    engine::GameObject& object = gameObject();
    object.setName(withoutCopySuffix(object.name()));
    // Taken after the cleaning and over any earlier value; with the suffix left on, the saved id
    // would not be the template's name.
    ObjectID = object.name();
}

// Both flags are read once, here, so switching one on later queues nothing.
void LevelObject::start() {
    if (spawnSprites) invoke("SpawnDecals", kIdentityDelay);
    if (room) invoke("AssignRoomId", kIdentityDelay);
}

void LevelObject::AssignRoomId() {
    // An id set during the delay, as by setRoomID(), is kept.
    if (!room || !RoomID.empty()) return;
    // Uses the position at the end of the delay, so a room moved before then is named after its
    // new place.
    RoomID = roomIdOf(ObjectID, transform().position());
}

save::SaveableLevelObject LevelObject::GetSaveObject() const {
    save::SaveableLevelObject record;
    record.id = ObjectID;
    record.RoomID = RoomID;
    const engine::GameObject* event = Event.get();
    // A missing event object, or one marked for destruction, is saved as not activated, whatever
    // EventState holds.
    record.EventActivated = event && !event->destroyPending() && event->activeSelf();
    record.roomEntered = enteredBelow(gameObject());
    record.EventState = EventState;
    // The pose is the world pose, so the record does not depend on the parent: the editor loads it
    // under the grid, a played template under the "Objects" holder.
    const engine::Vec3 at = transform().position();
    const engine::Quat turn = transform().rotation();
    record.posX = at.x;
    record.posY = at.y;
    record.posZ = at.z;
    record.rotX = turn.x;
    record.rotY = turn.y;
    record.rotZ = turn.z;
    record.rotW = turn.w;
    return record;
}

void LevelObject::ActivateEvent() {
    // Without an event object nothing happens; EventState is not changed in either case.
    if (engine::GameObject* event = Event.get()) event->setActive(true);
}

void LevelObject::SpawnDecals() {
    engine::World& w = world();
    const RoomDecals* decals = w.find<RoomDecals>();
    const content::LoadFiles* content = w.findObjectOfType<content::LoadFiles>();
    if (!content || content->original) {
        // Replaces the object's own sprites, while the mod branch below adds to them.
        if (decals) roomSprites = decals->roomSprites;
    } else {
        for (std::string_view name : kModDecals) roomSprites.push_back(content->GetSprite(name));
    }
    if (roomSprites.empty() || !decals || !decals->roomSprite) return;

    engine::Random& random = w.random();
    // The integer range leaves out its upper bound, which gives 1 or 2 here and keeps the index
    // below within the list.
    const int count = random.range(1, 3);
    std::vector<engine::SpritePtr> chosen;
    // Each draw is independent, so two decals can show the same sprite.
    for (int i = 0; i < count; ++i) chosen.push_back(roomSprites[static_cast<std::size_t>(random.range(0, int(roomSprites.size())))]);
    const engine::Vec3 at = transform().position();
    for (const engine::SpritePtr& sprite : chosen) {
        // The upper bound is left out here too: a maxSpawnX of 5 gives whole offsets from -5 to 4.
        const float x = at.x + static_cast<float>(random.range(-maxSpawnX, maxSpawnX));
        const float z = at.z + static_cast<float>(random.range(-maxSpawnZ, maxSpawnZ));
        const bool varied = sprite && (engine::text::contains(sprite->name, "decal1") || engine::text::contains(sprite->name, "decal2"));
        const float size = varied ? random.range(0.6f, 1.0f) : 0.3f;
        // Comes after the position draws, so a missing sprite still uses up two random numbers.
        if (!sprite) continue;
        // Raised by kDecalHeight so that the decal does not lie in the same plane as a floor at
        // the object's height.
        engine::GameObject& decal = w.instantiate(decals->roomSprite, {x, at.y + kDecalHeight, z}, engine::Quat::identity());
        if (auto* picture = decal.getComponentInChildren<engine::SpriteRenderer>()) picture->sprite = sprite;
        decal.setTag("RoomSprite");
        decal.transform().setLocalScale({size, size, size});
    }
}

}  // namespace customrooms
