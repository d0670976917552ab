#pragma once
// A drink of the drink machine, ordered by any of its names. The hub holds the
// game's list; a poured or restored cup refers to the hub's record, a slot
// that holds a cup keeps a copy of its own.
#include <string>
#include <vector>

#include "engine/core/math.hpp"

namespace items {

struct ZEV294CupsType {
    std::vector<std::string> names;  // the first is the drink's own name
    engine::Color liquidColor{0, 0, 0, 0};
    std::string message;        // shown when drunk; empty: none
    std::string refuseMessage;  // not empty: the drink can't be drunk, only this is shown
    std::string dispenseSound;  // the machine's pouring clip
    std::string sound;          // a clip of the machine's list played when drunk; empty: none
    float damage = 0;           // added to the wounds; negative heals
    std::string deathMessage;
    bool explosion = false;  // drinking it kills, with deathMessage
    float bloodloss = 0;
    float blinkEffect = 0;       // not 0: the blink pace it sets
    float blinkEffectTimer = 0;  // not 0: for how many blink steps
};

}  // namespace items
