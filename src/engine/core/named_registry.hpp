#pragma once
// An open list that later subsystems fill at the composition root, so that an
// earlier one walks it instead of switching over their types: culling kinds,
// description builders, scene parts, console commands, room-event scripts.
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/log.hpp"

namespace engine {

template <class T>
class NamedRegistry {
public:
    struct Entry {
        std::string name;
        T value;
    };

    // Entries keep the order they were added in, so whatever walks the list runs
    // the same way every time. A name already taken is a wiring fault: the first
    // entry stays, the second is refused with a log line.
    bool add(std::string name, T value) {
        if (find(name)) {
            logError("Two entries named '" + name + "' in one registry; the first one stays");
            return false;
        }
        entries_.push_back({std::move(name), std::move(value)});
        return true;
    }

    // None when nothing of that name was added.
    const T* find(std::string_view name) const {
        for (const Entry& e : entries_)
            if (e.name == name) return &e.value;
        return nullptr;
    }

    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

private:
    std::vector<Entry> entries_;
};

}  // namespace engine
