/*
 * Drives the loading screen's slideshow through world time and checks the prophecy lines by
 * counting many draws. The slideshow tests fill ZEVData while the screen is inactive, call show(),
 * which puts up the first entry at once, then step with at() and read the widgets. A list of one
 * entry settles what the next draw gives, so a test that wants a different entry swaps the list.
 * An entry drawn at one tick is shown at the following one, which is why many checks come a tick
 * later than the swap suggests.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "engine/core/engine.hpp"
#include "engine/ui/font_glyphs.hpp"
#include "engine/ui/graphic.hpp"
#include "frontend/loading/prophecy.hpp"
#include "frontend/loading/zev_loading.hpp"

namespace {

using frontend::ZEVLoading;
using frontend::ZEVLoadingScreenData;

// The screen's six widgets and a loading screen that is not yet shown.
struct Slideshow {
    engine::World world;
    engine::GameObject* screenObject;
    ZEVLoading* screen;
    engine::ui::Image* picture;
    engine::ui::Text* name;
    engine::ui::Text* description;
    engine::ui::Image* background;
    engine::GameObject* panel;

    Slideshow() {
        screenObject = &world.createObject("Screen");
        // Made inactive before the component is added, so that the slideshow starts only at
        // show(), when the widgets and the test's entries are in place.
        screenObject->setActive(false);
        screen = &screenObject->addComponent<ZEVLoading>();
        picture = &world.createObject("Picture").addComponent<engine::ui::Image>();
        name = &world.createObject("Name").addComponent<engine::ui::Text>();
        description = &world.createObject("Description").addComponent<engine::ui::Text>();
        background = &world.createObject("Background").addComponent<engine::ui::Image>();
        panel = &world.createObject("Panel");
        screen->ZEVObjects = {&picture->gameObject(), &name->gameObject(), &description->gameObject(),
                              &background->gameObject(), panel, nullptr};
        screen->firstPosition = {250, 0};
        screen->secondPosition = {-250, 0};
        // The two clocks differ in both day and hour, so a text made from the wrong one can be
        // told apart.
        screen->clock.localNow = [] { return frontend::CalendarTime{2026, 12, 25, 23, 59}; };
        screen->clock.utcNow = [] { return frontend::CalendarTime{2026, 12, 26, 7, 5}; };
    }
    // Called before the world has taken a step, so the screen's start is world time 0. at() relies
    // on this, as it compares with world time itself.
    void show() { screenObject->setActive(true); }
    // Steps to just after `seconds` since the screen was shown.
    void at(double seconds) {
        while (world.time().time + 1e-6 < seconds + engine::World::kHeadlessStep) world.step(engine::World::kHeadlessStep);
    }
};

ZEVLoadingScreenData entry(std::string name, std::vector<std::string> descriptions, float skipTime,
                           engine::SpritePtr image = nullptr, engine::Vec2 imagePos = {}) {
    // The picture and the skip time change places here: the data holds the picture first, while
    // callers give the time first because most entries have no picture.
    return {std::move(name), std::move(descriptions), std::move(image), skipTime, imagePos, {1, 1}, false};
}

// Each call makes a new sprite, so a test can tell by the pointer alone which picture is on show.
engine::SpritePtr sprite(const char* name) {
    auto texture = std::make_shared<engine::Texture>();
    texture->name = name;
    return engine::makeSprite(texture);
}

// Characters (not bytes) of a UTF-8 string.
std::vector<char32_t> codePoints(const std::string& s) {
    // The lead byte gives the length: below 0x80 one byte, below 0xE0 two, otherwise three. The
    // bytes E2 82 AC give 2, then 0x82, then U+20AC. The input must be well-formed UTF-8 with no
    // character longer than three bytes.
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        const std::size_t n = b < 0x80 ? 1 : b < 0xE0 ? 2 : 3;
        char32_t c = n == 1 ? b : n == 2 ? (b & 0x1Fu) : (b & 0x0Fu);
        for (std::size_t k = 1; k < n; ++k) c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3Fu);
        out.push_back(c);
        i += n;
    }
    return out;
}

// Drawn by the interface font with ink of its own: no replacement marks, blanks or controls.
bool inked(char32_t c) {
    // The binary search needs the font's list in ascending order.
    const std::vector<char32_t>& all = engine::ui::inkedCharacters();
    return std::binary_search(all.begin(), all.end(), c);
}

}  // namespace

TEST(LoadingSlideshow, StepsThroughDescriptionsAtTheEntrysPaceThenDrawsAnother) {
    Slideshow s;
    // With 4 seconds a line, the third line's time ends at 12. That tick only draws the next
    // entry, whose first line appears at 16.
    s.screen->ZEVData = {entry("ZEV-1", {"first", "second", "third"}, 4)};
    s.show();
    EXPECT_EQ(s.description->text, "first");
    s.at(4);
    EXPECT_EQ(s.description->text, "second");
    s.at(8);
    EXPECT_EQ(s.description->text, "third");
    s.at(12);
    EXPECT_EQ(s.description->text, "third");  // the last line stays while another entry is drawn
    EXPECT_EQ(s.screen->desc, 0);
    s.at(16);
    EXPECT_EQ(s.description->text, "first");
}

TEST(LoadingSlideshow, AnEntryWithoutDescriptionsStaysForItsTimeAndAnEmptyNameKeepsTheLastOne) {
    Slideshow s;
    s.screen->ZEVData = {entry("ZEV-2", {}, 1)};
    s.show();
    EXPECT_EQ(s.name->text, "ZEV-2");
    s.screen->ZEVData = {entry("", {}, 1)};
    s.at(1);  // ZEV-2 again, and the nameless entry is drawn
    s.at(2);
    EXPECT_EQ(s.name->text, "ZEV-2");
}

TEST(LoadingSlideshow, ThePanelGoesToTheOtherSideOnlyForAPictureLowOnTheRight) {
    struct Case {
        engine::Vec2 imagePos;
        engine::Vec2 panel;
    };
    // Only the first case meets both conditions. The others sit on the limits, an x of 250 and a y
    // of 0, and neither moves the panel.
    for (Case c : {Case{{300, -20}, {-250, 0}}, Case{{250, -20}, {250, 0}}, Case{{300, 0}, {250, 0}}}) {
        Slideshow s;
        s.screen->ZEVData = {entry("ZEV-3", {"a"}, 5, sprite("p"), c.imagePos)};
        s.show();
        const engine::Vec3 at = s.panel->transform().localPosition();
        EXPECT_EQ(at.x, c.panel.x) << c.imagePos.x << "," << c.imagePos.y;
        EXPECT_EQ(at.y, c.panel.y);
        EXPECT_EQ(s.picture->transform().localPosition().x, c.imagePos.x);
        // A picture is shown untinted; an entry without one turns this colour black.
        EXPECT_EQ(s.picture->color, engine::Color::white());
    }
}

TEST(LoadingSlideshow, AnEntryWithoutPictureBlacksThePictureAndLeavesTheLastOne) {
    Slideshow s;
    auto first = sprite("first");
    s.screen->ZEVData = {entry("ZEV-4", {}, 1, first, {-300, 10})};
    s.show();
    s.screen->ZEVData = {entry("ZEV-5", {}, 1)};
    s.at(1);
    s.at(2);
    EXPECT_EQ(s.name->text, "ZEV-5");
    // The tint alone blanks the picture: the sprite and its position are still those of ZEV-4.
    EXPECT_EQ(s.picture->color, engine::Color::black());
    EXPECT_EQ(s.picture->sprite, first);
    EXPECT_EQ(s.picture->transform().localPosition().x, -300);
}

TEST(LoadingSlideshow, TheGarbledEntryWithDescriptionsStepsThemWithANewNameEachStepAndIsLeft) {
    Slideshow s;
    s.screen->ZEVData = {entry("ZEV-990", {"one", "two"}, 1)};
    s.show();
    const std::string firstName = s.name->text;
    EXPECT_EQ(s.description->text, "one");
    s.at(1);
    EXPECT_EQ(s.description->text, "two");
    EXPECT_NE(s.name->text, firstName);
    for (const std::string& n : {firstName, s.name->text}) {
        // Garbled characters may take several bytes, so the length is counted in characters. Seven
        // is also the length of "ZEV-990".
        const auto chars = codePoints(n);
        ASSERT_EQ(chars.size(), 7u);
        for (char32_t c : chars) EXPECT_TRUE(inked(c)) << "U+" << std::hex << static_cast<unsigned>(c);
    }
    // Swapped while "two" is on show, so the draw at 2 seconds takes ZEV-6 and the tick at 3 shows
    // it.
    s.screen->ZEVData = {entry("ZEV-6", {"six"}, 1)};
    s.at(2);  // past the last description: another entry is drawn
    s.at(3);
    EXPECT_EQ(s.description->text, "six");
}

TEST(LoadingSlideshow, TheGarbledEntryWithoutDescriptionsChoosesOneLineAndGarblesItForever) {
    Slideshow s;
    s.screen->ZEVData = {entry("ZEV-990", {}, 1)};
    s.show();
    ASSERT_TRUE(s.screen->zev990);
    const std::string line = s.screen->zev990string;
    EXPECT_EQ(s.description->text, line);
    // This entry must never come up: five ticks pass and the garbled line is still there.
    s.screen->ZEVData = {entry("ZEV-7", {"seven"}, 1)};
    for (int step = 1; step <= 5; ++step) {
        s.at(step);
        EXPECT_EQ(s.screen->zev990string, line);
        const auto shown = codePoints(s.description->text);
        // The left side counts characters and the right side bytes, so the comparison needs a
        // chosen line of plain ASCII. Garbling replaces characters and neither adds nor drops
        // them.
        ASSERT_EQ(shown.size(), line.size()) << step;
        int changed = 0;
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (shown[i] == static_cast<unsigned char>(line[i])) continue;
            ++changed;
            EXPECT_TRUE(inked(shown[i])) << "U+" << std::hex << static_cast<unsigned>(shown[i]);
        }
        // The limit is against the untouched line at every step, so garbling has to start afresh
        // from zev990string. Changes that piled up over the five steps could go past three.
        EXPECT_LE(changed, 3) << step;
    }
}

TEST(LoadingSlideshow, AnEntryShownAgainPastItsDescriptionsIsShownAndThenLeft) {
    Slideshow s;
    s.screen->ZEVData = {entry("ZEV-8", {"a", "b"}, 1, sprite("eight"))};
    // An index past both descriptions: the name is still shown, the description text is left
    // alone, and the index returns to 0 for the next tick.
    s.screen->desc = 5;
    s.description->text = "old";
    s.show();
    EXPECT_EQ(s.name->text, "ZEV-8");
    EXPECT_EQ(s.description->text, "old");
    EXPECT_EQ(s.screen->desc, 0);
    s.at(1);
    EXPECT_EQ(s.description->text, "a");
}

TEST(LoadingSlideshow, AnEmptySlideshowShowsNothingAndDoesNotFail) {
    Slideshow s;
    s.show();
    s.at(3);
    EXPECT_EQ(s.name->text, "");
    // With nothing to draw, no further call is left pending.
    EXPECT_FALSE(s.screen->isInvoking("ShowLoadingScreenEntry"));
}

TEST(LoadingSlideshow, HiddenScreenStopsTheSlideshowAndShowingItAgainRunsOneChain) {
    Slideshow s;
    s.screen->ModDownloader = true;
    s.screen->ZEVData = {entry("ZEV-9", {"a", "b", "c", "d", "e", "f"}, 1)};
    s.show();
    s.screenObject->setActive(false);
    EXPECT_FALSE(s.screen->isInvoking("ShowLoadingScreenEntry"));
    // The first showing has already moved the index on, so it is put back to begin at "a" again.
    s.screen->desc = 0;
    s.show();
    // One chain shows "a" at 0, "b" at 1 and "c" at 2 seconds. A second chain left over from the
    // first showing would advance twice a tick and be at "e" by now.
    s.at(2);
    EXPECT_EQ(s.description->text, "c");
}

TEST(Prophecy, EveryLineComesFromTheTableOrTheDeviceClock) {
    const std::set<std::string> table{
        "A very fine radio might prove to be useful.",
        "ThIS PLaCE WiLL BUrN",
        "You cannot control it.",
        "eof9nsd3jue4iwe1fgj",
        "YOU NEED TO TRUST IT",
        "Look my friend in the eye when you address him, isn't that the way of the gentleman?",
        "???____??_???__????n?",
        "Halvek has been expecting you.",
        "???????????",
        "Make her a member of the midnight crew.",
        "oncluded that coming here was a mistake. We have to turn back.",
        "This alloy contains the essence of my life.",
    };
    // The date line has to come from the local clock and the time line from UTC, which also shows
    // that hours and minutes are padded to two digits.
    frontend::DeviceClock clock{[] { return frontend::CalendarTime{2026, 12, 25, 23, 59}; },
                                [] { return frontend::CalendarTime{2026, 12, 26, 7, 5}; }};
    std::map<std::string, int> seen;
    // The fixed seed makes the counts the same on every run.
    engine::Random random(1234);
    // A multiple of 52, so the expected counts are whole. The clock lines take a quarter of the
    // draws, and thirteen table rows share the rest at 3/52 each: 300 for a single line and 600
    // for the doubled one, give or take 130.
    constexpr int kDraws = 5200;
    for (int i = 0; i < kDraws; ++i) ++seen[frontend::chooseProphecy(random, clock)];
    for (const auto& [line, count] : seen)
        EXPECT_TRUE(table.contains(line) || line == "It will happen on 2026 12 25." || line == "07:05") << line;
    // The loop above rules out unknown lines, and this count shows that each known one came up. It
    // has to precede the lookups below, as indexing the map adds a line that is missing.
    EXPECT_EQ(seen.size(), table.size() + 2);
    // One eighth each for the two clock lines, twice the share of a table line for the doubled row.
    EXPECT_NEAR(seen["07:05"], kDraws / 8, kDraws / 40);
    EXPECT_NEAR(seen["Halvek has been expecting you."], kDraws * 6 / 52, kDraws / 40);
    EXPECT_NEAR(seen["You cannot control it."], kDraws * 3 / 52, kDraws / 40);
}
