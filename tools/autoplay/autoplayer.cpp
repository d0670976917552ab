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

}  // namespace

bool setUpWorld(engine::World& world, std::string* error) {
    // As the game's own start: the render services bring the input layer.
    engine::addRenderServices(world);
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

std::string Autoplayer::doing() const { return current_ < steps_.size() ? steps_[current_]->what() : std::string("the end"); }

void Autoplayer::close(std::string line) {
    hands_.letGoOfAll();
    outcome_.line = std::move(line);
    trace_ << outcome_.line << '\n';
    over_ = true;
}

void Autoplayer::stuck(const std::string& reason) { close("stuck at " + doing() + " in room " + sight_.room() + ": " + reason); }

bool Autoplayer::think() {
    if (over_) return false;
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
        trace_ << "frame " << outcome_.frames << "  room " << sight_.room() << "  " << step.what() << ": " << p.note << '\n';
        ++current_;
        stepFrames_ = 0;
    }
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
