#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/ui/ui_system.hpp"
#include "engine/ui/widgets.hpp"

using namespace engine;
using namespace engine::ui;

namespace {

class Widgets : public ::testing::Test {
protected:
    World world;
    UiSystem& ui = world.addSystem<UiSystem>(world);
    Canvas& canvas = createCanvas(world, "Canvas");
    GameObject& root = canvas.gameObject();
};

TEST_F(Widgets, ToggleCallsItsHandlerOnEveryChange) {
    Toggle& t = createToggle(root, "Fog", "Fog", {0, 0}, {160, 20}, false);
    std::vector<bool> seen;
    t.onValueChanged.addListener([&](bool on) { seen.push_back(on); });
    Graphic* mark = t.graphic.get();
    EXPECT_FALSE(mark->enabled());

    ui.click({640, 360});  // on the label
    EXPECT_TRUE(t.isOn());
    EXPECT_TRUE(mark->enabled());
    t.setIsOn(false);  // from code: the handler runs as well
    t.setIsOn(false);  // no change, no call
    t.setIsOnWithoutNotify(true);
    t.interactable = false;
    ui.click({640, 360});
    EXPECT_TRUE(t.isOn());
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

// Three toggles of which exactly one stays on: each handler switches the others off and
// switches itself back on when none is left, re-entering the handlers as it goes.
TEST_F(Widgets, TogglesSetFromTheirOwnHandlersKeepOneOn) {
    std::vector<Toggle*> diff;
    for (int i = 0; i < 3; ++i) diff.push_back(&createToggle(root, "Diff", "", {0, 50.0f - 50.0f * i}, {160, 20}, i == 0));
    std::vector<int> calls;
    for (int i = 0; i < 3; ++i) {
        diff[i]->onValueChanged.addListener([&, i](bool) {
            calls.push_back(i);
            if (diff[i]->isOn())
                for (int j = 0; j < 3; ++j)
                    if (j != i) diff[j]->setIsOn(false);
            if (!diff[0]->isOn() && !diff[1]->isOn() && !diff[2]->isOn()) diff[i]->setIsOn(true);
        });
    }
    ui.click({570, 360});  // turn the middle one on
    EXPECT_EQ(calls, (std::vector<int>{1, 0}));
    EXPECT_FALSE(diff[0]->isOn());
    EXPECT_TRUE(diff[1]->isOn());
    calls.clear();
    ui.click({570, 360});  // turning the one that is on off turns it straight back on
    EXPECT_EQ(calls, (std::vector<int>{1, 1}));
    EXPECT_TRUE(diff[1]->isOn());
}

TEST_F(Widgets, SliderClampsRoundsAndReportsChanges) {
    Slider& s = createSlider(root, "Quality", {0, 0}, {200, 20}, 0, 4, true);
    std::vector<float> seen;
    s.onValueChanged.addListener([&](float v) { seen.push_back(v); });
    struct Case {
        float set;
        float value;
    };
    // Whole numbers round halves to the even neighbour.
    const Case cases[] = {{2.5f, 2}, {3.5f, 4}, {1.49f, 1}, {-3, 0}, {7.6f, 4}, {0.5f, 0}};
    for (const auto& c : cases) {
        s.setValue(c.set);
        EXPECT_EQ(s.value(), c.value) << c.set;
    }
    EXPECT_EQ(seen, (std::vector<float>{2, 4, 1, 0, 4, 0}));

    Slider& volume = createSlider(root, "Volume", {0, -100}, {200, 20}, 0, 1);
    volume.setValue(0.37f);
    EXPECT_FLOAT_EQ(volume.value(), 0.37f);
    volume.setValue(std::nanf(""));
    EXPECT_EQ(volume.value(), 0.0f);
    volume.setMaxValue(0.25f);
    volume.setValue(1);
    EXPECT_FLOAT_EQ(volume.value(), 0.25f);
}

TEST_F(Widgets, SliderFollowsThePointerAlongItsBar) {
    Slider& s = createSlider(root, "Volume", {0, 0}, {200, 20}, 0, 1);
    std::vector<float> seen;
    s.onValueChanged.addListener([&](float v) { seen.push_back(v); });
    ui.pointerDown({590, 360});  // a quarter along the bar (540 to 740)
    EXPECT_FLOAT_EQ(s.value(), 0.25f);
    ui.pointerMove({692, 365});  // the knob follows from the first pixel
    EXPECT_FLOAT_EQ(s.value(), 0.76f);
    ui.pointerMove({900, 365});
    ui.pointerUp({900, 365});
    EXPECT_FLOAT_EQ(s.value(), 1.0f);
    EXPECT_EQ(seen.size(), 3u);

    // The fill reaches the value and the knob stands on it.
    s.setValue(0.5f);
    ui.updateLayout();
    Rect fill = s.fillRect->screenRect();
    Rect knob = s.handleRect->screenRect();
    EXPECT_NEAR(fill.xMax(), 640, 1e-3f);
    EXPECT_NEAR(knob.center().x, 640, 1e-3f);

    Slider& steps = createSlider(root, "Steps", {0, -100}, {200, 20}, 0, 4, true);
    ui.pointerDown({655, 260});  // 0.575 of the way: 2.3
    EXPECT_EQ(steps.value(), 2.0f);
    ui.pointerUp({655, 260});
    steps.interactable = false;
    ui.click({740, 260});
    EXPECT_EQ(steps.value(), 2.0f);
}

TEST_F(Widgets, DropdownPicksFromItsOpenList) {
    Dropdown& d = createDropdown(root, "Saves", {0, 0}, {200, 30}, {"first", "second", "third"});
    Text& caption = *d.captionText;
    std::vector<int> seen;
    d.onValueChanged.addListener([&](int v) { seen.push_back(v); });
    EXPECT_EQ(caption.text, "first");

    Image& behind = createImage(root, "Behind", {0, -60}, {400, 40});
    int behindPresses = 0;
    struct Counter : Component, PointerDownHandler {
        int* n = nullptr;
        void onPointerDown(const PointerEventData&) override { ++*n; }
    };
    behind.gameObject().addComponent<Counter>().n = &behindPresses;

    ui.click({640, 360});
    ASSERT_TRUE(d.isExpanded());
    // Rows hang below the box (345 down): the third is 285 to 255.
    EXPECT_TRUE(ui.isPointerOverUi());
    ui.click({640, 270});
    EXPECT_FALSE(d.isExpanded());
    EXPECT_EQ(d.value(), 2);
    EXPECT_EQ(caption.text, "third");
    EXPECT_EQ(behindPresses, 0);  // the open list took the press

    ui.click({640, 360});
    ui.click({100, 100});  // outside: closes, changes nothing
    EXPECT_FALSE(d.isExpanded());
    EXPECT_EQ(d.value(), 2);

    d.setValue(1);
    d.setValue(7);  // clamped to the last option
    EXPECT_EQ(seen, (std::vector<int>{2, 1, 2}));
    d.clearOptions();
    EXPECT_EQ(d.value(), 0);
    EXPECT_EQ(caption.text, "");
    d.setValue(1);
    EXPECT_EQ(seen.size(), 3u);
    ui.click({640, 360});
    EXPECT_FALSE(d.isExpanded());  // nothing to choose from
}

TEST_F(Widgets, InputFieldTakesTypedTextWhileFocused) {
    InputField& seed = createInputField(root, "Seed", {0, 0}, {200, 30}, "Seed");
    InputField& name = createInputField(root, "Name", {0, -100}, {200, 30}, "Name");
    name.characterLimit = 5;
    std::vector<std::string> events;
    name.onEndEdit.addListener([&](const std::string& t) { events.push_back("end " + t); });
    name.onSubmit.addListener([&](const std::string& t) { events.push_back("submit " + t); });

    ui.typeText("lost");  // nothing focused
    EXPECT_EQ(seed.text(), "");
    ui.click({640, 260});
    ASSERT_TRUE(name.isFocused());
    ui.typeText("Жук\n");  // line breaks are dropped
    ui.typeText("a1bc");  // only two characters fit
    EXPECT_EQ(name.text(), "Жукa1");
    ui.backspace();
    ui.backspace();
    EXPECT_EQ(name.text(), "Жук");
    EXPECT_FALSE(name.placeholder->enabled());
    EXPECT_EQ(name.textComponent->text, "Жук");

    ui.click({640, 360});  // the other field takes the focus
    EXPECT_TRUE(seed.isFocused());
    EXPECT_FALSE(name.isFocused());
    ui.typeText("1234");
    ui.click({100, 100});  // empty space takes it away
    EXPECT_EQ(ui.focusedField(), nullptr);

    name.activateInputField();
    ui.submit();
    EXPECT_EQ(events, (std::vector<std::string>{"end Жук", "end Жук", "submit Жук"}));
    EXPECT_FALSE(name.isFocused());
    EXPECT_EQ(seed.text(), "1234");
    name.setText("toolongname");
    EXPECT_EQ(name.text(), "toolo");
}

// A console keeps the focus on its line: the submit handler hands it back.
TEST_F(Widgets, SubmitHandlerMayKeepTheFocus) {
    InputField& line = createInputField(root, "Line", {0, 0}, {300, 30});
    std::vector<std::string> run;
    line.onSubmit.addListener([&](const std::string& t) {
        run.push_back(t);
        line.setText("");
        line.activateInputField();
    });
    line.activateInputField();
    ui.typeText("help");
    ui.submit();
    ui.typeText("kill");
    ui.submit();
    EXPECT_EQ(run, (std::vector<std::string>{"help", "kill"}));
    EXPECT_TRUE(line.isFocused());
}

TEST_F(Widgets, ScrollAreaKeepsItsContentInView) {
    ScrollRect& scroll = createScrollView(root, "Console", {0, 0}, {300, 200});
    for (int i = 0; i < 10; ++i) createText(scroll.content->gameObject(), "Line", "line", {0, 0}, {100, 50});
    ui.updateLayout();
    EXPECT_NEAR(scroll.content->size().y, 500, 1e-3f);
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 1.0f, 1e-4f);  // the top shows first

    ui.scroll({640, 360}, {0, -5});  // wheel towards the player: 100 pixels further down the list
    EXPECT_NEAR(scroll.content->anchoredPosition().y, 100, 1e-3f);
    ui.pointerDown({640, 360});
    ui.pointerMove({640, 700});  // far past the end
    ui.pointerUp({640, 700});
    EXPECT_NEAR(scroll.content->anchoredPosition().y, 300, 1e-3f);
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 0.0f, 1e-4f);

