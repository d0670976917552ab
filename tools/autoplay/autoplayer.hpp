#pragma once
// Plays the game in a world set up as the real game, from its splash to the asked
// ending, one step after another; each step ends with a trace line.
#include <iosfwd>
#include <optional>
#include <string>

#include "driver.hpp"
#include "options.hpp"
#include "reading.hpp"
#include "step.hpp"

namespace engine {
class World;
}

namespace autoplay {

struct Outcome {
    bool reached = false;  // the asked ending
    std::string line;      // the run's closing line
    long long frames = 0;
    int deaths = 0;
};

// The world of one run: the composition root over the built-in content, the
// input layer, the UI and recorded audio. False, with the reason, when the
// built-in content can't be read.
bool setUpWorld(engine::World& world, std::string* error);

class Autoplayer {
public:
    // Plays in `world`, set up by setUpWorld and nothing more, from its first
    // scene on; writes the trace, the closing line last.
    Autoplayer(engine::World& world, const Options& options, std::ostream& trace);

    // The autoplayer's own work for one frame: it reads, decides and gives its
    // input. False once the run is over.
    bool think();
    // Its work and then the game's frame.
    bool frame();
    // Frames until the run is over.
    const Outcome& run();
    const Outcome& outcome() const { return outcome_; }
    bool over() const { return over_; }
    // What it is about now.
    std::string doing() const;

private:
    void close(std::string line);
    void stuck(const std::string& reason);
    void note(const std::string& what, const std::string& happened);
    // On the death screen: loads the last save from it, as a player would. False once the run is over.
    bool afterDeath();

    engine::World& world_;
    Options options_;
    std::ostream& trace_;
    Reading sight_;
    Driver hands_;
    Steps steps_;
    std::size_t current_ = 0;
    long long stepFrames_ = 0;
    bool dead_ = false;       // the death screen is being dealt with
    bool loadAsked_ = false;  // its load button was clicked
    Outcome outcome_;
    bool over_ = false;
};

}  // namespace autoplay
