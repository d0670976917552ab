#include "builtin/builtin_set.hpp"

#include <algorithm>
#include <set>

#include "builtin/animations/animation_description.hpp"
#include "builtin/doors/door_template.hpp"
#include "builtin/player/player_template.hpp"
#include "builtin/rooms/room_description.hpp"
#include "builtin/rooms/room_template.hpp"
#include "engine/platform/files.hpp"

namespace builtin {
namespace {

constexpr std::size_t kMaxDescriptionBytes = 1u << 20;
constexpr std::size_t kMaxRoomFiles = 64;

bool readDescription(const std::filesystem::path& file, std::string& out, std::string* error) {
    auto read = engine::files::readFile(file, kMaxDescriptionBytes);
    if (!read.bytes) {
        if (error) *error = file.string() + ": " + read.error;
        return false;
    }
    out = std::move(*read.bytes);
    return true;
}

bool fail(std::string* error, const std::filesystem::path& file, const std::string& why) {
    if (error) *error = file.filename().string() + ": " + why;
    return false;
}

}  // namespace

bool BuiltinSet::load(const std::filesystem::path& contentFolder, bool withAssets, std::string* error) {
    if (withAssets) assets_->load(contentFolder);
    materials_ = std::make_unique<MaterialLibrary>(withAssets ? assets_.get() : nullptr);
    PropMeshes meshes;
    const std::filesystem::path folder = contentFolder / "assets";
    std::string text, why;

    if (!readDescription(folder / "styles.json", text, error)) return false;
    auto styles = parseRoomStyles(text, &why);
    if (!styles) return fail(error, "styles.json", why);

    std::vector<std::string> files = engine::files::listFiles(folder / "rooms", ".json");
    std::sort(files.begin(), files.end());  // the catalogue's order must not depend on the file system
    if (files.empty() || files.size() > kMaxRoomFiles)
        return fail(error, folder / "rooms", "no room files, or too many");
    rooms_.clear();
    std::set<std::string> names;
    for (const std::string& name : files) {
        if (!readDescription(folder / "rooms" / name, text, error)) return false;
        auto rooms = parseRoomFile(text, *styles, &why);
        if (!rooms) return fail(error, name, why);
        for (const RoomDescription& room : *rooms) {
            if (!names.insert(room.name).second) return fail(error, name, "room " + room.name + " is described twice");
            rooms_.push_back(makeRoomTemplate(room, *materials_, meshes));
        }
    }

    if (!readDescription(folder / "animations.json", text, error)) return false;
    auto animations = parseAnimationFile(text, &why);
    if (!animations) return fail(error, "animations.json", why);
    animations_ = std::move(*animations);

    if (!readDescription(folder / "doors.json", text, error)) return false;
    auto doors = parseDoorFile(text, &why);
    if (!doors) return fail(error, "doors.json", why);
    if (doors->size() != 2) return fail(error, "doors.json", "there must be two doors, the ordinary one first");
    engine::TemplatePtr* made[] = {&door1_, &door2_};
    for (std::size_t i = 0; i < 2; ++i) {
        const DoorDescription& door = (*doors)[i];
        engine::AnimatorControllerPtr controller = animations_.controller(door.controller);
        if (!controller)
            return fail(error, "doors.json",
                        "door " + door.name + " names controller '" + door.controller + "', which animations.json does not describe");
        *made[i] = makeDoorTemplate(door, std::move(controller), *materials_, meshes);
    }

    if (!readDescription(folder / "player.json", text, error)) return false;
    auto player = parsePlayerFile(text, &why);
    if (!player) return fail(error, "player.json", why);
    player_ = makePlayerTemplate(*player, *materials_);
    roomHolder_ = makeRoomHolderTemplate();
    return true;
}

void BuiltinSet::addTo(content::BuiltinContent& into) const {
    assets_->addTo(into);
    if (materials_) materials_->registerWith(into);
    for (const engine::TemplatePtr& room : rooms_) into.addTemplate(room);
    for (const engine::TemplatePtr& t : {door1_, door2_, player_})
        if (t) into.addTemplate(t);
}

}  // namespace builtin
