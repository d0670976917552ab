#pragma once
// The creatures the world layer looks up by type; the creatures subsystem derives from these.
#include "engine/core/component.hpp"

namespace world {

class ZEV173AIService : public engine::Component {};
class ZEV106AIService : public engine::Component {};

// The infection creature's room; while it is not closed its lockdown lasts.
class ZEV008Service : public engine::Component {
public:
    bool closed = false;  // the room's lever has been thrown
};

}  // namespace world
