#pragma once
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/rect_transform.hpp"
#include "events/api/event_services.hpp"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace events {

// Moves Hand over the followed object's place on the screen every frame. In
// the icon modes (text clear) the icon shows exactly while something is
// followed; the pick-up icon also empties its caption then. The label-follow
// mode (text set) only places, parking Hand off the canvas behind the camera.
class ttt : public engine::Component, public TttService {
public:
    engine::Handle<engine::GameObject> objectToFollow;
    engine::Handle<engine::ui::RectTransform> canvasRectT;
    engine::Handle<engine::ui::RectTransform> Hand;
    bool pickUpIcon = false;
    bool text = false;

    static constexpr float kParked = -999.0f;

    engine::GameObject* getObjectToFollow() const override { return objectToFollow.get(); }
    void setObjectToFollow(engine::GameObject* target) override { objectToFollow = target; }
    void ShowPickUpObject(engine::GameObject* target, std::string_view caption) override;

    void start() override;
    void update() override;

private:
    engine::ui::Image* iconImage() const;
    engine::ui::Text* label() const;
    void placeOver(engine::Vec3 screenPoint);
};

}  // namespace events
