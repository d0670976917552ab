#pragma once
// Rooms and the doors between them, for drawing only what a camera can see:
// from the room it stands in a camera sees into a neighbouring room through
// the opening they share when that opening is in its view, and on through the
// next openings within what the earlier ones let through, but never past a
// shut door. Rooms whose extents touch and that no door joins see each other
// through where they meet.
//
// Renderers under a room's object belong to that room; everything else (doors,
// creatures, items, the player) is drawn whenever the view volume holds it, and
// a camera that stands in no room sees every room. The game describes its
// rooms and doors once they are placed; on the world, found with
// world.find<RoomPortals>(). The visibility flags game logic reads are not
// touched: this only spares the renderer work.
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/core/assets.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"

namespace engine {

class Component;
class GameObject;
class Renderer;

// A rectangle of the picture in normalised device coordinates (-1 to 1).
struct ScreenRect {
    float x0 = 1, y0 = 1, x1 = -1, y1 = -1;  // empty until something is added
    static ScreenRect whole() { return {-1, -1, 1, 1}; }
    bool empty() const { return x0 >= x1 || y0 >= y1; }
    ScreenRect intersection(const ScreenRect& o) const;
    ScreenRect merged(const ScreenRect& o) const;
    bool holds(const ScreenRect& o) const;
};

// What one camera sees of the rooms this frame.
class RoomSight {
public:
    // True when the renderer is in a room seen, within the part of the picture
    // that room is seen through, or belongs to no room.
    bool sees(const Renderer& renderer, const Bounds& worldBounds) const;
    bool everything() const { return everything_; }
    int roomsSeen() const;

private:
    friend class RoomPortals;
    const class RoomPortals* portals_ = nullptr;
    bool everything_ = true;
    Mat4 viewProjection_;
    std::vector<ScreenRect> through_;  // by room
};

class RoomPortals {
public:
    // Whether a door stands shut now; it is asked with the door's component.
    using ShutTest = std::function<bool(const Component&)>;

    void clear();
    // Renderers under this object, its inactive children's included, belong to
    // the room; their boxes, measured when the rooms are next looked at, give
    // its extent.
    void addRoom(GameObject& root);
    // A door joins the rooms whose extents hold its position. A door that is
    // destroyed no longer hides anything.
    void addDoor(Component& door, ShutTest shut);
    std::size_t roomCount() const { return rooms_.size(); }

    // The rooms a camera at `eye` with this view sees.
    RoomSight look(const Mat4& viewProjection, Vec3 eye) const;
    // The room a renderer belongs to, or -1.
    int roomOf(const Renderer& renderer) const;

private:
    struct Room {
        Handle<GameObject> root;
        Bounds extent;
        bool measured = false;
    };
    struct Door {
        Handle<Component> door;
        ShutTest shut;
        Bounds box;  // around the door's own renderers as it was added, else a unit box at it
    };
    // Two rooms that touch, and the doors between them.
    struct Link {
        int a, b;
        Bounds where;  // where their extents meet
        std::vector<int> doors;
    };

    void build() const;
    // The openings of a link that can be seen through now, as boxes.
    void openings(const Link& link, std::vector<Bounds>& out) const;

    mutable std::vector<Room> rooms_;  // extents measured when first looked at
    std::vector<Door> doors_;
    mutable std::vector<Link> links_;
    mutable std::vector<std::vector<int>> linksOf_;  // by room
    mutable std::unordered_map<const GameObject*, int> roomByRoot_;
    mutable bool built_ = false;
};

}  // namespace engine
