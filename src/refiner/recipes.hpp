#pragma once
// What the machine makes of one item in its intake, by the setting (0 Rough to
// 4 Very Fine), the item's name and, for the keycards, the game's difficulty.
// The table is the machine's own; nothing reads it from data.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace refiner {

struct Difficulty {
    bool easy = false, normal = false, hard = false;
};

// What the rest of the intake holds that a recipe combines with.
struct IntakeContext {
    std::string_view wearable;  // the last gas mask, vest or hazmat suit of the intake; empty when none
    bool zev427 = false;        // the intake holds a zev427
    Difficulty difficulty;
};

struct Refinement {
    std::vector<std::string> made;  // the templates made at the output, in order
    bool consumesInput = false;
    bool consumesWearable = false;  // the remembered wearable goes into the output as well
    bool consumesZev427 = false;    // so does the remembered zev427
    bool ringsBell = false;         // the bell silences its apparition
};

// A whole number from 1 to n, each equally likely.
using Draw = std::function<int(int n)>;

inline constexpr int kSettings = 5;
inline constexpr int kRough = 0;

// Outside 0..4 the setting refines nothing and keeps the item.
Refinement refine(int setting, std::string_view name, const IntakeContext& context, const Draw& draw);

// Whether the item is one a zev148 is worked into.
bool isWearable(std::string_view name);

}  // namespace refiner
