#pragma once
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/handle.hpp"
#include "engine/core/system.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/pointer_events.hpp"
#include "engine/ui/rect.hpp"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace engine::ui {

class Dropdown;
class InputField;
class Selectable;

// One graphic as it is drawn this frame.
struct DrawnGraphic {
    Graphic* graphic;
    Color tint;       // the state tint of the control it shows, white otherwise
    bool clipped;     // drawn only inside `clip`
    Rect clip;        // screen pixels
};

// What the desktop draws: every canvas's graphics in drawing order, then the open drop-down lists.
struct UiFrame {
    Vec2 screen;
    std::vector<DrawnGraphic> graphics;
    std::vector<Dropdown*> openLists;
    InputField* focused = nullptr;
};

class UiDrawer {
public:
    virtual ~UiDrawer() = default;
    virtual void draw(const UiFrame& frame) = 0;
};

// Routes the pointer and the keyboard to the widgets and lays the canvases out.
//
// Devices and tests drive the same calls: pointerDown, pointerMove and pointerUp (or
// click) at screen pixels from the lower left, typeText, backspace and submit for the
// focused input field. Each frame the system also reads the world's Input (touches,
// else the mouse) through those calls, so add it after the Input system. It draws in
// its render step once a window is open (the desktop, through Dear ImGui); headless
// nothing draws. Add it after the scene renderer, so the UI lies over the scene.
class UiSystem : public System {
public:
    explicit UiSystem(World& world);
    ~UiSystem() override;

    // ---- the pointer; a finger is a pointer of its own, the mouse one per button
    void pointerDown(Vec2 position, PointerButton button = PointerButton::Left, int pointerId = kMousePointer);
    void pointerMove(Vec2 position, int pointerId = kMousePointer);
    void pointerUp(Vec2 position, PointerButton button = PointerButton::Left, int pointerId = kMousePointer);
    // A press and a release at one place.
    void click(Vec2 position, PointerButton button = PointerButton::Left);
    // The wheel, over whatever is under `position`.
    void scroll(Vec2 position, Vec2 delta);

    // ---- the keyboard, for the focused input field
    void typeText(std::string_view utf8);
    void backspace();
    void submit();
    InputField* focusedField() const;
    // Moves the focus; the field that loses it ends its edit.
    void setFocus(InputField* field);

    // ---- for game code
    // Whether the pointer (the mouse, or a finger) is over a widget or an open list.
    bool isPointerOverUi(int pointerId = kMousePointer) const;
    // Raycast-target graphics under a screen point, top-most first.
    std::vector<Graphic*> raycastAll(Vec2 screenPoint) const;
    // How far a press must move before it becomes a drag, in pixels.
    float dragThreshold = 10.0f;

    // Lays every canvas out now; also done each frame before events and drawing.
    void updateLayout();
    UiFrame frame() const;

    void onInput(World& world) override;
    void onRender(World& world) override;

private:
    struct Pointer {
        bool down = false;
        bool swallowed = false;  // taken by an open drop-down list
        bool dragging = false;
        bool eligibleForClick = false;
        PointerButton button = PointerButton::Left;
        Vec2 position;
        Vec2 pressPosition;
        Vec2 delta;
        Handle<GameObject> pressTarget;
        Handle<GameObject> dragTarget;
    };

    static int stateKey(PointerButton button, int pointerId);
    PointerEventData eventData(const Pointer& p, int pointerId) const;
    GameObject* topHit(Vec2 position) const;
    // The interactable control under the mouse, if the mouse has been seen; touches hover nothing.
    const Selectable* hoveredControl() const;
    bool pressOpenList(Vec2 position);
    void release(Pointer& p, int pointerId);
    void readInput();

    World& world_;
    std::map<int, Pointer> pointers_;
    Handle<InputField> focus_;
    std::vector<Handle<Dropdown>> openLists_;
    std::unique_ptr<UiDrawer> drawer_;
    bool drawerFailed_ = false;
    Vec2 lastMouse_{-1, -1};
    Vec2 mouseAt_;
    bool mouseSeen_ = false;
};

// The primary pointer went down this frame (Input::primaryPointerDown) and not
// onto a widget: a tap meant for the world rather than for the interface. The
// use key counts as such a tap wherever the pointer is.
bool worldTapThisFrame(const World& world);

}  // namespace engine::ui
