/*
 * Runs the list of steps against the game, one frame at a time: think reads the game and decides,
 * the driver gives the queued input, and frame then steps the world. The menu steps come first and
 * the route steps of the asked ending after them, with current_ marking the one at work. A death
 * suspends the steps until a save is loaded, and then the same step starts again. Each way for a
 * run to end goes through close, after which think returns false. The world must have been through
 * setUpWorld before an Autoplayer is built on it.
 */
#include "autoplayer.hpp"

#include <ostream>

#include "app/setup/game_setup.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/text.hpp"
#include "engine/render/render_services.hpp"
#include "engine/ui/ui_system.hpp"
#include "frontend/startup/startup_scenes.hpp"
#include "menu_steps.hpp"
#include "play_steps.hpp"

namespace autoplay {

namespace {

using engine::text::formatInt;

// Deaths after which a run stops loading and counts as stuck.
constexpr int kMostDeaths = 12;

}  // namespace

bool setUpWorld(engine::World& world, std::string* error) {
    // As the game's own start: the render services bring the input layer.
    engine::addRenderServices(world);
    // A failure returns before the UI system is added, so such a world can't be given to an
    // Autoplayer, whose constructor dereferences that system.
    if (!app::useBuiltinContent(world, true, error)) return false;
    app::setUpGame(world);
    // Records what would play: the autoplayer hears which ending it reached.
    world.addSystem<engine::AudioSystem>();
    world.addSystem<engine::ui::UiSystem>(world);
    return true;
}

Autoplayer::Autoplayer(engine::World& world, const Options& options, std::ostream& trace)
    : world_(world),
      options_(options),
      trace_(trace),
      sight_(world),
      hands_(*world.system<engine::Input>(), *world.system<engine::ui::UiSystem>()),
      steps_(startSteps({"autoplay", options.seed, options.intro})) {
    for (auto& s : routeSteps(options.ending)) steps_.push_back(std::move(s));
    world_.loadSceneNow(frontend::kSplashScene);
}

// Once the last step is done current_ equals the size, and stuck still asks for this text then, so
// the index is checked first.
std::string Autoplayer::doing() const { return current_ < steps_.size() ? steps_[current_]->what() : std::string("the end"); }

void Autoplayer::close(std::string line) {
    // Only held keys are released here; input still queued in the driver is not given any more.
    hands_.letGoOfAll();
    outcome_.line = std::move(line);
    trace_ << outcome_.line << '\n';
    over_ = true;
}

void Autoplayer::stuck(const std::string& reason) { close("stuck at " + doing() + " in room " + sight_.room() + ": " + reason); }

void Autoplayer::note(const std::string& what, const std::string& happened) {
    trace_ << "frame " << outcome_.frames << "  room " << sight_.room() << "  " << what << ": " << happened << '\n';
}

bool Autoplayer::afterDeath() {
    // This runs over many frames for one death; dead_ makes sure that it is counted and noted only
    // once.
    if (!dead_) {
        dead_ = true;
        loadAsked_ = false;
        ++outcome_.deaths;
        hands_.letGoOfAll();
        note(doing(), "died: " + sight_.deathMessage());
    }
    if (loadAsked_) {
        // The click alone proves nothing: the death is over only when the screen is gone and the
        // game is in play again.
        if (sight_.deathScreenShown() || !sight_.inPlay()) return true;
        dead_ = false;
        note("load the last save from the death screen", "back in play");
        // The interrupted step is told to begin again and gets its full patience back, since the
        // loaded save may lie before what it had done.
        steps_[current_]->again();
        stepFrames_ = 0;
        return true;
    }
    // The count went up above, so the twelfth death ends the run without another load.
    if (outcome_.deaths >= kMostDeaths) {
        stuck("died " + formatInt(outcome_.deaths) + " times");
        return false;
    }
    const auto load = sight_.widgetMiddle("DS/LoadGame");
    if (!load) {
        // The button shows only while there is a save to load.
        if (sight_.shownWidget("DS/Quit")) {
            stuck("died with no save to load: " + sight_.deathMessage());
            return false;
        }
        // Neither button shows yet, so look again next frame.
        return true;
    }
    hands_.click(*load);
    loadAsked_ = true;
    return true;
}

bool Autoplayer::think() {
    if (over_) return false;
    // Asked before the frame limit, so an ending heard just as the frames run out still counts.
    if (const auto ending = sight_.endingHeard()) {
        if (*ending != options_.ending) {
            stuck("reached ending " + std::string(endingName(*ending)) + " instead");
        } else {
            outcome_.reached = true;
            close("reached ending " + formatInt(endingNumber(*ending)) + " (" + std::string(endingName(*ending)) + ") in " +
                  formatInt(outcome_.frames) + " frames, " + formatInt(outcome_.deaths) + " deaths");
        }
        return false;
    }
    if (outcome_.frames >= options_.maxFrames) {
        stuck("no ending within " + formatInt(options_.maxFrames) + " frames");
        return false;
    }
    if (dead_ || sight_.deathScreenShown()) {
        // Input queued earlier is given to its end before the death is handled, which also lets
        // the three frames of the load click pass undisturbed.
        if (!hands_.busy() && !afterDeath()) return false;
        hands_.feed();
        return true;
    }
    // Steps that are done at once hand over to the next in the same frame.
    for (;;) {
        if (current_ >= steps_.size()) {
            stuck("nothing left to try");
            return false;
        }
        if (hands_.busy()) break;
        Step& step = *steps_[current_];
        const Progress p = step.tick(sight_, hands_);
        if (p.state == Progress::State::Stuck) {
            stuck(p.note);
            return false;
        }
        if (p.state == Progress::State::Going) break;
        note(step.what(), p.note);
        ++current_;
        stepFrames_ = 0;
    }
    // Frames spent waiting for queued input count too. With a patience of 6000, the 6001st frame
    // on the same step ends the run.
    if (++stepFrames_ > steps_[current_]->patience()) {
        stuck("not done in " + formatInt(steps_[current_]->patience()) + " frames");
        return false;
    }
    hands_.feed();
    return true;
}

bool Autoplayer::frame() {
    if (!think()) return false;
    world_.step(engine::World::kHeadlessStep);
    ++outcome_.frames;
    return true;
}

const Outcome& Autoplayer::run() {
    while (frame()) {
    }
    return outcome_;
}

}  // namespace autoplay
