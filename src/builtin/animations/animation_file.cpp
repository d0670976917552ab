// The "animations" kind: animations.json, whose clips and controllers later kinds name.
#include "builtin/animations/animation_description.hpp"
#include "builtin/description_builders.hpp"

namespace builtin {

bool buildAnimations(const DescriptionSource& source, std::vector<engine::TemplatePtr>&, std::string* error) {
    std::string text, why;
    if (!source.read("animations.json", text, error)) return false;
    auto animations = parseAnimationFile(text, &why);
    if (!animations) return DescriptionSource::fail(error, "animations.json", why);
    source.animations = std::move(*animations);
    return true;
}

}  // namespace builtin
