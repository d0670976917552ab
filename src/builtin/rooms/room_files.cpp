// The "rooms" kind: styles.json, then every rooms/*.json in file-name order. Its
// devices move by the animations' controllers, so that kind comes first.
#include <algorithm>
#include <set>

#include "builtin/rooms/room_description.hpp"
#include "builtin/rooms/room_template.hpp"
#include "engine/platform/files.hpp"

namespace builtin {
namespace {
constexpr std::size_t kMaxRoomFiles = 64;
}  // namespace

bool buildRooms(const DescriptionSource& source, std::vector<engine::TemplatePtr>& built, std::string* error) {
    auto styles = source.parsed("styles.json", parseRoomStyles, error);
    if (!styles) return false;

    std::vector<std::string> files = engine::files::listFiles(source.folder / "rooms", ".json");
    std::sort(files.begin(), files.end());  // the catalogue's order must not depend on the file system
    if (files.empty() || files.size() > kMaxRoomFiles)
        return DescriptionSource::fail(error, "rooms", "no room files, or too many");
    std::set<std::string> names;
    for (const std::string& name : files) {
        auto rooms = source.parsed(
            std::filesystem::path("rooms") / name,
            [&](std::string_view text, std::string* why) { return parseRoomFile(text, *styles, why); }, error);
        if (!rooms) return false;
        for (const RoomDescription& room : *rooms) {
            if (!names.insert(room.name).second)
                return DescriptionSource::fail(error, name, "room " + room.name + " is described twice");
            std::string why;
            engine::TemplatePtr made = makeRoomTemplate(room, source.materials, source.meshes, source.animations, &why);
            if (!made) return DescriptionSource::fail(error, name, "room " + room.name + ": " + why);
            built.push_back(std::move(made));
        }
    }
    return true;
}

}  // namespace builtin
