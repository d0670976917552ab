#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace customrooms {

class SaveObject;

// The root of a placed custom room: lists the room's scripted objects and runs
// a script id on every one that bears it. Each placed copy has its own, so an
// id reaches only the objects of the same room.
class RoomTemplate : public engine::Component {
public:
    // An entry keeps its id after a tool has destroyed its object: the id still
    // matches, and its run then fails.
    struct Entry {
        std::string ObjectID;
        engine::Handle<SaveObject> object;
    };
    // Scripted meshes first, then the object records, each in file order.
    std::vector<Entry> objects;

    // A script id whose passes nest deeper than this (ids that run themselves
    // through multi tools) ends its pass with an error rather than the stack.
    static constexpr int kMaxNestedPasses = 32;
    // A stay trigger runs its id at every physics step: what such a script may
    // pile up in one room is bounded, beyond it a run adds nothing more.
    static constexpr int kMaxPendingTimers = 64;
    static constexpr int kMaxSpawnedCopies = 32;
    int pendingTimers = 0;
    int spawnedCopies = 0;

    void add(SaveObject& object);
    // Runs every object whose id equals `id` exactly, in list order. A failing
    // run ends the pass: the error reaches the callback where the pass began.
    void RunID(const std::string& id);

private:
    int depth_ = 0;
};

}  // namespace customrooms
