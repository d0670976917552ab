#pragma once
#include <vector>

#include "engine/core/component.hpp"

namespace engine::ui {

// The root of a screen UI: its rectangle is the whole screen, in pixels from the
// lower left. Canvases draw in ascending sorting order (then in the order they were
// switched on); within one, later objects in the hierarchy draw over earlier ones.
// A canvas below another is part of the outer one.
class Canvas : public Component {
public:
    int sortingOrder = 0;

    bool isRootCanvas() const;
    // The active root canvases of a world, in drawing order.
    static std::vector<Canvas*> rootCanvases(const World& world);

    void onEnable() override;
    void onDisable() override;
};

}  // namespace engine::ui
