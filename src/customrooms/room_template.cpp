/*
 * Keeps the list of a room's scripted objects and runs the ones a script id names. A run may come
 * back into RunID for another id, so passes nest, and depth_ counts them.
 */
#include "customrooms/room_template.hpp"

#include <stdexcept>

#include "customrooms/save_object.hpp"

namespace customrooms {

void RoomTemplate::add(SaveObject& object) { objects.push_back({object.ObjectID, &object}); }

void RoomTemplate::RunID(const std::string& id) {
    if (depth_ >= kMaxNestedPasses)
        throw std::runtime_error("the script id \"" + id + "\" runs itself over " + std::to_string(kMaxNestedPasses) +
                                 " passes deep; the pass ends");
    // Counts down on every way out, exceptions included, so a failed pass leaves the depth as it
    // was.
    struct Depth {
        int& d;
        explicit Depth(int& depth) : d(depth) { ++d; }
        ~Depth() { --d; }
    } nested(depth_);
    // Nothing adds to the list once the room is built, so an index walk stays valid.
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const Entry& entry = objects[i];
        if (entry.ObjectID != id) continue;
        SaveObject* object = entry.object.get();
        if (!object || object->destroyPending())
            throw std::runtime_error("the object \"" + id + "\" of the room was destroyed before its run");
        object->Run();
    }
}

}  // namespace customrooms
