#pragma once
// The story's fittings: each fits the scene of its kind into a room template
// an earlier kind built. Every kind needs certain named places and volumes
// (story_fittings.cpp lists them); the parts are its scenery.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "builtin/description_builders.hpp"
#include "builtin/story/story_description.hpp"
#include "engine/anim/animation_clip.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/template.hpp"
#include "engine/core/assets.hpp"

namespace engine {
class AudioSource;
}
namespace devices {
class DoorScript;
}

namespace builtin {

// What a fitting builds from, made once with the template.
struct StoryModel {
    StoryFitting fitting;
    struct Part {
        engine::MeshPtr mesh;
        engine::MaterialPtr material;
    };
    std::vector<Part> parts;               // by the fitting's props
    struct Figure {
        engine::MeshPtr body;
        std::vector<engine::MaterialPtr> materials;
    };
    // The props on each place named "Figure" or "...Figure", merged into one
    // body, so that a clip moves the whole figure as its part "Body".
    std::map<std::string, Figure, std::less<>> figures;
    engine::TemplatePtr door;              // the ordinary door, copied for the story's doors
    std::map<std::string, engine::AnimationClipPtr, std::less<>> clips;  // by the names the kinds ask for
};

// The places, volumes and parts of one copy of a fitted room, by name.
class FittedRoom {
public:
    FittedRoom(engine::GameObject& root, const StoryModel& model);
    engine::GameObject& root() const { return root_; }
    // A named place or volume; every kind's names are checked when its template is made.
    engine::GameObject& operator[](const std::string& name) const { return *named_.at(name); }
    // The places whose names start with the prefix, in description order.
    std::vector<engine::GameObject*> startingWith(const std::string& prefix) const;
    // A copy of the ordinary door at the place, under it; with buttonsWork false
    // its buttons work no door until the story hands it to them.
    devices::DoorScript* doorAt(const std::string& place, const char* name, bool buttonsWork) const;
    // The landing halls of the room's elevators open at their far end, onto a surface.
    void openLandingHalls() const;
    // A full-screen white picture that flickers, hidden until a scene shows it.
    engine::GameObject& overlay(const std::string& on, const char* name) const;
    engine::AudioSource& source(const std::string& on, const char* name) const;
    const StoryModel& model() const { return model_; }

private:
    engine::GameObject& root_;
    const StoryModel& model_;
    std::map<std::string, engine::GameObject*, std::less<>> named_;
    std::vector<std::string> order_;
};

// Whether the props standing on the place make up one figure's body.
bool isFigure(const std::string& place);

// The names a kind needs, and the clips of animations.json it plays.
struct StoryKindNeeds {
    std::vector<std::string> names;
    std::vector<std::string> clips;
};
StoryKindNeeds needsOf(const std::string& kind);

// Wires the kind's components into one copy of the room.
void fitStory(const FittedRoom& room);
void fitComputerRoom(const FittedRoom& room);
void fitWarheadRoom(const FittedRoom& room);
void fitFirstCheckpoint(const FittedRoom& room);
void fitSecondCheckpoint(const FittedRoom& room);
void fitGateA(const FittedRoom& room);
void fitGateB(const FittedRoom& room);
void fitOpening(const FittedRoom& room);

// The "story" description builder (see description_builders.hpp): fits the
// rooms of story.json; it makes no template of its own.
bool buildStory(const DescriptionSource& source, std::vector<engine::TemplatePtr>& built, std::string* error);

}  // namespace builtin
