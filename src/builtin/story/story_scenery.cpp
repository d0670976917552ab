// One copy of a fitted room's places, volumes and parts.
#include "builtin/story/story_template.hpp"

#include "devices/door_script.hpp"
#include "devices/elevator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/renderers.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/widgets.hpp"
#include "frontend/play/image_color.hpp"
#include "story/door_buttons.hpp"

namespace builtin {
namespace {

constexpr int kOverlayOrder = 50;  // over the play screen, under the end screen's fade
constexpr engine::Vec2 kWholeScreen{4096, 4096};

// An empty name stands for the room's root. Any other must already be in the map, since at()
// throws for an unknown one, so a description has to list a parent before whatever stands on it.
engine::Transform& parentOf(engine::GameObject& root, const std::map<std::string, engine::GameObject*, std::less<>>& named,
                            const std::string& on) {
    return on.empty() ? root.transform() : named.at(on)->transform();
}

}  // namespace

// Builds in dependency order: points, volumes, props, then figure bodies. Points can stand on
// earlier points, volumes also on earlier volumes, and props on either; props themselves are not
// entered in named_, so nothing can stand on a prop. The model is kept by reference and must
// outlive this object.
FittedRoom::FittedRoom(engine::GameObject& root, const StoryModel& model) : root_(root), model_(model) {
    const StoryFitting& f = model.fitting;
    for (const StoryPoint& p : f.points) {
        engine::GameObject& o = root.createChild(p.name);
        o.transform().setParent(&parentOf(root, named_, p.on), false);
        o.transform().setLocalPosition(p.at);
        o.transform().setLocalEulerAngles({0, p.turn, 0});
        named_[p.name] = &o;
        // Only points enter order_, so startingWith() never returns a volume, though operator[]
        // finds both.
        order_.push_back(p.name);
    }
    for (const StoryVolume& v : f.volumes) {
        engine::GameObject& o = root.createChild(v.name);
        o.transform().setParent(&parentOf(root, named_, v.on), false);
        o.transform().setLocalPosition(v.at);
        auto& box = o.addComponent<engine::BoxCollider>();
        box.setIsTrigger(true);
        box.setSize(v.size);
        named_[v.name] = &o;
    }
    // model.parts runs parallel to f.props, so the index must count skipped figure props too: if
    // prop 0 belongs to a figure, prop 1 still takes parts[1].
    for (std::size_t i = 0; i < f.props.size(); ++i) {
        const StoryProp& part = f.props[i];
        if (isFigure(part.on)) continue;  // merged into the figure's body
        engine::GameObject& o = root.createChild(part.prop.name);
        o.transform().setParent(&parentOf(root, named_, part.on), false);
        o.transform().setLocalPosition(part.prop.at);
        o.transform().setLocalEulerAngles({0, part.prop.turn, 0});
        auto& r = o.addComponent<engine::MeshRenderer>();
        r.mesh = model.parts[i].mesh;
        r.setMaterial(model.parts[i].material);
        // The collider takes its size from the description, not from the mesh; a prop that is not
        // solid gets none.
        if (part.prop.solid) o.addComponent<engine::BoxCollider>().setSize(part.prop.size);
    }
    for (const auto& [place, figure] : model.figures) {
        auto& body = named_.at(place)->createChild("Body").addComponent<engine::SkinnedMeshRenderer>();
        body.mesh = figure.body;
        body.materials = figure.materials;
    }
}

// Walks order_ because named_ iterates alphabetically, which would put "Seat10" before "Seat2". An
// empty prefix matches every point.
std::vector<engine::GameObject*> FittedRoom::startingWith(const std::string& prefix) const {
    std::vector<engine::GameObject*> out;
    for (const std::string& name : order_)
        if (name.starts_with(prefix)) out.push_back(named_.at(name));
    return out;
}

// Returns null when the model has no door, and also when the copied door carries no DoorScript; in
// that second case the copy still stands in the room.
devices::DoorScript* FittedRoom::doorAt(const std::string& place, const char* name, bool buttonsWork) const {
    if (!model_.door) return nullptr;
    engine::GameObject& door = root_.world().instantiate(model_.door, &(*this)[place].transform());
    door.setName(name);
    auto* record = door.getComponent<devices::DoorScript>();
    if (record && !buttonsWork) story::setButtonsDoor(*record, nullptr, true);
    return record;
}

void FittedRoom::openLandingHalls() const {
    // Elevators without a child at this path are passed over.
    for (devices::Elevator* elevator : root_.getComponentsInChildren<devices::Elevator>(true))
        if (engine::Transform* end = elevator->transform().find("LandingHall/HallEnd")) end->gameObject().setActive(false);
}

engine::GameObject& FittedRoom::overlay(const std::string& on, const char* name) const {
    engine::GameObject& o = (*this)[on].createChild(name);
    o.addComponent<engine::ui::RectTransform>();
    o.addComponent<engine::ui::Canvas>().sortingOrder = kOverlayOrder;
    engine::ui::Image& image = engine::ui::createImage(o, "Flash", {0, 0}, kWholeScreen);
    image.gameObject().addComponent<frontend::ImageColor>();
    // Hidden only once the canvas and image are built. A scene shows the picture by activating the
    // returned object, not its "Flash" child.
    o.setActive(false);
    return o;
}

// Each call adds a new child, even for a repeated name, and the source comes back with no clip set
// here.
engine::AudioSource& FittedRoom::source(const std::string& on, const char* name) const {
    engine::GameObject& o = (*this)[on].createChild(name);
    auto& s = o.addComponent<engine::AudioSource>();
    return s;
}

}  // namespace builtin
