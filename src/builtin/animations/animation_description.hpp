#pragma once
// Animation clips and state-machine controllers as the assets describe them
// (animations.json): clips with keyed poses of named parts and their events,
// controllers whose states name clips.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "builtin/description_builders.hpp"
#include "engine/anim/animation_clip.hpp"
#include "engine/anim/animator_controller.hpp"

namespace builtin {

struct AnimationSet {
    std::vector<engine::AnimationClipPtr> clips;
    std::vector<engine::AnimatorControllerPtr> controllers;

    engine::AnimationClipPtr clip(std::string_view name) const;
    engine::AnimatorControllerPtr controller(std::string_view name) const;
};

// {"clips": [...], "controllers": [...]}; none with the reason, naming the
// clip, part and key, for anything malformed, out of range or unplayable.
std::optional<AnimationSet> parseAnimationFile(std::string_view json, std::string* error);

// The "animations" description builder (see description_builders.hpp): makes no
// templates, only the set the doors' controllers come from.
bool buildAnimations(const DescriptionSource& source, std::vector<engine::TemplatePtr>& built, std::string* error);

}  // namespace builtin
