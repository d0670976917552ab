#pragma once
#include <memory>
#include <type_traits>

namespace engine {

class Object;

// Shared by an object and every handle to it; the object clears it when it dies.
struct LifeToken {
    Object* target;
};

// Base of everything a handle can point at: scene objects and components.
class Object {
public:
    Object() : life_(std::make_shared<LifeToken>(LifeToken{this})) {}
    virtual ~Object() { life_->target = nullptr; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::shared_ptr<LifeToken>& lifeToken() const { return life_; }

private:
    friend class World;
    // Handles read as none from here on, even before the memory goes.
    void expire() { life_->target = nullptr; }

    std::shared_ptr<LifeToken> life_;
};

// A checked reference: reads as none once its target has been destroyed, so
// stored references never dangle. Dereference it for the length of one call.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    // T may be an owner interface that a component implements: the handle then
    // reaches the component's life through a cross-cast.
    Handle(T* target) {
        if (!target) return;
        if constexpr (std::is_base_of_v<Object, T>) {
            token_ = static_cast<const Object*>(target)->lifeToken();
        } else if (auto* object = dynamic_cast<const Object*>(target)) {
            token_ = object->lifeToken();
        }
    }
    Handle(T& target) : Handle(&target) {}
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
    Handle(const Handle<U>& other) : Handle(static_cast<T*>(other.get())) {}

    T* get() const {
        if (!token_ || !token_->target) return nullptr;
        if constexpr (std::is_base_of_v<Object, T>) {
            return static_cast<T*>(token_->target);
        } else {
            return dynamic_cast<T*>(token_->target);
        }
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Handle& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    void reset() { token_.reset(); }

private:
    std::shared_ptr<LifeToken> token_;
};

}  // namespace engine
