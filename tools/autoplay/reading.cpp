/*
 * Answers the autoplayer's questions about the running game by looking into the world: what the
 * screen shows, where the player, rooms, doors, items and statues are, and which ending has been
 * heard. The methods hand out plain values and pointers and leave pressing and walking to the
 * steps. Objects that are slow to search for are kept as handles in one shared cache, which fills
 * itself on first use and looks again once a handle has gone empty, so the questions can be asked
 * in any order. What is absent comes back as an empty value, which callers take as "not yet" or
 * "none".
 */
#include "reading.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/audio/audio_system.hpp"
#include "engine/audio/recording_backend.hpp"
#include "engine/core/world.hpp"
#include "engine/input/screen.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/toggle.hpp"
#include "frontend/loading/zev_loading.hpp"
#include "creatures/zev173_ai.hpp"
#include "devices/door_script.hpp"
#include "devices/testhand.hpp"
#include "engine/render/camera.hpp"
#include "frontend/play/die_screen.hpp"
#include "items/cell_script.hpp"
#include "items/inventory.hpp"
#include "items/item_script.hpp"
#include "mapgen/cellgrid/map_generator.hpp"
#include "mapgen/cellgrid/rooms.hpp"
#include "player/blink.hpp"
#include "world/room_templates.hpp"
#include "world/triggers/ambience_room.hpp"

namespace autoplay {

struct Reading::Found {
    // A door's buttons are found by asking each button for its door, so the list can be empty;
    // openDoor() in the play steps reports that as a door without a button.
    struct Door {
        engine::Handle<devices::DoorScript> record;
        std::vector<engine::Handle<engine::GameObject>> buttons;
    };
    // Statues are looked for again now and then: the facility may let out another.
    static constexpr int kStatueSearchEvery = 100;

    engine::Handle<frontend::ZEVLoading> loading;
    engine::Handle<world::RoomTemplates> hub;
    engine::Handle<engine::GameObject> body;
    engine::Handle<frontend::DieScreen> dieScreen;
    engine::Handle<player::Blink> blink;
    engine::Handle<items::Inventory> bag;
    engine::Handle<mapgen::MapGenerator> generator;
    std::vector<Door> doors;
    // Filled by across() when first needed and emptied together with the doors, so that both come
    // from the same map.
    std::vector<engine::Vec3> roomMiddles;
    std::vector<engine::Handle<creatures::ZEV173AI>> statues;
    // Counts calls of allStatues(), not frames. Starting at 0 makes the first call search.
    int statueSearchIn = 0;

