#pragma once
#include <string_view>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/template.hpp"

namespace customrooms {

// A small catalogue of templates, set on the scene, that finds one by name
// whatever its letter case.
class ObjectManager : public engine::Component {
public:
    std::vector<engine::TemplatePtr> prefabs;

    // The first template whose name equals the name, ignoring case; none when none does.
    engine::TemplatePtr GetObject(std::string_view name) const;
};

}  // namespace customrooms
