// The loading screen's slideshow: one entry at a time, its descriptions at the
// entry's own pace, then another entry drawn at random.
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/graphic.hpp"
#include "frontend/loading/garbled_text.hpp"
#include "frontend/loading/prophecy.hpp"
#include "frontend/loading/zev_loading.hpp"

namespace frontend {

namespace {

constexpr const char* kGarbledEntry = "ZEV-990";
constexpr int kGarbledNameLength = 7;
constexpr float kPanelSwitchX = 250;

}  // namespace

void ZEVLoading::pickEntry() {
    // An empty slideshow has nothing to draw from; the screen then shows no entry.
    if (ZEVData.empty()) return;
    // The upper bound is exclusive, so four entries give an index from 0 to 3. The same entry may
    // be drawn twice in a row.
    ZEVDataSelected = ZEVData[static_cast<std::size_t>(world().random().range(0, static_cast<int>(ZEVData.size())))];
}

void ZEVLoading::ShowLoadingScreenEntry() {
    if (ZEVData.empty()) return;
    // A copy, because pickEntry may replace ZEVDataSelected further down while the pause at the
    // end still has to be that of the entry on screen.
    const ZEVLoadingScreenData entry = ZEVDataSelected;
    engine::Random& random = world().random();

    if (engine::GameObject* picture = widget(kPicture)) {
        auto* image = picture->getComponent<engine::ui::Image>();
        if (entry.image) {
            if (image) {
                // Removes the black tint that an entry without a picture leaves behind.
                image->color = engine::Color::white();
                image->sprite = entry.image;
            }
            if (!ModDownloader) {
                if (engine::GameObject* panel = widget(kPanel)) {
                    // Both conditions are needed: a picture at (300, -20) sends the panel to
                    // secondPosition, one at (300, 0) leaves it at firstPosition.
                    const bool right = entry.imagePos.x > kPanelSwitchX && entry.imagePos.y < 0;
                    const engine::Vec2 at = right ? secondPosition : firstPosition;
                    panel->transform().setLocalPosition({at.x, at.y, 0});
                }
            }
            picture->transform().setLocalPosition({entry.imagePos.x, entry.imagePos.y, 0});
            // A flat widget keeps a depth scale of 1, so its transform stays invertible.
            picture->transform().setLocalScale({entry.imageScale.x, entry.imageScale.y, 1});
        } else if (image) {
            image->color = engine::Color::black();
        }
    }

    if (engine::GameObject* background = widget(kBackground))
        if (auto* image = background->getComponent<engine::ui::Image>())
            image->color = entry.disableBackground ? engine::Color::black() : engine::Color::white();

    const bool garbled = entry.name == kGarbledEntry;
    if (!entry.name.empty())
        if (engine::GameObject* name = widget(kName))
            if (auto* text = name->getComponent<engine::ui::Text>())
                text->text = garbled ? randomCharacters(random, kGarbledNameLength) : entry.name;

    auto* description = widget(kDescription) ? widget(kDescription)->getComponent<engine::ui::Text>() : nullptr;
    if (!entry.descriptions.empty()) {
        // Two descriptions with a skipTime of 6 take three steps: desc 0 and 1 show a line, and at
        // 2 the counter resets and a new entry is picked. That entry appears one step later, so
        // the last line stays for 12 seconds.
        if (desc >= 0 && static_cast<std::size_t>(desc) < entry.descriptions.size()) {
            if (description) description->text = entry.descriptions[static_cast<std::size_t>(desc)];
            ++desc;
        } else {
            desc = 0;
            pickEntry();
        }
    } else if (!garbled) {
        desc = 0;
        pickEntry();
    } else if (zev990) {
        // The stored line is garbled afresh at each step. This branch picks no new entry, so the
        // slideshow stays here while the screen is shown.
        if (description) description->text = garbleLine(zev990string, random);
    } else {
        const std::string line = chooseProphecy(random, clock);
        if (description) description->text = line;
        // Keeps the plain line as the source for later garbling, and zev990 stops another from
        // being chosen.
        zev990string = description ? description->text : line;
        zev990 = true;
    }
    invoke("ShowLoadingScreenEntry", entry.skipTime);
}

}  // namespace frontend
