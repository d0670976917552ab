/*
 * Defines the scene object, which owns its components and holds its transform by value. A
 * component enters through addComponent(), which builds it and hands it to attach() for ownership
 * and registration with the world. Lookups test the stored components with dynamic_cast and move
 * through the hierarchy by way of the transform's children and parent. World and Transform are
 * friends because several state flags have no setter here.
 */
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/transform.hpp"

namespace engine {

struct Template;

// A scene object: name, tag, layer, its own active flag, a transform and components.
class GameObject : public Object {
public:
    GameObject(World& world, std::string name);
    ~GameObject() override;

    World& world() const { return world_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    // A stored result, not computed here: setActive() changes only the object's own flag and asks
    // the world to refresh this one.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    // True between destroy() and the end of the frame.
    bool destroyPending() const { return destroyPending_; }
    // Prototypes held by a template: never updated, never found by lookups.
    bool isPrototype() const { return prototype_; }
    // The template this object was built from, if any.
    const std::shared_ptr<const Template>& sourceTemplate() const { return sourceTemplate_; }

    // The constructor of T runs before attach() sets the owner, so it can't rely on having one.
    // The returned reference survives later additions, since the vector moves the pointers and not
    // the components.
    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        attach(std::move(component));
        return ref;
    }

    // The first match in stored order, or null. T may be an interface that the component
    // implements, since dynamic_cast can cross over to it.
    template <class T>
    T* getComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // Depth first from this object; inactive objects below are skipped unless asked.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        // An inactive object ends the search for its whole subtree. Prototypes are exempt, because
        // setActive() doesn't refresh their hierarchy flag.
        if (!includeInactive && !activeInHierarchy_ && !prototype_) return nullptr;
        if (auto* t = getComponent<T>()) return t;
        for (Transform* child : transform_.children())
            if (auto* t = child->gameObject().getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collectInChildren<T>(out, includeInactive);
        return out;
    }
    // Starts with this object itself and, unlike the searches downward, ignores the active flags.
    template <class T>
    T* getComponentInParent() const {
        for (const Transform* t = &transform_; t; t = t->parent())
            if (auto* c = t->gameObject().getComponent<T>()) return c;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Creates an empty child object at the parent's origin.
    GameObject& createChild(std::string name);

private:
    friend class World;
    friend class Transform;

    void attach(std::unique_ptr<Component> component);
    template <class T>
    void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_ && !prototype_) return;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (Transform* child : transform_.children()) child->gameObject().collectInChildren<T>(out, includeInactive);
    }

    // A reference, so the world must outlive the object.
    World& world_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyPending_ = false;
    bool prototype_ = false;
    bool keepOnLoad_ = false;
    bool released_ = false;  // torn down; freed at the end of the frame
    std::uint64_t order_ = 0;
    // Declared before the components, so it is destroyed after them and still exists while their
    // destructors run.
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    std::shared_ptr<const Template> sourceTemplate_;
};

}  // namespace engine
