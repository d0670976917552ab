/*
 * Runs the description builders in the order given over one shared source, keeps the templates
 * they make grouped by kind, and passes them on to the game's content. The builders share the
 * materials, prop meshes and animation set, and a later builder can replace a room or other
 * template of an earlier kind, so the order of the kinds matters. The lookups read only what
 * load() has stored.
 */
#include "builtin/builtin_set.hpp"

#include "builtin/rooms/room_template.hpp"

namespace builtin {

bool BuiltinSet::load(const DescriptionBuilders& kinds, const std::filesystem::path& contentFolder, bool withAssets,
                      std::string* error) {
    if (withAssets) assets_->load(contentFolder);
    materials_ = std::make_unique<MaterialLibrary>(withAssets ? assets_.get() : nullptr);
    PropMeshes meshes;
    animations_ = {};
    kinds_.clear();
    auto refit = [this](std::string_view name, const DescriptionSource::Refit& with) {
        // Searches only finished kinds: a builder's own output enters kinds_ after it returns, so
        // it can't refit what it is still building. The replacement keeps the old one's index,
        // which nth() relies on.
        for (auto& [kind, built] : kinds_)
            for (engine::TemplatePtr& t : built)
                if (t->name == name) {
                    t = with(t);
                    return true;
                }
        return false;
    };
    const DescriptionSource source{contentFolder / "assets", *materials_, meshes, animations_, refit};
    for (const auto& [name, build] : kinds) {
        std::vector<engine::TemplatePtr> built;
        if (!build(source, built, error)) return false;
        kinds_.emplace_back(name, std::move(built));
    }
    roomHolder_ = makeRoomHolderTemplate();
    return true;
}

void BuiltinSet::addTo(content::BuiltinContent& into, const Adapt& adapt) const {
    assets_->addTo(into);
    if (materials_) materials_->registerWith(into);
    for (const engine::TemplatePtr& t : allTemplates()) into.addTemplate(adapt ? adapt(t) : t);
}

std::span<const engine::TemplatePtr> BuiltinSet::templates(std::string_view kind) const {
    // The span views the vector inside kinds_, so another load() leaves earlier spans dangling.
    for (const auto& [name, built] : kinds_)
        if (name == kind) return built;
    return {};
}

std::vector<engine::TemplatePtr> BuiltinSet::allTemplates() const {
    std::vector<engine::TemplatePtr> out;
    for (const auto& [name, built] : kinds_) out.insert(out.end(), built.begin(), built.end());
    return out;
}

engine::TemplatePtr BuiltinSet::nth(std::string_view kind, std::size_t i) const {
    const std::span<const engine::TemplatePtr> built = templates(kind);
    return i < built.size() ? built[i] : nullptr;
}

}  // namespace builtin
