#pragma once
// The creatures' ways with their named clips. An animation player's current
// clip ("clip") is what a creature compares its wishes with; a cross-fade by
// itself leaves it as it was.
#include <string_view>

namespace engine {
class Animation;
}

namespace creatures {

// The current clip is the one added under the name.
bool holdsClip(const engine::Animation& anim, std::string_view name);
// Makes the named clip the current one and plays it alone, at once.
void showClip(engine::Animation& anim, std::string_view name);
// Unless the named clip is the current one: fades it in over the seconds, and
// with `makeCurrent` makes it the current clip too.
void fadeToClip(engine::Animation& anim, std::string_view name, float seconds, bool makeCurrent);

}  // namespace creatures
