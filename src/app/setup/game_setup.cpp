#include "app/setup/game_setup.hpp"

#include "app/setup/open_lists.hpp"
#include "app/setup/saved_game_files.hpp"
#include "builtin/builtin_set.hpp"
#include "builtin/content_folder.hpp"
#include "content/lookup/builtin_content.hpp"
#include "customrooms/editor/editor_scene.hpp"
#include "customrooms/room_decals.hpp"
#include "customrooms/room_loader.hpp"
#include "devices/door_sirens.hpp"
#include "engine/core/world.hpp"
#include "engine/core/providers.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/image_effects.hpp"
#include "frontend/api/frontend_services.hpp"
#include "frontend/menu/menu_mod_run.hpp"
#include "frontend/scenes/scenes.hpp"
#include "items/game_scene_parts.hpp"
#include "items/item_icon_port.hpp"
#include "player/health.hpp"
#include "player/player_object.hpp"

namespace app {

engine::TemplatePtr playerWithBehaviours(const engine::TemplatePtr& builtinPlayer, std::vector<engine::SpritePtr> bloodDrops) {
    return engine::makeTemplate(builtinPlayer->name, [builtinPlayer, bloodDrops](engine::GameObject& root) {
        builtinPlayer->build(root);
        engine::Camera* camera = root.getComponentInChildren<engine::Camera>(true);
        engine::Transform* cameraBody = root.transform().find("Eyes/CameraBody");
        engine::Transform* shake = cameraBody ? cameraBody->find("CameraShake") : nullptr;
        if (!camera || !shake) return;
        player::addPlayerBehaviours({root, cameraBody->gameObject(), shake->gameObject(), camera->gameObject()});
        // The player's brightness choice, as the view starts.
        const auto* settings = engine::findProvider<frontend::SettingsService>(root.world());
        camera->gameObject().addComponent<engine::BrightnessEffect>().intensity = settings ? settings->getBrightnessValue() : 1.0f;
        root.getComponent<player::Health>()->bloodDrops = bloodDrops;
    });
}

namespace {

// The pictures of the drops a bleeding player leaves; none without the generated pictures.
std::vector<engine::SpritePtr> bloodDropPictures(const builtin::BuiltinSet& set) {
    std::vector<engine::SpritePtr> pictures;
    for (const char* name : {"blooddrop1.png", "blooddrop2.png"})
        if (engine::TexturePtr texture = set.assets().texture(name)) pictures.push_back(engine::makeSprite(texture));
    return pictures;
}

// The decals rooms scatter with the built-in content set: the same five pictures a mod gives.
customrooms::RoomDecals builtinDecals(const builtin::BuiltinSet& set) {
    customrooms::RoomDecals decals;
    decals.roomSprite = customrooms::decalTemplate();
    for (const char* name : {"decal1.png", "decal2.png", "decal3.png", "decal4.png", "decal8.png"})
        if (engine::TexturePtr texture = set.assets().texture(name)) decals.roomSprites.push_back(engine::makeSprite(texture));
    return decals;
}

}  // namespace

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
    const std::vector<engine::SpritePtr> drops = bloodDropPictures(set);
    set.addTo(content, [&set, &drops](const engine::TemplatePtr& t) { return t == set.player() ? playerWithBehaviours(t, drops) : t; });
    // Clips that scenes hand to what plays them, as the wake-up's.
    world.provide<builtin::AnimationSet>(set.animations());
    world.provide<content::ItemIconPort>(std::make_shared<items::ItemScriptIcons>());
    world.provide<customrooms::RoomDecals>(builtinDecals(set));
    // Each game's hub gets drinks of its own world, never shared with another.
    auto& drinks = world.provide<items::DrinkList>();
    for (const items::ZEV294CupsType& drink : set.drinks()) drinks.drinks.push_back(std::make_shared<items::ZEV294CupsType>(drink));
    return true;
}

void setUpGame(engine::World& world) {
    fillOpenLists(world);
    world.provide<content::DoorSirenPort>(std::make_shared<devices::DoorSirens>());
    world.provide<save::SavedGamesPort>(std::make_shared<SavedGameFiles>());
    world.provide<content::ModRunPort>(std::make_shared<frontend::MenuModRun>());
    world.provide<content::CustomRoomPort>(std::make_shared<customrooms::LoadedRooms>());
    frontend::registerScenes(world);
    customrooms::registerEditorScene(world);
}

}  // namespace app
