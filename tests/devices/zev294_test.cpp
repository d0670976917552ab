// The drink machine: the keyboard's cells by formula, typing, the lookup, the
// pour with its cup at the outlet, "OUT OF RANGE", and closing the panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "devices/zev294.hpp"
#include "devices/zev294_keyboard.hpp"
#include "engine/input/input.hpp"
#include "engine/input/screen.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/widgets.hpp"
#include "testkit/world/world_scene.hpp"

namespace devices {
namespace {

using namespace testkit;
using Kind = ZEV294Key::Kind;

TEST(ZEV294Keyboard, CellsFollowTheFormulaOnAnyScreen) {
    struct Case {
        const char* name;
        float x, y;
        int width, height;
        // Rows and columns count from the screen's centre, negative below and to the left. The
        // keyboard lies below the centre, so its rows are negative.
        int row, column;
    };
    // A cell is 28 by 29 pixels on an 800 by 480 screen and grows with the screen. The offset is
    // cut down to a whole pixel, divided by the cell size and rounded, with halves going to the
    // even number. At x = 442 the offset 42 / 28 = 1.5 gives 2, while 414 gives 0.5 and so 0. At
    // 385.5 the offset -14.5 counts as -15, and -15 / 28 = -0.54 gives -1.
    const Case cases[] = {
        {"the centre", 400, 240, 800, 480, 0, 0},
        {"half a cell right rounds to the even column", 414, 240, 800, 480, 0, 0},
        {"one and a half cells right", 442, 240, 800, 480, 0, 2},
        {"half a cell left", 386, 240, 800, 480, 0, 0},
        {"a pixel fraction left is a whole pixel left", 385.5f, 240, 800, 480, 0, -1},
        {"a pixel fraction past half a cell counts only the whole pixel", 414.5f, 240, 800, 480, 0, 0},
        {"six left and two below on a doubled screen", 800 - 6 * 56, 480 - 2 * 58, 1600, 960, -2, -6},
        {"an odd width drops the half pixel", 428, 211, 801, 481, -1, 1},
    };
    for (const Case& c : cases) {
        // Integer division before the cast: a width of 801 has its centre at 400, not 400.5. x =
        // 428 is then 28 pixels right of it, just about one cell, and gives column 1.
        const float cx = static_cast<float>(c.width / 2), cy = static_cast<float>(c.height / 2);
        const ZEV294Cell cell = zev294CellAt(c.x, c.y, cx, cy, c.width / 800.0f, c.height / 480.0f);
        EXPECT_EQ(cell.row, c.row) << c.name;
        EXPECT_EQ(cell.column, c.column) << c.name;
    }
}

TEST(ZEV294Keyboard, TheKeysOfTheTable) {
    struct Case {
        int row, column;
        Kind kind;
        const char* text;
        // Checked apart from the kind, because the two can differ: some cells outside the drawn
        // keyboard still give text.
        bool onPanel;
    };
    // In the digit row the text is worked out from the column. Up to column 0 it is column + 9, so
    // -8 gives 1, 0 gives 9 and -10 gives -1; beyond that it is column - 1, so 1 gives 0 and 2
    // gives 1. The letter rows give nothing outside their keys, while row -5 is a space even at
    // column 12.
    const Case cases[] = {
        {-1, -8, Kind::Append, "1", true},   {-1, 0, Kind::Append, "9", true},    {-1, 1, Kind::Append, "0", true},
        {-1, 2, Kind::Append, "1", false},   {-1, -9, Kind::Append, "0", false},  {-1, -10, Kind::Append, "-1", false},
        {-2, -8, Kind::Append, "Q", true},   {-2, -6, Kind::Append, "E", true},   {-2, 1, Kind::Append, "P", true},
        {-3, -8, Kind::Append, "A", true},   {-3, 0, Kind::Append, "L", true},    {-3, 1, Kind::Enter, "", true},
        {-4, -8, Kind::Append, "Z", true},   {-4, -2, Kind::Append, "M", true},   {-4, -1, Kind::Append, "-", true},
        {-4, 0, Kind::Append, " ", true},    {-4, 1, Kind::Backspace, "", true},  {-5, -8, Kind::Append, " ", true},
        {-5, 12, Kind::Append, " ", false},  {-2, 2, Kind::None, "", false},      {-3, -9, Kind::None, "", false},
        {0, 0, Kind::None, "", false},       {-6, -3, Kind::None, "", false},
    };
    for (const Case& c : cases) {
        const ZEV294Key key = zev294KeyAt({c.row, c.column});
        EXPECT_EQ(key.kind, c.kind) << c.row << "," << c.column;
        EXPECT_EQ(key.text, c.text) << c.row << "," << c.column;
        EXPECT_EQ(zev294OnPanel({c.row, c.column}), c.onPanel) << c.row << "," << c.column;
    }
}

// The machine with its panel, the hub's drinks, an outlet cup and the player.
struct MachineScene : worldtest::Scene {
    engine::Input* input = &world.addSystem<engine::Input>();
    ZEV294* machine = nullptr;
    FakeItemScript* machineItem = nullptr;
    engine::GameObject* overlay = nullptr;
    FakeHandIcon* pickUp = nullptr;
    // The hub's list shares this object. A test can change the drink through `coffee` and the
    // machine sees it, and a poured cup can be matched to it by pointer.
    std::shared_ptr<items::ZEV294CupsType> coffee = std::make_shared<items::ZEV294CupsType>();

