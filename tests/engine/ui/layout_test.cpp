#include <gtest/gtest.h>

#include "engine/core/engine.hpp"
#include "engine/input/screen.hpp"
#include "engine/ui/ui_system.hpp"
#include "engine/ui/widgets.hpp"

using namespace engine;
using namespace engine::ui;

namespace {

void expectRect(const Rect& actual, const Rect& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.width, expected.width, 1e-3f) << what;
    EXPECT_NEAR(actual.height, expected.height, 1e-3f) << what;
}

class Layout : public ::testing::Test {
protected:
    World world;
    Screen& screen = world.addSystem<Screen>();
    UiSystem& ui = world.addSystem<UiSystem>(world);
    Canvas& canvas = createCanvas(world, "Canvas");
    GameObject& root = canvas.gameObject();
};

TEST_F(Layout, AnchorsPivotAndSizePlaceTheRectangleOnScreen) {
    // A 400 x 200 panel centred on the 1280 x 720 screen holds the cases.
    auto& panel = createRect(root, "Panel", {0, 0}, {400, 200});
    struct Case {
        const char* what;
        Vec2 anchorMin, anchorMax, pivot, sizeDelta, anchored;
        Rect screen;
    };
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}, {590, 335, 100, 50}},
        {"offset from the centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {30, -20}, {620, 315, 100, 50}},
        {"lower-left corner, lower-left pivot", {0, 0}, {0, 0}, {0, 0}, {100, 50}, {10, 5}, {450, 265, 100, 50}},
        {"upper-right corner, upper-right pivot", {1, 1}, {1, 1}, {1, 1}, {100, 50}, {0, 0}, {740, 410, 100, 50}},
        {"stretched with a margin", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -40}, {0, 0}, {450, 280, 380, 160}},
        {"stretched across the top", {0, 1}, {1, 1}, {0.5f, 1}, {0, 30}, {0, 0}, {440, 430, 400, 30}},
    };
    for (const auto& c : cases) {
        auto& rt = createRect(panel.gameObject(), c.what, {0, 0}, {0, 0});
        rt.setAnchors(c.anchorMin, c.anchorMax);
        rt.setPivot(c.pivot);
        rt.setSizeDelta(c.sizeDelta);
        rt.setAnchoredPosition(c.anchored);
        expectRect(rt.screenRect(), c.screen, c.what);
    }
}

TEST_F(Layout, OffsetsAndSizeSettersKeepTheOtherEdges) {
    auto& rt = createRect(root, "Bar", {0, 0}, {0, 0});
    rt.setAnchors({0, 0}, {1, 0});
    rt.setPivot({0.5f, 0});
    rt.setOffsetMin({10, 20});
    rt.setOffsetMax({-30, 60});
    expectRect(rt.screenRect(), {10, 20, 1240, 40}, "offsets");
    EXPECT_EQ(rt.offsetMin(), (Vec2{10, 20}));
    EXPECT_EQ(rt.offsetMax(), (Vec2{-30, 60}));
    rt.setSize({100, 10});
    EXPECT_NEAR(rt.size().x, 100, 1e-3f);
    EXPECT_NEAR(rt.size().y, 10, 1e-3f);
}

TEST_F(Layout, CornerWidgetsFollowTheScreenWhenItResizes) {
    auto& corner = createRect(root, "Close", {0, 0}, {40, 40});
    corner.setAnchors({1, 1}, {1, 1});
    corner.setPivot({1, 1});
    corner.setAnchoredPosition({-10, -10});
    auto& fill = createRect(root, "Cover", {0, 0}, {0, 0});
    fill.stretchToParent();

    screen.reportSize(800, 600);
    world.step(0.02f);
    expectRect(corner.screenRect(), {750, 550, 40, 40}, "corner after resize");
    expectRect(fill.screenRect(), {0, 0, 800, 600}, "cover after resize");
    EXPECT_EQ(corner.anchoredPosition(), (Vec2{-10, -10}));
}

