#include "customrooms/object_manager.hpp"

#include "engine/platform/text.hpp"

namespace customrooms {

engine::TemplatePtr ObjectManager::GetObject(std::string_view name) const {
    // ASCII folding, as the game catalogue does: a name finds the same template in every locale.
    for (const engine::TemplatePtr& prefab : prefabs)
        if (prefab && engine::text::equalsIgnoreCaseAscii(prefab->name, name)) return prefab;
    return nullptr;
}

}  // namespace customrooms
