#pragma once
// The whole built-in content set: the generated clips and pictures, the
// materials over them, the animation clips and controllers, and the templates
// built from the descriptions.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "builtin/animations/animation_description.hpp"
#include "builtin/builtin_assets.hpp"
#include "builtin/materials.hpp"
#include "content/lookup/builtin_content.hpp"
#include "engine/core/template.hpp"

namespace builtin {

class BuiltinSet {
public:
    // Reads the descriptions in "assets/" below the content folder and builds
    // every template; with `withAssets` it first reads the generated clips and
    // pictures, which the materials then show. False, with the reason, when a
    // description is missing or malformed; asset files that fail are listed in
    // assets().problems() instead.
    bool load(const std::filesystem::path& contentFolder, bool withAssets, std::string* error);

    // Gives the built-in content its clips, pictures, retexturable materials
    // and its catalogue: the rooms in description order, the doors, the player.
    void addTo(content::BuiltinContent& into) const;

    const std::vector<engine::TemplatePtr>& rooms() const { return rooms_; }
    const engine::TemplatePtr& door1() const { return door1_; }
    const engine::TemplatePtr& door2() const { return door2_; }
    const engine::TemplatePtr& player() const { return player_; }
    // The generator's base template for every cell.
    const engine::TemplatePtr& roomHolder() const { return roomHolder_; }
    const BuiltinAssets& assets() const { return *assets_; }
    // The clips and controllers of animations.json.
    const AnimationSet& animations() const { return animations_; }

private:
    std::unique_ptr<BuiltinAssets> assets_ = std::make_unique<BuiltinAssets>();
    std::unique_ptr<MaterialLibrary> materials_;
    std::vector<engine::TemplatePtr> rooms_;
    AnimationSet animations_;
    engine::TemplatePtr door1_, door2_, player_, roomHolder_;
};

}  // namespace builtin
