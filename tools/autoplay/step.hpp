#pragma once
// One thing the autoplayer sets out to do, looked at once a frame until it is
// done or has stuck.
#include <memory>
#include <string>
#include <vector>

namespace autoplay {

class Driver;
class Reading;

struct Progress {
    enum class State { Going, Done, Stuck };
    State state = State::Going;
    std::string note;  // what happened, for the trace; the reason when stuck

    static Progress going() { return {}; }
    static Progress done(std::string note) { return {State::Done, std::move(note)}; }
    static Progress stuck(std::string reason) { return {State::Stuck, std::move(reason)}; }
};

class Step {
public:
    virtual ~Step() = default;
    // What it sets out to do, in a few words.
    virtual std::string what() const = 0;
    // Looks at the game and, through the driver, acts; called while the driver
    // has nothing left to give.
    virtual Progress tick(const Reading& sight, Driver& hands) = 0;
    // Starts over, as after a load put the player back where the game was saved.
    virtual void again() {}
    // Frames it may take before it counts as stuck.
    virtual long long patience() const { return 1500; }
};

using Steps = std::vector<std::unique_ptr<Step>>;

}  // namespace autoplay
