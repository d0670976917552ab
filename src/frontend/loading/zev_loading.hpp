#pragma once
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "frontend/loading/device_clock.hpp"
#include "frontend/loading/zev_loading_screen_data.hpp"
#include "frontend/api/loading_screen_service.hpp"

namespace engine {
class AudioListener;
class AudioSource;
class GameObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace frontend {

class MainMenuPreferences;

// The loading screen of the generation scene. It takes the menu's hand-over
// record, sets the seed and then either builds a new facility in stages (rooms,
// player and creatures, navigation, doors) and waits for a tap to start play, or
// has the save code rebuild a saved level. Beside that it runs a slideshow of
// entries. When a stage fails it says so and offers the way back to the menu.
class ZEVLoading : public engine::Component, public LoadingScreenService {
public:
    // The widgets of ZEVObjects, by index.
    enum Widget { kPicture = 0, kName = 1, kDescription = 2, kBackground = 3, kPanel = 4, kStatus = 5 };

    engine::Handle<engine::GameObject> input;  // the on-screen controls, hidden while loading
    engine::Handle<engine::GameObject> newGameRoot;
    engine::Handle<MainMenuPreferences> mmp;
    engine::Handle<engine::ui::Image> interactButton;
    engine::Handle<engine::ui::Image> blinkButton;
    engine::Handle<engine::ui::Image> staminaButton;
    bool NavMeshGenerated = false;
    bool DoorsSpawned = false;  // set by the door spawner once a new game's doors stand
    bool RoomsSpawned = false;
    bool PlayerAndNpcsSpawned = false;
    bool WaitForPlayer = false;
    engine::Handle<engine::ui::Image> logo;
    engine::Handle<engine::AudioListener> screenListener;
    engine::Handle<engine::GameObject> Generator;
    std::vector<ZEVLoadingScreenData> ZEVData;
    ZEVLoadingScreenData ZEVDataSelected;
    int desc = 0;
    std::vector<engine::Handle<engine::GameObject>> ZEVObjects;
    bool zev990 = false;
    std::string zev990string;
    engine::Handle<engine::AudioSource> music;
    engine::Handle<engine::AudioSource> ready;
    bool ModDownloader = false;
    engine::Handle<engine::GameObject> intro;
    engine::Handle<engine::GameObject> player;
    engine::Vec2 firstPosition;
    engine::Vec2 secondPosition;
    bool WaitForLoadNavMesh = false;
    bool WaitForNavMesh = false;
    engine::Handle<engine::GameObject> docORI;
    engine::Handle<engine::GameObject> doc173;
    // Shown with the way back to the menu when the game can't be started.
    engine::Handle<engine::GameObject> errorPanel;
    // The date and time the "ZEV-990" slide may show.
    DeviceClock clock = DeviceClock::system();

    static constexpr float kStageDelay = 0.5f;
    static constexpr float kIntroFarClip = 120.0f;
    static constexpr float kStartBlackout = 0.2f;

    // One step of the slideshow; schedules the next.
    void ShowLoadingScreenEntry();
    void StartMapGeneration();
    void LoadChosenSave();
    void setDoorsSpawned(bool value) override { DoorsSpawned = value; }
    void RoomSpawned() override;
    void next() override;
    void AdvanceGenerationStage();
    // The save code has re-created a saved level: rebuild its navigation data.
    void Load();
    void BackToMenu();

    // The game couldn't be started; the stages stop here.
    bool failed() const { return failed_; }

    void onEnable() override;
    void onDisable() override;
    void update() override;
    void describeMethods(engine::MethodTable& m) const override;

private:
    void pickEntry();
    void applyModArt();
    void startFromRecord(MainMenuPreferences& record);
    void spawnNpcs();
    void buildNavigation();
    void spawnDoors();
    void waitForTap();
    bool tappedThisFrame() const;
    void startPlay();
    void startOutbreak();
    void startIntro();
    void hideDoors();
    void showDoors();
    void fail(const std::string& message);
    void setStatus(const std::string& text);
    void setWidgetActive(Widget w, bool active);
    engine::GameObject* widget(Widget w) const;
    int currentSeed() const;

    bool failed_ = false;
    bool shownBefore_ = false;
    // What hiding the doors switched off, to switch exactly that on again.
    std::vector<engine::Handle<engine::Component>> hiddenDoorParts_;
};

}  // namespace frontend