    MachineScene() {
        using worldtest::clip;
        sounds().ButtonUse = clip("Button");
        sounds().ZEV294 = {clip("ahh"), clip("outofrange")};
        // The lengths matter as much as the names: the panel closes when the pouring clip ends,
        // and the tests time that moment.
        sounds().ZEV294dispense = {clip("dispense0", 2), clip("dispense1", 2.5f), clip("dispense2", 1.5f)};
        sounds().HorrorSFX = {clip("Horror3", 5)};
        addHub();
        addPlayer({0, 0, 0});
        hub->input = &world.createObject("OnScreenControls");
        // In lower case on purpose: the panel types capitals, so each successful lookup also shows
        // that case is ignored.
        coffee->names = {"coffee", "espresso"};
        hub->zev294 = {coffee};
        overlay = &world.createObject("Overlay");
        auto& icon = world.createObject("PickUpSymbol");
        icon.setTag("pickupsymbol");
        pickUp = &icon.addComponent<FakeHandIcon>();

        auto& canvas = engine::ui::createCanvas(world, "Hud").gameObject();
        auto& panel = engine::ui::createImage(canvas, "Panel294", {0, 0}, {800, 480}).gameObject();
        auto& field = engine::ui::createRect(canvas, "ZEV294Input", {0, 0}, {800, 480}).gameObject();
        auto& typed = engine::ui::createText(field, "Typed", "", {0, 0}, {10, 10});
        panel.setActive(false);
        field.setActive(false);
        auto& body = world.createObject("294");
        machineItem = &body.addComponent<FakeItemScript>();
        machine = &body.addComponent<ZEV294>();
        // Enabling the machine is what opens the panel, so it is switched off until its references
        // below are set and a test calls open().
        machine->setEnabled(false);
        machine->panel294 = &panel;
        machine->zev294input = &field;
        machine->text = &typed;
        machine->overlay = overlay;
        // A copy of a cup template waits at the outlet; each pour copies it.
        auto cupTemplate = engine::makeTemplate("Cup", [](engine::GameObject& cup) {
            cup.addComponent<FakeCup>();
            cup.addComponent<FakeItemScript>();
        });
        auto& outlet = world.instantiate(cupTemplate, {1, 0.5f, 2}, engine::Quat::identity(), &body.transform());
        // Inactive, so cups() does not count it. The tests rely on this when they expect one cup
        // after a pour and none after a refusal.
        outlet.setActive(false);
        machine->cup = &outlet;
        world.runFrames(1);
    }
    // Presses a key of the 1280 by 720 headless screen and lets go.
    void key(int row, int column) {
        // The inverse of the cell formula for this screen: the scales are 1.6 and 1.5, so a cell
        // is 44.8 by 43.5 pixels. Enter at row -3, column 1 is touched at 640 + 44.8 = 684.8 and
        // 360 - 130.5 = 229.5.
        const float sx = 1280 / 800.0f, sy = 720 / 480.0f;
        const engine::Vec2 at{640 + column * 28 * sx, 360 + row * 29 * sy};
        input->beginTouch(1, at);
        world.runFrames(1);
        input->endTouch(1, at);
        // Time runs on after the release so that the next key() is a new press. Each call
        // therefore moves the clock by three frames, which matters to tests that time something.
        world.runFrames(2);
    }
    void type(const std::string& letters) {
        for (char ch : letters) {
            bool found = false;
            // Looks the letter up in the machine's own key table, so the layout is not repeated
            // here. Only the cells of the drawn keyboard are searched. `found` stops both loops,
            // so a character is pressed once even if another cell gives the same text.
            for (int r = -1; r >= -4 && !found; --r)
                for (int c = -8; c <= 1 && !found; ++c) {
                    ZEV294Key k = zev294KeyAt({r, c});
                    if (k.kind == Kind::Append && k.text == std::string(1, ch)) {
                        key(r, c);
                        found = true;
                    }
                }
            // A fatal assertion leaves only this function, not the test that called it; the
            // characters after a missing one are not typed.
            ASSERT_TRUE(found) << ch;
        }
    }
    // Presses Enter; the time of the frame that takes the press.
    double enter() {
        // Worked out before key() runs its three frames. The press is taken in the first of them,
        // one step from now, and waits have to be measured from there.
        const double at = world.time().time + engine::World::kHeadlessStep;
        key(-3, 1);
        return at;
    }
    void open() {
        machine->setEnabled(true);
        world.runFrames(1);
    }
    bool panelOpen() const { return machine->panel294->activeSelf(); }
    std::vector<engine::GameObject*> cups() const {
        std::vector<engine::GameObject*> out;
        // Returns the objects and not the FakeCup components, because the tests also look at the
        // position and the item script.
        for (auto* cup : world.findObjectsOfType<FakeCup>()) out.push_back(&cup->gameObject());
        return out;
    }
};

TEST(ZEV294, AKnownNamePoursACupAtTheOutletAndClosesThePanelWhenThePourEnds) {
    MachineScene s;
    s.open();
    EXPECT_TRUE(s.panelOpen());
    // Opening hides the on-screen controls and the overlay. Both have to come back at the end of
    // the pour.
    EXPECT_FALSE(s.hub->input->activeSelf());
    EXPECT_FALSE(s.overlay->activeSelf());
    s.type("ESPRESSX");
    s.key(-4, 1);  // the panel's backspace takes the X back
    s.type("O");
    s.key(0, 0);  // off the keyboard: no click, nothing typed
    EXPECT_EQ(s.machine->text->text, "ESPRESSO");
    const double pouredAt = s.enter();
    EXPECT_EQ(s.machine->text->text, ZEV294::kDispensing);
    // Asserted because the next line takes the first element.
    ASSERT_EQ(s.cups().size(), 1u);
    engine::GameObject& cup = *s.cups()[0];
    EXPECT_TRUE(cup.activeInHierarchy());
    EXPECT_EQ(cup.transform().position(), (engine::Vec3{1, 0.5f, 2}));
    auto* record = cup.getComponent<FakeCup>();
    // A pointer comparison: the cup must refer to the hub's own drink record, not to one that
    // merely has the same names.
    EXPECT_EQ(record->cup, s.coffee.get());
    EXPECT_EQ(record->cupName, "ESPRESSO") << "the name as typed";
    EXPECT_EQ(record->sets, std::vector<bool>{false});
    EXPECT_TRUE(cup.getComponent<FakeItemScript>()->canuse);
    // The pour hands the player over from the machine to the cup: the machine's item can no longer
    // be used, the cup's can, and the hub's `usehand` now points at the cup.
    EXPECT_EQ(s.machineItem->cantTouch.get(), &cup);
    EXPECT_FALSE(s.machineItem->canuse);
    EXPECT_EQ(s.hub->usehand.get(), &cup);
    const std::vector<std::string> heard = s.clipsStartedOn("FPSController");
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back(), "dispense1");
    // Eight letters of ESPRESSX, the backspace, the O and Enter make 11. The press at cell (0, 0)
    // adds none.
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "Button"), 11) << "every key pressed on the panel clicks";

    s.type("A");  // while pouring the keyboard takes nothing
    EXPECT_EQ(s.machine->text->text, ZEV294::kDispensing);
    // The drink names no sound, so the default clip of 2.5 s sets the wait. The checks at 2.45 and
    // 2.55 bracket its end.
    s.runUntil(pouredAt + 2.45);
    EXPECT_TRUE(s.panelOpen());
    s.runUntil(pouredAt + 2.55);
    EXPECT_FALSE(s.panelOpen()) << "closed when the 2.5 s pouring clip ends";
    EXPECT_FALSE(s.machine->enabled());
    EXPECT_TRUE(s.hub->input->activeSelf());
    EXPECT_TRUE(s.overlay->activeSelf());
}

