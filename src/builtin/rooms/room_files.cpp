// The "rooms" kind: styles.json, then every rooms/*.json in file-name order.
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
    std::string text, why;
    if (!source.read("styles.json", text, error)) return false;
    auto styles = parseRoomStyles(text, &why);
    if (!styles) return DescriptionSource::fail(error, "styles.json", why);

    std::vector<std::string> files = engine::files::listFiles(source.folder / "rooms", ".json");
    std::sort(files.begin(), files.end());  // the catalogue's order must not depend on the file system
    if (files.empty() || files.size() > kMaxRoomFiles)
        return DescriptionSource::fail(error, "rooms", "no room files, or too many");
    std::set<std::string> names;
    for (const std::string& name : files) {
        if (!source.read(std::filesystem::path("rooms") / name, text, error)) return false;
        auto rooms = parseRoomFile(text, *styles, &why);
        if (!rooms) return DescriptionSource::fail(error, name, why);
        for (const RoomDescription& room : *rooms) {
            if (!names.insert(room.name).second)
                return DescriptionSource::fail(error, name, "room " + room.name + " is described twice");
            built.push_back(makeRoomTemplate(room, source.materials, source.meshes));
        }
    }
    return true;
}

}  // namespace builtin
