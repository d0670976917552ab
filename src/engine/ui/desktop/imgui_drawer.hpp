#pragma once
// The desktop face's UI drawing: each frame the canvases' graphics go into a Dear
// ImGui draw list, in drawing order, and ImGui's OpenGL 3 back end puts them over the
// scene. ImGui only draws here; the pointer reaches the widgets through the UI system.
#include <memory>
#include <string>

#include "engine/ui/ui_system.hpp"

namespace engine {
class Window;
class World;
}  // namespace engine

namespace engine::ui {

// The font every text is drawn with, and the characters it carries: Latin with its
// extensions, Greek, Cyrillic, general punctuation, currency and letter-like signs.
inline constexpr const char* kUiFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

class ImGuiDrawer : public UiDrawer {
public:
    // Null (with the reason) when the window's context cannot take ImGui's programs.
    static std::unique_ptr<ImGuiDrawer> create(World& world, Window& window, std::string* error);
    ~ImGuiDrawer() override;

    void draw(const UiFrame& frame) override;

    struct Impl;

private:
    explicit ImGuiDrawer(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine::ui
