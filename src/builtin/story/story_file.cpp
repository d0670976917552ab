// The "story" kind: story.json fits the story's scenes into their rooms.
#include <algorithm>

#include "builtin/creatures/creature_template.hpp"
#include "builtin/materials.hpp"
#include "builtin/rooms/room_template.hpp"
#include "builtin/story/story_template.hpp"

namespace builtin {
namespace {

constexpr const char* kDoorTemplate = "DoorPrefab";

// Null, with the reason, when the fitting lacks a name or clip its kind needs.
std::shared_ptr<StoryModel> modelOf(const StoryFitting& f, const DescriptionSource& source, std::string& why) {
    auto model = std::make_shared<StoryModel>();
    // A copy, since the parsed list goes when buildStory returns while the model lives on in the
    // room's template.
    model->fitting = f;
    const StoryKindNeeds needs = needsOf(f.kind);
    // Checking here makes a bad file fail at load, so the fitters can look up these names and
    // clips without testing each one.
    for (const std::string& name : needs.names) {
        const bool named = std::any_of(f.points.begin(), f.points.end(), [&](const StoryPoint& p) { return p.name == name; }) ||
                           std::any_of(f.volumes.begin(), f.volumes.end(), [&](const StoryVolume& v) { return v.name == name; });
        if (!named) {
            why = "the " + f.kind + " of room " + f.room + " needs a place or volume named " + name;
            return nullptr;
        }
    }
    for (const std::string& name : needs.clips) {
        engine::AnimationClipPtr clip = source.animations.clip(name);
        if (!clip) {
            why = "the " + f.kind + " of room " + f.room + " plays clip '" + name + "', which animations.json does not describe";
            return nullptr;
        }
        model->clips[name] = std::move(clip);
    }
    std::map<std::string, std::vector<PropSpec>, std::less<>> figures;
    for (const StoryProp& part : f.props) {
        const PropSpec& p = part.prop;
        // One entry for each prop, in the same order, so parts[i] belongs to fitting.props[i].
        model->parts.push_back({source.meshes.get(p.shape, p.size),
                                p.texture.empty() ? source.materials.plain(p.color, p.emission)
                                                  : source.materials.textured(p.texture, p.color, p.emission)});
        // Parts of a figure are also gathered by place, to be merged into one body below: three
        // parts on "Guard1Figure" give one figure and still three entries in parts.
        if (isFigure(part.on)) figures[part.on].push_back(p);
    }
    for (const auto& [place, parts] : figures) {
        MergedParts body = mergeParts(parts, 1, source.materials, source.meshes, f.room + place);
        model->figures[place] = {body.mesh, body.materials};
    }
    if (source.find) model->door = source.find(kDoorTemplate);
    return model;
}

}  // namespace

// Looks at the end of the name only: "Guard1Figure" and plain "Figure" count, "Figure2" and an
// empty name don't.
bool isFigure(const std::string& place) { return place.ends_with("Figure"); }

// Adds nothing to the list of built templates; each scene goes in by refitting a room that is
// already described.
bool buildStory(const DescriptionSource& source, std::vector<engine::TemplatePtr>&, std::string* error) {
    auto fittings = source.parsed("story.json", parseStoryFile, error);
    if (!fittings) return false;
    for (const StoryFitting& f : *fittings) {
        std::string why;
        std::shared_ptr<const StoryModel> model = modelOf(f, source, why);
        if (!model) return DescriptionSource::fail(error, "story.json", why);
        // The new template keeps the old one and the model alive through its captures. It builds
        // the room first, because the fitters search it for things the room file put there, such
        // as the warhead levers.
        const bool fitted = source.refit && source.refit(f.room, [model](const engine::TemplatePtr& room) {
            return engine::makeTemplate(room->name, [room, model](engine::GameObject& root) {
                room->build(root);
                fitStory(FittedRoom(root, *model));
            });
        });
        if (!fitted)
            return DescriptionSource::fail(error, "story.json", "a fitting fits room " + f.room + ", which no room file describes");
    }
    return true;
}

}  // namespace builtin
