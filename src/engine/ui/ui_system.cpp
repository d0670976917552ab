/*
 * Lays out the canvases, turns mouse and finger input into events on UI objects, and gives the
 * drawer a list of graphics. The pointer methods find the top object under a point, climb to the
 * nearest object with a fitting handler and call it under the world's guard. Drawing and hit
 * testing share one walk over the canvases, so what is listed last is hit first. The state in
 * pointers_ carries a press to its release; handlers may change it, so it is looked up again after
 * calls.
 */
#include "engine/ui/ui_system.hpp"

#include <unordered_map>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/log.hpp"
#include "engine/render/window.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/desktop/imgui_drawer.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/selectable.hpp"

namespace engine::ui {

namespace {

// Only enabled components count, so a switched-off handler lets the event pass to an object
// further up.
template <class H>
bool handles(const GameObject& o) {
    for (const auto& c : o.components())
        if (c->isActiveAndEnabled() && dynamic_cast<H*>(c.get())) return true;
    return false;
}

// The nearest object from `from` upwards that handles events of kind H.
template <class H>
GameObject* handlerFrom(GameObject* from) {
    for (Transform* t = from ? &from->transform() : nullptr; t; t = t->parent())
        if (handles<H>(t->gameObject())) return &t->gameObject();
    return nullptr;
}

// Calls every handler of kind H on the object. A handler may change the object's
// components or switch it off; each call sees the object as it is then.
template <class H, class F>
void execute(World& world, GameObject* target, std::string_view what, F call) {
    if (!target) return;
    // Handles are walked instead of the component list itself, because a handler may add or
    // destroy components, which would break iteration over it.
    std::vector<Handle<Component>> list;
    for (const auto& c : target->components()) list.emplace_back(c.get());
    for (auto& h : list) {
        Component* c = h.get();
        if (!c || !c->isActiveAndEnabled()) continue;
        if (auto* handler = dynamic_cast<H*>(c)) world.guarded(*c, what, [&] { call(*handler); });
    }
}

// The result of one pass over the canvases, with graphics listed parents before children. The raw
// pointers hold only while the UI objects stay as they are, so a walk is used at once and not
// kept.
struct Walk {
    std::vector<DrawnGraphic> graphics;
    std::vector<Dropdown*> openLists;
    std::unordered_map<const Graphic*, Color> tints;
};

// `hovered` is the control under the mouse; `dimmed`, below a disabled
// control, tints its labels and pictures with the control's disabled tint.
void visit(GameObject& o, bool clipped, Rect clip, const Selectable* hovered, const Color* dimmed, Walk& walk) {
    if (!o.activeInHierarchy()) return;
    if (auto* mask = o.getComponent<RectMask>(); mask && mask->isActiveAndEnabled())
        if (auto* rt = o.getComponent<RectTransform>()) {
            // Nested masks narrow the clip to their overlap: 0..100 and 50..150 leave 50..100. The
            // mask's own graphics are clipped too, as this comes before they are listed.
            Rect r = rt->screenRect();
            clip = clipped ? clip.intersection(r) : r;
            clipped = true;
        }
    // Controls get a loop of their own first, so a target graphic on the same object finds its
    // tint whatever the order of the components.
    for (const auto& c : o.components()) {
        if (!c->isActiveAndEnabled()) continue;
        if (auto* control = dynamic_cast<Selectable*>(c.get())) {
            if (Graphic* target = control->targetGraphic.get()) walk.tints[target] = control->tint(control == hovered);
            if (!control->isInteractable()) dimmed = &control->colors.disabled;
        }
        if (auto* list = dynamic_cast<Dropdown*>(c.get()); list && list->isExpanded()) walk.openLists.push_back(list);
    }
    for (const auto& c : o.components()) {
        auto* g = dynamic_cast<Graphic*>(c.get());
        if (!g || !g->isActiveAndEnabled()) continue;
        auto tint = walk.tints.find(g);
        const Color own = tint != walk.tints.end() ? tint->second : dimmed ? *dimmed : Color::white();
        walk.graphics.push_back({g, own, clipped, clip});
    }
    for (Transform* child : o.transform().children()) visit(child->gameObject(), clipped, clip, hovered, dimmed, walk);
}

Walk walkCanvases(const World& world, const Selectable* hovered = nullptr) {
    Walk walk;
    for (Canvas* canvas : Canvas::rootCanvases(world)) visit(canvas->gameObject(), false, {}, hovered, nullptr, walk);
    return walk;
}

// Goes from parent to child, because a child's place depends on its parent's size. Groups arrange
// before the children are visited; scroll areas come last, once the content they keep in view has
// been laid out.
void layout(GameObject& o) {
    if (!o.activeInHierarchy()) return;
    if (auto* rt = o.getComponent<RectTransform>()) rt->refresh();
    for (auto* group : o.getComponents<LayoutGroup>())
        if (group->isActiveAndEnabled()) group->arrange();
    for (Transform* child : o.transform().children()) layout(child->gameObject());
    for (auto* scroller : o.getComponents<ScrollRect>())
        if (scroller->isActiveAndEnabled()) scroller->keepContentInView();
}

PointerButton buttonOf(int index) {
    return index == 1 ? PointerButton::Right : index == 2 ? PointerButton::Middle : PointerButton::Left;
}

}  // namespace

UiSystem::UiSystem(World& world) : world_(world) {}
UiSystem::~UiSystem() = default;

// Each mouse button has a state of its own, keyed kMousePointer minus the button's number, so two
// held buttons stay apart. A finger is keyed by its id, which must not fall on a mouse key.
int UiSystem::stateKey(PointerButton button, int pointerId) {
    return pointerId == kMousePointer ? kMousePointer - static_cast<int>(button) : pointerId;
}

PointerEventData UiSystem::eventData(const Pointer& p, int pointerId) const {
    PointerEventData e;
    e.pointerId = pointerId;
    e.button = p.button;
    e.position = p.position;
    e.delta = p.delta;
    e.pressPosition = p.pressPosition;
    e.dragging = p.dragging;
    return e;
}

void UiSystem::updateLayout() {
    for (Canvas* canvas : Canvas::rootCanvases(world_)) layout(canvas->gameObject());
}

UiFrame UiSystem::frame() const {
    Walk walk = walkCanvases(world_, hoveredControl());
    return {screenSize(world_), std::move(walk.graphics), std::move(walk.openLists), focusedField()};
}

// Lists what lies under the point, topmost first, by reading the walk backwards. A graphic counts
// when it takes raycasts, the point is inside its clip and its rectangle, and no enabled filter on
// its object or an ancestor refuses the point.
std::vector<Graphic*> UiSystem::raycastAll(Vec2 p) const {
    Walk walk = walkCanvases(world_);
    std::vector<Graphic*> hits;
    for (auto it = walk.graphics.rbegin(); it != walk.graphics.rend(); ++it) {
        Graphic* g = it->graphic;
        if (!g->raycastTarget || (it->clipped && !it->clip.contains(p))) continue;
        RectTransform* rt = g->rectTransform();
        if (!rt || !rt->containsScreenPoint(p)) continue;
        bool valid = true;
        for (Transform* t = &g->transform(); t && valid; t = t->parent()) {
            for (const auto& c : t->gameObject().components()) {
                auto* filter = dynamic_cast<RaycastFilter*>(c.get());
                if (!filter || !c->isActiveAndEnabled()) continue;
                // A filter that fails counts as a miss.
                valid = false;
                world_.guarded(*c, "IsRaycastLocationValid", [&] { valid = filter->isRaycastLocationValid(p); });
                if (!valid) break;
            }
            if (t->gameObject().getComponent<Canvas>() && !t->parent()) break;
        }
        if (valid) hits.push_back(g);
    }
    return hits;
}

// Climbs from the top hit to the first control that can be used, so the mouse over a button's
// label highlights the button. Null until a mouse press or move has given a position.
const Selectable* UiSystem::hoveredControl() const {
    if (!mouseSeen_) return nullptr;
    for (GameObject* o = topHit(mouseAt_); o; o = o->transform().parent() ? &o->transform().parent()->gameObject() : nullptr)
        for (const auto& c : o->components())
            if (auto* control = dynamic_cast<Selectable*>(c.get()); control && control->isInteractable()) return control;
    return nullptr;
}

GameObject* UiSystem::topHit(Vec2 position) const {
    auto hits = raycastAll(position);
    return hits.empty() ? nullptr : &hits.front()->gameObject();
}

// While a list is open it takes the press: one on a row picks that row, one elsewhere only closes
// the lists. True means the press is used up and must go no further.
bool UiSystem::pressOpenList(Vec2 position) {
    Walk walk = walkCanvases(world_);
    if (walk.openLists.empty()) return false;
    std::vector<Handle<Dropdown>> lists(walk.openLists.begin(), walk.openLists.end());
    for (auto it = lists.rbegin(); it != lists.rend(); ++it) {
        Dropdown* list = it->get();
        int row = list ? list->itemAt(position) : -1;
        if (row < 0) continue;
        list->hide();
        world_.guarded(*list, "OnValueChanged", [&] { list->setValue(row); });
        break;
    }
    for (auto& list : lists)
        if (list) list->hide();
    return true;
}

void UiSystem::pointerDown(Vec2 position, PointerButton button, int pointerId) {
    updateLayout();
    if (pointerId == kMousePointer) {
        mouseAt_ = position;
        mouseSeen_ = true;
    }
    int key = stateKey(button, pointerId);
    // A second press with no release in between first ends the old one, so a target still held
    // gets its OnPointerUp.
    if (pointers_[key].down) release(pointers_[key], pointerId);
    Pointer& p = pointers_[key];
    p = Pointer{};
    p.down = true;
    p.button = button;
    p.position = p.pressPosition = position;
    if (pressOpenList(position)) {
        // Marks the whole press: pointerMove and release send no events for it.
        p.swallowed = true;
        return;
    }

    GameObject* hit = topHit(position);
    GameObject* downTarget = handlerFrom<PointerDownHandler>(hit);
    // A press with any button outside the focused field ends its editing, before the new target
    // hears of the press.
    if (InputField* field = focus_.get(); field && &field->gameObject() != downTarget) setFocus(nullptr);

    PointerEventData e = eventData(p, pointerId);
    execute<PointerDownHandler>(world_, downTarget, "OnPointerDown", [&](PointerDownHandler& h) { h.onPointerDown(e); });
    // Handlers may have let go of everything: look the state up again.
    Pointer& q = pointers_[key];
    // An object that handles only clicks still becomes the press target here. The drag target is
    // sought separately: for a button inside a scroll area, the two are the button and the area.
    q.pressTarget = downTarget ? downTarget : handlerFrom<PointerClickHandler>(hit);
    q.eligibleForClick = true;
    q.dragTarget = handlerFrom<DragHandler>(hit);
}

// Brings the pointer's states to the new position, then sends drag events for those that are held.
// The delta is the way from the last known position, not from the press.
void UiSystem::pointerMove(Vec2 position, int pointerId) {
    if (pointerId == kMousePointer) {
        mouseAt_ = position;
        mouseSeen_ = true;
        pointers_[stateKey(PointerButton::Left, pointerId)];  // the mouse is always somewhere
        for (auto button : {PointerButton::Left, PointerButton::Right, PointerButton::Middle}) {
            auto it = pointers_.find(stateKey(button, pointerId));
            if (it == pointers_.end()) continue;
            Pointer& p = it->second;
            p.delta = position - p.position;
            p.position = position;
        }
    } else {
        Pointer& p = pointers_[pointerId];
        p.delta = position - p.position;
        p.position = position;
    }

    std::vector<int> keys;
    if (pointerId == kMousePointer)
        keys = {stateKey(PointerButton::Left, pointerId), stateKey(PointerButton::Right, pointerId),
                stateKey(PointerButton::Middle, pointerId)};
    else
        keys = {pointerId};
    bool laidOut = false;
    for (int key : keys) {
        auto it = pointers_.find(key);
        if (it == pointers_.end() || !it->second.down || it->second.swallowed) continue;
        if (!laidOut) updateLayout();
        laidOut = true;
        Pointer& p = it->second;
        GameObject* dragTarget = p.dragTarget.get();
        if (!dragTarget) continue;
        PointerEventData e = eventData(p, pointerId);
        if (!p.dragging) {
            // One enabled drag handler that wants no threshold is enough to start the drag at the
            // first move, as a slider does.
            bool threshold = true;
            for (const auto& c : dragTarget->components())
                if (auto* d = dynamic_cast<DragHandler*>(c.get()); d && c->isActiveAndEnabled() && !d->useDragThreshold())
                    threshold = false;
            // Measured from the press, so slow moves add up: with a threshold of 10, three moves
            // of 4 in one direction start the drag on the third.
            Vec2 moved = position - p.pressPosition;
            if (threshold && moved.magnitude() < dragThreshold) continue;
            p.dragging = true;
            e.dragging = true;
            execute<BeginDragHandler>(world_, dragTarget, "OnBeginDrag", [&](BeginDragHandler& h) { h.onBeginDrag(e); });
        }
        Pointer& q = pointers_[key];
        // A drag of something other than what took the press cancels the press.
        if (q.pressTarget.get() != q.dragTarget.get()) {
            // A button in a scroll area gets its OnPointerUp here and loses its click, because the
            // press now scrolls. The target is cleared first, so release does not send a second
            // OnPointerUp.
            GameObject* pressed = q.pressTarget.get();
            q.pressTarget.reset();
            q.eligibleForClick = false;
            execute<PointerUpHandler>(world_, pressed, "OnPointerUp", [&](PointerUpHandler& h) { h.onPointerUp(e); });
        }
        execute<DragHandler>(world_, pointers_[key].dragTarget.get(), "OnDrag", [&](DragHandler& h) { h.onDrag(e); });
    }
}

void UiSystem::pointerUp(Vec2 position, PointerButton button, int pointerId) {
    int key = stateKey(button, pointerId);
    auto it = pointers_.find(key);
    if (it == pointers_.end() || !it->second.down) return;
    // A drag must reach the last position before it ends.
    if (it->second.position != position) pointerMove(position, pointerId);
    updateLayout();
    release(pointers_[key], pointerId);
}

// Pointer up, then the click (when the pointer is still over what took the press), then the drag's end.
void UiSystem::release(Pointer& p, int pointerId) {
    // The state is copied and cleared before handlers run, so a handler that looks at it finds the
    // pointer up.
    Pointer was = p;
    p.down = false;
    p.dragging = false;
    p.pressTarget.reset();
    p.dragTarget.reset();
    if (was.swallowed) return;

    PointerEventData e = eventData(was, pointerId);
    // Tested before OnPointerUp, so the click is judged by what lay under the pointer at the
    // release, not by what that handler changed.
    GameObject* hit = topHit(was.position);
    GameObject* pressed = was.pressTarget.get();
    execute<PointerUpHandler>(world_, pressed, "OnPointerUp", [&](PointerUpHandler& h) { h.onPointerUp(e); });
    // Pressing a button and letting go beside it gives OnPointerUp but no click.
    if (pressed && was.eligibleForClick && handlerFrom<PointerClickHandler>(hit) == was.pressTarget.get())
        execute<PointerClickHandler>(world_, was.pressTarget.get(), "OnPointerClick",
                                     [&](PointerClickHandler& h) { h.onPointerClick(e); });
    if (was.dragging)
        execute<EndDragHandler>(world_, was.dragTarget.get(), "OnEndDrag", [&](EndDragHandler& h) { h.onEndDrag(e); });
}

void UiSystem::click(Vec2 position, PointerButton button) {
    pointerDown(position, button);
    pointerUp(position, button);
}

void UiSystem::scroll(Vec2 position, Vec2 delta) {
    updateLayout();
    PointerEventData e;
    e.position = position;
    e.scrollDelta = delta;
    execute<ScrollHandler>(world_, handlerFrom<ScrollHandler>(topHit(position)), "OnScroll",
                           [&](ScrollHandler& h) { h.onScroll(e); });
}

// A field that is switched off keeps its place in focus_ but gets no text until it is enabled
// again.
InputField* UiSystem::focusedField() const {
    InputField* f = focus_.get();
    return f && f->isActiveAndEnabled() ? f : nullptr;
}

void UiSystem::setFocus(InputField* field) {
    InputField* old = focus_.get();
    if (old == field) return;
    // Set before OnEndEdit runs: if that handler moves the focus on, the check at the end keeps
    // this field from being marked as focused too.
    focus_ = field;
    if (old) {
        old->focused_ = false;
        world_.guarded(*old, "OnEndEdit", [&] { old->onEndEdit.invoke(old->text()); });
    }
    if (field && focus_.get() == field) field->focused_ = true;
}

void UiSystem::typeText(std::string_view utf8) {
    if (InputField* f = focusedField()) f->insert(utf8);
}

void UiSystem::backspace() {
    if (InputField* f = focusedField()) f->deleteLastCharacter();
}

void UiSystem::submit() {
    if (InputField* f = focusedField()) world_.guarded(*f, "OnSubmit", [&] { f->submit(); });
}

bool UiSystem::isPointerOverUi(int pointerId) const {
    auto it = pointers_.find(stateKey(PointerButton::Left, pointerId));
    if (it == pointers_.end()) return false;
    // An open list takes presses anywhere, so the pointer counts as over the UI wherever it is.
    if (!walkCanvases(world_).openLists.empty()) return true;
    return !raycastAll(it->second.position).empty();
}

bool worldTapThisFrame(const World& world) {
    const Input* input = world.system<Input>();
    if (!input || !input->primaryPointerDown()) return false;
    // A press of kUseKey counts even with a widget under the pointer.
    if (input->getKeyDown(Input::kUseKey)) return true;
    const UiSystem* ui = world.system<UiSystem>();
    if (!ui) return true;
    // A finger that comes down on a widget is the widget's, whatever other fingers do.
    for (const Touch& t : input->touches())
        if (t.phase == TouchPhase::Began && !ui->raycastAll(t.position).empty()) return false;
    // With fingers on the screen the loop above has settled it, and the mouse position is not
    // asked.
    if (input->touchCount() > 0) return true;
    return ui->raycastAll(input->mousePosition()).empty();
}

void UiSystem::readInput() {
    Input* input = world_.system<Input>();
    if (!input) return;
    // Fingers when there are any, else the mouse: a finger that also acts as the mouse
    // must not press twice.
    if (input->touchCount() > 0) {
        for (const Touch& t : input->touches()) {
            switch (t.phase) {
                case TouchPhase::Began: pointerDown(t.position, PointerButton::Left, t.fingerId); break;
                case TouchPhase::Moved: pointerMove(t.position, t.fingerId); break;
                case TouchPhase::Stationary: break;
                case TouchPhase::Ended:
                case TouchPhase::Canceled: pointerUp(t.position, PointerButton::Left, t.fingerId); break;
            }
        }
        return;
    }
    Vec2 mouse = input->mousePosition();
    if (mouse != lastMouse_) {
        pointerMove(mouse);
        lastMouse_ = mouse;
    }
    // The move came first, so presses start at the new place. Down goes before up, so a click
    // within one frame is still a full press and release.
    for (int b = 0; b < 3; ++b) {
        if (input->getMouseButtonDown(b)) pointerDown(mouse, buttonOf(b));
        if (input->getMouseButtonUp(b)) pointerUp(mouse, buttonOf(b));
    }
}

void UiSystem::onInput(World&) {
    updateLayout();
    readInput();
}

void UiSystem::onRender(World&) {
    // The desktop's drawer comes with the first frame that has a window.
    if (!drawer_ && !drawerFailed_)
        if (Window* window = Window::current()) {
            std::string error;
            drawer_ = ImGuiDrawer::create(world_, *window, &error);
            if (!drawer_) {
                // Remembered so that a failed drawer is tried and logged once, not every frame.
                drawerFailed_ = true;
                logError("UI cannot draw: " + error);
            }
        }
    if (!drawer_) return;
    // Catches changes made since the layout in onInput.
    updateLayout();
    drawer_->draw(frame());
}

}  // namespace engine::ui
