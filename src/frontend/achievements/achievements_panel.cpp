/*
 * Builds the registry with its toast, and the browser, as objects under the canvas, and wires
 * their parts into the components' fields. createAchievements fills the list first and then gives
 * the entries their built-in pictures. The browser is not handed the registry: it looks for it
 * when enabled, so the registry should exist before the browser is first opened. Which menu Back
 * returns to is also set later, through back_state, by whoever opens it.
 */
#include "frontend/achievements/achievements_panel.hpp"

#include "content/lookup/load_files.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/widgets.hpp"
#include "frontend/achievements/achievements.hpp"
#include "frontend/achievements/achievements_menu.hpp"
#include "frontend/play/screen_widgets.hpp"

namespace frontend {

namespace {

constexpr engine::Color kPanel{0.04f, 0.04f, 0.05f, 0.92f};

engine::TemplatePtr cell() {
    // ShowPage finds the picture by the name "AchIMG", so the two must agree. Cells of 84 on the
    // menu's step of 90 leave gaps of 6.
    return engine::makeTemplate("AchievementCell", [](engine::GameObject& root) {
        root.addComponent<engine::ui::RectTransform>().setSize({84, 84});
        engine::ui::createImage(root, "AchIMG", {0, 0}, {80, 80});
    });
}

// A built-in picture, as the scene gives it; a mod's pictures replace it when the menu and the toast show.
engine::SpritePtr builtinPicture(const engine::GameObject& canvas, std::string_view name) {
    // Original files count here too, unlike in activeMod. With no files at all the sprite is null,
    // and the menu's cell colours still tell earned from locked.
    const auto* files = canvas.world().findObjectOfType<content::LoadFiles>();
    return files ? files->GetSprite(name) : nullptr;
}

}  // namespace

Achievements& createAchievements(engine::GameObject& canvas) {
    auto& registry = canvas.createChild("Achievements").addComponent<Achievements>();
    registry.achievementsList = builtinAchievements();
    for (AchievementsList& entry : registry.achievementsList) entry.sprite = builtinPicture(canvas, entry.AchImgName);
    engine::GameObject& toast = engine::ui::createImage(canvas, "AchievementToast", {0, 0}, {360, 80}, kPanel).gameObject();
    auto* rect = toast.getComponent<engine::ui::RectTransform>();
    // Anchored to the upper right corner. With a centred pivot, a toast of 360 by 80 placed 190 in
    // and 50 down keeps a margin of 10 on both sides.
    rect->setAnchors({1, 1}, {1, 1});
    rect->setAnchoredPosition({-190, -50});
    registry.achImg = &engine::ui::createImage(toast, "Image", {-140, 0}, {64, 64});
    lightText(toast, "Title", "Achievement unlocked", {40, 18}, {270, 24}, 14);
    registry.achName = &lightText(toast, "Name", "", {40, -12}, {270, 30}, 18);
    toast.setActive(false);
    registry.achToast = &toast;
    return registry;
}

AchievementsMenu& createAchievementsMenu(engine::GameObject& canvas, engine::GameObject* pause, engine::GameObject* endMenu) {
    engine::ui::Image& back = backdrop(canvas, "AchievementsMenu", {0, 0, 0, 0.85f});
    engine::GameObject& panel = back.gameObject();
    auto& menu = panel.addComponent<AchievementsMenu>();
    menu.background = &back;
    menu.Pause = pause;
    menu.EndScreen = endMenu;
    lightText(panel, "Title", "ACHIEVEMENTS", {0, 250}, {600, 50}, 32);
    menu.achievementsParent = &engine::ui::createRect(panel, "Grid", {0, 0}, {300, 300}).gameObject();
    menu.toSpawnTest = cell();
    menu.lockedAchievement = builtinPicture(canvas, "achvlocked.jpg");
    // The buttons keep a handle and test it at each press, so a press after the menu is gone does
    // nothing.
    engine::Handle<AchievementsMenu> target = &menu;
    auto bound = [target](void (AchievementsMenu::*op)()) {
        return [target, op] {
            if (target) ((*target).*op)();
        };
    };
    menu.PrevButton = &screenButton(panel, "PrevButton", "Previous", {-300, 0}, bound(&AchievementsMenu::PrevPage));
    menu.NextButton = &screenButton(panel, "NextButton", "Next", {300, 0}, bound(&AchievementsMenu::NextPage));
    menu.pageText = &lightText(panel, "PageText", "", {0, -180}, {300, 30}, 18);
    auto& leave = screenButton(panel, "AchievementsBack", "Back", {0, -250}, bound(&AchievementsMenu::Back));
    // The button images that a mod's "menublack.jpg" replaces; all three buttons must be made
    // before this.
    menu.menuBlack = {leave.gameObject().getComponent<engine::ui::Image>(),
                      menu.PrevButton->gameObject().getComponent<engine::ui::Image>(),
                      menu.NextButton->gameObject().getComponent<engine::ui::Image>()};
    panel.setActive(false);
    return menu;
}

}  // namespace frontend
