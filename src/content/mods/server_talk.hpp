#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/mods/mod_records.hpp"
#include "engine/core/assets.hpp"
#include "engine/core/background_work.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/template.hpp"
#include "engine/platform/http.hpp"

namespace engine {
class GameObject;
class World;
namespace ui {
class Text;
}
}  // namespace engine

namespace content {

// The online mod browser of the main menu's mods window. Each time it is
// enabled it fetches the repository's mod list, then every mod's description
// and picture, and shows one copy of `Panel` per mod under `SpawnPlace`. When
// the list cannot be had it lists the mod folders on the device instead.
//
// A panel's button calls RunMod with the panel. Requests of an earlier opening
// are dropped when the window closes or opens again. The answers are parsed
// and the pictures decoded on the background worker, never on the frame.
class ServerTalk : public engine::Component {
public:
    static constexpr std::size_t kMaxPicturePixels = 2048 * 2048;

    std::string modsRoot;  // ends with "/": the repository, or the local mods folder when offline
    engine::TemplatePtr Panel;  // children "Header" (text), "Bottom" (text), "Image" (image)
    engine::Handle<engine::GameObject> SpawnPlace;
    std::vector<ModInfo> Mods;
    content::ModDatabase ModDatabase;
    bool offline = false;
    engine::Handle<engine::ui::Text> UIText;
    std::vector<engine::Handle<engine::GameObject>> loadedMods;

    void onEnable() override;
    void onDisable() override;

    engine::Routine GetModDatabase();
    void GetAvailableMods();
    engine::Routine AddModData(std::string folder);
    engine::Routine addMod(ModInfo info, std::string folder);
    // Chooses the panel's mod and restarts the game on it in scene "ModGame".
    void RunMod(engine::GameObject& panel);

private:
    // What the background worker hands back, for a routine to wait on.
    template <class R>
    using Awaited = std::shared_ptr<std::optional<R>>;
    template <class R>
    Awaited<R> offFrame(std::function<R()> work);

    engine::HttpRequestPtr fetch(std::string address, std::size_t maxBytes = 0);
    void setStatus(const std::string& text);
    engine::SpritePtr defaultPicture() const;
    void makePanel(const ModInfo& info, const std::string& folder, engine::SpritePtr picture);
    void dropRequests();

    std::vector<engine::HttpRequestPtr> requests_;
    std::vector<engine::BackgroundWork::JobPtr> jobs_;
};

// The objects kept across scene loads that a mod run replaces belong to later
// subsystems; each of them answers here for its own. Provided on the world; a
// mod run without one replaces only the content owner.
class ModRunPort {
public:
    virtual ~ModRunPort() = default;
    // In the order they go: the custom-room loader's, the frame-rate counter's
    // and the game services' objects, leaving out those that are absent.
    virtual std::vector<engine::GameObject*> replacedObjects(engine::World& world) const = 0;
    // The main menu's object, when there is one.
    virtual engine::GameObject* mainMenu(engine::World& world) const = 0;
};

}  // namespace content
