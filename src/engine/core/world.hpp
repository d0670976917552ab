#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/fields.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/system.hpp"
#include "engine/core/template.hpp"
#include "engine/core/time.hpp"
#include "engine/core/random.hpp"

namespace engine {

using SceneBuilder = std::function<void(World&)>;

// The scene and everything that runs it: objects, the frame loop, timed calls,
// routines, scenes, engine systems and the game's one random generator.
//
// Frame order: input, fixed steps (fixedUpdate, then physics), updates,
// timed calls and routines, animation, late updates, late-frame systems (visibility),
// drawing, end-of-frame destruction and scene loading. Within a phase,
// components run in creation order. Start runs at the beginning of the fixed
// steps or of the updates, so an object made during a frame starts on the next.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // ---- objects
    GameObject& createObject(std::string name, Transform* parent = nullptr);
    // Builds a copy named "<name>(Clone)" at a world pose, optionally under a parent.
    GameObject& instantiate(const TemplatePtr& templ, Vec3 position, Quat rotation, Transform* parent = nullptr);
    // Builds a copy under a parent (or at the root) at the template's own local pose.
    GameObject& instantiate(const TemplatePtr& templ, Transform* parent = nullptr);
    // Rebuilds a live object from the template it came from; null (and a log line) if it has none.
    GameObject* instantiateCopy(const GameObject& original, Vec3 position, Quat rotation, Transform* parent = nullptr);
    // The inert object tree a template describes, for reading its records without a copy in the scene.
    GameObject& prototypeOf(const TemplatePtr& templ);

    // Removes the object and everything below it at the end of the frame. Until
    // then it is still found and keeps its fields. Twice is harmless.
    void destroy(GameObject& object);
    void destroy(Component& component);
    // Roots marked so survive scene loads.
    void keepOnLoad(GameObject& object);

