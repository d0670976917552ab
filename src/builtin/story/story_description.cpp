/*
 * Turns the text of story.json into a list of fittings, or into a reason why it can't be used. The
 * fittings are read in file order through a single reader that records failures, and that reader
 * is checked after each fitting, so a file with an error yields no fittings at all. Within a
 * fitting, points come first, then volumes, then parts, and each may stand only on a place already
 * read.
 */
#include "builtin/story/story_description.hpp"

#include <set>

#include "builtin/description_json.hpp"
#include "engine/platform/json.hpp"

namespace builtin {
namespace {

using Json = nlohmann::json;

constexpr std::size_t kMaxFittings = 16;
constexpr std::size_t kMaxPoints = 128;
constexpr std::size_t kMaxProps = 128;
constexpr float kReach = 200;  // a surface area reaches well beyond its room's cell
// A new kind needs a branch in fitStory as well, and an entry in needsOf if it looks up names or
// clips. Listed only here, it would parse and then fit nothing.
constexpr const char* kKinds[] = {"computerRoom", "warheadRoom", "checkpoint1", "checkpoint2", "gateA", "gateB", "opening"};

bool isObject(DescriptionReader& r, const Json& j, const std::string& where, const char* what) {
    if (j.is_object()) return true;
    return r.fail(where, std::string(what) + " is not an object");
}

void readFitting(DescriptionReader& r, const Json& j, StoryFitting& f) {
    r.text(j, "room", f.room, "fitting");
    const std::string where = "fitting " + f.room;
    if (f.room.empty()) r.fail(where, "a fitting names no room");
    r.text(j, "kind", f.kind, where);
    if (!isStoryKind(f.kind)) r.fail(where, "unknown kind '" + f.kind + "'");
    // Points and volumes share this set, which holds the places read so far. So a volume may stand
    // on a point, but a point can't stand on a volume, which is read later.
    std::set<std::string, std::less<>> named;
    auto standsOnKnown = [&](const std::string& name, const std::string& on) {
        if (!on.empty() && !named.contains(on)) r.fail(where, name + " stands on '" + on + "', which is not named before it");
    };
    for (const Json& p : *r.list(j, "points", kMaxPoints, where)) {
        if (!isObject(r, p, where, "a point")) return;
        StoryPoint& point = f.points.emplace_back();
        r.text(p, "name", point.name, where);
        r.text(p, "on", point.on, where);
        r.vec3(p, "at", point.at, kReach, where);
        r.number(p, "turn", point.turn, -360, 360, where);
        if (point.name.empty()) r.fail(where, "a point has no name");
        // Checked before the name goes in, so a place can't stand on itself: A on "A" fails, while
        // A followed by B on "A" passes.
        standsOnKnown(point.name, point.on);
        if (!named.insert(point.name).second) r.fail(where, "the name " + point.name + " is used twice");
    }
    for (const Json& v : *r.list(j, "volumes", kMaxPoints, where)) {
        if (!isObject(r, v, where, "a volume")) return;
        StoryVolume& volume = f.volumes.emplace_back();
        r.text(v, "name", volume.name, where);
        r.text(v, "on", volume.on, where);
        r.vec3(v, "at", volume.at, kReach, where);
        r.vec3(v, "size", volume.size, kReach, where);
        if (volume.name.empty()) r.fail(where, "a volume has no name");
        standsOnKnown(volume.name, volume.on);
        if (!named.insert(volume.name).second) r.fail(where, "the name " + volume.name + " is used twice");
    }
    for (const Json& p : *r.list(j, "props", kMaxProps, where)) {
        if (!isObject(r, p, where, "a part")) return;
        StoryProp& part = f.props.emplace_back();
        readProp(r, p, part.prop, where);
        r.text(p, "on", part.on, where);
        // A part's own name never enters the set, so nothing can stand on a part.
        standsOnKnown(part.prop.name, part.on);
    }
}

}  // namespace

bool isStoryKind(std::string_view kind) {
    for (const char* k : kKinds)
        if (kind == k) return true;
    return false;
}

std::optional<std::vector<StoryFitting>> parseStoryFile(std::string_view json, std::string* error) {
    auto fail = [&](const std::string& why) -> std::optional<std::vector<StoryFitting>> {
        if (error) *error = why;
        return std::nullopt;
    };
    const Json root = engine::parseUntrustedJson(json);
    if (root.is_discarded() || !root.is_object()) return fail("story: not a JSON object");
    DescriptionReader r;
    std::vector<StoryFitting> fittings;
    for (const Json& f : *r.list(root, "fittings", kMaxFittings, "story")) {
        if (!isObject(r, f, "story", "a fitting")) break;
        readFitting(r, f, fittings.emplace_back());
        // The list may hold a half-read fitting by now; the check after the loop drops the whole
        // list.
        if (r.failed()) break;
    }
    if (r.failed()) return fail(r.error());
    return fittings;
}

}  // namespace builtin