TEST_F(Layout, MovingTheTransformMovesTheRectangle) {
    auto& slot = createRect(root, "Slot", {0, 0}, {64, 64});
    slot.setAnchors({0, 0}, {0, 0});
    // A dragged slot follows the pointer in screen pixels.
    slot.transform().setPosition({300, 200, 0});
    world.step(0.02f);
    EXPECT_EQ(slot.transform().position(), (Vec3{300, 200, 0}));
    expectRect(slot.screenRect(), {268, 168, 64, 64}, "moved slot");
    EXPECT_EQ(slot.anchoredPosition(), (Vec2{300, 200}));
    slot.setAnchoredPosition({100, 100});
    EXPECT_EQ(slot.transform().position(), (Vec3{100, 100, 0}));
}

TEST_F(Layout, ScreenPointsMapIntoTheRectangleFromItsPivot) {
    auto& rt = createRect(root, "Picture", {100, 0}, {200, 100});
    rt.setPivot({0, 0});
    Vec2 local;
    // Pivot at the lower-left corner: (640 + 100, 360) on screen.
    ASSERT_TRUE(rt.screenPointToLocal({760, 380}, local));
    EXPECT_NEAR(local.x, 20, 1e-3f);
    EXPECT_NEAR(local.y, 20, 1e-3f);
    EXPECT_TRUE(rt.containsScreenPoint({760, 380}));
    EXPECT_FALSE(rt.containsScreenPoint({739, 380}));

    // Scaled and turned rectangles map through their transform.
    rt.transform().setLocalScale({2, 2, 1});
    rt.transform().setLocalEulerAngles({0, 0, 90});
    ASSERT_TRUE(rt.screenPointToLocal({700, 380}, local));
    EXPECT_NEAR(local.x, 10, 1e-3f);
    EXPECT_NEAR(local.y, 20, 1e-3f);
}

TEST_F(Layout, ColumnAndGridListCopiesInOrder) {
    auto& list = createRect(root, "List", {0, 0}, {300, 100});
    list.setPivot({0.5f, 1});
    auto& column = list.gameObject().addComponent<VerticalLayoutGroup>();
    column.padding = {5, 5, 10, 10};
    column.spacing = 4;
    column.fitHeight = true;
    std::vector<RectTransform*> rows;
    for (int i = 0; i < 3; ++i) rows.push_back(&createRect(list.gameObject(), "Row", {0, 0}, {50, 20.0f + 10.0f * i}));
    createRect(list.gameObject(), "Hidden", {0, 0}, {50, 500}).gameObject().setActive(false);
    world.step(0.02f);

    // The list's top edge stays at y = 360; rows run down from it.
    Rect top = list.screenRect();
    EXPECT_NEAR(top.yMax(), 360, 1e-3f);
    EXPECT_NEAR(top.height, 10 + 20 + 4 + 30 + 4 + 40 + 10, 1e-3f);
    expectRect(rows[0]->screenRect(), {495, 330, 290, 20}, "row 0");
    expectRect(rows[1]->screenRect(), {495, 296, 290, 30}, "row 1");
    expectRect(rows[2]->screenRect(), {495, 252, 290, 40}, "row 2");

    auto& gridRect = createRect(root, "Grid", {0, 0}, {230, 400});
    gridRect.setPivot({0, 1});
    auto& grid = gridRect.gameObject().addComponent<GridLayoutGroup>();
    grid.cellSize = {100, 50};
    grid.spacing = {10, 5};
    grid.padding = {10, 0, 0, 0};
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(&createRect(gridRect.gameObject(), "Cell", {0, 0}, {1, 1}));
    ui.updateLayout();
    // Two cells fit in 230 - 10 pixels; the fifth starts the third row.
    expectRect(cells[0]->screenRect(), {650, 310, 100, 50}, "cell 0");
    expectRect(cells[1]->screenRect(), {760, 310, 100, 50}, "cell 1");
    expectRect(cells[2]->screenRect(), {650, 255, 100, 50}, "cell 2");
    expectRect(cells[4]->screenRect(), {650, 200, 100, 50}, "cell 4");
}

}  // namespace
