/*
 * Looks the rectangle up on the graphic's own object at each call, uncached.
 */
#include "engine/ui/graphic.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine::ui {

RectTransform* Graphic::rectTransform() const { return gameObject().getComponent<RectTransform>(); }

}  // namespace engine::ui
