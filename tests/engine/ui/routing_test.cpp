#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/ui_system.hpp"
#include "engine/ui/widgets.hpp"

using namespace engine;
using namespace engine::ui;

namespace {

// Writes every pointer event it gets into a shared journal.
struct Recorder : Component,
                  PointerDownHandler,
                  PointerUpHandler,
                  PointerClickHandler,
                  BeginDragHandler,
                  DragHandler,
                  EndDragHandler {
    std::vector<std::string>* journal = nullptr;
    void note(const std::string& what) { journal->push_back(name() + "." + what); }
    void onPointerDown(const PointerEventData&) override { note("down"); }
    void onPointerUp(const PointerEventData&) override { note("up"); }
    void onPointerClick(const PointerEventData& e) override {
        note(e.button == PointerButton::Right ? "rightclick" : "click");
    }
    void onBeginDrag(const PointerEventData&) override { note("begindrag"); }
    void onDrag(const PointerEventData& e) override {
        note("drag");
        // The slot follows the pointer.
        transform().setPosition({e.position.x, e.position.y, 0});
    }
    void onEndDrag(const PointerEventData&) override { note("enddrag"); }
};

// Lets the pointer through on the left half of its rectangle only.
struct LeftHalfOnly : Component, RaycastFilter {
    bool isRaycastLocationValid(Vec2 screenPoint) override {
        auto* rt = gameObject().getComponent<RectTransform>();
        Vec2 local;
        rt->screenPointToLocal(screenPoint, local);
        return local.x < 0;
    }
};

class Routing : public ::testing::Test {
protected:
    World world;
    UiSystem& ui = world.addSystem<UiSystem>(world);
    Canvas& canvas = createCanvas(world, "Canvas");
    std::vector<std::string> journal;

    // The presses in the journal, which object took each.
    std::vector<std::string> presses() const {
        std::vector<std::string> out;
        for (const auto& line : journal)
            if (line.ends_with(".down")) out.push_back(line);
        return out;
    }

