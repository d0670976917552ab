/*
 * Keeps one table that ties each ending to its option name and its narration, and looks it up in
 * both directions.
 */
#include "endings.hpp"

#include <array>

namespace autoplay {

namespace {

struct Known {
    Ending ending;
    std::string_view name;
    std::string_view narration;
};

// The rows stand in the order of the enum's values, because known uses the value as the index.
constexpr std::array<Known, 4> kEndings{{
    {Ending::GateA, "gate-a", "EndingA1"},
    {Ending::GateARecontained, "gate-a-recontained", "EndingA2"},
    {Ending::GateBNoWarhead, "gate-b-no-warhead", "EndingB3"},
    {Ending::GateBWarhead, "gate-b-warhead", "EndingB2"},
}};

const Known& known(Ending ending) { return kEndings[static_cast<std::size_t>(ending)]; }

}  // namespace

std::string_view endingName(Ending ending) { return known(ending).name; }
std::string_view endingNarration(Ending ending) { return known(ending).narration; }

std::optional<Ending> endingNamed(std::string_view name) {
    for (const Known& k : kEndings)
        if (k.name == name) return k.ending;
    return std::nullopt;
}

std::optional<Ending> endingToldBy(std::string_view clip) {
    // The narration may stand anywhere in the clip's name, so a folder or suffix around it does no
    // harm.
    for (const Known& k : kEndings)
        if (clip.find(k.narration) != std::string_view::npos) return k.ending;
    return std::nullopt;
}

}  // namespace autoplay
