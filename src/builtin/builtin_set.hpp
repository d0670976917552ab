#pragma once
// The whole built-in content set: the generated clips and pictures, the
// materials over them, the animation clips and controllers, and the templates
// built from the descriptions.
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "builtin/animations/animation_description.hpp"
#include "builtin/builtin_assets.hpp"
#include "builtin/description_builders.hpp"
#include "builtin/materials.hpp"
#include "content/lookup/builtin_content.hpp"
#include "engine/core/template.hpp"

namespace builtin {

class BuiltinSet {
public:
    // Reads the descriptions in "assets/" below the content folder, kind after
    // kind in the order given, and builds every template and animation; with `withAssets` it
    // first reads the generated clips and pictures, which the materials then
    // show. False, with the reason, when a description is missing or malformed;
    // asset files that fail are listed in assets().problems() instead.
    bool load(const DescriptionBuilders& kinds, const std::filesystem::path& contentFolder, bool withAssets,
              std::string* error);

    // Gives the built-in content its clips, pictures, retexturable materials
    // and its catalogue: every kind's templates, in the order loaded, each as
    // `adapt` makes it when given (the game adds the player's behaviours).
    using Adapt = std::function<engine::TemplatePtr(const engine::TemplatePtr&)>;
    void addTo(content::BuiltinContent& into, const Adapt& adapt = {}) const;

    // One kind's templates in description order; empty for a kind not loaded.
    std::span<const engine::TemplatePtr> templates(std::string_view kind) const;
    // Every template, kind after kind.
    std::vector<engine::TemplatePtr> allTemplates() const;

    std::span<const engine::TemplatePtr> rooms() const { return templates("rooms"); }
    engine::TemplatePtr door1() const { return nth("doors", 0); }
    engine::TemplatePtr door2() const { return nth("doors", 1); }
    engine::TemplatePtr player() const { return nth("player", 0); }
    // The items and the apparitions of items.json.
    std::span<const engine::TemplatePtr> items() const { return templates("items"); }
    std::span<const engine::TemplatePtr> creatures() const { return templates("creatures"); }
    // The generator's base template for every cell.
    const engine::TemplatePtr& roomHolder() const { return roomHolder_; }
    const BuiltinAssets& assets() const { return *assets_; }
    // The clips and controllers of animations.json.
    const AnimationSet& animations() const { return animations_; }
    // The drinks of drinks.json, in their order.
    const std::vector<items::ZEV294CupsType>& drinks() const { return drinks_; }

private:
    engine::TemplatePtr nth(std::string_view kind, std::size_t i) const;

    std::unique_ptr<BuiltinAssets> assets_ = std::make_unique<BuiltinAssets>();
    std::unique_ptr<MaterialLibrary> materials_;
    AnimationSet animations_;  // shared by the kinds through the description source
    std::vector<items::ZEV294CupsType> drinks_;  // likewise
    std::vector<std::pair<std::string, std::vector<engine::TemplatePtr>>> kinds_;  // in the order loaded
    engine::TemplatePtr roomHolder_;
};

}  // namespace builtin
