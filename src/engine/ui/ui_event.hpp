#pragma once
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace engine::ui {

// The operations a widget calls: a button's click, a slider's new value. A bound
// operation that needs more (the panel a button sits on) captures it.
template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    // Returns an id for removeListener.
    int addListener(Listener listener) {
        listeners_.push_back({++lastId_, std::move(listener)});
        return lastId_;
    }
    void removeListener(int id) {
        std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
    }
    void removeAllListeners() { listeners_.clear(); }
    std::size_t listenerCount() const { return listeners_.size(); }

    // Calls the listeners in the order they were added. A listener may add or remove
    // listeners; those changes apply from the next call.
    void invoke(Args... args) const {
        auto snapshot = listeners_;
        for (auto& e : snapshot)
            if (e.call) e.call(args...);
    }

private:
    struct Entry {
        int id;
        Listener call;
    };
    std::vector<Entry> listeners_;
    int lastId_ = 0;
};

}  // namespace engine::ui