    scroll.setVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(scroll.content->anchoredPosition().y, 150, 1e-3f);
    ui.scroll({640, 360}, {0, 50});
    EXPECT_NEAR(scroll.content->anchoredPosition().y, 0, 1e-3f);

    // Rows scrolled out of the window (260 to 460) are clipped from the pointer too.
    auto hits = ui.raycastAll({640, 300});
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front()->name(), "Line");
    EXPECT_TRUE(ui.raycastAll({640, 250}).empty());
}

}  // namespace

TEST_F(Widgets, AControlShowsWhetherTheMouseIsOverItPressedOrDisabled) {
    Button& b = createButton(root, "Go", "Go", {0, 0}, {200, 50});
    b.colors = {.normal = {0.5f, 0.5f, 0.5f, 1}, .highlighted = {1, 1, 1, 1}, .pressed = {0.25f, 0.25f, 0.25f, 1},
                .disabled = {0.4f, 0.4f, 0.4f, 0.5f}};
    Graphic* face = b.targetGraphic.get();
    Graphic* label = b.gameObject().getComponentInChildren<Text>();
    auto tintOf = [&](const Graphic* g) {
        for (const DrawnGraphic& d : ui.frame().graphics)
            if (d.graphic == g) return d.tint;
        return Color::clear();
    };
    EXPECT_EQ(tintOf(face), b.colors.normal);
    ui.pointerMove({640, 360});
    EXPECT_EQ(tintOf(face), b.colors.highlighted);
    ui.pointerDown({640, 360});
    EXPECT_EQ(tintOf(face), b.colors.pressed);
    ui.pointerUp({640, 360});
    ui.pointerMove({10, 10});
    EXPECT_EQ(tintOf(face), b.colors.normal);
    EXPECT_EQ(tintOf(label), Color::white());

    // Disabled, it fades with its label, and the mouse over it changes nothing.
    b.interactable = false;
    ui.pointerMove({640, 360});
    EXPECT_EQ(tintOf(face), b.colors.disabled);
    EXPECT_EQ(tintOf(label), b.colors.disabled);
}
