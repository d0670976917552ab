#pragma once
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace engine {
class GameObject;
}

namespace frontend {

// The first chooser: go on with the built-in content, or pick a mod in the
// mod browser, which starts it itself.
class FirstGameStart : public engine::Component {
public:
    static constexpr float kLoadDelay = 1.0f;

    engine::Handle<engine::GameObject> ModsWindow;
    engine::Handle<engine::GameObject> BackButton;
    engine::Handle<engine::GameObject> container;
    engine::Handle<engine::GameObject> Loading;

    void describeMethods(engine::MethodTable& m) const override;

    void Original();
    void Mods();
    void Back();
    void LoadScene();
};

// The frame-rate cap of the chooser: applies its flag, 60 frames a second or
// the platform's own rate; stores nothing.
class MiniSettings : public engine::Component {
public:
    bool fps_60 = false;
    void ChangeSettings();
};

}  // namespace frontend
