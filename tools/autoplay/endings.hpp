#pragma once
// The four ways out of the facility, as the autoplayer is asked for them and as
// the end screen numbers them.
#include <optional>
#include <string_view>

namespace autoplay {

enum class Ending { GateA = 0, GateARecontained = 1, GateBNoWarhead = 2, GateBWarhead = 3 };

// "gate-a", "gate-a-recontained", "gate-b-no-warhead", "gate-b-warhead".
std::string_view endingName(Ending ending);
std::optional<Ending> endingNamed(std::string_view name);
// The end screen's number of the ending.
inline int endingNumber(Ending ending) { return static_cast<int>(ending); }
// The narration the end screen plays for the ending: what tells a player which one it was.
std::string_view endingNarration(Ending ending);
// The ending a narration clip tells, if any.
std::optional<Ending> endingToldBy(std::string_view clip);

}  // namespace autoplay
