/*
 * Fills the achievements browser page by page. Enabling the panel puts in an active mod's
 * pictures, finds the registry if none is set and shows page 1; the page buttons empty the grid
 * and fill it again, and disabling empties it. ShowPage only adds cells, so the grid must be
 * cleared before it is called again. Cells copy the state of the registry as they are made: an
 * achievement earned while a page is open shows once the page is built anew.
 */
#include "frontend/achievements/achievements_menu.hpp"

#include <algorithm>

#include "content/lookup/load_files.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_transform.hpp"
#include "frontend/achievements/achievements.hpp"

namespace frontend {

namespace {

const content::LoadFiles* activeMod(const engine::World& w) {
    const auto* files = w.findObjectOfType<content::LoadFiles>();
    return files && !files->original ? files : nullptr;
}

// Walks the whole subtree, parents before children, so a cell's picture may sit at any depth and a
// cell may have several.
void imagesNamed(engine::Transform& t, std::vector<engine::ui::Image*>& out) {
    if (t.gameObject().name() == "AchIMG")
        if (auto* image = t.gameObject().getComponent<engine::ui::Image>()) out.push_back(image);
    for (engine::Transform* child : t.children()) imagesNamed(*child, out);
}

}  // namespace

int AchievementsMenu::pages() const {
    const int count = achievements ? static_cast<int>(achievements->achievementsList.size()) : 0;
    // Rounds up: 30 entries give (30 + 8) / 9 = 4 pages, 27 give 3, and an empty or absent
    // registry gives 0.
    return (count + kPerPage - 1) / kPerPage;
}

void AchievementsMenu::onEnable() {
    engine::World& w = world();
    if (const content::LoadFiles* mod = activeMod(w)) {
        if (background) background->sprite = mod->GetSprite("pausemenu.jpg");
        lockedAchievement = mod->GetSprite("achvlocked.jpg");
        for (auto& image : menuBlack)
            if (image) image->sprite = mod->GetSprite("menublack.jpg");
        for (auto& image : menuWhite)
            if (image) image->sprite = mod->GetSprite("menuwhite.jpg");
    }
    if (!achievements) achievements = w.findObjectOfType<Achievements>(true);
    ShowPage(1);
}

void AchievementsMenu::onDisable() {
    if (NextButton) NextButton->interactable = true;
    if (PrevButton) PrevButton->interactable = true;
    clearGrid();
}

void AchievementsMenu::ShowPage(int page) {
    const int count = achievements ? static_cast<int>(achievements->achievementsList.size()) : 0;
    const int total = pages();
    int first = 0;
    if (page >= 1 && page <= total) {
        // Pages count from 1 and entries from 0, so page 4 starts at entry 27.
        first = (page - 1) * kPerPage;
        currentPage = page;
    }
    // Each button does what it says whatever the number of pages: none leads off the ends.
    if (PrevButton) PrevButton->interactable = currentPage > 1;
    if (NextButton) NextButton->interactable = currentPage < total;
    if (pageText) pageText->text = "Page " + std::to_string(currentPage) + "/" + std::to_string(total);
    if (!toSpawnTest || !achievementsParent) return;
    const content::LoadFiles* mod = activeMod(world());
    for (int r = 0; r < 3; ++r) {
        // What is left for this row, at most three. With 30 entries, page 4 gets 3 cells in row 0,
        // then 0 and -3 for the next rows; the inner loop makes nothing for either.
        const int cells = std::min(3, count - first - 3 * r);
        for (int c = 0; c < cells; ++c) {
            const AchievementsList& entry = achievements->achievementsList[static_cast<std::size_t>(first + 3 * r + c)];
            engine::GameObject& cell = world().instantiate(toSpawnTest, &achievementsParent->transform());
            // The cell must be active, since clearGrid removes only active children.
            cell.setActive(true);
            // A step of 90 puts the columns at -67.5, 22.5 and 112.5 and the rows at 107.5, 17.5
            // and -72.5.
            const engine::Vec2 at{90.0f * static_cast<float>(c) - 67.5f, 107.5f - 90.0f * static_cast<float>(r)};
            if (auto* rect = cell.getComponent<engine::ui::RectTransform>())
                rect->setAnchoredPosition(at);
            else
                cell.transform().setLocalPosition({at.x, at.y, 0});
            const auto& acquired = achievements->achievementsAcquired;
            const bool earned = std::find(acquired.begin(), acquired.end(), entry.AchID) != acquired.end();
            std::vector<engine::ui::Image*> images;
            imagesNamed(cell.transform(), images);
            for (engine::ui::Image* image : images) {
                image->sprite = !earned ? lockedAchievement : mod ? mod->GetSprite(entry.AchImgName) : entry.sprite;
                // Without a picture a cell still tells earned from locked.
                image->color = earned ? engine::Color::white() : engine::Color{0.25f, 0.25f, 0.28f, 1};
            }
        }
    }
}

void AchievementsMenu::clearGrid() {
    if (!achievementsParent) return;
    // A copy, so that destroying cells can't disturb the list being walked.
    const std::vector<engine::Transform*> cells = achievementsParent->transform().children();
    for (engine::Transform* child : cells)
        if (child->gameObject().activeSelf()) world().destroy(child->gameObject());
}

void AchievementsMenu::NextPage() {
    clearGrid();
    ShowPage(currentPage + 1);
}

void AchievementsMenu::PrevPage() {
    clearGrid();
    ShowPage(currentPage - 1);
}

void AchievementsMenu::Back() {
    // Any other back_state shows no menu; the browser just closes.
    if (back_state == "end") {
        if (EndScreen) EndScreen->setActive(true);
    } else if (back_state == "pause") {
        if (Pause) Pause->setActive(true);
    }
    gameObject().setActive(false);
}

}  // namespace frontend
