/*
 * Lines up child rectangles by rewriting their anchors, sizes and positions. Each arrange() walks
 * children() in hierarchy order, puts each child through placeChild() with y counted downwards,
 * and ends by passing the height used, without padding, to fitTo().
 */
#include "engine/ui/layout_group.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"

namespace engine::ui {

std::vector<RectTransform*> LayoutGroup::children() const {
    std::vector<RectTransform*> out;
    for (Transform* t : transform().children())
        if (t->gameObject().activeSelf())
            if (auto* rt = t->gameObject().getComponent<RectTransform>()) out.push_back(rt);
    return out;
}

void LayoutGroup::placeChild(RectTransform& child, float x, float y) const {
    // The size is read first because it depends on the anchors about to change. Once both anchors
    // meet in the parent's top-left corner, the size delta is the size.
    Vec2 size = child.size();
    Vec2 pivot = child.pivot();
    child.setAnchors({0, 1}, {0, 1});
    child.setSizeDelta(size);
    // Anchored y grows upwards, hence the minus. With padding left 10 and top 5, a 100 by 30 child
    // with a centred pivot placed at (0, 20) gets (60, -40).
    child.setAnchoredPosition({padding.left + x + pivot.x * size.x, -(padding.top + y + (1.0f - pivot.y) * size.y)});
}

void LayoutGroup::fitTo(float contentHeight) {
    if (!fitHeight) return;
    auto* own = gameObject().getComponent<RectTransform>();
    if (!own) return;
    own->setSize({own->size().x, padding.top + contentHeight + padding.bottom});
}

void VerticalLayoutGroup::arrange() {
    auto* own = gameObject().getComponent<RectTransform>();
    if (!own) return;
    float innerWidth = std::max(0.0f, own->size().x - padding.left - padding.right);
    float y = 0;
    bool first = true;
    for (RectTransform* child : children()) {
        if (!first) y += spacing;
        first = false;
        if (controlChildWidth) {
            float height = child->size().y;
            child->setAnchors({0, 1}, {0, 1});
            child->setSizeDelta({innerWidth, height});
        }
        placeChild(*child, 0, y);
        y += child->size().y;
    }
    // y is now the full height: three children of 20 with spacing 5 start at 0, 25 and 50 and give
    // 70.
    fitTo(y);
}

void GridLayoutGroup::arrange() {
    auto* own = gameObject().getComponent<RectTransform>();
    if (!own) return;
    int columns = fixedColumns;
    if (columns <= 0) {
        float inner = own->size().x - padding.left - padding.right;
        // n cells have n - 1 gaps, so one gap is added to the width: 320 with cells of 100 and
        // gaps of 10 gives 330 / 110 = 3. The 1e-3 keeps the divisor above zero.
        columns = std::max(1, static_cast<int>(std::floor((inner + spacing.x) / std::max(cellSize.x + spacing.x, 1e-3f))));
    }
    auto list = children();
    for (std::size_t i = 0; i < list.size(); ++i) {
        auto column = static_cast<float>(static_cast<int>(i) % columns);
        auto row = static_cast<float>(static_cast<int>(i) / columns);
        list[i]->setAnchors({0, 1}, {0, 1});
        list[i]->setSizeDelta(cellSize);
        placeChild(*list[i], column * (cellSize.x + spacing.x), row * (cellSize.y + spacing.y));
    }
    // Rounds up: 7 children in 3 columns make 3 rows.
    int rows = list.empty() ? 0 : (static_cast<int>(list.size()) + columns - 1) / columns;
    fitTo(rows == 0 ? 0.0f : static_cast<float>(rows) * cellSize.y + static_cast<float>(rows - 1) * spacing.y);
}

}  // namespace engine::ui
