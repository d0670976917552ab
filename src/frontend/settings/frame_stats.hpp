#pragma once
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace engine::ui {
class Text;
}

namespace frontend {

// An overlay line of how the frames go, refreshed twice a second of real
// time: the frame rate, or with `detailed` also the frame time and the
// number of scene objects.
class FrameStats : public engine::Component {
public:
    engine::Handle<engine::ui::Text> label;
    bool detailed = false;

    void update() override;

private:
    double shownAt_ = -1;
    int frames_ = 0;
};

}  // namespace frontend
