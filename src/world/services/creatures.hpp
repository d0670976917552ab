#pragma once
// The creatures the world layer looks up by type; the creatures subsystem derives from these.
#include "engine/core/component.hpp"

namespace world {

class ZEV173AIService : public engine::Component {};
class ZEV106AIService : public engine::Component {};

}  // namespace world