    // Searches only while the slot is empty, so a missing object costs a search at each call and a
    // found one costs none. The true takes in inactive objects: the loading screen has to be found
    // even when it is switched off, since inPlay() asks for exactly that state.
    template <class T>
    T* one(const engine::World& world, engine::Handle<T>& slot) {
        if (!slot) slot = world.findObjectOfType<T>(true);
        return slot.get();
    }
    engine::GameObject* tagged(const engine::World& world, engine::Handle<engine::GameObject>& slot, const char* tag) {
        if (!slot) slot = world.findWithTag(tag);
        return slot.get();
    }
    // One dead handle discards the whole list, so after a refill each record is alive and doors()
    // can use it without a check. An empty list is searched for again at each call. The reference
    // is to the cache itself, so its contents change with the next refill.
    const std::vector<Door>& allDoors(const engine::World& world) {
        const bool gone = doors.empty() || std::any_of(doors.begin(), doors.end(), [](const Door& d) { return !d.record; });
        if (!gone) return doors;
        doors.clear();
        roomMiddles.clear();
        for (devices::DoorScript* record : world.findObjectsOfType<devices::DoorScript>()) doors.push_back({record, {}});
        for (devices::testhand* button : world.findObjectsOfType<devices::testhand>()) {
            // A button may work something other than a DoorScript; the cast then gives null and
            // the button is left out.
            const auto* door = dynamic_cast<const devices::DoorScript*>(button->getDoor());
            for (Door& d : doors)
                if (door && d.record.get() == door) d.buttons.push_back(&button->gameObject());
        }
        return doors;
    }
    const std::vector<engine::Handle<creatures::ZEV173AI>>& allStatues(const engine::World& world) {
        const bool gone = std::any_of(statues.begin(), statues.end(), [](const auto& s) { return !s; });
        // After a search sets the count to 100, the next 99 calls return the kept list and the
        // 100th searches again, unless a statue goes missing first. An empty list also waits for
        // the count, unlike the doors.
        if (gone || --statueSearchIn <= 0) {
            statues.clear();
            for (creatures::ZEV173AI* statue : world.findObjectsOfType<creatures::ZEV173AI>()) statues.push_back(statue);
            statueSearchIn = kStatueSearchEvery;
        }
        return statues;
    }
};

Reading::Reading(const engine::World& world) : world_(world), ways_(world), found_(std::make_unique<Found>()) {}
// Defined here because unique_ptr needs the complete Found to delete it.
Reading::~Reading() = default;

namespace {

bool hasAncestorNamed(const engine::GameObject& object, std::string_view name) {
    for (const engine::Transform* t = object.transform().parent(); t; t = t->parent())
        if (t->gameObject().name() == name) return true;
    return false;
}

}  // namespace

std::string Reading::scene() const { return world_.sceneName(); }

const engine::GameObject* Reading::shownWidget(std::string_view path) const {
    // Splits at the last slash: "DS/DeathMSG" looks for a "DeathMSG" with "DS" somewhere above it,
    // not necessarily as its direct parent. A path without a slash matches by name alone, and the
    // first match wins.
    const std::size_t slash = path.rfind('/');
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const std::string_view parent = slash == std::string_view::npos ? std::string_view() : path.substr(0, slash);
    for (const engine::GameObject* object : world_.allObjects()) {
        if (object->name() != name || !object->activeInHierarchy()) continue;
        // widgetMiddle() relies on this check when it uses the RectTransform without testing it.
        if (!object->getComponent<engine::ui::RectTransform>()) continue;
        if (!parent.empty() && !hasAncestorNamed(*object, parent)) continue;
        return object;
    }
    return nullptr;
}

std::optional<engine::Vec2> Reading::widgetMiddle(std::string_view path) const {
    const engine::GameObject* widget = shownWidget(path);
    if (!widget) return std::nullopt;
    return widget->getComponent<engine::ui::RectTransform>()->screenRect().center();
}

// Takes the first text on the widget or below it. An empty string can mean no widget, no text
// component or an empty text.
std::string Reading::widgetText(std::string_view path) const {
    const engine::GameObject* widget = shownWidget(path);
    if (!widget) return {};
    const auto* text = widget->getComponentInChildren<engine::ui::Text>();
    return text ? text->text : std::string();
}

// None means there is no such toggle on show, which keeps it apart from one that is off. The
// Toggle must sit on the named object itself.
std::optional<bool> Reading::toggleOn(std::string_view path) const {
    const engine::GameObject* widget = shownWidget(path);
    const auto* toggle = widget ? widget->getComponent<engine::ui::Toggle>() : nullptr;
    if (!toggle) return std::nullopt;
    return toggle->isOn();
}

// None for a missing field, an empty string for one with nothing typed in.
std::optional<std::string> Reading::fieldText(std::string_view path) const {
    const engine::GameObject* widget = shownWidget(path);
    const auto* field = widget ? widget->getComponent<engine::ui::InputField>() : nullptr;
    if (!field) return std::nullopt;
    return field->text();
}

engine::Vec2 Reading::screenSize() const {
    const auto* screen = world_.system<engine::Screen>();
    if (!screen) return {engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight};
    return {static_cast<float>(screen->width()), static_cast<float>(screen->height())};
}

bool Reading::loadingWaitsForTap() const {
    const auto* screen = found_->one(world_, found_->loading);
    // The lookup also returns an inactive screen, so the flag counts only while the screen is
    // showing.
    return screen && screen->gameObject().activeInHierarchy() && screen->WaitForPlayer;
}

std::string Reading::loadingFailure() const {
    const auto* screen = found_->one(world_, found_->loading);
    if (!screen || !screen->failed()) return {};
    const auto i = static_cast<std::size_t>(frontend::ZEVLoading::kStatus);
    const engine::GameObject* status = i < screen->ZEVObjects.size() ? screen->ZEVObjects[i].get() : nullptr;
    const auto* text = status ? status->getComponent<engine::ui::Text>() : nullptr;
    // An empty result means no failure, so a failed screen without a readable status still has to
    // return some words.
    return text && !text->text.empty() ? text->text : std::string("the loading screen failed");
}

bool Reading::inPlay() const {
    const auto* screen = found_->one(world_, found_->loading);
    const auto* hub = found_->one(world_, found_->hub);
    // The loading screen must exist and be switched off; a screen not found at all does not count
    // as loading finished.
    return screen && hub && !screen->failed() && !screen->gameObject().activeInHierarchy() && found_->tagged(world_, found_->body, "Player");
}

std::string Reading::room() const {
    const auto* hub = found_->one(world_, found_->hub);
    return hub && !hub->roomName.empty() ? hub->roomName : std::string("none");
}

int Reading::mapSeed() const {
    const auto* hub = found_->one(world_, found_->hub);
    return hub ? hub->GeneratorSeed : 0;
}

bool Reading::introOn() const {
    const auto* hub = found_->one(world_, found_->hub);
    return hub && hub->intro;
}

std::optional<Pose> Reading::player() const {
    const engine::GameObject* body = found_->tagged(world_, found_->body, "Player");
    if (!body) return std::nullopt;
    Pose pose;
    pose.position = body->transform().position();
    const engine::Vec3 f = body->transform().forward();
    // Levelled and brought back to unit length for steering; looking keeps its tilt up or down.
    pose.facing = engine::Vec3{f.x, 0, f.z}.normalized();
    const auto* eyes = body->getComponentInChildren<engine::Camera>();
    pose.looking = eyes ? eyes->transform().forward() : f;
    return pose;
}

std::vector<RoomSeen> Reading::rooms() const {
    std::vector<RoomSeen> out;
    const auto* generator = found_->one(world_, found_->generator);
    if (!generator) return out;
    for (const auto& room : generator->spawnedRooms) {
        if (!room) continue;
        const auto* entry = room->gameObject().getComponentInChildren<world::AmbienceRoom>(true);
        // GoTo compares this name with room() to tell that it has arrived, so the AmbienceRoom's
        // name goes before the room's own.
        out.push_back({room->gameObject().tag(), entry ? entry->roomName : room->roomName, room->transform().position()});
    }
    return out;
}

// Doors stand on the edges of the grid's cells, square to the line from the
// middle of the room beside them; the door's own frame may be turned either way.
engine::Vec3 Reading::across(engine::Vec3 door) const {
    if (found_->roomMiddles.empty())
        for (const RoomSeen& room : rooms()) found_->roomMiddles.push_back(room.at);
    // Without rooms this stays the door itself; both differences are then 0 and the result is (0,
    // 0, -1).
    engine::Vec3 nearest = door;
    float best = std::numeric_limits<float>::max();
    for (const engine::Vec3& middle : found_->roomMiddles) {
        const float d = std::hypot(middle.x - door.x, middle.z - door.z);
        if (d < best) {
            best = d;
            nearest = middle;
        }
    }
    const float dx = door.x - nearest.x, dz = door.z - nearest.z;
    // The larger difference picks the axis, pointing away from the room: a door at x 10, z 4
    // beside a middle at x 0, z 3 gives 10 and 1, so (1, 0, 0).
    if (std::abs(dx) > std::abs(dz)) return {dx > 0 ? 1.0f : -1.0f, 0, 0};
    return {0, 0, dz > 0 ? 1.0f : -1.0f};
}

std::vector<DoorSeen> Reading::doors() const {
    std::vector<DoorSeen> out;
    for (const Found::Door& door : found_->allDoors(world_)) {
        const devices::DoorScript* record = door.record.get();
        DoorSeen seen;
        seen.door = &record->gameObject();
        seen.at = record->transform().position();
        seen.across = across(seen.at);
        seen.opened = record->opened;
        seen.key = record->key;
        seen.checkpoint = record->checkpoint || record->checkpoint2;
        seen.elevator = static_cast<bool>(record->elev);
        for (const auto& button : door.buttons)
            if (button) seen.buttons.push_back(button.get());
        out.push_back(std::move(seen));
    }
    return out;
}

engine::NavPath Reading::wayFromTo(engine::Vec3 from, engine::Vec3 to) const { return ways_.find(from, to); }

const engine::GameObject* Reading::handOver() const {
    // The one thing the hand marks is the one a tap works, for every kind of hand.
    const auto* hub = found_->one(world_, found_->hub);
    return hub ? hub->usehand.get() : nullptr;
}

std::vector<ItemSeen> Reading::itemsLying() const {
    std::vector<ItemSeen> out;
    // Items in the inventory hang under no room; those lying about do, also in rooms culled far away.
    for (const items::ItemScript* item : world_.findObjectsOfType<items::ItemScript>(true))
        if (item->transform().parent()) out.push_back({&item->gameObject(), item->prefab, item->transform().position()});
    return out;
}

bool Reading::inventoryOpen() const {
    const auto* bag = found_->one(world_, found_->bag);
    return bag && bag->show;
}

// Empty cells are skipped, so a position in the result is not a cell number. The cell's name
// serves as the kind, which pickUp() compares with the prefab name from itemsLying() to see that
// an item has come in.
std::vector<SlotSeen> Reading::inventory() const {
    std::vector<SlotSeen> out;
    const auto* bag = found_->one(world_, found_->bag);
    if (!bag) return out;
    for (const auto& cell : bag->ics)
        if (cell) out.push_back({cell->name, cell->position2()});
    return out;
}

bool Reading::deathScreenShown() const {
    const auto* screen = found_->one(world_, found_->dieScreen);
    return screen && screen->DS && screen->DS->activeInHierarchy();
}

std::string Reading::deathMessage() const { return widgetText("DS/DeathMSG"); }

int Reading::blinkMeter() const {
    const auto* blink = found_->one(world_, found_->blink);
    // One more than m, so an m of 4 reads as 5. Without a Blink the answer is kSegments.
    return blink ? blink->m + 1 : player::Blink::kSegments;
}

std::vector<CreatureSeen> Reading::statues() const {
    std::vector<CreatureSeen> out;
    // Captured statues are left out, so walks don't steer around them and ShutTheDoorBehind
    // doesn't choose its door by them.
    for (const auto& statue : found_->allStatues(world_))
        if (statue && !statue->captured) out.push_back({statue->transform().position(), statue->seePlayer});
    return out;
}

std::optional<Ending> Reading::endingHeard() const {
    // An ending once heard stays the answer, and later sounds are not looked at.
    if (heard_) return heard_;
    const auto* audio = world_.system<engine::AudioSystem>();
    const auto* ears = audio ? audio->backendAs<engine::RecordingAudioBackend>() : nullptr;
    if (!ears) return std::nullopt;
    const auto& events = ears->events();
    // Goes on where the last call stopped: after three events, a list of five has only indexes 3
    // and 4 left to check. This counts on events being added at the end and not removed. The loop
    // runs through to the end, so of two endings in one batch the later one is kept.
    for (; heardUpTo_ < events.size(); ++heardUpTo_) {
        const engine::AudioEvent& e = events[heardUpTo_];
        if (e.kind != engine::AudioEvent::Kind::Start) continue;
        if (auto ending = endingToldBy(e.clip)) heard_ = ending;
    }
    return heard_;
}

}  // namespace autoplay
