#pragma once
// Everything game code needs from the engine core.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/template.hpp"
#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/log.hpp"
#include "engine/core/random.hpp"
