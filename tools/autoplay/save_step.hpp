#pragma once
// Saving as a player does: Escape, Save, Resume, where nothing could come on meanwhile.
#include "step.hpp"

namespace autoplay {

std::unique_ptr<Step> saveFromThePauseMenu();

}  // namespace autoplay
