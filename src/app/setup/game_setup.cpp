#include "app/setup/game_setup.hpp"

#include "app/setup/open_lists.hpp"
#include "builtin/builtin_set.hpp"
#include "builtin/content_folder.hpp"
#include "content/lookup/builtin_content.hpp"
#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "frontend/scenes/scenes.hpp"
#include "player/player_object.hpp"

namespace app {

engine::TemplatePtr playerWithBehaviours(const engine::TemplatePtr& builtinPlayer) {
    return engine::makeTemplate(builtinPlayer->name, [builtinPlayer](engine::GameObject& root) {
        builtinPlayer->build(root);
        engine::Camera* camera = root.getComponentInChildren<engine::Camera>(true);
        engine::Transform* cameraBody = root.transform().find("CameraBody");
        if (camera && cameraBody) player::addPlayerBehaviours(root, cameraBody->gameObject(), camera->gameObject());
    });
}

const builtin::BuiltinSet* builtinSet(bool withAssets, std::string* error) {
    // A cache of what is on disk, not game state: a set is never changed once
    // read, and each world takes its own BuiltinContent from it.
    static builtin::BuiltinSet templates, everything;
    static bool loadedTemplates = false, loadedEverything = false;
    builtin::BuiltinSet& set = withAssets ? everything : templates;
    bool& loaded = withAssets ? loadedEverything : loadedTemplates;
    if (!loaded) {
        const auto folder = builtin::contentFolder(error);
        loaded = folder && set.load(descriptionBuilders(), *folder, withAssets, error);
    }
    return loaded ? &set : nullptr;
}

bool useBuiltinContent(engine::World& world, bool withAssets, std::string* error) {
    const builtin::BuiltinSet* found = builtinSet(withAssets, error);
    if (!found) return false;
    const builtin::BuiltinSet& set = *found;
    auto& content = world.provide<content::BuiltinContent>();
    // The materials go with the rest: a mod retextures the rooms through them.
    set.addTo(content, [&set](const engine::TemplatePtr& t) { return t == set.player() ? playerWithBehaviours(t) : t; });
    return true;
}

void setUpGame(engine::World& world) {
    fillOpenLists(world);
    frontend::registerScenes(world);
}

}  // namespace app