    Recorder& recorderOn(GameObject& o) {
        auto& r = o.addComponent<Recorder>();
        r.journal = &journal;
        return r;
    }
};

// Screen centre is (640, 360).
TEST_F(Routing, ButtonOnAPanelTakesOnlyItsOwnPresses) {
    Image& panel = createImage(canvas.gameObject(), "Panel", {0, 0}, {400, 300});
    recorderOn(panel.gameObject());
    Button& button = createButton(panel.gameObject(), "Save", "Save", {100, 0}, {120, 40});
    button.transform().find("Text")->gameObject().getComponent<Text>()->raycastTarget = true;
    int clicks = 0;
    button.onClick.addListener([&] { ++clicks; });

    ui.click({500, 360});  // on the panel, beside the button
    EXPECT_EQ(journal, (std::vector<std::string>{"Panel.down", "Panel.up", "Panel.click"}));
    EXPECT_EQ(clicks, 0);

    journal.clear();
    ui.click({745, 365});  // on the button's label, which passes the press to the button
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(journal.empty());

    button.interactable = false;
    ui.click({745, 365});
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(journal.empty());  // a switched-off button still covers the panel

    ui.click({745, 365}, PointerButton::Right);
    button.interactable = true;
    ui.click({745, 365}, PointerButton::Right);
    EXPECT_EQ(clicks, 1);  // buttons answer the primary button only
}

TEST_F(Routing, ClickNeedsTheReleaseOverWhatTookThePress) {
    Button& a = createButton(canvas.gameObject(), "A", "A", {-100, 0}, {100, 40});
    Button& b = createButton(canvas.gameObject(), "B", "B", {100, 0}, {100, 40});
    int clicksA = 0, clicksB = 0;
    a.onClick.addListener([&] { ++clicksA; });
    b.onClick.addListener([&] { ++clicksB; });
    ui.pointerDown({540, 360});
    EXPECT_TRUE(a.isPressed());
    ui.pointerUp({740, 360});
    EXPECT_FALSE(a.isPressed());
    EXPECT_EQ(clicksA + clicksB, 0);
    // Sliding off and back on before letting go still clicks.
    ui.pointerDown({540, 360});
    ui.pointerMove({545, 300});
    ui.pointerUp({545, 360});
    EXPECT_EQ(clicksA, 1);
}

TEST_F(Routing, TopMostGraphicWinsByCanvasOrderThenHierarchy) {
    Canvas& overlay = createCanvas(world, "Overlay", 5);
    Canvas& base = canvas;
    recorderOn(createImage(overlay.gameObject(), "Cover", {0, 0}, {100, 100}).gameObject());
    recorderOn(createImage(base.gameObject(), "Under", {0, 0}, {100, 100}).gameObject());
    auto& first = createImage(base.gameObject(), "First", {200, 0}, {100, 100});
    auto& second = createImage(base.gameObject(), "Second", {220, 0}, {100, 100});
    recorderOn(first.gameObject());
    recorderOn(second.gameObject());

    ui.click({640, 360});
    ui.click({850, 360});  // where First and Second overlap
    EXPECT_EQ(presses(), (std::vector<std::string>{"Cover.down", "Second.down"}));

    journal.clear();
    second.transform().setSiblingIndex(0);  // brought behind First
    overlay.sortingOrder = -1;              // sent behind the base canvas
    ui.click({640, 360});
    ui.click({850, 360});
    EXPECT_EQ(presses(), (std::vector<std::string>{"Under.down", "First.down"}));
}

TEST_F(Routing, ACanvasOfAnotherWorldTakesNoPresses) {
    recorderOn(createImage(canvas.gameObject(), "Mine", {0, 0}, {100, 100}).gameObject());
    World other;
    recorderOn(createImage(createCanvas(other, "Theirs", 5).gameObject(), "Theirs", {0, 0}, {100, 100}).gameObject());
    ui.click({640, 360});
    EXPECT_EQ(presses(), (std::vector<std::string>{"Mine.down"}));
}

TEST_F(Routing, HiddenOrFilteredGraphicsLetThePointerThrough) {
    recorderOn(createImage(canvas.gameObject(), "Back", {0, 0}, {400, 400}).gameObject());
    Image& front = createImage(canvas.gameObject(), "Front", {0, 0}, {200, 200});
    recorderOn(front.gameObject());
    struct Case {
        const char* what;
        void (*change)(Image&);
        std::string expected;
    };
    const Case cases[] = {
        {"shown", [](Image&) {}, "Front.down"},
        {"image switched off", [](Image& i) { i.setEnabled(false); }, "Back.down"},
        {"object hidden", [](Image& i) { i.gameObject().setActive(false); }, "Back.down"},
        {"not a raycast target", [](Image& i) { i.raycastTarget = false; }, "Back.down"},
    };
    for (const auto& c : cases) {
        front.setEnabled(true);
        front.gameObject().setActive(true);
        front.raycastTarget = true;
        c.change(front);
        journal.clear();
        ui.click({620, 360});
        EXPECT_EQ(presses(), std::vector<std::string>{c.expected}) << c.what;
    }

    front.setEnabled(true);
    front.gameObject().setActive(true);
    front.raycastTarget = true;
    front.gameObject().addComponent<LeftHalfOnly>();
    journal.clear();
    ui.click({620, 360});
    ui.click({660, 360});
    EXPECT_EQ(presses(), (std::vector<std::string>{"Front.down", "Back.down"}));
}

TEST_F(Routing, DragOfASlotReportsItsStepsInOrder) {
    Image& slot = createImage(canvas.gameObject(), "Slot", {0, 0}, {64, 64});
    recorderOn(slot.gameObject());
    ui.pointerDown({640, 360});
    ui.pointerMove({645, 360});  // under the drag threshold
    ui.pointerMove({700, 380});
    ui.pointerMove({760, 400});
    ui.pointerUp({760, 400});
    // The slot followed the pointer, so the release is over it and the click comes too,
    // before the end of the drag.
    EXPECT_EQ(journal, (std::vector<std::string>{"Slot.down", "Slot.begindrag", "Slot.drag", "Slot.drag", "Slot.up",
                                                 "Slot.click", "Slot.enddrag"}));
    EXPECT_EQ(slot.transform().position(), (Vec3{760, 400, 0}));
}

TEST_F(Routing, DraggingAScrollAreaCancelsThePressOfAButtonInIt) {
    ScrollRect& scroll = createScrollView(canvas.gameObject(), "Mods", {0, 0}, {300, 200});
    int clicks = 0;
    std::vector<Button*> buttons;
    for (int i = 0; i < 8; ++i) {
        Button& b = createButton(scroll.content->gameObject(), "Row", "Mod", {0, 0}, {100, 50});
        b.onClick.addListener([&] { ++clicks; });
        buttons.push_back(&b);
    }
    ui.updateLayout();
    ui.pointerDown({640, 440});  // on the first row
    EXPECT_TRUE(buttons[0]->isPressed());
    ui.pointerMove({640, 480});
    EXPECT_FALSE(buttons[0]->isPressed());
    ui.pointerUp({640, 480});
    EXPECT_EQ(clicks, 0);
    EXPECT_NEAR(scroll.content->anchoredPosition().y, 40, 1e-3f);
}

TEST_F(Routing, ClicksReachTheRightCopyOfAPanel) {
    auto panel = makeTemplate("Panel", [](GameObject& root) {
        auto& rt = root.addComponent<RectTransform>();
        rt.setSizeDelta({200, 60});
        root.addComponent<Image>();
        createText(root, "Header", "", {0, 0}, {200, 30});
        createButton(root, "Run", "Run", {70, 0}, {50, 40});
    });
    ScrollRect& list = createScrollView(canvas.gameObject(), "List", {0, 0}, {300, 400});
    std::vector<std::string> ran;
    for (const char* mod : {"alpha", "beta", "gamma"}) {
        GameObject& copy = world.instantiate(panel, &list.content->transform());
        copy.setName(mod);
        copy.transform().find("Header")->gameObject().getComponent<Text>()->text = mod;
        Handle<GameObject> self(&copy);
        copy.transform().find("Run")->gameObject().getComponent<Button>()->onClick.addListener(
            [&ran, self] { ran.push_back(self->name()); });
    }
    world.step(0.02f);
    // The copies stand 60 pixels apart from the list's top (y = 560); each button sits 70 pixels right of centre.
    ui.click({710, 530});
    ui.click({710, 410});
    ui.click({710, 470});
    EXPECT_EQ(ran, (std::vector<std::string>{"alpha", "gamma", "beta"}));
}

TEST_F(Routing, AFailingHandlerIsLoggedAndTheRestGoesOn) {
    Button& button = createButton(canvas.gameObject(), "Run", "Run", {0, 0}, {100, 40});
    button.onClick.addListener([] { throw std::runtime_error("command failed"); });
    Image& other = createImage(canvas.gameObject(), "Other", {300, 0}, {50, 50});
    recorderOn(other.gameObject());
    LogCapture log;
    QuietStderr quiet;
    ui.click({640, 360});
    ui.click({940, 360});
    EXPECT_TRUE(log.contains("command failed"));
    EXPECT_EQ(journal, (std::vector<std::string>{"Other.down", "Other.up", "Other.click"}));
}

TEST_F(Routing, DevicePointersTakeTheSamePath) {
    World w;
    Input& input = w.addSystem<Input>();
    UiSystem& system = w.addSystem<UiSystem>(w);
    Button& button = createButton(createCanvas(w, "Canvas").gameObject(), "Go", "Go", {0, 0}, {100, 40});
    int clicks = 0;
    button.onClick.addListener([&] { ++clicks; });

    input.moveMouseTo({640, 360});
    input.pressMouseButton(0);
    input.releaseMouseButton(0);  // down and up between two frames
    w.step(0.02f);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(system.isPointerOverUi());
    input.moveMouseTo({100, 100});
    w.step(0.02f);
    EXPECT_FALSE(system.isPointerOverUi());

    input.beginTouch(0, {640, 360});
    w.step(0.02f);
    input.endTouch(0, {640, 360});
    w.step(0.02f);
    EXPECT_EQ(clicks, 2);
    EXPECT_TRUE(system.isPointerOverUi(0));
}

}  // namespace
