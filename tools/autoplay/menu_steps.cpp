/*
 * Takes the game from the splash into play as a row of small steps, each ticked until it reports
 * done or stuck. A tick reads what the screen shows, queues at most one action of the player and
 * returns; the result is judged in a later tick, once the driver has given all its input. A tick
 * that finds its widget missing just goes on waiting, and the step's patience bounds that wait.
 */
#include "menu_steps.hpp"

#include <functional>

#include "driver.hpp"
#include "engine/input/key_code.hpp"
#include "engine/platform/text.hpp"
#include "reading.hpp"

namespace autoplay {

namespace {

// Skips the splash with a key, as its line asks, once it shows.
class SkipSplash : public Step {
public:
    std::string what() const override { return "skip the splash"; }
    Progress tick(const Reading& sight, Driver& hands) override {
        // Asked first, so the step is also done when the chooser comes without the key.
        if (sight.shownWidget("Chooser/OriginalButton")) return Progress::done("the first chooser shows");
        // One press is enough; without the flag, Space would be pressed again as long as the line
        // shows.
        if (sight.shownWidget("Splash/SkipText") && !pressed_) {
            hands.press(engine::KeyCode::Space);
            pressed_ = true;
        }
        return Progress::going();
    }

private:
    bool pressed_ = false;
};

// Clicks a widget once it shows; done when what the click should bring shows.
class ClickWidget : public Step {
public:
    ClickWidget(std::string widget, std::string label, std::string brings)
        : widget_(std::move(widget)), label_(std::move(label)), brings_(std::move(brings)) {}
    std::string what() const override { return "click \"" + label_ + "\""; }
    Progress tick(const Reading& sight, Driver& hands) override {
        // What the click should bring counts only after a click, so a widget that already showed
        // can't finish the step.
        if (clicked_ && sight.shownWidget(brings_)) return Progress::done(brings_ + " shows");
        // Goes on for 59 ticks and clicks again on the 60th. Frames in which the click itself is
        // still being given don't count, as the step isn't ticked then.
        if (clicked_ && ++waited_ < kAnswerFrames) return Progress::going();
        const auto middle = sight.widgetMiddle(widget_);
        if (!middle) return Progress::going();
        // A different label means that this is not the button the step was written for, so it
        // stops rather than click it.
        if (sight.widgetText(widget_) != label_)
            return Progress::stuck(widget_ + " reads \"" + sight.widgetText(widget_) + "\", not \"" + label_ + "\"");
        hands.click(*middle);
        clicked_ = true;
        waited_ = 0;
        return Progress::going();
    }

private:
    // Frames a click is given to be answered before it is given again.
    static constexpr int kAnswerFrames = 60;
    std::string widget_, label_, brings_;
    bool clicked_ = false;
    int waited_ = 0;
};

// Clicks into a field and types the text.
class TypeInto : public Step {
public:
    TypeInto(std::string field, std::string label, std::string text)
        : field_(std::move(field)), label_(std::move(label)), text_(std::move(text)) {}
    std::string what() const override { return "type \"" + text_ + "\" as the " + label_; }
    Progress tick(const Reading& sight, Driver& hands) override {
        const auto now = sight.fieldText(field_);
        if (!now) return Progress::going();
        // Also ends the step at once when the field holds the wanted text from the start.
        if (*now == text_) return Progress::done("the field reads \"" + text_ + "\"");
        // The next tick comes only after the click and the text have been given, so a difference
        // here is the field's answer to the typing.
        if (typed_) return Progress::stuck("the field reads \"" + *now + "\" after typing");
        // Nothing here clears a field, so typing starts only in an empty one.
        if (!now->empty()) return Progress::stuck("the field already reads \"" + *now + "\"");
        hands.click(*sight.widgetMiddle(field_));
        hands.type(text_);
        typed_ = true;
        return Progress::going();
    }

private:
    std::string field_, label_, text_;
    bool typed_ = false;
};

// Clicks a toggle until it shows the asked state.
class SetToggle : public Step {
public:
    SetToggle(std::string toggle, std::string label, bool on) : toggle_(std::move(toggle)), label_(std::move(label)), on_(on) {}
    std::string what() const override { return std::string("turn \"") + label_ + "\" " + (on_ ? "on" : "off"); }
    Progress tick(const Reading& sight, Driver& hands) override {
        const auto now = sight.toggleOn(toggle_);
        if (!now) return Progress::going();
        // The state is read before any click, so a toggle that already stands right is left alone
        // and the menu's default doesn't matter.
        if (*now == on_) return Progress::done(on_ ? "it is on" : "it is off");
        // Two clicks without reaching the state are enough to call it stuck.
        if (clicks_ >= 2) return Progress::stuck("it stays " + std::string(*now ? "on" : "off") + " when clicked");
        hands.click(*sight.widgetMiddle(toggle_));
        ++clicks_;
        return Progress::going();
    }

private:
    std::string toggle_, label_;
    bool on_;
    int clicks_ = 0;
};

// After Start: agrees to reuse the name of an old save if the menu asks, and
// waits for the loading screen.
class LeaveMenu : public Step {
public:
    std::string what() const override { return "leave the menu for the loading screen"; }
    Progress tick(const Reading& sight, Driver& hands) override {
        if (sight.scene() == "GRID_Generation") return Progress::done("the loading screen shows");
        // The question need not come. While it shows, it is answered again whenever the driver is
        // free, so a click that went unheard is repeated.
        if (const auto yes = sight.widgetMiddle("ConfirmWindow/Yes")) {
            hands.click(*yes);
            return Progress::going();
        }
        return Progress::going();
    }
};

// Waits for the facility to be built and clicks the screen to start play.
class TapToPlay : public Step {
public:
    std::string what() const override { return "wait for the facility and click to play"; }
    // Building the facility gets its own limit: at the 0.02 s a frame of the usage text, 6000
    // frames are 120 seconds of game time.
    long long patience() const override { return 6000; }
    Progress tick(const Reading& sight, Driver& hands) override {
        if (sight.inPlay())
            return Progress::done("in play, map seed " + engine::text::formatInt(sight.mapSeed()) + ", the intro " +
                                  (sight.introOn() ? "on" : "off"));
        // A reported failure ends the run now, with its reason, instead of after the whole
        // patience.
        if (const std::string failure = sight.loadingFailure(); !failure.empty()) return Progress::stuck(failure);
        // Half the screen size is its middle: 640, 360 on a screen of 1280 by 720.
        if (sight.loadingWaitsForTap()) hands.click(sight.screenSize() * 0.5f);
        return Progress::going();
    }
};

}  // namespace

// The order is that of the screens: what one ClickWidget waits for is where the next step works,
// so a step added or moved must keep that chain. The name and the seed are filled in before Start
// is clicked.
Steps startSteps(const NewGame& game) {
    Steps steps;
    steps.push_back(std::make_unique<SkipSplash>());
    steps.push_back(std::make_unique<ClickWidget>("Chooser/OriginalButton", "Play", "MenuCanvas/NewGameButton"));
    steps.push_back(std::make_unique<ClickWidget>("MenuCanvas/NewGameButton", "New Game", "NewGameWindow/StartButton"));
    steps.push_back(std::make_unique<TypeInto>("NewGameWindow/Name", "save name", game.saveName));
    // The field must read back exactly this text, so a seed of 42 has to show as "42".
    steps.push_back(std::make_unique<TypeInto>("NewGameWindow/MapSeed", "map seed", engine::text::formatInt(game.seed)));
    steps.push_back(std::make_unique<SetToggle>("NewGameWindow/Intro", "Play the intro", game.intro));
    steps.push_back(std::make_unique<ClickWidget>("NewGameWindow/StartButton", "Start", "WaitWindow"));
    steps.push_back(std::make_unique<LeaveMenu>());
    steps.push_back(std::make_unique<TapToPlay>());
    return steps;
}

}  // namespace autoplay