TEST(ZEV294, AnUnknownNameIsOutOfRangeAndTheKeyboardIsBackAfterFourSeconds) {
    // "COFFEE " differs from a known name only by its last space, so the lookup must compare the
    // whole text without trimming. The empty text shows that Enter with nothing typed is answered
    // like any unknown name.
    for (const char* typed : {"TEA", "COFFEE ", ""}) {
        SCOPED_TRACE(std::string("'") + typed + "'");
        MachineScene s;
        s.open();
        s.type(typed);
        const double at = s.enter();
        EXPECT_EQ(s.machine->text->text, ZEV294::kOutOfRange);
        EXPECT_EQ(s.clipsStartedOn("FPSController").back(), "outofrange");
        EXPECT_TRUE(s.cups().empty()) << "nothing poured";
        // This is the real keyboard's Backspace, not the panel's backspace cell. The cell deletes
        // a letter, while the key closes the panel.
        s.input->pressKey(engine::KeyCode::Backspace);  // ignored while the machine answers
        s.world.runFrames(1);
        s.input->releaseKey(engine::KeyCode::Backspace);
        s.runUntil(at + 3.9);
        EXPECT_EQ(s.machine->text->text, ZEV294::kOutOfRange);
        s.runUntil(at + 4.1);
        EXPECT_EQ(s.machine->text->text, "");
        // The refusal clears the text and gives the keyboard back but leaves the panel open, so
        // the player can try another name.
        EXPECT_TRUE(s.machine->canuse);
        EXPECT_TRUE(s.panelOpen());
        s.input->pressKey(engine::KeyCode::Backspace);
        s.world.runFrames(1);
        EXPECT_FALSE(s.panelOpen()) << "the Backspace key closes it";
        EXPECT_TRUE(s.overlay->activeSelf());
    }
    MachineScene s;  // an overlay hidden before the panel opened stays hidden after
    // Closing restores the overlay to the state it had at opening instead of simply showing it.
    s.overlay->setActive(false);
    s.open();
    s.input->pressKey(engine::KeyCode::Backspace);
    s.world.runFrames(1);
    EXPECT_FALSE(s.panelOpen());
    EXPECT_FALSE(s.overlay->activeSelf());
}

