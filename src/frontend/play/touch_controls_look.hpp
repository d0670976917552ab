#pragma once
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"

namespace engine::ui {
class Graphic;
}

namespace frontend {

// Shows the on-screen controls on their object only where they are of use:
// on a touch screen, or once a touch has been seen. Elsewhere they stay
// invisible (and still work), so a mouse-and-keyboard game shows no grey boxes.
class TouchControlsLook : public engine::Component {
public:
    void start() override;
    void update() override;

    bool shown() const { return shown_; }

private:
    void show(bool shown);
    struct Look {
        engine::Handle<engine::ui::Graphic> graphic;
        float alpha = 1;
    };
    std::vector<Look> looks_;
    bool touchSeen_ = false;
    bool shown_ = true;
};

}  // namespace frontend
