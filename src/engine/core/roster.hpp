#pragma once
#include <algorithm>
#include <vector>

namespace engine {

// The members of one kind an engine service keeps track of, in the order they
// joined: each joins when it wakes and leaves when destroyed.
template <class T>
class Roster {
public:
    void add(T& item) {
        if (std::find(items_.begin(), items_.end(), &item) == items_.end()) items_.push_back(&item);
    }
    void remove(T& item) { std::erase(items_, &item); }
    const std::vector<T*>& items() const { return items_; }

private:
    std::vector<T*> items_;
};

}  // namespace engine
