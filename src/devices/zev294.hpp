#pragma once
#include <string>

#include "devices/api/devices_services.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/graphic.hpp"

namespace items {
struct ZEV294CupsType;
}

namespace devices {

// The drink machine's panel, switched on when the player takes the machine:
// the name typed on its on-screen keyboard pours a cup of that drink at the
// outlet, or is answered "OUT OF RANGE". Backspace closes the panel.
class ZEV294 : public engine::Component, public ZEV294Service {
public:
    engine::Handle<engine::GameObject> panel294;     // the keyboard picture
    engine::Handle<engine::GameObject> overlay;      // hidden while the panel is open
    engine::Handle<engine::GameObject> zev294input;  // the typing field
    engine::Handle<engine::GameObject> cup;          // the cup template at the outlet
    engine::Handle<engine::ui::Text> text;
    std::string input;
    bool canuse = false;
    float scaleX = 1, scaleY = 1;
    float centerX = 0, centerY = 0;
    bool overlayWasActive = false;
    bool touchPressed = false;

    static constexpr const char* kDispensing = "DISPENSING...";
    static constexpr const char* kOutOfRange = "OUT OF RANGE";
    static constexpr float kRefusalSeconds = 4.0f;
    // The pour of a drink whose pouring clip the content lacks.
    static constexpr float kSilentPourSeconds = 3.0f;

    items::ZEV294CupsType* getCup(const std::string& typed) const;
    void DispenseDrink();
    void FinishDispense();

    void start() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;
    void describeMethods(engine::MethodTable& m) const override;

private:
    void press(float x, float y);
    void show();
    void placeText();
    float pour(const items::ZEV294CupsType& drink);
    void serve(items::ZEV294CupsType& drink, const std::string& typed);
};

}  // namespace devices
