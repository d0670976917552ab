/*
 * Works out which rooms a camera can see by spreading outwards from the room it stands in, through
 * the openings between rooms. Adding rooms or doors only records them; the first look or roomOf
 * afterwards measures the rooms and links those that touch or share a door. look then gives each
 * room the rectangle of the picture it is seen through, and the resulting RoomSight tests
 * renderers against it. A sight points back at its RoomPortals and uses room indices, so it must
 * not be used after the rooms are changed.
 */
#include "engine/render/room_portals.hpp"

#include <algorithm>
#include <deque>

#include "engine/core/game_object.hpp"
#include "engine/render/frustum.hpp"
#include "engine/render/renderers.hpp"

namespace engine {
namespace {

// Room shells end a little short of where the next begins, and doors sit between them.
constexpr float kTouching = 0.6f;

// Extents are half sizes, so the box gains this much on every side.
Bounds grown(const Bounds& b, float by) { return {b.center, b.extents + Vec3::one() * by}; }

// Leaves out untouched when no renderer has a box, which addDoor relies on to keep its fallback.
bool unionOfRenderers(const GameObject& root, Bounds& out) {
    bool any = false;
    for (const Renderer* r : root.getComponentsInChildren<Renderer>(true)) {
        Bounds b;
        if (!r->worldBounds(b)) continue;
        if (!any) {
            out = b;
            any = true;
        } else {
            out.encapsulate(b.min());
            out.encapsulate(b.max());
        }
    }
    return any;
}

// Where a box shows in the picture; the whole picture when it reaches behind the eye.
ScreenRect project(const Mat4& viewProjection, const Bounds& box) {
    ScreenRect r;
    const Vec3 lo = box.min(), hi = box.max();
    for (int i = 0; i < 8; ++i) {
        const Vec3 p{i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z};
        const Vec4 c = viewProjection * Vec4{p.x, p.y, p.z, 1};
        // Dividing by a w near or below zero would mirror or blow up the point, so one such corner
        // makes the whole box count as filling the picture. That can show too much but never hides
        // something visible.
        if (c.w <= 1e-3f) return ScreenRect::whole();
        const float x = c.x / c.w, y = c.y / c.w;
        r.x0 = std::min(r.x0, x);
        r.y0 = std::min(r.y0, y);
        r.x1 = std::max(r.x1, x);
        r.y1 = std::max(r.y1, y);
    }
    // A box wholly to the right, with x from 2 to 3, leaves x0 at 1 and x1 at 3; the cut makes
    // both 1, which counts as empty.
    return r.intersection(ScreenRect::whole());
}

}  // namespace

// Rectangles that don't overlap give a left edge past the right one, which empty() recognises.
ScreenRect ScreenRect::intersection(const ScreenRect& o) const {
    return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
}

// The result is one rectangle around both, so it may cover picture that neither held. Empty ones
// are passed over because their inverted edges could stretch it.
ScreenRect ScreenRect::merged(const ScreenRect& o) const {
    if (empty()) return o;
    if (o.empty()) return *this;
    return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
}

bool ScreenRect::holds(const ScreenRect& o) const {
    return o.empty() || (!empty() && x0 <= o.x0 && y0 <= o.y0 && x1 >= o.x1 && y1 >= o.y1);
}

// ---------------------------------------------------------------- description

void RoomPortals::clear() {
    rooms_.clear();
    doors_.clear();
    built_ = false;
}

void RoomPortals::addRoom(GameObject& root) {
    rooms_.push_back({Handle<GameObject>(root), {}, false});
    built_ = false;
}

void RoomPortals::addDoor(Component& door, ShutTest shut) {
    Bounds box{door.transform().position(), Vec3::one() * 0.5f};
    unionOfRenderers(door.gameObject(), box);
    doors_.push_back({Handle<Component>(door), std::move(shut), box});
    built_ = false;
}

// Starts the links and the lookup from scratch, so it can run again after any change. Rooms
// without a measurable box get no links and no entry in the lookup.
void RoomPortals::build() const {
    built_ = true;
    links_.clear();
    roomByRoot_.clear();
    linksOf_.assign(rooms_.size(), {});
    for (std::size_t i = 0; i < rooms_.size(); ++i) {
        Room& room = rooms_[i];
        room.measured = room.root && unionOfRenderers(*room.root, room.extent);
        if (room.measured) roomByRoot_[room.root.get()] = static_cast<int>(i);
    }
    auto linkOf = [&](int a, int b) -> Link& {
        // Every link listed under a has a at one end, so finding b at either end identifies the
        // pair. The reference returned is good only until the next link is added.
        for (int l : linksOf_[static_cast<std::size_t>(a)])
            if (links_[static_cast<std::size_t>(l)].a == b || links_[static_cast<std::size_t>(l)].b == b)
                return links_[static_cast<std::size_t>(l)];
        const Bounds ea = grown(rooms_[static_cast<std::size_t>(a)].extent, kTouching);
        const Bounds eb = grown(rooms_[static_cast<std::size_t>(b)].extent, kTouching);
        const Vec3 lo = max(ea.min(), eb.min()), hi = min(ea.max(), eb.max());
        links_.push_back({a, b, Bounds::fromMinMax(min(lo, hi), max(lo, hi)), {}});
        const int index = static_cast<int>(links_.size() - 1);
        linksOf_[static_cast<std::size_t>(a)].push_back(index);
        linksOf_[static_cast<std::size_t>(b)].push_back(index);
        return links_.back();
    };
    const int n = static_cast<int>(rooms_.size());
    for (int a = 0; a < n; ++a) {
        if (!rooms_[static_cast<std::size_t>(a)].measured) continue;
        for (int b = a + 1; b < n; ++b)
            if (rooms_[static_cast<std::size_t>(b)].measured &&
                grown(rooms_[static_cast<std::size_t>(a)].extent, kTouching).intersects(rooms_[static_cast<std::size_t>(b)].extent))
                linkOf(a, b);
    }
    for (std::size_t d = 0; d < doors_.size(); ++d) {
        // Take rooms ending at 4 and starting at 5: the gap exceeds kTouching, so they don't link
        // by touch. A door at 4.5 lies within 0.6 of both and joins them, with the link's box
        // spanning 4.4 to 4.6.
        std::vector<int> around;
        for (int r = 0; r < n; ++r)
            if (rooms_[static_cast<std::size_t>(r)].measured &&
                grown(rooms_[static_cast<std::size_t>(r)].extent, kTouching).contains(doors_[d].box.center))
                around.push_back(r);
        // A door held by more than two rooms joins each pair: rooms 1, 2 and 5 give 1-2, 1-5 and
        // 2-5.
        for (std::size_t i = 0; i < around.size(); ++i)
            for (std::size_t j = i + 1; j < around.size(); ++j) linkOf(around[i], around[j]).doors.push_back(static_cast<int>(d));
    }
}

// While a door of the link still exists, only doors can be openings, so a link whose doors are all
// shut yields none. The place where the extents meet serves only when no door is left. A door
// without a shut test counts as open.
void RoomPortals::openings(const Link& link, std::vector<Bounds>& out) const {
    out.clear();
    bool anyDoor = false;
    for (int d : link.doors) {
        const Door& door = doors_[static_cast<std::size_t>(d)];
        const Component* c = door.door.get();
        if (!c) continue;  // gone: it hides nothing any more
        anyDoor = true;
        if (!door.shut || !door.shut(*c)) out.push_back(door.box);
    }
    if (!anyDoor) out.push_back(link.where);
}

// Climbs from the renderer's own object to the root, so with nested rooms the innermost one wins.
int RoomPortals::roomOf(const Renderer& renderer) const {
    if (!built_) build();
    for (const Transform* t = &renderer.transform(); t; t = t->parent()) {
        auto it = roomByRoot_.find(&t->gameObject());
        if (it != roomByRoot_.end()) return it->second;
    }
    return -1;
}

// ---------------------------------------------------------------- looking

RoomSight RoomPortals::look(const Mat4& viewProjection, Vec3 eye) const {
    if (!built_) build();
    RoomSight sight;
    sight.portals_ = this;
    sight.viewProjection_ = viewProjection;
    sight.through_.assign(rooms_.size(), ScreenRect{});
    std::deque<int> open;
    // Extents can overlap, so the eye may stand in several rooms at once; each of them starts with
    // the whole picture.
    for (std::size_t r = 0; r < rooms_.size(); ++r)
        if (rooms_[r].measured && rooms_[r].root && grown(rooms_[r].extent, 0.05f).contains(eye)) {
            sight.through_[r] = ScreenRect::whole();
            open.push_back(static_cast<int>(r));
        }
    if (open.empty()) return sight;  // outside every room: nothing is left out
    sight.everything_ = false;

    const Frustum frustum = Frustum::fromMatrix(viewProjection);
    std::vector<Bounds> ways;
    // A room's part of the picture only grows, so this ends; the cap bounds pathological layouts.
    std::size_t budget = rooms_.size() * 16 + 64;
    // A room joins the queue again whenever its rectangle grows, since its neighbours may then be
    // seen through more. Three rooms allow 3 * 16 + 64 = 112 steps.
    while (!open.empty() && budget-- > 0) {
        const int from = open.front();
        open.pop_front();
        const ScreenRect seen = sight.through_[static_cast<std::size_t>(from)];
        for (int l : linksOf_[static_cast<std::size_t>(from)]) {
            const Link& link = links_[static_cast<std::size_t>(l)];
            const int to = link.a == from ? link.b : link.a;
            openings(link, ways);
            // The frustum test has to come first: project answers with the whole picture for an
            // opening behind the eye, which would let the camera see backwards.
            ScreenRect reach;
            for (const Bounds& way : ways)
                if (frustum.intersects(way)) reach = reach.merged(seen.intersection(project(viewProjection, way)));
            if (reach.empty()) continue;
            ScreenRect& known = sight.through_[static_cast<std::size_t>(to)];
            // Stops two linked rooms from queueing each other for ever: looking back into the
            // starting room adds nothing to the whole picture it already has.
            if (known.holds(reach)) continue;
            known = known.merged(reach);
            open.push_back(to);
        }
    }
    return sight;
}

bool RoomSight::sees(const Renderer& renderer, const Bounds& worldBounds) const {
    if (everything_) return true;
    const int room = portals_->roomOf(renderer);
    if (room < 0) return true;
    const ScreenRect& through = through_[static_cast<std::size_t>(room)];
    // Being in a visible room isn't enough; the renderer's own box must overlap the part of the
    // picture the room shows through.
    return !through.empty() && !through.intersection(project(viewProjection_, worldBounds)).empty();
}

// Gives 0 for a camera outside every room, although everything() is then true.
int RoomSight::roomsSeen() const {
    return static_cast<int>(std::count_if(through_.begin(), through_.end(), [](const ScreenRect& r) { return !r.empty(); }));
}

}  // namespace engine
