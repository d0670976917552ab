// The "squad" kind: squad.json.
#include "builtin/squad/squad_template.hpp"

namespace builtin {

// Adds the soldier, squad and helicopter templates, then has refit wrap each room named by a
// waypoint group. The rooms must therefore be known to refit before this runs.
bool buildSquad(const DescriptionSource& source, std::vector<engine::TemplatePtr>& built, std::string* error) {
    auto file = source.parsed("squad.json", parseSquadFile, error);
    if (!file) return false;
    std::string why;
    auto templates = makeSquadTemplates(*file, source.animations, source.materials, source.meshes, &why);
    if (!templates) return DescriptionSource::fail(error, "squad.json", why);
    built.push_back(templates->soldier);
    built.push_back(templates->squad);
    built.push_back(templates->helicopter);
    for (const WayPointGroup& group : file->waypoints)
        for (const std::string& room : group.rooms) {
            // refit may be unset, which counts as a room not found. A room named by several groups
            // is wrapped once for each.
            const bool fitted = source.refit && source.refit(room, [&](const engine::TemplatePtr& t) { return withWayPoints(t, group); });
            if (!fitted) return DescriptionSource::fail(error, "squad.json", "a patrol marker stands in room " + room + ", which no room file describes");
        }
    return true;
}

}  // namespace builtin