TEST(ZEV294, TheDrinksPouringSoundChoosesTheClipAndTheWait) {
    struct Case {
        const char* dispenseSound;
        const char* clip;
        double seconds;
    };
    // A name is matched without regard to case, so "Dispense2" finds "dispense2", and it may also
    // come from the horror sounds. An empty name or an unknown one such as "slurp" falls back to
    // dispense1. "dispense9" has the form of a pouring clip but no such clip exists, so the pour
    // is silent and lasts a fixed time.
    for (Case c : {Case{"Horror3", "Horror3", 5}, Case{"Dispense2", "dispense2", 1.5}, Case{"", "dispense1", 2.5},
                   Case{"slurp", "dispense1", 2.5}, Case{"dispense9", nullptr, ZEV294::kSilentPourSeconds}}) {
        SCOPED_TRACE(c.dispenseSound);
        MachineScene s;
        // Set before the panel opens, on the record shared with the hub.
        s.coffee->dispenseSound = c.dispenseSound;
        s.open();
        s.type("COFFEE");
        const double at = s.enter();
        const std::vector<std::string> heard = s.clipsStartedOn("FPSController");
        // With a silent pour, the last thing heard on the player is the click of the Enter key
        // itself.
        EXPECT_EQ(heard.back(), c.clip ? c.clip : "Button");
        s.runUntil(at + c.seconds - 0.05);
        EXPECT_TRUE(s.panelOpen());
        s.runUntil(at + c.seconds + 0.05);
        EXPECT_FALSE(s.panelOpen());
    }
}

TEST(ZEV294, APressTypesOnceHoweverLongItIsHeldAndTheOpeningTapTypesNothing) {
    MachineScene s;
    // The centre of the Q key, row -2 and column -8, which is 281.6 by 273 on this screen. The
    // mouse is used here, where key() uses a touch.
    const engine::Vec2 q{640 - 8 * 28 * 1.6f, 360 - 2 * 29 * 1.5f};
    s.input->moveMouseTo(q);
    // The button goes down before the machine is enabled and stays down while the panel opens. The
    // panel must wait for a fresh press; otherwise the tap that opened it would type a Q.
    s.input->pressMouseButton(0);  // the tap that takes the machine
    s.world.runFrames(1);
    s.open();
    s.world.runFrames(5);
    EXPECT_EQ(s.machine->text->text, "");
    s.input->releaseMouseButton(0);
    s.world.runFrames(1);
    s.input->pressMouseButton(0);
    // Ten frames with the button held must give one letter: typing follows the press, not the
    // state of the button.
    s.world.runFrames(10);
    EXPECT_EQ(s.machine->text->text, "Q");
    s.input->releaseMouseButton(0);
    s.world.runFrames(1);
    // After a release the same key types again, so the guard against repeats is reset by letting
    // go, not by moving to another key.
    s.input->pressMouseButton(0);
    s.world.runFrames(1);
    EXPECT_EQ(s.machine->text->text, "QQ");
}

}  // namespace
}  // namespace devices
