// The "animations" kind: animations.json, whose clips and controllers later kinds name.
#include "builtin/animations/animation_description.hpp"

namespace builtin {

bool buildAnimations(const DescriptionSource& source, std::vector<engine::TemplatePtr>&, std::string* error) {
    auto animations = source.parsed("animations.json", parseAnimationFile, error);
    if (!animations) return false;
    source.animations = std::move(*animations);
    return true;
}

}  // namespace builtin
