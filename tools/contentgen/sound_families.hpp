#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "contentgen/sound_rules.hpp"
#include "contentgen/synth.hpp"

namespace contentgen {

// The families a rule may name.
const std::vector<std::string_view>& soundFamilies();

// Synthesises one clip by its rule; `seed` varies the clip between paths of one
// rule, `closing` marks the second half of an open/close pair.
Samples synthesize(const SoundRule& rule, std::uint64_t seed, bool closing);

}  // namespace contentgen
