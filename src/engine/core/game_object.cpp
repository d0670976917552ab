/*
 * Carries out the changes to an object that its world must hear about, and leaves the world untold
 * when the object is a prototype.
 */
#include "engine/core/game_object.hpp"

#include "engine/core/world.hpp"

namespace engine {

GameObject::GameObject(World& world, std::string name) : world_(world), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    if (!prototype_) world_.refreshActive(*this);
}

void GameObject::attach(std::unique_ptr<Component> component) {
    // Taken before the move empties the pointer; owner and storage are set before the world sees
    // the component.
    Component& c = *component;
    c.owner_ = this;
    components_.push_back(std::move(component));
    if (!prototype_) world_.registerComponent(c);
}

GameObject& GameObject::createChild(std::string name) { return world_.createObject(std::move(name), &transform_); }

}  // namespace engine
