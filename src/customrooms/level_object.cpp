#include "customrooms/level_object.hpp"

namespace customrooms {

namespace {

constexpr std::string_view kCopySuffix = "(Clone)";

}  // namespace

void LevelObject::awake() {
    engine::GameObject& object = gameObject();
    std::string name = object.name();
    if (name.ends_with(kCopySuffix)) name.erase(name.size() - kCopySuffix.size());
    object.setName(name);
    ObjectID = name;
}

}  // namespace customrooms
