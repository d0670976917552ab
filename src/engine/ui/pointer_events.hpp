#pragma once
// What a component implements to hear the pointer. The UI system finds the top-most
// graphic under the pointer, then, for each kind of event, the nearest object from
// that graphic upwards with an active, enabled component that handles the kind.
//
//   class Slot : public Component, public ui::PointerDownHandler, public ui::DragHandler { ... };
//
// On release: pointer up, then the click (when the pointer went up over the object
// that took the press, even after a drag of that same object), then the end of a drag.
#include "engine/core/math.hpp"

namespace engine::ui {

enum class PointerButton { Left, Right, Middle };

inline constexpr int kMousePointer = -1;  // fingers are 0 and up

struct PointerEventData {
    int pointerId = kMousePointer;
    PointerButton button = PointerButton::Left;
    Vec2 position;       // screen pixels from the lower left
    Vec2 delta;          // since the last event of this pointer
    Vec2 pressPosition;  // where the press began
    bool dragging = false;
    Vec2 scrollDelta;  // for scroll events
};

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void onPointerDown(const PointerEventData& e) = 0;
};
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void onPointerUp(const PointerEventData& e) = 0;
};
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void onPointerClick(const PointerEventData& e) = 0;
};
class BeginDragHandler {
public:
    virtual ~BeginDragHandler() = default;
    virtual void onBeginDrag(const PointerEventData& e) = 0;
};
// The object that takes a drag: it gets the drag moves, and its begin and end when it handles them.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void onDrag(const PointerEventData& e) = 0;
    // False for controls that follow the pointer from the first pixel (a slider's knob).
    virtual bool useDragThreshold() const { return true; }
};
class EndDragHandler {
public:
    virtual ~EndDragHandler() = default;
    virtual void onEndDrag(const PointerEventData& e) = 0;
};
class ScrollHandler {
public:
    virtual ~ScrollHandler() = default;
    virtual void onScroll(const PointerEventData& e) = 0;
};

// A component on a graphic's object (or above it) that narrows where the graphic is hit,
// such as a button that reacts only where its artwork is opaque.
class RaycastFilter {
public:
    virtual ~RaycastFilter() = default;
    virtual bool isRaycastLocationValid(Vec2 screenPoint) = 0;
};

}  // namespace engine::ui