    // ---- lookups (scene objects only; never prototypes)
    template <class T>
    T* findObjectOfType(bool includeInactive = false) const {
        for (Component* c : components_)
            if (!c->released_ && (includeInactive || c->owner_->activeInHierarchy_))
                if (auto* t = dynamic_cast<T*>(c)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> findObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (Component* c : components_)
            if (!c->released_ && (includeInactive || c->owner_->activeInHierarchy_))
                if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
        return out;
    }
    GameObject* findWithTag(std::string_view tag) const;
    // The first component of a type on the first object with the tag; none when either is missing.
    template <class T>
    T* findComponentWithTag(std::string_view tag) const {
        GameObject* object = findWithTag(tag);
        return object ? object->getComponent<T>() : nullptr;
    }
    std::vector<GameObject*> findGameObjectsWithTag(std::string_view tag) const;
    GameObject* find(std::string_view name) const;
    // Every scene object in creation order, active or not.
    std::vector<GameObject*> allObjects() const;
    std::size_t objectCount() const;

    // ---- time
    Time& time() { return time_; }
    const Time& time() const { return time_; }
    void setTimeScale(float scale) { time_.timeScale = scale < 0 ? 0 : scale; }
    Random& random() { return random_; }

    // ---- the loop
    void step(float realDeltaSeconds);
    void runFrames(int frames, float deltaSeconds = kHeadlessStep);
    void runFor(double seconds, float deltaSeconds = kHeadlessStep);
    static constexpr float kHeadlessStep = 0.02f;

    // ---- systems
    template <class T, class... Args>
    T& addSystem(Args&&... args) {
        auto s = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *s;
        systems_.push_back(std::move(s));
        return ref;
    }
    template <class T>
    T* system() const {
        for (auto& s : systems_)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }

    // ---- scenes
    void registerScene(std::string name, SceneBuilder build);
    bool hasScene(std::string_view name) const;
    // Loads at the end of this frame; repeated requests in one frame collapse.
    void loadScene(std::string name);
    // Loads at once (start-up, tools); never call it from inside a frame.
    void loadSceneNow(const std::string& name);
    const std::string& sceneName() const { return sceneName_; }
    const std::string& pendingScene() const { return pendingScene_; }

    // ---- the field description of a component's class, made on first use (see engine/core/fields.hpp)
    const FieldTable& fieldsOf(const Component& c) { return describedBy(fieldTables_, c, &Component::describeFields); }

    // ---- the error boundary around every callback
    template <class F>
    void guarded(const Component& c, std::string_view what, F&& f) {
        try {
            f();
        } catch (const std::exception& e) {
            reportError(c, what, e.what());
        } catch (...) {
            reportError(c, what, "unknown exception");
        }
    }

    // ---- what one game shares: content sets, ports between subsystems, canvases and listeners.
    // One instance per type, held by the world, so a test world is isolated by construction.
    // Components that implement an interface are found by cross-cast (findObjectOfType) instead.
    template <class T>
    T& provide(std::shared_ptr<T> service) {
        T& ref = *service;
        services_[std::type_index(typeid(T))] = std::move(service);
        return ref;
    }
    // Made in place; an implementation handed over for an interface takes the overload above.
    template <class T, class... Args>
        requires std::is_constructible_v<T, Args...>
    T& provide(Args&&... args) {
        return provide<T>(std::make_shared<T>(std::forward<Args>(args)...));
    }
    // None when nothing was provided for the type.
    template <class T>
    T* find() const {
        auto it = services_.find(std::type_index(typeid(T)));
        return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
    }
    // The provided instance, made with its default constructor on first use.
    template <class T>
    T& findOrProvide() {
        if (T* found = find<T>()) return *found;
        return provide<T>(std::make_shared<T>());
    }
    template <class T>
    void withdraw() {
        services_.erase(std::type_index(typeid(T)));
    }

private:
    friend class Component;
    friend class GameObject;
    friend class Transform;

    struct Invocation {
        Handle<Component> target;
        std::string method;
        const MethodTable::Call* call;
        double due;
        double period;  // below zero: once
        std::uint64_t seq;
        bool dead = false;
    };
    struct RoutineEntry {
        RoutineId id;
        Handle<Component> owner;
        std::string name;
        Routine::Coro root;
        bool dead = false;
        bool running = false;
    };

    void reportError(const Component& c, std::string_view what, std::string_view message);
    const MethodTable& methodsOf(const Component& c) { return describedBy(methodTables_, c, &Component::describeMethods); }
    // A class's table, described once per world by its first component.
    template <class Table>
    static const Table& describedBy(std::unordered_map<std::type_index, std::unique_ptr<Table>>& tables,
                                    const Component& c, void (Component::*describe)(Table&) const) {
        auto& slot = tables[std::type_index(typeid(c))];
        if (!slot) {
            slot = std::make_unique<Table>();
            (c.*describe)(*slot);
        }
        return *slot;
    }

    // lifecycle
    void registerComponent(Component& c);
    void wake(Component& c);
    void queueStart(Component& c);
    void flushStarts();
    void componentEnabledChanged(Component& c);
    void refreshActive(GameObject& root);
    void collectActiveChanges(GameObject& o, bool parentActive, std::vector<GameObject*>& on, std::vector<GameObject*>& off);
    void reparent(GameObject& child, GameObject* parent, bool worldPositionStays);
    void beginBuild() { ++buildDepth_; }
    void endBuild();
    GameObject& buildFrom(const TemplatePtr& templ, Transform* parent);

    // destruction
    void markDestroyed(GameObject& o);
    void processDestroyQueue();
    void tearDown(GameObject& root);
    void disableForTeardown(Component& c);
    void releaseComponent(Component& c, bool detachFromOwner);
    void releaseObject(GameObject& o);
    void compact();

    // timed calls
    void schedule(Component& c, std::string_view method, double delay, double period);
    void cancelInvokes(const Component& c, std::string_view method, bool allMethods);
    bool hasInvokes(const Component& c, std::string_view method, bool anyMethod) const;
    void tickInvokes();

    // routines
    RoutineId startRoutine(Component& c, std::string name, Routine routine);
    void stopRoutines(const Component& c, RoutineId id, std::string_view name, bool all);
    bool routineRunning(const Component& c, std::string_view name) const;
    void advance(RoutineEntry& e);
    bool ready(const Routine::promise_type& p) const;
    void finish(RoutineEntry& e);
    void tickRoutines();

    void runPhase(void (Component::*hook)());
    // By index: a hook may add a system (services are made on first use), which moves the list.
    template <class F>
    void eachSystem(F&& f) {
        for (std::size_t i = 0; i < systems_.size(); ++i) f(*systems_[i]);
    }

    std::vector<std::unique_ptr<GameObject>> objects_;     // creation order; released ones go at compaction
    std::vector<std::unique_ptr<GameObject>> prototypes_;  // inert template trees
    std::unordered_map<const Template*, GameObject*> prototypeByTemplate_;
    std::vector<Component*> components_;                   // creation order; released ones go at compaction
    std::vector<std::unique_ptr<Component>> graveyard_;    // removed components, freed at compaction
    std::vector<Handle<Component>> pendingStarts_;
    std::vector<GameObject*> built_;                       // made inside a builder, waiting to wake
    std::vector<Handle<GameObject>> destroyQueue_;
    std::vector<Handle<Component>> componentDestroyQueue_;
    std::vector<Invocation> invocations_;
    std::vector<std::unique_ptr<RoutineEntry>> routines_;
    std::unordered_map<std::type_index, std::unique_ptr<MethodTable>> methodTables_;
    std::unordered_map<std::type_index, std::unique_ptr<FieldTable>> fieldTables_;
    std::vector<std::unique_ptr<System>> systems_;
    std::unordered_map<std::type_index, std::shared_ptr<void>> services_;
    std::map<std::string, SceneBuilder, std::less<>> scenes_;

    Time time_;
    RoutineClock clock_;
    Random random_;
    double fixedAccumulator_ = 0;
    std::uint64_t nextOrder_ = 1;
    std::uint64_t nextInvokeSeq_ = 1;
    RoutineId nextRoutineId_ = 1;
    int buildDepth_ = 0;
    bool needsCompaction_ = false;
    std::string sceneName_;
    std::string pendingScene_;
};

}  // namespace engine
