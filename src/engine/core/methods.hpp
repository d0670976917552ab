/*
 * Lets a method be called by its name: add() wraps a member pointer in a closure that takes any
 * Component, and find() looks that closure up.
 */
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;

// The methods of one component class that timed calls may name.
class MethodTable {
public:
    using Call = std::function<void(Component&)>;

    template <class T>
    MethodTable& add(std::string name, void (T::*method)()) {
        // The cast is unchecked, so the closure must be given a T.
        entries_.push_back({std::move(name), [method](Component& c) { (static_cast<T&>(c).*method)(); }});
        return *this;
    }
    const Call* find(std::string_view name) const {
        for (auto& e : entries_)
            if (e.name == name) return &e.call;
        return nullptr;
    }

private:
    struct Entry {
        std::string name;
        Call call;
    };
    std::vector<Entry> entries_;
};

}  // namespace engine
